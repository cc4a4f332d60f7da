// The program's own icon on its host windows (real backend), so that task
// bars and window switchers show the magazine's mark and not a generic one.
#pragma once

#include <SDL.h>

#include <cstddef>

// The 64x64 icon as PNG bytes, made by the build from the same drawing as the
// desktop icons and compiled into the program (window_icon_data.cpp in the
// build folder).
extern const unsigned char window_icon_png[];   // the PNG file's bytes
extern const std::size_t window_icon_png_size;  // their number

// Called right after a host window is created, on the main thread. A window
// without the icon works as before, so a picture that cannot be decoded is
// skipped silently; returns whether the icon was set.
bool SetHostWindowIcon(SDL_Window* window);
