// Drawing one line's glyphs into a pair image. The layout notes a line's
// glyphs as it places them and draws them together once the line is done,
// from a copy of the font's glyph rows made for it at the article's start.
#pragma once

#include <cstdint>

#include "platform/exec/types.h"

namespace mag {

constexpr int IMAGE_ROW_BYTES = 512;  // 256 texels of 2 bytes, in the pair images and the font
constexpr int FIRST_GLYPH_ROW = 4;    // only cell rows 4..13 are copied
constexpr int LAST_GLYPH_ROW = 13;
constexpr int FONT_CELLS = 224;  // bytes 32..255

// Copies rows 4..13 of every cell of the font image (FONT_IMAGE_BYTES) into
// the layout's own table, row by row, and notes which cells are blank: the
// rows the glyphs use then fill 70 KiB instead of lying spread over the
// font's 128 KiB. Called at the start of an article's layout, with the font
// as it then is (about 3 microseconds); null leaves no font, and glyphs are
// then not drawn.
void arrange_font(const UBYTE* font);

// True when arrange_font was given a font.
bool font_arranged();

// One glyph, or the part of a split glyph that falls in one image, as placed
// in a line.
struct PlacedGlyph {
    std::uint16_t source;  // 32 * cell + 2 * its first cell column
    std::uint16_t target;  // byte offset of its first column in an image row
    UBYTE bytes;           // 2 a column, 2..30
    bool colour;           // colour mode: only lit texels are painted, as colour_hi, colour_lo
    UBYTE colour_hi;
    UBYTE colour_lo;
};

// Draws the glyphs, in order, into rows 4..13 of one line of an image
// (`line` is the line's row 0), zeroed or written before: a plain glyph
// replaces the texels of its columns, a coloured one its lit texels. With
// `picture` false the line holds no picture in this image, and what lies
// right of each glyph in its row is still the line's zero fill (the pen only
// moves right along a line). Callers keep each glyph inside the row.
void draw_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count, bool picture);

}  // namespace mag
