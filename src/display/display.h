// The reader's drawing surface: screen, window, drawing target and the
// rasteriser context, opened once at start-up and released at shutdown.
#pragma once

#include "platform/graphics/graphics.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"

namespace mag {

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
