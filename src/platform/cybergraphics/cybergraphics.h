// CyberGraphX: writing arrays of true-colour pixels into a drawing port.
#pragma once

#include "platform/graphics/graphics.h"

// Source pixel formats.
constexpr UBYTE RECTFMT_RGB = 0;   // 3 bytes per pixel: red, green, blue
constexpr UBYTE RECTFMT_RGBA = 1;  // 4 bytes per pixel, alpha ignored
constexpr UBYTE RECTFMT_ARGB = 2;  // 4 bytes per pixel, alpha ignored

// Copies a width x height rectangle starting at (src_x, src_y) of a pixel
// array with `src_mod` bytes per row into the port's bitmap at (dest_x,
// dest_y), clipped to the bitmap. The caller guarantees the array holds the
// whole rectangle. When the port belongs to a window the window shows the
// result. Returns the number of pixels written.
ULONG WritePixelArray(const void* src, UWORD src_x, UWORD src_y, UWORD src_mod, RastPort* port, UWORD dest_x,
                      UWORD dest_y, UWORD width, UWORD height, UBYTE src_format);
