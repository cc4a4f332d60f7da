// The interaction loop's own state, read and set while it decodes input.
#pragma once

#include "platform/exec/types.h"

namespace mag {

extern LONG esc;                // nonzero ends the interaction loop
extern UWORD any_key;           // a raw key was accepted since the loop's last wait
extern LONG scroll;             // continuous scrolling: 1 up, -1 down, 0 none
extern UWORD scroll_by_mouse;   // the scroll bar is being dragged
extern LONG diff_y;             // where the pointer grabbed the scroll bar: pointer row minus the bar's top row
extern UWORD up_was_pressed;    // lower-panel line-up button held
extern UWORD down_was_pressed;  // lower-panel line-down button held
extern UWORD left_was_pressed;  // lower-panel page-up button held
extern UWORD right_was_pressed; // lower-panel page-down button held
extern UWORD home_was_pressed;  // lower-panel home button held
extern UWORD end_was_pressed;   // lower-panel end button held
extern LONG rand_a;             // variant 1..4 of the next clip slide

// Set during one GetInput call after a wheel step or a track choice: the
// cursor-up and cursor-down keys are ignored for the rest of that call.
extern UWORD pass_guard;

}  // namespace mag
