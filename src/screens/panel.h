// The lower button panel: the released panel is part of the navigation
// picture; a held button is shown by drawing the whole panel again from a
// picture with that one button pressed.
#pragma once

#include "display/pixel_area.h"
#include "platform/w3d/w3d.h"

namespace mag {

constexpr int PANEL_X = 264;  // top-left corner of the panel
constexpr int PANEL_Y = 423;
constexpr int PANEL_WIDTH = 107;
constexpr int PANEL_HEIGHT = 56;

// Where the mouse finds each button inside the panel: the two line buttons
// share a column in the middle, the page and end buttons flank it.
constexpr hit::Span kLineButtonsX = {311, 329};
constexpr hit::Rect kLineUp = {{311, 329}, {433, 446}};
constexpr hit::Rect kLineDown = {{311, 329}, {462, 472}};
constexpr hit::Rect kPageUp = {{298, 310}, {445, 464}};
constexpr hit::Rect kPageDown = {{328, 341}, {445, 464}};
constexpr hit::Rect kHome = {{269, 294}, {445, 464}};
constexpr hit::Rect kEnd = {{344, 370}, {445, 464}};

// Draws the panel at x, y (PANEL_X, PANEL_Y) with button 1..6 (up, down, left, right,
// home, end) pressed; nothing for another number. Neither presents nor sets
// a clip rectangle.
void draw_pressed_button(W3D_Context* context, float alpha, int x, int y, int button);

}  // namespace mag
