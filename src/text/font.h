// The article font: one 256x256 image of 16x16 cells, loaded once at
// start-up and read by the layout for every glyph.
//
// Cell n (n = byte - 32) starts at texel row 16 * (n / 16), column
// 16 * (n % 16); only its texel rows 4..13 are ever copied. Texels are 16-bit
// A1R5G5B5 words kept exactly as the file stores them (big-endian).
#pragma once

#include "platform/exec/types.h"

namespace mag {

// Size of the font file and of image_font, in bytes.
constexpr LONG FONT_IMAGE_BYTES = 131072;

// Reads "PROGDIR:data/16bit-tex_font.raw" into image_font. Called once by
// start-up after the context exists, before any article is laid out. Returns
// 1, or 0 after printing why. A short file leaves the rest of the image zero
// (transparent).
int load_font();

// Frees image_font (shutdown). Safe when it was never loaded.
void free_font();

}  // namespace mag
