// The main menu and its clips.
#include "screens/menu.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "display/quad.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/sections.h"
#include "state/startup.h"

namespace mag {

namespace {

constexpr int ITEM_WIDTH = MENU_ITEM_WIDTH;  // also its texel columns in the panel pictures
constexpr int ITEM_ROWS = MENU_ITEM_ROWS;

// draw_menu_item places item k MENU_PITCH rows below the first.
constexpr bool rows_follow_the_pitch() {
    for (int k = 0; k < MENU_ITEMS; ++k)
        if (kMenuRows[k].top != MENU_Y + MENU_PITCH * k) return false;
    return true;
}
// Checked at compile time, so menu_3d_effect's use of kMenuRows and draw_menu_item's pitch cannot
// disagree.
static_assert(rows_follow_the_pitch());

// File-scope quads, refilled on every call.
Quad menu_quads[MENU_ITEMS];
Quad roll_quads[2];
Quad clip_quads[2];

void clip_textures(int clip, W3D_Texture** upper, W3D_Texture** lower) {
    switch (clip) {
        case 1:
            *upper = pictures.clip1_1tex;
            *lower = pictures.clip1_2tex;
            break;
        case 2:
            *upper = pictures.clip2_1tex;
            *lower = pictures.clip2_2tex;
            break;
        case 3:
            *upper = pictures.clip3_1tex;
            *lower = pictures.clip3_2tex;
            break;
        // Any clip number other than 1 to 3, including 0 or negative numbers, shows clip 4.
        default:
            *upper = pictures.clip4_1tex;
            *lower = pictures.clip4_2tex;
            break;
    }
}

// One frame of a slide: the old clip at rest, the new one where it is now.
void slide_frame(W3D_Context* context, int clip, int x, int y) {
    if (CloseRequested()) return;  // the reader is closing: the slide stops here
    draw_clip(context, CLIP_X, CLIP_Y, startup.alp_val, sections.current_clip);
    draw_clip(context, x, y, startup.alp_val, clip);
    SwitchDisplayMenu(context, display.screen);
}

}  // namespace

// Each item takes the texel rows at its own screen offset (MENU_PITCH * k) from the panel picture.
// The selected item comes from menu2tex, the rest from menu1tex; a `selected` outside the items
// leaves them all plain.
void draw_menu_item(W3D_Context* context, int x, int y, float brightness, int selected) {
    for (int k = 0; k < MENU_ITEMS; ++k) {
        const int top = y + MENU_PITCH * k;
        set_quad(menu_quads[k], k == selected ? pictures.menu2tex : pictures.menu1tex, static_cast<float>(x),
                 static_cast<float>(top), static_cast<float>(x + ITEM_WIDTH), static_cast<float>(top + ITEM_ROWS), 0,
                 static_cast<float>(MENU_PITCH * k), ITEM_WIDTH, static_cast<float>(MENU_PITCH * k + ITEM_ROWS),
                 tint(brightness));
    }
    W3D_LockHardware(context);
    for (Quad& quad : menu_quads) draw_quad(context, quad);
    W3D_UnLockHardware(context);
}

void menu_3d_effect(W3D_Context* context, float brightness, int item, int) {
    const float top = static_cast<float>(kMenuRows[item].top);
    const float bottom = top + ITEM_ROWS;
    const float v0 = static_cast<float>(MENU_PITCH * item);
    const float v1 = v0 + ITEM_ROWS;
    // Eight frames (t = 0, 2, ..., 14): the border between the pressed and released item moves
    // down 2 rows each frame.
    for (int t = 0; t <= 14 && !CloseRequested(); t += 2) {
        // The released item shrinks from the top while the pressed one grows
        // into its place: each shows the whole item squeezed to its height.
        set_quad(roll_quads[0], pictures.menu1tex, MENU_X, top + t, MENU_X + ITEM_WIDTH, bottom, 0, v0, ITEM_WIDTH, v1,
                 tint(brightness));
        set_quad(roll_quads[1], pictures.menu2tex, MENU_X, top, MENU_X + ITEM_WIDTH, top + t, 0, v0, ITEM_WIDTH, v1,
                 tint(brightness));
        W3D_LockHardware(context);
        draw_quad(context, roll_quads[0]);
        draw_quad(context, roll_quads[1]);
        W3D_UnLockHardware(context);
        SwitchDisplayText(context, display.screen);
    }
}

void draw_clip(W3D_Context* context, int x, int y, float alpha, int clip) {
    W3D_Texture *upper, *lower;
    clip_textures(clip, &upper, &lower);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The clip is 152 columns by 302 rows: a 256-row upper texture with the first 46 rows of the
    // lower texture below it.
    set_quad(clip_quads[0], upper, fx, fy, fx + 152, fy + 256, 0, 0, 152, 256, fade(alpha));
    set_quad(clip_quads[1], lower, fx, fy + 256, fx + 152, fy + 302, 0, 0, 152, 46, fade(alpha));
    W3D_LockHardware(context);
    draw_quad(context, clip_quads[0]);
    draw_quad(context, clip_quads[1]);
    W3D_UnLockHardware(context);
}

void effect_clip(W3D_Context* context, int clip, int kind) {
    // Slides are clipped to the menu's clip area; the text clip s is restored at the end.
    W3D_SetScissor(context, &clips.menuclip_s);
    int p;
    switch (kind) {
        case 1:  // from above
            // 34 frames from -250 up to 146, then it overshoots to 158 and comes back 12 rows at a
            // time to 50 (10 frames) before settling.
            for (p = -250; p <= 147; p += 12) slide_frame(context, clip, 16, p);
            for (; p > 48; p -= 12) slide_frame(context, clip, 16, p);
            break;
        case 2:  // from below
            // From 306 up to -30, an overshoot to -42, then back down to 42.
            for (p = 306; p > -34; p -= 12) slide_frame(context, clip, 16, p);
            for (; p <= 47; p += 12) slide_frame(context, clip, 16, p);
            break;
        case 3:  // from the left
            for (p = -100; p <= 147; p += 12) slide_frame(context, clip, p, 34);
            for (; p > 34; p -= 12) slide_frame(context, clip, p, 34);
            break;
        default:  // from the right
            for (p = 250; p > -70; p -= 12) slide_frame(context, clip, p, 34);
            for (; p <= 33; p += 12) slide_frame(context, clip, p, 34);
            break;
    }
    // The final position is drawn but not presented here.
    if (!CloseRequested()) draw_clip(context, CLIP_X, CLIP_Y, startup.alp_val, clip);
    W3D_SetScissor(context, &clips.s);
}

}  // namespace mag
