// Dragging a window on the host: the pointer is followed directly.
//
// Move events alone cannot drive the drag: the window moving under the
// pointer keeps the pointer's place in the window the same, so the host sends
// no move event for the next step of the same size.
#include <SDL.h>

#include "platform/intuition/intuition_host.h"

bool host_drag_window(Window* window, WORD grab_x, WORD grab_y) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    int x = 0, y = 0;
    while (SDL_GetGlobalMouseState(&x, &y) & SDL_BUTTON_LMASK) {
        const int dx = x - grab_x - window->LeftEdge, dy = y - grab_y - window->TopEdge;
        if (dx || dy) MoveWindow(window, static_cast<WORD>(dx), static_cast<WORD>(dy));
        if (CloseRequested()) break;  // also keeps the host's events flowing
        SDL_Delay(10);
    }
    return true;
}
