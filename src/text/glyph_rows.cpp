#include "text/glyph_rows.h"

#include <array>
#include <cstring>

namespace mag {

namespace {

// A glyph row is 2 to 30 bytes. It is moved through a 32-byte window: the
// same few instructions for every width, where a copy call of the exact size
// costs more than the copy itself. The window stays inside the font (glyph
// rows are at most its row 221) and, where the callers say so, the image.
constexpr int WINDOW_BYTES = 32;

constexpr int GLYPH_ROWS = LAST_GLYPH_ROW - FIRST_GLYPH_ROW + 1;
constexpr int CELL_ROW_BYTES = 32;  // one cell row: 16 texels
constexpr int TABLE_ROW_BYTES = FONT_CELLS * CELL_ROW_BYTES;

// Row r of cell c at glyph_table[(r - 4) * TABLE_ROW_BYTES + 32 * c]. A window
// read from a split glyph's first column runs into the next cell's row, or
// into the slack after the last.
std::array<UBYTE, GLYPH_ROWS * TABLE_ROW_BYTES + WINDOW_BYTES> glyph_table;
bool have_font = false;

// Where glyph row r (4..13) of the table starts.
inline std::size_t table_row(int r) { return static_cast<std::size_t>(r - FIRST_GLYPH_ROW) * TABLE_ROW_BYTES; }

inline void copy16(UBYTE* to, const UBYTE* from) { std::memcpy(to, from, 16); }

inline void zero16(UBYTE* to) { std::memset(to, 0, 16); }

inline void copy32(UBYTE* to, const UBYTE* from) { std::memcpy(to, from, 32); }

// Colour mode over cleared texels: lit texels take the colour, the others,
// and the rest of the window, stay transparent black.
inline void paint_colour_window(UBYTE* to, const UBYTE* from, const PlacedGlyph& glyph) {
    const int window = glyph.bytes <= 16 ? 16 : 32;
    for (int b = 0; b < window; b += 2) {
        const bool lit = b < glyph.bytes && from[b] == 0xFF;
        to[b] = lit ? glyph.colour_hi : 0;
        to[b + 1] = lit ? glyph.colour_lo : 0;
    }
}

struct WindowMask {
    std::uint64_t word[WINDOW_BYTES / 8];
};

constexpr std::array<WindowMask, WINDOW_BYTES + 1> make_window_masks() {
    std::array<WindowMask, WINDOW_BYTES + 1> masks{};
    for (int bytes = 0; bytes <= WINDOW_BYTES; ++bytes) {
        for (int k = 0; k < bytes; ++k) masks[bytes].word[k / 8] |= std::uint64_t{0xFF} << (8 * (k % 8));
    }
    return masks;
}
constexpr std::array<WindowMask, WINDOW_BYTES + 1> window_masks = make_window_masks();

inline std::uint64_t load64(const UBYTE* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Merges the first Words 64-bit words of the window: glyphs up to 8 texels
// wide, most of them, need only half of it.
template <int Words>
inline void merge_glyph_row(UBYTE* to, const UBYTE* from, const WindowMask& mask) {
    for (int k = 0; k < Words; ++k) {
        const std::uint64_t word = load64(to + 8 * k) ^ ((load64(to + 8 * k) ^ load64(from + 8 * k)) & mask.word[k]);
        std::memcpy(to + 8 * k, &word, sizeof word);
    }
}

// Stores the first Words 64-bit words of the window, the bytes past the
// glyph zero: right where the window holds nothing worth keeping (no picture
// in the line, and the pen only moves right along a line, so what lies past
// the glyph is the line's zero fill).
template <int Words>
inline void store_glyph_row(UBYTE* to, const UBYTE* from, const WindowMask& mask) {
    for (int k = 0; k < Words; ++k) {
        const std::uint64_t word = load64(from + 8 * k) & mask.word[k];
        std::memcpy(to + 8 * k, &word, sizeof word);
    }
}

// A glyph's rows through a window of Words 64-bit words: stored (Store), else
// merged.
template <bool Store, int Words>
void window_rows(UBYTE* target, const UBYTE* source, const WindowMask& mask) {
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        if constexpr (Store)
            store_glyph_row<Words>(target + r * IMAGE_ROW_BYTES, source + table_row(r), mask);
        else
            merge_glyph_row<Words>(target + r * IMAGE_ROW_BYTES, source + table_row(r), mask);
    }
}

// The same through the narrower window where the glyph fits it.
template <bool Store>
void window_rows(UBYTE* target, const UBYTE* source, int bytes) {
    if (bytes <= WINDOW_BYTES / 2)
        window_rows<Store, WINDOW_BYTES / 16>(target, source, window_masks[bytes]);
    else
        window_rows<Store, WINDOW_BYTES / 8>(target, source, window_masks[bytes]);
}

void merge_glyph(UBYTE* line, const PlacedGlyph& glyph, bool picture) {
    const UBYTE* const font = glyph_table.data();
    const UBYTE* source = font + glyph.source;
    UBYTE* target = line + glyph.target;
    const int bytes = glyph.bytes;
    if (!glyph.colour && bytes <= WINDOW_BYTES && glyph.target + WINDOW_BYTES <= IMAGE_ROW_BYTES && !picture) {
        window_rows<true>(target, source, bytes);
        return;
    }
    // Near the row's end the window would run into the next row, and over a
    // picture it would wipe the texels past the glyph: the window is merged.
    if (!glyph.colour && bytes <= WINDOW_BYTES) {
        window_rows<false>(target, source, bytes);
        return;
    }
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        const UBYTE* from = source + table_row(r);
        UBYTE* to = target + r * IMAGE_ROW_BYTES;
        if (!glyph.colour) {
            std::memcpy(to, from, static_cast<std::size_t>(bytes));
            continue;
        }
        // Colour mode paints only the glyph's lit texels and keeps what lies
        // under the rest (a picture, or transparent black).
        for (int b = 0; b < bytes; b += 2) {
            if (from[b] == 0xFF) {
                to[b] = glyph.colour_hi;
                to[b + 1] = glyph.colour_lo;
            }
        }
    }
}

}  // namespace

void arrange_font(const UBYTE* font) {
    have_font = font != nullptr;
    if (font == nullptr) return;
    constexpr int FONT_ROW_BYTES = 512;
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        for (int cell = 0; cell < FONT_CELLS; ++cell) {
            const UBYTE* from = font + (16 * (cell / 16) + r) * FONT_ROW_BYTES + CELL_ROW_BYTES * (cell % 16);
            std::memcpy(glyph_table.data() + table_row(r) + CELL_ROW_BYTES * cell, from,
                        CELL_ROW_BYTES);
        }
    }
}

bool font_arranged() { return have_font; }

void write_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count) {
    const UBYTE* const font = glyph_table.data();
    // Row by row, each glyph through a window of 16 or 32 bytes, one or two
    // stores. What a window writes past its glyph is written over by the
    // glyph after it, which starts right there, or by the zeros that close
    // the row (or a gap); those run into the next row at most, which is
    // still clear and gets its glyphs after.
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        UBYTE* row = line + r * IMAGE_ROW_BYTES;
        const UBYTE* font_row = font + table_row(r);
        int at = 0;
        for (int g = 0; g < count; ++g) {
            const PlacedGlyph& glyph = glyphs[g];
            if (glyph.target != at) {
                zero16(row + at);
                zero16(row + at + 16);
            }
            const UBYTE* from = font_row + glyph.source;
            UBYTE* to = row + glyph.target;
            if (glyph.colour)
                paint_colour_window(to, from, glyph);
            else if (glyph.bytes <= 16)
                copy16(to, from);
            else
                copy32(to, from);
            at = glyph.target + glyph.bytes;
        }
        zero16(row + at);
        zero16(row + at + 16);
    }
}

void merge_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count, bool picture) {
    for (int g = 0; g < count; ++g) merge_glyph(line, glyphs[g], picture);
}

}  // namespace mag
