// The options page.
#include "screens/options_page.h"

#include "assets/pictures.h"
#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "display/quad.h"
#include "state/display.h"
#include "state/pageturn.h"
#include "state/pictures.h"
#include "state/startup.h"
#include "state/tracks.h"

namespace mag {

namespace {

Quad background_quads[2];
Quad line_quad;
Quad picture_quads[2];

// Draws one horizontal band of the track picture, 425 columns wide: the left 256 come from
// opt_tex_sprite_1 and the next 169 from opt_tex_sprite_2. Screen rows y0..y1 show texel rows
// v0..v1, so the picture at rest is y 44..204 with v 0..160.
void draw_picture_band(W3D_Context* context, float alpha, int picture, float y0, float y1, float v0, float v1) {
    constexpr float left = TRACK_PICTURE_X;
    set_quad(picture_quads[0], pictures.opt_tex_sprite_1[picture], left, y0, left + 256, y1, 0, v0, 256, v1,
             fade(alpha));
    set_quad(picture_quads[1], pictures.opt_tex_sprite_2[picture], left + 256, y0, left + 425, y1, 0, v0, 169, v1,
             fade(alpha));
    W3D_LockHardware(context);
    draw_quad(context, picture_quads[0]);
    draw_quad(context, picture_quads[1]);
    W3D_UnLockHardware(context);
}

// One frame of either fade: the background restored, the page at alpha.
void page_frame(float level) {
    clear_for_text(display.context, startup.alp_val);
    draw_options_main(display.context, level);
    draw_options_sprite(display.context, level, tracks.current_opt_pict, 0, 0);
    // Each line sits at its row's top from kTrackRows, so the ten lines fall at 210, 230, ... 390.
    for (int k = 0; k < TRACK_LINES; ++k) draw_text_options(display.context, TRACK_X, kTrackRows[k].top, level, k);
    SwitchDisplayText(display.context, display.screen);
}

}  // namespace

void draw_options_main(W3D_Context* context, float alpha) {
    constexpr float left = OPTIONS_X, top = OPTIONS_Y;
    // Texel rows 30..280 are stretched over 250 screen rows, so the top 30 texel rows of both
    // textures are never shown; the page spans columns 181..693 and rows 204..454.
    set_quad(background_quads[0], pictures.opt_tex1, left, top, left + 256, top + 250, 0, 30, 256, 280, fade(alpha));
    set_quad(background_quads[1], pictures.opt_tex2, left + 256, top, left + 512, top + 250, 0, 30, 256, 280,
             fade(alpha));
    W3D_LockHardware(context);
    draw_quad(context, background_quads[0]);
    draw_quad(context, background_quads[1]);
    W3D_UnLockHardware(context);
}

void draw_text_options(W3D_Context* context, int x, int y, float alpha, int line) {
    constexpr int W = TRACK_LINE_WIDTH, H = TRACK_LINE_HEIGHT;
    set_quad(line_quad, pictures.otext_tex, static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + W),
             static_cast<float>(y + H), 0, static_cast<float>(H * line), W, static_cast<float>(H * line + H),
             fade(alpha));
    W3D_LockHardware(context);
    draw_quad(context, line_quad);
    W3D_UnLockHardware(context);
}

void draw_options_sprite(W3D_Context* context, float alpha, int picture, int, int) {
    draw_picture_band(context, alpha, picture, TRACK_PICTURE_Y, TRACK_PICTURE_Y + 160, 0, 160);
}

// The upper half covers screen rows t-34..t+46 and the lower half covers 202-t..282-t. At t = 0
// they lie at -34..46 and 202..282; at t = 78 they lie at 44..124 and 124..204, which together
// make the resting band 44..204.
void draw_options_sprite_splite(W3D_Context* context, float alpha, int picture, int, int t) {
    const float ft = static_cast<float>(t);
    draw_picture_band(context, alpha, picture, ft - 34, ft + 46, 0, 80);
    draw_picture_band(context, alpha, picture, 202 - ft, 282 - ft, 80, 160);
}

void draw_effect_options_pict(int old_picture, int new_picture, int) {
    // t runs 0, 2, ... 78, which is 40 frames. Each frame draws the old picture at rest and then
    // the new halves over it. If a close is requested, the last at-rest frame is skipped.
    for (int t = 0; t <= 78 && !CloseRequested(); t += 2) {
        draw_options_sprite(display.context, 0.99f, old_picture, 0, 0);
        draw_options_sprite_splite(display.context, 0.99f, new_picture, 0, t);
        SwitchDisplayOptions(display.context, display.screen);
    }
    if (CloseRequested()) return;
    draw_options_sprite(display.context, 0.99f, new_picture, 0, 0);
    SwitchDisplayOptions(display.context, display.screen);
}

// The level rises by 0.02 from 0 while it stays below alp_val; with alp_val 0.99 that is about 50
// frames.
void fade_in_options() {
    pageturn.step = 0.02f;
    pageturn.alpha = 0.0f;
    while (pageturn.alpha < startup.alp_val && !CloseRequested()) {
        page_frame(pageturn.alpha);
        pageturn.alpha = pageturn.alpha + pageturn.step;
    }
}

// Counts down from alp_val by 0.02; the last frame presented is at the last level still above 0.
void fade_out_options() {
    pageturn.step = 0.02f;
    pageturn.alpha = startup.alp_val;
    while (pageturn.alpha > 0 && !CloseRequested()) {
        page_frame(pageturn.alpha);
        pageturn.alpha = pageturn.alpha - pageturn.step;
    }
}

}  // namespace mag
