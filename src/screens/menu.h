// The main menu's five items and the clip above them.
#pragma once

#include "display/pixel_area.h"
#include "platform/w3d/w3d.h"

namespace mag {

constexpr int MENU_X = 10;       // left edge of the items
constexpr int MENU_Y = 345;      // top of item 0
constexpr int MENU_ITEMS = 5;    // intro, scene, coding, options, exit
constexpr int MENU_PITCH = 16;   // rows from one item's top to the next
constexpr int MENU_ITEM_WIDTH = 165;
constexpr int MENU_ITEM_ROWS = 14;

// Each item is drawn 165 pixels wide and 14 rows high from its top; the mouse
// finds it one column in from either side and on its first 13 rows only.
constexpr hit::Span kMenuX = {11, 174};
constexpr hit::Row kMenuRows[MENU_ITEMS] = {
    {345, {345, 357}}, {361, {361, 373}}, {377, {377, 389}}, {393, {393, 405}}, {409, {409, 421}},
};

constexpr int CLIP_X = 16;  // top-left corner of the clip at rest
constexpr int CLIP_Y = 34;

// Draws the five items at x, y (MENU_X, MENU_Y), item `selected` from the pressed
// panel, tinted by brightness. Does not present.
void draw_menu_item(W3D_Context* context, int x, int y, float brightness, int selected);

// Rolls item from released to pressed like a turning drum: 8 frames, each
// presented with SwitchDisplayText. The last argument is always 0.
void menu_3d_effect(W3D_Context* context, float brightness, int item, int unused);

// Draws clip 1..4 with its top-left corner at x, y (CLIP_X, CLIP_Y at rest), faded
// by alpha. Does not present.
void draw_clip(W3D_Context* context, int x, int y, float alpha, int clip);

// Slides clip over current_clip along path kind 1..4 (from above, below,
// left, right) inside the menu-clip rectangle, overshooting and swinging
// back; each frame is presented with SwitchDisplayMenu. Ends with the new
// clip drawn at rest (not presented) and the text rectangle set. The caller
// sets current_clip afterwards.
void effect_clip(W3D_Context* context, int clip, int kind);

}  // namespace mag
