// The navigation picture: the reader's permanent background (frame, menu
// area, text area and lower button panel in one 640x480 picture, six tiles
// texa .. texa6).
//
// The drawing functions lock the hardware, draw their quads and unlock; they
// neither present nor set a clip rectangle, so the rectangle in force (left by
// the last presentation or set by the caller) decides what changes. They rely
// on the navigation textures, which exist from the uploads until shutdown.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// The whole picture as a fade: every vertex has r = g = b = 0.99 and the given
// alpha (0.01 .. 0.99), so with blending on it mixes into what is there.
void draw_pict_navigation(W3D_Context* context, float alpha);

// Only screen rows 0-24 of the picture (texel rows 0-24 of the upper three
// tiles), as a fade with the given alpha (0.99 by every caller). Row 25 and
// below stay untouched. Used before an article's title is drawn over it.
void draw_navigation_top_line(W3D_Context* context, float alpha);

// The start-up fade-in, run once right after the logo sequence: 25 steps from
// 0.01 to 0.49 in 0.02 steps, two frames each, then the picture at alp_val
// drawn into both sides of the double buffer. Uses the globals context and
// screen; leaves the full-screen rectangle in force.
void navigation_fade_in();

}  // namespace mag
