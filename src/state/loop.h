// The interaction loop's own state, read and set while it decodes input.
#pragma once

#include "platform/exec/types.h"

namespace mag {

struct Loop {
    LONG esc = 0;                 // nonzero ends the interaction loop
    UWORD any_key = 0;            // a raw key was accepted since the loop's last wait
    LONG scroll = 0;              // continuous scrolling: 1 up, -1 down, 0 none
    UWORD scroll_by_mouse = 0;    // the scroll bar is being dragged
    LONG diff_y = 0;              // where the pointer grabbed the scroll bar: pointer row minus the bar's top row
    UWORD up_was_pressed = 0;     // lower-panel line-up button held
    UWORD down_was_pressed = 0;   // lower-panel line-down button held
    UWORD left_was_pressed = 0;   // lower-panel page-up button held
    UWORD right_was_pressed = 0;  // lower-panel page-down button held
    UWORD home_was_pressed = 0;   // lower-panel home button held
    UWORD end_was_pressed = 0;    // lower-panel end button held
    LONG rand_a = 1;              // variant 1..4 of the next clip slide
    // Set during one GetInput call after a wheel step or a track choice: the
    // cursor-up and cursor-down keys are ignored for the rest of that call.
    UWORD pass_guard = 0;
};
extern Loop loop;  // the interaction loop's state

}  // namespace mag
