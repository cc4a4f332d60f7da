// Drawing one line's glyphs into a pair image. The layout notes a line's
// glyphs as it places them and draws them once the line is done: a line no
// one has written yet is zeroed and then gets its glyphs a texel row at a
// time, each glyph row one store or two, while the line is still in the
// cache.
#pragma once

#include <cstdint>

#include "platform/exec/types.h"

namespace mag {

constexpr int IMAGE_ROW_BYTES = 512;  // 256 texels of 2 bytes, in the pair images and the font
constexpr int FIRST_GLYPH_ROW = 4;    // only cell rows 4..13 are copied
constexpr int LAST_GLYPH_ROW = 13;

constexpr int FONT_CELLS = 224;  // bytes 32..255

// Copies rows 4..13 of every cell of the font image (FONT_IMAGE_BYTES) into
// the layout's own table, row by row: the glyph rows that one texel row of
// a line needs then lie together, and apart from the image rows being
// written (the font image and the pair images would otherwise meet at the
// same offsets within a page, which holds loads back behind unrelated
// stores). Called at the start of an article's layout, with the font as it
// then is; null leaves no font (glyphs are then not drawn).
void arrange_font(const UBYTE* font);

// True when arrange_font was given a font.
bool font_arranged();

// One glyph, or the part of a split glyph that falls in one image, as placed
// in a line.
struct PlacedGlyph {
    std::uint32_t source;  // 32 * cell + 2 * its first cell column
    std::uint16_t target;  // byte offset of its first column in an image row
    UBYTE bytes;           // 2 a column, 2..30
    bool colour;           // colour mode: only lit texels are painted, as colour_hi, colour_lo
    UBYTE colour_hi;
    UBYTE colour_lo;
};

// Draws the glyphs into rows 4..13 of one line of an image (`line` is the
// line's row 0), zeroed just before: the same texels as merge_glyph_rows
// leaves there, a row at a time. Relies on the glyphs standing left to right
// without overlap, each inside the row, and on arrange_font. Writes zeros
// into up to 30 bytes of row 14.
void write_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count);

// Draws the glyphs, in order, into rows 4..13 of a line that already holds
// texels (a picture, glyphs drawn before): a plain glyph replaces the texels
// of its columns, a coloured one its lit texels. With `picture` false the
// line holds no picture in this image, and the texels right of each glyph
// are still the line's zero fill.
void merge_glyph_rows(UBYTE* line, const PlacedGlyph* glyphs, int count, bool picture);

}  // namespace mag
