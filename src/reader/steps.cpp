/*
 * Draws the reading view at the current scroll state and moves it smoothly. Each key or wheel step
 * is eight frames that shift scroll.y and y_of_bar together, clamp them, and repaint every pair
 * and the bar. move_by_mouse sets y directly from the pointer row times scroll_value while the bar
 * is dragged. bottom_limit gives the lowest y from the article's pair count and the end mark's
 * shortfall.
 */
#include "reader/steps.h"

#include <algorithm>

#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "reader/bar.h"
#include "reader/view_geometry.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/startup.h"
#include "state/text.h"
#include "text/draw.h"
#include "text/layout.h"

namespace mag {

namespace {

constexpr float BAR_TOP = TRACK_TOP;  // added to y_of_bar in single precision
constexpr int FRAMES_PER_STEP = 8;

// Draws every pair, including those off screen; the scissor set by the caller trims them.
void draw_every_pair(float alpha) {
    for (LONG k = 0; k < text.cnt_save; ++k) draw_text(display.context, TEXT_X, scroll.y + 256 * k, alpha, k);
}

void draw_step_frame() {
    clear_for_text(display.context, startup.alp_val);
    draw_every_pair(startup.alp_val);
}

int step_up(LONG rows, float bar_rows) {
    // bar_offset is kept in step with the bar for the page fades that may follow.
    scroll.bar_offset = scroll.y_of_bar;
    for (int frame = 0; frame < FRAMES_PER_STEP && !CloseRequested(); ++frame) {
        scroll.y += rows;
        scroll.y_of_bar -= bar_rows;
        // Reaching the top ends the step without drawing that clamped frame.
        if (scroll.y > TOP_Y) {
            scroll.y = TOP_Y;
            scroll.y_of_bar = 0.0f;
            scroll.bar_offset = 0.0f;
            return 0;
        }
        draw_step_frame();
        // The bar is clamped at the track's top only after the text frame, and before the bar is
        // drawn.
        if (scroll.y_of_bar < 0.0f) scroll.y_of_bar = 0.0f;
        draw_a_bar(display.context, BAR_X, scroll.y_of_bar + BAR_TOP, startup.alp_val);
        SwitchDisplayText(display.context, display.screen);
    }
    return 1;
}

int step_down(LONG rows, float bar_rows) {
    scroll.bar_offset = scroll.y_of_bar;
    // Computed before the loop so that the clamp at `lowest` uses this article's bar height.
    scroll.size_of_bar = bar_height();
    for (int frame = 0; frame < FRAMES_PER_STEP && !CloseRequested(); ++frame) {
        // Tested before the step, so y may end a few rows beyond the limit.
        if (scroll.y <= bottom_limit()) return 0;
        scroll.y -= rows;
        scroll.y_of_bar += bar_rows;
        const auto lowest = static_cast<float>(TRACK_ROWS - scroll.size_of_bar);
        if (scroll.y_of_bar > lowest) scroll.y_of_bar = lowest;
        draw_step_frame();
        draw_a_bar(display.context, BAR_X, scroll.y_of_bar + BAR_TOP, startup.alp_val);
        SwitchDisplayText(display.context, display.screen);
    }
    return 1;
}

}  // namespace

// For 3 pairs with the end mark's pair 0 lines short: 0 + 96 - (768 - 562) = -110; with 2 lines
// short, -78.
LONG bottom_limit_for(LONG pairs, LONG lines_short) { return lines_short * 16 + 96 - (pairs * 256 - 562); }

LONG bottom_limit() { return bottom_limit_for(text.cnt_save, text.last_tex_count); }

int draw_current_text() {
    clear_for_text(display.context, startup.alp_val);
    draw_every_pair(startup.alp_val);
    draw_a_bar(display.context, BAR_X, scroll.y_of_bar + BAR_TOP, startup.alp_val);
    return 1;
}

// Eight frames of 4 rows move the text 32 rows per key step; the wheel's 12 rows move it 96.
int up() { return step_up(4, scroll.arrow_keys_y); }
int down() { return step_down(4, scroll.arrow_keys_y); }
int up_wheel() { return step_up(12, 3 * scroll.arrow_keys_y); }
int down_wheel() { return step_down(12, 3 * scroll.arrow_keys_y); }

int move_by_mouse(WORD mouse_y) {
    const LONG m = mouse_y;
    scroll.size_of_bar = bar_height();
    // Single precision like every other scroll value; the product is
    // truncated towards zero. Kept far inside LONG before the conversion.
    const float wanted = std::clamp(
        -static_cast<float>(static_cast<long long>(m) - 58 - loop.diff_y) * scroll.scroll_value, -1.0e9f, 1.0e9f);
    scroll.y = static_cast<LONG>(wanted);
    // A text shorter than the view has its limit below the top: it stays at
    // the top rather than sliding down to the limit.
    const LONG lowest = std::min(bottom_limit(), TOP_Y);
    if (scroll.y <= lowest) {
        scroll.y = lowest;
        // Pinned at the bottom, the bar is drawn at row 420 - size_of_bar, the end of the track,
        // once diff_y is subtracted below.
        scroll.y_of_bar = static_cast<float>(420 - scroll.size_of_bar + loop.diff_y);
    } else if (scroll.y >= TOP_Y + 1) {
        scroll.y = TOP_Y;
        // Pinned at the top, the bar is drawn at row 50, the start of the track.
        scroll.y_of_bar = static_cast<float>(loop.diff_y + 50);
    } else {
        // In between, the bar follows the pointer's row.
        scroll.y_of_bar = static_cast<float>(m);
    }
    // The text is drawn at 0.99 and the bar at alp_val.
    clear_for_text(display.context, 0.99f);
    draw_every_pair(0.99f);
    draw_a_bar(display.context, BAR_X, static_cast<double>(scroll.y_of_bar) - loop.diff_y, startup.alp_val);
    SwitchDisplayText(display.context, display.screen);
    return 1;
}

}  // namespace mag
