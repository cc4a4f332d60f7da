// Backend seam for dragging a window by one of its gadgets.
#pragma once

#include "platform/intuition/intuition.h"

// Called when the left button went down on a window-dragging gadget, `grab`
// being where in the window it went down. A backend that can follow the
// pointer itself moves the window with it until the button is let go and
// returns true; otherwise it returns false at once and the window follows
// the IDCMP_MOUSEMOVE positions it reports.
bool host_drag_window(Window* window, WORD grab_x, WORD grab_y);
