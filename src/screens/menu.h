// The main menu's five items and the clip above them.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Draws the five items at x, y (10, 345), item `selected` from the pressed
// panel, tinted by brightness. Does not present.
void draw_menu_item(W3D_Context* context, int x, int y, float brightness, int selected);

// Rolls item from released to pressed like a turning drum: 8 frames, each
// presented with SwitchDisplayText. The last argument is always 0.
void menu_3d_effect(W3D_Context* context, float brightness, int item, int unused);

// Draws clip 1..4 with its top-left corner at x, y (16, 34 at rest), faded
// by alpha. Does not present.
void draw_clip(W3D_Context* context, int x, int y, float alpha, int clip);

// Slides clip over current_clip along path kind 1..4 (from above, below,
// left, right) inside the menu-clip rectangle, overshooting and swinging
// back; each frame is presented with SwitchDisplayMenu. Ends with the new
// clip drawn at rest (not presented) and the text rectangle set. The caller
// sets current_clip afterwards.
void effect_clip(W3D_Context* context, int clip, int kind);

}  // namespace mag
