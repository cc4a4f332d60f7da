// The two picture stages of the start-up: cutting before the display opens,
// uploading once the context exists.
#pragma once

namespace mag {

// Prints "load graphics data......" without a new line and runs the eleven
// cutting functions in order. On the first failure prints that function's
// start-up message (after the function's own line) and returns 0; otherwise
// completes the line with "ok!" and returns 1. What was cut stays for the
// release functions of pictures.h.
int cut_all_pictures();

// Runs the fourteen upload functions in order with the global context,
// `made_a_bar` (the scroll bar) and `load_font` (the article font) between
// the mouse cursor and the pressed buttons; a null slot is skipped. On the
// first failure prints its start-up message and returns 0; otherwise prints
// "all textures upload to the video memory!" and returns 1. Relies on
// cut_all_pictures() having succeeded.
int upload_all_pictures(int (*made_a_bar)(), int (*load_font)());

}  // namespace mag
