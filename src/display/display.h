// The reader's drawing surface: screen, window, drawing target and the
// rasteriser context, opened once at start-up and released at shutdown.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"

namespace mag {

extern Screen* screen;            // the desktop (window mode) or our own screen (full screen)
extern LONG x;                    // width of `screen`, read once when it is obtained
extern UWORD dragbar_value;       // 1 in window mode, 0 in full-screen mode
extern Window* window;            // the reader's window; its port carries all input
extern RastPort bufferrastport;   // port of the off-screen bitmap, source of every copy
extern BitMap* bm;                // the context's current drawing target
extern ULONG ScreenBits;          // depth of the screen's bitmap, used for the off-screen bitmap
extern ULONG flags;               // allocation flags of the off-screen bitmap (0x12)
extern W3D_Context* context;      // the one rasteriser context; null until created
extern ULONG CError;              // error code of context creation
extern ULONG ModeID;              // display mode from the rasteriser's requester (full screen)
extern ULONG OpenErr;             // error code of screen opening
extern ScreenBuffer* buffer[2];   // the two screen buffers of full-screen mode
extern ULONG drawBuffer;          // index into `buffer` of the one being drawn into

// Opens screen, window, drawing target and context and sets the starting
// state. Called by start-up after the pictures are cut and the samples
// loaded, before any texture exists. Prints its own failure message and
// returns 0 on failure; what was opened stays for release_display().
int open_display();

// Turns texturing, Gouraud, scissor (rectangle SwiDisp) and blending on.
// Called once every texture of the start-up exists.
void set_drawing_state();

// Releases context, off-screen bitmap, window, screen buffers and screen, each
// only if it exists. Called by the shutdown after textures and audio.
void release_display();

}  // namespace mag
