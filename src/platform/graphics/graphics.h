// Graphics: bitmaps, drawing ports, the frame wait and the bitmap copy.
//
// A bitmap here is a host image of 32-bit pixels 0x00RRGGBB, row-major with a
// stride of `width` pixels, whatever depth it was asked for. The rasteriser
// draws into bitmaps; a copy into a window's drawing port puts the picture on
// view (the window's bitmap is what the user sees).
#pragma once

#include <cstdint>

#include "platform/exec/types.h"

struct Window;

struct BitMap {
    UWORD BytesPerRow;
    UWORD Rows;
    UBYTE Flags;
    UBYTE Depth;
    std::uint32_t* pixels;  // width * height pixels, 0x00RRGGBB
    std::int32_t width;
    std::int32_t height;
};

struct RastPort {
    ::BitMap* BitMap;
    UBYTE FgPen;
    UBYTE DrawMode;
    Window* host_window;  // the window this port shows, or null
};

struct ViewPort {
    ULONG host_mode_id;
};

// Allocation flags.
constexpr ULONG BMF_CLEAR = 1u << 0;
constexpr ULONG BMF_DISPLAYABLE = 1u << 1;
constexpr ULONG BMF_INTERLEAVED = 1u << 2;
constexpr ULONG BMF_STANDARD = 1u << 3;
constexpr ULONG BMF_MINPLANES = 1u << 4;

// GetBitMapAttr attributes.
constexpr ULONG BMA_HEIGHT = 0;
constexpr ULONG BMA_DEPTH = 4;
constexpr ULONG BMA_WIDTH = 8;
constexpr ULONG BMA_FLAGS = 12;

// Drawing modes.
constexpr UBYTE JAM1 = 0;
constexpr UBYTE JAM2 = 1;

// A cleared bitmap, or null when memory or the size is refused (the headless
// build can be told to refuse, see platform/host/headless.h).
BitMap* AllocBitMap(ULONG width, ULONG height, ULONG depth, ULONG flags, BitMap* friend_bitmap);
void FreeBitMap(BitMap* bitmap);
ULONG GetBitMapAttr(const BitMap* bitmap, ULONG attribute);

void InitRastPort(RastPort* port);
void SetAPen(RastPort* port, UBYTE pen);
void SetDrMd(RastPort* port, UBYTE mode);

// Waits for the start of the next display frame: the display's refresh rate
// (60 Hz where the host reports no rate). The real build waits in the
// presentation that follows instead, on the display's vertical sync where
// the host offers it, else on our own clock (frame_pacing.h); the headless
// build moves its virtual clock. Also keeps the windows responsive (host
// events are read here).
void WaitTOF();
// Waits until earlier copies are complete (they always are here).
void WaitBlit();

// Copies a rectangle of src into the port's bitmap. Minterm 0xC0 is a plain
// copy (the only one used). When the port belongs to a window the copy is
// presented: the window shows the new picture and the headless build records
// one presentation.
void BltBitMapRastPort(const BitMap* src, WORD src_x, WORD src_y, RastPort* dst, WORD dst_x,
                       WORD dst_y, WORD width, WORD height, UBYTE minterm);

// Number of frames since the display was opened (for pacing checks).
std::uint64_t FrameCounter();
