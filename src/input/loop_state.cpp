/*
 * Starting values of the interaction loop's state: nothing held or dragged, no scrolling, and clip
 * variant 1.
 */
#include "input/loop_state.h"

namespace mag {

LONG esc = 0;
UWORD any_key = 0;
LONG scroll = 0;
UWORD scroll_by_mouse = 0;
LONG diff_y = 0;
UWORD up_was_pressed = 0;
UWORD down_was_pressed = 0;
UWORD left_was_pressed = 0;
UWORD right_was_pressed = 0;
UWORD home_was_pressed = 0;
UWORD end_was_pressed = 0;
LONG rand_a = 1;
UWORD pass_guard = 0;

}  // namespace mag
