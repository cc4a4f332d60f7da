// The display: the screen or window the reader draws into, the rasteriser
// context and the off-screen bitmap behind it.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"

namespace mag {

struct Display {
    Screen* screen = nullptr;                      // the desktop (window mode) or our own screen (full screen)
    LONG x = 0;                                    // width of `screen`, read once when it is obtained
    LONG y = 0;                                    // height of `screen`, read with x
    UWORD dragbar_value = 0;                       // 1 in window mode, 0 in full-screen mode
    Window* window = nullptr;                      // the reader's window; its port carries all input
    RastPort bufferrastport = {};                  // port of the off-screen bitmap, source of every copy
    BitMap* bm = nullptr;                          // the context's current drawing target
    ULONG ScreenBits = 0;                          // depth of the screen's bitmap, used for the off-screen bitmap
    ULONG flags = 0;                               // allocation flags of the off-screen bitmap (0x12)
    W3D_Context* context = nullptr;                // the one rasteriser context; null until created
    ULONG CError = 0;                              // error code of context creation
    ULONG ModeID = 0;                              // display mode from the rasteriser's requester (full screen)
    ULONG OpenErr = 0;                             // error code of screen opening
    ScreenBuffer* buffer[2] = {nullptr, nullptr};  // the two screen buffers of full-screen mode
    ULONG drawBuffer = 0;                          // index into `buffer` of the one being drawn into
};
extern Display display;  // the display the reader draws into

}  // namespace mag
