// Keys the host side answers itself, before any window's input decoding sees
// them: a reader on a modern desktop expects them, and the program uses none
// of them (F11 and F12 have no raw-key meaning in the reader, M none either).
//
//   F11, Alt+Return  switch the window between full screen and a window
//   M                mute the music and bring it back (the song plays on)
//   F12              save the picture on view as PNG (screenshot.h)
//
// They act in windows that read raw keys only; windows that read plain
// characters (IDCMP_VANILLAKEY, the options window) get these keys as usual.
#pragma once

#include <SDL_scancode.h>

enum HostKeyAction {
    HOST_KEY_NONE,
    HOST_KEY_TOGGLE_FULLSCREEN,
    HOST_KEY_TOGGLE_MUTE,
    HOST_KEY_SCREENSHOT,
};

// What a key press means to the host. `alt` is either Alt key held, `other`
// Ctrl or the logo key held (a combination the desktop may want for itself).
HostKeyAction HostKeyActionOf(SDL_Scancode scancode, bool alt, bool other);

// Mutes the music or brings it back, and prints the new state ("music:
// muted" / "music: on"). The song goes on being rendered while muted.
void HostToggleMute();
