// The logo screen, shown once at start-up: it brightens out of black, holds,
// darkens back to black and gives its textures back.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// The logo's six tiles as a tint: r = g = b = brightness (0 .. 0.99), alpha
// 0.99, so brightness 0 is black, not see-through. Locks the hardware around
// its quads; sets no clip rectangle and does not present. Relies on the logo
// textures, which exist only until logo_sequence() ends.
void draw_pict_logo(W3D_Context* context, float brightness);

// The whole logo screen, run once after the first module has started: 49
// brightening steps of two frames (0.00 .. 0.96), a hold of up to 150 ticks,
// darkening steps of two frames from the level reached down to 0, then the
// logo's textures and tile buffers are freed. Space, Return, Esc or a mouse
// button (GetInputLogo) skips the rest of the brightening or the hold. Uses the
// globals context, screen and window; leaves the full-screen rectangle in
// force.
void logo_sequence();

}  // namespace mag
