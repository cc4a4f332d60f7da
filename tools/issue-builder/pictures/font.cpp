// The article font, drawn from DejaVu Sans with FreeType. Each glyph is
// squeezed horizontally until its ink fits the advance of the layout's width
// table less one column of spacing, and lowered in size until ascenders,
// descenders and accents fit the ten rows the layout copies.
#include "pictures/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "art.h"
#include "builder.h"

namespace issue {

int font_advance(unsigned char b) {
    switch (b) {
        case '~': return 1;
        case 'i': case 'l': case 'I': case '!': case '\'': case ',': return 2;
        case 'j': case ':': return 3;
        case 'f': case 'r': case 't': case '"': case '(': case ')': case '-': case '.': case '\\': case '/': case '1':
            return 4;
        case 'k': case 'J': return 5;
        case 'B': case 'C': case 'D': case 'H': case 'K': case 'N': case 'R': case 'S': case 'U': case 'X': case 'Z':
        case '&':
            return 7;
        case 'm': case 'A': case 'G': case 'M': case 'O': case 'Q': case 'V': case 'Y': return 8;
        case 'w': case '%': return 10;
        case '@': return 11;
        case 'W': return 12;
        case '\t': return 15;
        default: return 6;
    }
}

bool is_markup_byte(unsigned char b) {
    return b == 0xA4 || b == 0xB0 || b == 0xB6 || b == 0xBE || b == 0xE1 || b == 0xE5;
}

namespace {

constexpr int kRows = 10;      // texel rows 4..13 of a cell
constexpr int kBaseline = 7;   // glyph row of the baseline: 7 rows above it, 2 below
constexpr int kFirstRow = 4;
const Rgba kBackdrop = rgb(0x0C1430);  // the text area the edges are mixed for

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
            if (v >= 40) {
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
            if (g.coverage[static_cast<std::size_t>(r) * g.width + c] >= 40) return false;
    }
    return true;
}

std::uint16_t texel_for(std::uint8_t coverage) {
    if (coverage < 40) return 0;
    if (coverage >= 100) return kFontInk;
    const Rgba ink = {255, 247, 231, 255};
    const Rgba c = mix(kBackdrop, ink, coverage / 170.0f);
    std::uint16_t v = static_cast<std::uint16_t>(0x8000 | ((c.r * 31 + 127) / 255) << 10 |
                                                 ((c.g * 31 + 127) / 255) << 5 | ((c.b * 31 + 127) / 255));
    if ((v >> 8) == 0xFF) v = static_cast<std::uint16_t>(v & ~0x4000);  // edges never take a colour tag's colour
    return v;
}

}  // namespace

std::vector<std::uint8_t> make_font() {
    std::vector<std::uint16_t> texels(256 * 256, 0);
    FT_Face face = open_face();
    for (unsigned b = 33; b <= 255; ++b) {
        if (b >= 127 && b <= 160) continue;  // controls and the no-break space have no ink
        const auto byte = static_cast<unsigned char>(b);
        if (is_markup_byte(byte) || byte == '~') continue;  // never drawn: '~' is laid out as a blank
        const int advance = font_advance(byte);
        const int room = std::max(1, advance - 1);  // one column of spacing on the right
        // Latin-1 bytes are taken as their Unicode code points.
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
        // Thin marks (a grave accent, a dot) may render with no fully covered
        // pixel; strengthen them so that every glyph has lit texels.
        const std::uint8_t peak = *std::max_element(g.coverage.begin(), g.coverage.end());
        if (peak < 150)
            for (std::uint8_t& v : g.coverage) v = static_cast<std::uint8_t>(std::min(255, v * 150 / peak));
        const int ink = g.right - g.left + 1;
        const int shift = (room - ink) / 2;  // centre the ink in its room
        const int n = static_cast<int>(b) - 32;
        const int cell_x = (n % 16) * 16, cell_y = (n / 16) * 16 + kFirstRow;
        for (int r = 0; r < g.rows; ++r) {
            const int row = g.top + r;
            if (row < 0 || row >= kRows) continue;
            for (int c = g.left; c <= g.right; ++c) {
                const std::uint16_t t = texel_for(g.coverage[static_cast<std::size_t>(r) * g.width + c]);
                if (t) texels[static_cast<std::size_t>(cell_y + row) * 256 + cell_x + shift + c - g.left] = t;
            }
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

namespace {
void produce_font(const BuildContext& context) { context.write_file("16bit-tex_font.raw", make_font()); }
}  // namespace

MAG_ISSUE_PRODUCER("font", 10, produce_font);

}  // namespace issue
