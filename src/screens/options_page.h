// The options page: the music chooser in the text area, with a background,
// the picture of the current track and ten track lines.
#pragma once

#include "display/pixel_area.h"
#include "platform/w3d/w3d.h"

namespace mag {

constexpr int OPTIONS_X = 181;        // top-left corner of the page's background
constexpr int OPTIONS_Y = 204;
constexpr int TRACK_PICTURE_X = 196;  // top-left corner of the track picture at rest
constexpr int TRACK_PICTURE_Y = 44;
constexpr int TRACK_X = 380;     // left edge of the track lines
constexpr int TRACK_LINES = 10;
constexpr int TRACK_LINE_WIDTH = 256;
constexpr int TRACK_LINE_HEIGHT = 20;  // on screen and in the picture of the lines

// Track lines are drawn 256 pixels wide and 20 high, 20 apart from 210. The
// mouse finds a line on a band of 12 to 15 rows inside it, a little apart
// from its neighbours, and inside the columns 382..618.
constexpr hit::Span kTrackX = {382, 618};
constexpr hit::Row kTrackRows[TRACK_LINES] = {
    {210, {214, 227}}, {230, {234, 247}}, {250, {254, 267}}, {270, {275, 286}}, {290, {294, 307}},
    {310, {314, 328}}, {330, {334, 348}}, {350, {354, 367}}, {370, {374, 387}}, {390, {395, 407}},
};

// The two background quads, faded by alpha. Does not present.
void draw_options_main(W3D_Context* context, float alpha);
// Track line `line` at x, y (TRACK_X, kTrackRows[line].top). Does not present.
void draw_text_options(W3D_Context* context, int x, int y, float alpha, int line);
// Track picture at rest. The last two arguments are always 0.
void draw_options_sprite(W3D_Context* context, float alpha, int picture, int unused_x, int unused_y);
// The two halves of a track picture at position t (0..78): the upper half
// coming from above, the lower from below. They meet at t = 78.
void draw_options_sprite_splite(W3D_Context* context, float alpha, int picture, int unused, int t);
// The 41-frame change from picture old to picture new, presented with
// SwitchDisplayOptions. The last argument is always 1.
void draw_effect_options_pict(int old_picture, int new_picture, int unused);
// 50-frame fades of the whole page over the restored background.
void fade_in_options();
void fade_out_options();

}  // namespace mag
