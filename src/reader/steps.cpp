#include "reader/steps.h"

#include <algorithm>

#include "display/display.h"
#include "display/present.h"
#include "input/loop_state.h"
#include "reader/bar.h"
#include "reader/clear.h"
#include "reader/scroll.h"
#include "reader/view_geometry.h"
#include "startup/startup.h"
#include "text/draw.h"
#include "text/layout.h"

namespace mag {

namespace {

constexpr float BAR_TOP = TRACK_TOP;  // added to y_of_bar in single precision
constexpr int FRAMES_PER_STEP = 8;

void draw_every_pair(float alpha) {
    for (LONG k = 0; k < cnt_save; ++k) draw_text(context, TEXT_X, y + 256 * k, alpha, k);
}

void draw_step_frame() {
    clear_for_text(context, alp_val);
    draw_every_pair(alp_val);
}

int step_up(LONG rows, float bar_rows) {
    bar_offset = y_of_bar;
    for (int frame = 0; frame < FRAMES_PER_STEP; ++frame) {
        y += rows;
        y_of_bar -= bar_rows;
        if (y > TOP_Y) {
            y = TOP_Y;
            y_of_bar = 0.0f;
            bar_offset = 0.0f;
            return 0;
        }
        draw_step_frame();
        if (y_of_bar < 0.0f) y_of_bar = 0.0f;
        draw_a_bar(context, BAR_X, y_of_bar + BAR_TOP, alp_val);
        SwitchDisplayText(context, screen);
    }
    return 1;
}

int step_down(LONG rows, float bar_rows) {
    bar_offset = y_of_bar;
    size_of_bar = bar_height();
    for (int frame = 0; frame < FRAMES_PER_STEP; ++frame) {
        // Tested before the step, so y may end a few rows beyond the limit.
        if (y <= bottom_limit()) return 0;
        y -= rows;
        y_of_bar += bar_rows;
        const auto lowest = static_cast<float>(TRACK_ROWS - size_of_bar);
        if (y_of_bar > lowest) y_of_bar = lowest;
        draw_step_frame();
        draw_a_bar(context, BAR_X, y_of_bar + BAR_TOP, alp_val);
        SwitchDisplayText(context, screen);
    }
    return 1;
}

}  // namespace

LONG bottom_limit_for(LONG pairs, LONG lines_short) { return lines_short * 16 + 96 - (pairs * 256 - 562); }

LONG bottom_limit() { return bottom_limit_for(cnt_save, last_tex_count); }

int draw_current_text() {
    clear_for_text(context, alp_val);
    draw_every_pair(alp_val);
    draw_a_bar(context, BAR_X, y_of_bar + BAR_TOP, alp_val);
    return 1;
}

int up() { return step_up(4, arrow_keys_y); }
int down() { return step_down(4, arrow_keys_y); }
int up_wheel() { return step_up(12, 3 * arrow_keys_y); }
int down_wheel() { return step_down(12, 3 * arrow_keys_y); }

int move_by_mouse(WORD mouse_y) {
    const LONG m = mouse_y;
    size_of_bar = bar_height();
    // Single precision like every other scroll value; the product is
    // truncated towards zero. Kept far inside LONG before the conversion.
    const float wanted = std::clamp(-static_cast<float>(static_cast<long long>(m) - 58 - diff_y) * scroll_value, -1.0e9f, 1.0e9f);
    y = static_cast<LONG>(wanted);
    // A text shorter than the view has its limit below the top: it stays at
    // the top rather than sliding down to the limit.
    const LONG lowest = std::min(bottom_limit(), TOP_Y);
    if (y <= lowest) {
        y = lowest;
        y_of_bar = static_cast<float>(420 - size_of_bar + diff_y);
    } else if (y >= TOP_Y + 1) {
        y = TOP_Y;
        y_of_bar = static_cast<float>(diff_y + 50);
    } else {
        y_of_bar = static_cast<float>(m);
    }
    clear_for_text(context, 0.99f);
    draw_every_pair(0.99f);
    draw_a_bar(context, BAR_X, static_cast<double>(y_of_bar) - diff_y, alp_val);
    SwitchDisplayText(context, screen);
    return 1;
}

}  // namespace mag
