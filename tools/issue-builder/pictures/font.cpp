// The article font. Printable ASCII is drawn by hand to the pixel grid
// (font_glyphs.cpp), and so are the Latin-1 letters with accents: every
// texel of ink is full ink, so a colour tag, which recolours only texels
// whose high byte is 0xFF, shows the same letters as plain text. The other
// Latin-1 signs, which the article sources never use, come from DejaVu Sans
// through FreeType, fitted to their advance and made two-level the same way.
#include "pictures/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "art.h"
#include "builder.h"
#include "kit/kit.h"
#include "picture_table.h"
#include "pictures/font_glyphs.h"
#include "producers.h"
#include "text/markup.h"
#include "text/widths.h"

namespace issue {

int font_advance(unsigned char b) { return mag::glyph_widths[b]; }

bool is_markup_byte(unsigned char b) { return mag::is_markup_byte(b); }

namespace {

constexpr int kRows = 10;      // texel rows 4..13 of a cell
constexpr int kBaseline = 7;   // glyph row of the baseline: 7 rows above it, 2 below
constexpr int kFirstRow = 4;

struct Glyph {
    int width = 0;
    int rows = 0;
    int left = 0;  // ink bounds within the rendered bitmap
    int right = -1;
    int top = 0;      // glyph row of bitmap row 0
    std::vector<std::uint8_t> coverage;
};

FT_Face open_face() {
    static FT_Library lib = nullptr;
    static FT_Face face = nullptr;
    if (face) return face;
    if (!lib && FT_Init_FreeType(&lib) != 0) throw BuildError{"cannot start FreeType"};
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (FT_New_Face(lib, path, 0, &face) != 0) throw BuildError{std::string("cannot open font ") + path};
    return face;
}

Glyph render(FT_Face face, unsigned code, int pixel_width, int pixel_height) {
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixel_width), static_cast<FT_UInt>(pixel_height)) != 0)
        throw BuildError{"cannot size the article font"};
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        throw BuildError{"cannot render character " + std::to_string(code)};
    const FT_Bitmap& bm = face->glyph->bitmap;
    Glyph g;
    g.width = static_cast<int>(bm.width);
    g.rows = static_cast<int>(bm.rows);
    g.top = kBaseline - face->glyph->bitmap_top + 1;  // bitmap_top counts the baseline row as 1 above
    g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
    g.left = g.width;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.width; ++c) {
            const std::uint8_t v = bm.buffer[static_cast<long>(r) * bm.pitch + c];
            g.coverage[static_cast<std::size_t>(r) * g.width + c] = v;
            if (v >= 51) {
                g.left = std::min(g.left, c);
                g.right = std::max(g.right, c);
            }
        }
    return g;
}

bool ink_rows_fit(const Glyph& g) {
    for (int r = 0; r < g.rows; ++r) {
        const int row = g.top + r;
        if (row >= 0 && row < kRows) continue;
        for (int c = 0; c < g.width; ++c)
            if (g.coverage[static_cast<std::size_t>(r) * g.width + c] >= 51) return false;
    }
    return true;
}

// Two levels only: a pixel is ink when it is at least 40% covered, and a
// column that the outline touches (20%) but never covers that much keeps its
// strongest pixel, so thin strokes are not lost.
std::vector<bool> ink_of(const Glyph& g) {
    std::vector<bool> ink(g.coverage.size(), false);
    for (int c = g.left; c <= g.right; ++c) {
        int best = -1;
        bool any = false;
        for (int r = 0; r < g.rows; ++r) {
            const std::size_t i = static_cast<std::size_t>(r) * g.width + c;
            if (g.coverage[i] >= 102) ink[i] = any = true;
            if (best < 0 || g.coverage[i] > g.coverage[static_cast<std::size_t>(best) * g.width + c]) best = r;
        }
        if (!any && best >= 0 && g.coverage[static_cast<std::size_t>(best) * g.width + c] >= 51)
            ink[static_cast<std::size_t>(best) * g.width + c] = true;
    }
    return ink;
}

void put_hand_drawn(std::vector<std::uint16_t>& texels, int cell_x, int cell_y, const FontGlyph& glyph, int room) {
    for (int row = 0; row < kRows; ++row) {
        const std::string_view line = glyph.rows[row];
        if (static_cast<int>(line.size()) != room)
            throw BuildError{std::string("glyph '") + glyph.byte + "' row " + std::to_string(row) + " is not " +
                             std::to_string(room) + " columns wide"};
        for (int c = 0; c < room; ++c)
            if (line[static_cast<std::size_t>(c)] == '#')
                texels[static_cast<std::size_t>(cell_y + row) * 256 + cell_x + c] = kFontInk;
    }
}

}  // namespace

std::vector<std::uint8_t> make_font() {
    std::vector<std::uint16_t> texels(256 * 256, 0);
    for (unsigned b = 33; b <= 255; ++b) {
        if (b >= 127 && b <= 160) continue;  // controls and the no-break space have no ink
        const auto byte = static_cast<unsigned char>(b);
        if (is_markup_byte(byte) || byte == '~') continue;  // never drawn: '~' is laid out as a blank
        const int advance = font_advance(byte);
        const int room = std::max(1, advance - 1);  // one column of spacing on the right
        const int n = static_cast<int>(b) - 32;
        const int cell_x = (n % 16) * 16, cell_y = (n / 16) * 16 + kFirstRow;
        if (const FontGlyph* glyph = hand_drawn_glyph(byte)) {
            put_hand_drawn(texels, cell_x, cell_y, *glyph, room);
            continue;
        }
        if (b < 128) throw BuildError{"no glyph drawn for byte " + std::to_string(b)};
        if (std::string rows[10]; accented_glyph(byte, rows)) {
            FontGlyph glyph{static_cast<char>(byte), {}};
            for (int r = 0; r < 10; ++r) glyph.rows[r] = rows[r].c_str();
            put_hand_drawn(texels, cell_x, cell_y, glyph, room);
            continue;
        }
        // Latin-1 bytes are taken as their Unicode code points.
        FT_Face face = open_face();
        Glyph g;
        bool placed = false;
        for (int height = 10; height >= 6 && !placed; --height) {
            for (int width = height; width >= 3; --width) {
                g = render(face, b, width, height);
                if (g.right < g.left) break;  // no ink at all
                if (g.right - g.left + 1 <= room) {
                    placed = ink_rows_fit(g);
                    break;
                }
            }
            if (g.right < g.left) break;
        }
        if (g.right < g.left) continue;
        if (!placed) throw BuildError{"glyph " + std::to_string(b) + " does not fit its cell"};
        const std::vector<bool> ink = ink_of(g);
        const int width = g.right - g.left + 1;
        const int shift = (room - width) / 2;  // centre the ink in its room
        for (int r = 0; r < g.rows; ++r) {
            const int row = g.top + r;
            if (row < 0 || row >= kRows) continue;
            for (int c = g.left; c <= g.right; ++c)
                if (ink[static_cast<std::size_t>(r) * g.width + c])
                    texels[static_cast<std::size_t>(cell_y + row) * 256 + cell_x + shift + c - g.left] = kFontInk;
        }
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(texels.size() * 2);
    for (std::uint16_t t : texels) {
        bytes.push_back(static_cast<std::uint8_t>(t >> 8));
        bytes.push_back(static_cast<std::uint8_t>(t & 0xFF));
    }
    return bytes;
}

void produce_font(const BuildContext& context) {
    const PictureFile& file = picture_file("16bit-tex_font.raw");
    if (std::optional<Image> painted = kit::fixed_picture_png(context, file))
        context.write_file(file.path, to_raw(*painted, file.format));
    else
        context.write_file(file.path, make_font());
}

}  // namespace issue
