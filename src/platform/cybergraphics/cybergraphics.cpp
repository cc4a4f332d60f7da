// Pixel arrays into drawing ports.
#include "platform/cybergraphics/cybergraphics.h"

#include <algorithm>

#include "platform/intuition/intuition.h"

// Each pixel is packed as 0x00RRGGBB into the bitmap's 32-bit words: RGB reads 3 bytes per pixel,
// RGBA and ARGB read 4, and ARGB skips its first byte.
ULONG WritePixelArray(const void* src, UWORD src_x, UWORD src_y, UWORD src_mod, RastPort* port, UWORD dest_x,
                      UWORD dest_y, UWORD width, UWORD height, UBYTE src_format) {
    if (!src || !port || !port->BitMap) return 0;
    BitMap* target = port->BitMap;
    const int bytes = src_format == RECTFMT_RGB ? 3 : 4;
    // Only the bitmap's right and bottom edges clip. Example: width 100 at dest_x 250 in a
    // 300-wide bitmap writes 50 columns; dest_x past the width makes w <= 0 and returns 0.
    const int w = std::min<int>(width, target->width - dest_x);
    const int h = std::min<int>(height, target->height - dest_y);
    if (w <= 0 || h <= 0) return 0;
    const auto* bytes_in = static_cast<const UBYTE*>(src);
    for (int row = 0; row < h; ++row) {
        const UBYTE* in =
            bytes_in + static_cast<std::size_t>(src_y + row) * src_mod + static_cast<std::size_t>(src_x) * bytes;
        std::uint32_t* out = target->pixels + static_cast<std::size_t>(dest_y + row) * target->width + dest_x;
        for (int col = 0; col < w; ++col, in += bytes) {
            const UBYTE* rgb = src_format == RECTFMT_ARGB ? in + 1 : in;
            out[col] = static_cast<std::uint32_t>(rgb[0]) << 16 | static_cast<std::uint32_t>(rgb[1]) << 8 | rgb[2];
        }
    }
    if (port->host_window) RefreshWindowPicture(port->host_window);
    // The count is of pixels written after clipping.
    return static_cast<ULONG>(w * h);
}
