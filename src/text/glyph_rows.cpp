#include "text/glyph_rows.h"

#include <array>
#include <cstring>

namespace mag {

namespace {

constexpr int GLYPH_ROWS = LAST_GLYPH_ROW - FIRST_GLYPH_ROW + 1;
constexpr int CELL_ROW_BYTES = 32;  // one cell row: 16 texels
constexpr int TABLE_ROW_BYTES = FONT_CELLS * CELL_ROW_BYTES;

// A glyph row is 2 to 30 bytes. It is moved through a window of one or two
// 16-byte vectors: the same few instructions for every width, where a copy
// of the exact size costs more than the copy itself.
constexpr int VECTOR_BYTES = 16;
constexpr int WINDOW_BYTES = 2 * VECTOR_BYTES;

// Eight texels, their bytes in the order the images store them.
typedef std::uint16_t Texels __attribute__((vector_size(VECTOR_BYTES)));

// Row r of cell c at glyph_table[(r - 4) * TABLE_ROW_BYTES + 32 * c]. A window
// read from a split glyph's first column runs into the next cell's row, or
// into the slack after the last.
std::array<UBYTE, GLYPH_ROWS * TABLE_ROW_BYTES + WINDOW_BYTES> glyph_table;
bool have_font = false;
// Cells whose copied rows are all zero (the space, as a rule): such a glyph
// changes nothing where it would store zeros over zeros, or paint no lit
// texel.
std::array<bool, FONT_CELLS> blank_cells;

// Where glyph row r (4..13) of the table starts.
inline std::size_t table_row(int r) { return static_cast<std::size_t>(r - FIRST_GLYPH_ROW) * TABLE_ROW_BYTES; }

inline Texels load(const UBYTE* at) {
    Texels texels;
    std::memcpy(&texels, at, sizeof texels);
    return texels;
}

inline void store(UBYTE* at, Texels texels) { std::memcpy(at, &texels, sizeof texels); }

// Texels made of the two bytes, as stored.
inline Texels texels_of(UBYTE first, UBYTE second) {
    const UBYTE pair[2] = {first, second};
    std::uint16_t texel;
    std::memcpy(&texel, pair, sizeof texel);
    return Texels{} + texel;
}

// masks[n]: the first n bytes of the window set.
constexpr std::array<std::array<UBYTE, WINDOW_BYTES>, WINDOW_BYTES + 1> make_window_masks() {
    std::array<std::array<UBYTE, WINDOW_BYTES>, WINDOW_BYTES + 1> masks{};
    for (int bytes = 0; bytes <= WINDOW_BYTES; ++bytes)
        for (int k = 0; k < bytes; ++k) masks[bytes][k] = 0xFF;
    return masks;
}
constexpr std::array<std::array<UBYTE, WINDOW_BYTES>, WINDOW_BYTES + 1> window_masks = make_window_masks();

// The glyph's rows, each stored through the window with zeros past the
// glyph: right where the window holds nothing worth keeping.
template <int Vectors>
void store_rows(UBYTE* to, const UBYTE* from, const Texels* mask) {
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r)
        for (int k = 0; k < Vectors; ++k)
            store(to + r * IMAGE_ROW_BYTES + k * VECTOR_BYTES,
                  load(from + table_row(r) + k * VECTOR_BYTES) & mask[k]);
}

// The glyph's rows merged into the window, the bytes past the glyph written
// back as they were.
template <int Vectors>
void merge_rows(UBYTE* to, const UBYTE* from, const Texels* mask) {
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        for (int k = 0; k < Vectors; ++k) {
            UBYTE* at = to + r * IMAGE_ROW_BYTES + k * VECTOR_BYTES;
            store(at, (load(at) & ~mask[k]) | (load(from + table_row(r) + k * VECTOR_BYTES) & mask[k]));
        }
    }
}

// Colour mode paints only the glyph's lit texels (first byte 0xFF) and keeps
// what lies under the rest (a picture, or transparent black).
template <int Vectors>
void paint_rows(UBYTE* to, const UBYTE* from, const Texels* mask, const PlacedGlyph& glyph) {
    const Texels lit_byte = texels_of(0xFF, 0x00);
    const Texels colour = texels_of(glyph.colour_hi, glyph.colour_lo);
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        for (int k = 0; k < Vectors; ++k) {
            UBYTE* at = to + r * IMAGE_ROW_BYTES + k * VECTOR_BYTES;
            const Texels lit =
                static_cast<Texels>((load(from + table_row(r) + k * VECTOR_BYTES) & lit_byte) == lit_byte) & mask[k];
            store(at, (load(at) & ~lit) | (colour & lit));
        }
    }
}

template <int Vectors>
void draw_glyph(UBYTE* line, const PlacedGlyph& glyph, bool picture) {
    if (blank_cells[glyph.source / CELL_ROW_BYTES] && (glyph.colour || !picture)) return;
    Texels mask[Vectors];
    std::memcpy(mask, window_masks[glyph.bytes].data(), sizeof mask);
    UBYTE* const to = line + glyph.target;
    const UBYTE* const from = glyph_table.data() + glyph.source;
    if (glyph.colour)
        paint_rows<Vectors>(to, from, mask, glyph);
    else if (!picture && glyph.target + Vectors * VECTOR_BYTES <= IMAGE_ROW_BYTES)
        store_rows<Vectors>(to, from, mask);
    else
        // Near the row's end the window runs into the next row, and over a
        // picture it would wipe the texels past the glyph: it is merged.
        merge_rows<Vectors>(to, from, mask);
}

}  // namespace

void arrange_font(const UBYTE* font) {
    have_font = font != nullptr;
    if (font == nullptr) return;
    constexpr int FONT_ROW_BYTES = 512;
    for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r) {
        for (int cell = 0; cell < FONT_CELLS; ++cell) {
            const UBYTE* from = font + (16 * (cell / 16) + r) * FONT_ROW_BYTES + CELL_ROW_BYTES * (cell % 16);
            std::memcpy(glyph_table.data() + table_row(r) + CELL_ROW_BYTES * cell, from, CELL_ROW_BYTES);
        }
    }
    for (int cell = 0; cell < FONT_CELLS; ++cell) {
        Texels lit{};
        for (int r = FIRST_GLYPH_ROW; r <= LAST_GLYPH_ROW; ++r)
            for (int k = 0; k < CELL_ROW_BYTES; k += VECTOR_BYTES)
                lit |= load(glyph_table.data() + table_row(r) + CELL_ROW_BYTES * cell + k);
        const Texels none{};
        blank_cells[cell] = std::memcmp(&lit, &none, sizeof lit) == 0;
    }
}

bool font_arranged() { return have_font; }

void draw_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count, bool picture) {
    // Glyph by glyph, each through all its rows: a row at a time, the stores
    // of neighbouring glyphs overlap and wait on one another.
    for (int g = 0; g < count; ++g) {
        if (glyphs[g].bytes <= VECTOR_BYTES)
            draw_glyph<1>(line, glyphs[g], picture);
        else
            draw_glyph<2>(line, glyphs[g], picture);
    }
}

}  // namespace mag
