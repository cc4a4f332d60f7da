// The reading view's frames and smooth scrolling: drawing the view at the
// current scroll state, the eight-frame steps of the cursor keys and the
// wheel, and following the mouse while the bar is dragged.
//
// All of them rely on the current article (cnt_save pairs, last_tex_count),
// the navigation textures, the bar texture, and the globals context and
// screen. Each step frame repaints the whole text area and is shown with
// SwitchDisplayText.
#pragma once

#include "platform/exec/types.h"

namespace mag {

// The lowest y the text scrolls to: y = bottom_limit() shows the end mark's
// line at screen row 402. Scrolling down stops once y <= bottom_limit().
LONG bottom_limit();
// The same for an article of `pairs` pairs whose end mark's pair ends
// `lines_short` lines early (cnt_save, last_tex_count): a pure function that
// the issue builder's length check calls too.
LONG bottom_limit_for(LONG pairs, LONG lines_short);

// Draws the view once at the current state (background, every pair, the
// bar) without presenting it. Returns 1.
int draw_current_text();

// One step of eight frames: up and down move the text 4 rows a frame (cursor
// keys, panel buttons), up_wheel and down_wheel 12 rows (one wheel notch),
// and the bar by arrow_keys_y (three times that for the wheel). Return 1
// after the full step, 0 when the top or bottom limit stopped it.
int up();
int down();
int up_wheel();
int down_wheel();

// Follows the pointer while the bar is held: places the text for the
// pointer's row (a signed 16-bit window row), pinning it at the top and at
// the bottom limit, draws the frame and presents it. While dragging,
// y_of_bar holds the bar's top screen row plus diff_y. Returns 1.
int move_by_mouse(WORD mouse_y);

}  // namespace mag
