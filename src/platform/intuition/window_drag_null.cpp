// Dragging a headless window: scripted pointer moves drive it.
#include "platform/intuition/window_drag.h"

bool host_drag_window(Window*, WORD, WORD) { return false; }
