// The lower button panel: the released panel is part of the navigation
// picture; a held button is shown by drawing the whole panel again from a
// picture with that one button pressed.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Draws the panel at x, y (264, 423) with button 1..6 (up, down, left, right,
// home, end) pressed; nothing for another number. Neither presents nor sets
// a clip rectangle.
void draw_pressed_button(W3D_Context* context, float alpha, int x, int y, int button);

}  // namespace mag
