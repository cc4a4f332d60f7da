// The reader's article font: a 256x256 A1R5G5B5 grid of 16x16 cells, cell
// n = byte - 32, the glyph in texel rows 4..13 of its cell and in the
// leftmost `advance` columns.
#pragma once

#include <cstdint>
#include <vector>

namespace issue {

// Advance width of a byte in the article layout (TAB 15, '~' 1, most 6):
// the reader's own table, mag::glyph_widths.
int font_advance(unsigned char byte);

// Every drawn texel of the font: high byte 0xFF, so the layout's colour tags
// recolour all of a glyph's ink and coloured text keeps the glyph's shape.
inline constexpr std::uint16_t kFontInk = 0xFFDC;

// True for the markup bytes whose cells are never drawn (the reader's
// mag::is_markup_byte).
bool is_markup_byte(unsigned char byte);

// The font file's bytes (131072).
std::vector<std::uint8_t> make_font();

}  // namespace issue
