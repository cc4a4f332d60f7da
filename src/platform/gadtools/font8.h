// The gadget kit's 8x8 bitmap font (printable ASCII; anything else shows as
// '?'). Text is drawn in one colour over what is there, clipped to the bitmap.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics.h"

constexpr int FONT8_SIZE = 8;  // cell width and height in pixels

// 8 rows of the character's cell, bit 7 the leftmost pixel.
const std::uint8_t* font8_glyph(char c);
// Width of the text in pixels.
int font8_width(const char* text);
// Draws the text with its cell's top-left corner at (x, y).
void font8_draw(BitMap* bitmap, int x, int y, const char* text, std::uint32_t colour);
