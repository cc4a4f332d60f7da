// The refresh rate of the display a host window is on (real backend only).
#pragma once

#include <SDL.h>

// The rate in Hz: exact from the X server's mode timings (XRandR: pixel
// clock / (total width x total height)) where it gives them, since SDL
// rounds to whole hertz and a 59.94 Hz display taken for 60 Hz drifts a
// frame every 17 s; else SDL's whole hertz; 0 when nothing tells it.
double DisplayRateOf(SDL_Window* window);
