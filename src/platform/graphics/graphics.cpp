// Bitmaps, the bitmap copy and the frame wait, shared by every backend.
#include "platform/graphics/graphics.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/host/host.h"

namespace {
std::atomic<std::uint64_t> g_frames{0};
}  // namespace

// Sizes of 0 or above 16384 on either side are refused before the host is asked, so a bad size
// never uses up one of the headless build's granted allocations.
BitMap* AllocBitMap(ULONG width, ULONG height, ULONG depth, ULONG flags, BitMap*) {
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return nullptr;
    if (!host_grant_bitmap()) return nullptr;
    auto* bitmap = new (std::nothrow) BitMap{};
    if (!bitmap) return nullptr;
    // The product is taken in size_t, so 16384 x 16384 gives 268435456 pixels (1 GiB at 4 bytes
    // each) without wrapping; calloc zeroes them, so every bitmap starts black whatever the flags
    // say.
    bitmap->pixels = static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(width) * height, 4));
    if (!bitmap->pixels) {
        delete bitmap;
        return nullptr;
    }
    bitmap->width = static_cast<std::int32_t>(width);
    bitmap->height = static_cast<std::int32_t>(height);
    // The row size is capped to fit a UWORD: a width of 16384 gives 65536 bytes, stored as 65535.
    bitmap->BytesPerRow = static_cast<UWORD>(std::min<ULONG>(width * 4, 0xFFFF));
    bitmap->Rows = static_cast<UWORD>(height);
    // Depth 0 is recorded as 32; the pixels are 32-bit whatever depth is recorded.
    bitmap->Depth = static_cast<UBYTE>(depth ? depth : 32);
    bitmap->Flags = static_cast<UBYTE>(flags);
    return bitmap;
}

void FreeBitMap(BitMap* bitmap) {
    if (!bitmap) return;
    std::free(bitmap->pixels);
    delete bitmap;
}

// A null bitmap or an unknown attribute gives 0.
ULONG GetBitMapAttr(const BitMap* bitmap, ULONG attribute) {
    if (!bitmap) return 0;
    switch (attribute) {
        case BMA_WIDTH: return static_cast<ULONG>(bitmap->width);
        case BMA_HEIGHT: return static_cast<ULONG>(bitmap->height);
        case BMA_DEPTH: return bitmap->Depth;
        case BMA_FLAGS: return bitmap->Flags;
        default: return 0;
    }
}

// Zeroing leaves BitMap and host_window null, so a copy into the port does nothing until a bitmap
// is set.
void InitRastPort(RastPort* port) { std::memset(port, 0, sizeof *port); }
void SetAPen(RastPort* port, UBYTE pen) { port->FgPen = pen; }
void SetDrMd(RastPort* port, UBYTE mode) { port->DrawMode = mode; }

// Copies are finished by the time BltBitMapRastPort returns, so there is nothing to wait for.
void WaitBlit() {}

void BltBitMapRastPort(const BitMap* src, WORD src_x, WORD src_y, RastPort* dst, WORD dst_x, WORD dst_y, WORD width,
                       WORD height, UBYTE) {
    if (!src || !dst || !dst->BitMap) return;
    BitMap* target = dst->BitMap;
    // Clip the rectangle against both bitmaps.
    int sx = src_x, sy = src_y, dx = dst_x, dy = dst_y, w = width, h = height;
    // A negative origin moves both corners inward and shrinks the size. For example, src_x -3,
    // dst_x 10, width 20 gives sx 0, dx 13, w 17.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    // A rectangle lying wholly outside either bitmap ends with w or h at 0 or below: the loop then
    // runs no rows, and max keeps each row's byte count from going negative.
    w = std::min({w, src->width - sx, target->width - dx});
    h = std::min({h, src->height - sy, target->height - dy});
    for (int row = 0; row < h; ++row)
        std::memcpy(target->pixels + static_cast<std::size_t>(dy + row) * target->width + dx,
                    src->pixels + static_cast<std::size_t>(sy + row) * src->width + sx,
                    static_cast<std::size_t>(std::max(w, 0)) * 4);
    // A window's port is presented even when clipping left nothing to copy.
    if (dst->host_window) PresentFrame(dst->host_window, nullptr, nullptr);
}

// Host events are read before the wait, and the counter counts a frame only after its wait has
// returned.
void WaitTOF() {
    PumpHostEvents();
    host_wait_frame();
    g_frames.fetch_add(1);
}

std::uint64_t FrameCounter() { return g_frames.load(); }
