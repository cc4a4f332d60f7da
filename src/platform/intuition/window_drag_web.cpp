// Dragging a window in the browser: the page shows one picture and has no
// desktop to move it on, so windows follow the reported mouse moves.
#include "platform/intuition/window_drag.h"

bool host_drag_window(Window*, WORD, WORD) { return false; }
