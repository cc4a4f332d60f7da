// The renderer of a host window (real backend): opened with the window,
// chosen by renderer_choice.h, its vertical sync verified.
#pragma once

#include <SDL.h>

struct HostRenderer {
    SDL_Renderer* renderer;  // null when SDL offers none for the window
    bool vsync;              // its presentations wait for the display's vertical sync
};

// Called right after the window is created, on the main thread, with the
// window shown. Draws a few black frames into it while checking the sync.
HostRenderer OpenHostRenderer(SDL_Window* window);
