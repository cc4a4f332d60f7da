// Text drawn with FreeType from Debian's DejaVu fonts. Faces are opened once
// and kept for the life of the program; the builder is single-threaded.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>

#include "builder.h"
#include "image.h"

namespace issue {

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// Starts FreeType on the first call and throws BuildError if it cannot. The library is never
// released.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw BuildError{"cannot start FreeType"};
        return l;
    }();
    return lib;
}

// Faces are cached under the name as given. A name without a slash is looked up in kFontFolder,
// and any other name is used as a path. A failed open throws and caches nothing, so a later call
// tries again.
FT_Face face_for(const std::string& font) {
    static std::map<std::string, FT_Face> faces;
    auto found = faces.find(font);
    if (found != faces.end()) return found->second;
    const std::string path = font.find('/') == std::string::npos ? kFontFolder + font : font;
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0)
        throw BuildError{"cannot open font " + path + " (Debian package fonts-dejavu-core / fonts-dejavu-extra)"};
    faces[font] = face;
    return face;
}

// Decodes UTF-8; a byte that does not start a valid sequence is taken as
// Latin-1, so that text in either encoding comes out right.
std::vector<char32_t> decode(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Lead bytes F0..F7 take three continuation bytes, E0..EF two and C2..DF one. ASCII, stray
        // continuation bytes, C0 and C1 take none.
        int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : 0;
        // Bytes of F8 and above would otherwise have matched the E0 test.
        if (c >= 0xF8) extra = 0;
        char32_t cp = extra == 3 ? (c & 0x07) : extra == 2 ? (c & 0x0F) : extra == 1 ? (c & 0x1F) : c;
        bool ok = extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= text.size()) {
                ok = false;
                break;
            }
            const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // C3 A9 decodes to U+00E9. A lone E9 followed by 'x' fails the continuation test and also
        // yields U+00E9, taking one byte. A sequence cut off by the end of the text falls back the
        // same way.
        if (extra > 0 && ok) {
            out.push_back(cp);
            i += static_cast<std::size_t>(extra) + 1;
        } else {
            out.push_back(c);
            i += 1;
        }
    }
    return out;
}

// Lays the text out and calls `each(bitmap, left, top)` for every glyph, with
// the glyph's origin offset from the pen position; returns the advance.
template <typename Each>
int lay_out(const std::string& font, int pixel_size, const std::string& text, Each each) {
    // The size is set on every call because one face serves all sizes.
    if (pixel_size <= 0) throw BuildError{"font size must be positive"};
    FT_Face face = face_for(font);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size)) != 0)
        throw BuildError{"cannot set font size " + std::to_string(pixel_size)};
    long pen = 0;  // 26.6 fixed point
    FT_UInt previous = 0;
    for (char32_t cp : decode(text)) {
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0) pen += kern.x;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            throw BuildError{"cannot render a glyph of " + font};
        const FT_GlyphSlot slot = face->glyph;
        // Pen positions are rounded to whole pixels: a pen of 600 (9.375 pixels) gives 632 >> 6 =
        // 9.
        each(slot->bitmap, static_cast<int>((pen + 32) >> 6) + slot->bitmap_left, slot->bitmap_top);
        pen += slot->advance.x;
        previous = index;
    }
    // The width returned is the rounded sum of advances and kerning, not the extent of the ink.
    return static_cast<int>((pen + 32) >> 6);
}

}  // namespace

int draw_text(Image& image, const std::string& font, int pixel_size, int x, int baseline, const std::string& text,
              Rgba colour) {
    // bitmap_top is measured up from the baseline, so bitmap row y lands at baseline - top + y.
    return lay_out(font, pixel_size, text, [&](const FT_Bitmap& bitmap, int left, int top) {
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const unsigned coverage = bitmap.buffer[static_cast<long>(row) * bitmap.pitch + col];
                if (coverage == 0) continue;
                Rgba c = colour;
                // Coverage scales the colour's alpha with rounding: coverage 128 at alpha 255
                // gives 128.
                c.a = static_cast<std::uint8_t>((coverage * colour.a + 127) / 255);
                image.blend_pixel(x + left + static_cast<int>(col), baseline - top + static_cast<int>(row), c);
            }
        }
    });
}

int measure_text(const std::string& font, int pixel_size, const std::string& text) {
    // Runs the same layout with a callback that draws nothing, so the width equals what draw_text
    // returns for the same arguments.
    return lay_out(font, pixel_size, text, [](const FT_Bitmap&, int, int) {});
}

}  // namespace issue
