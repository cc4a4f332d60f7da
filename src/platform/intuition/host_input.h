// Host input to a window's messages: the one path every windowing backend
// sends its keys, buttons and wheel through.
//
// A backend reads its host's events, describes each one in the terms below
// (a key by its SDL scancode, which is the USB usage number the browser's
// page also sends; modifiers and buttons as HOST_HELD_* bits) and calls these
// functions on the main task. They answer the host's own keys (host_keys.h),
// turn the rest into raw keys, plain characters, buttons and wheel steps with
// Amiga qualifiers, and queue them on the window's port.
#pragma once

#include <SDL_scancode.h>

#include <vector>

#include "platform/intuition/intuition.h"

// What the user holds down as an event arrives.
enum : unsigned {
    HOST_HELD_LSHIFT = 1u << 0,
    HOST_HELD_RSHIFT = 1u << 1,
    HOST_HELD_CAPSLOCK = 1u << 2,  // Caps Lock is on
    HOST_HELD_CTRL = 1u << 3,
    HOST_HELD_LALT = 1u << 4,
    HOST_HELD_RALT = 1u << 5,
    HOST_HELD_LOGO = 1u << 6,  // the logo (GUI, Meta) key
    HOST_HELD_LEFTBUTTON = 1u << 7,
    HOST_HELD_RIGHTBUTTON = 1u << 8,
    HOST_HELD_MIDBUTTON = 1u << 9,
};

// The Amiga qualifier of what is held.
UWORD HostQualifier(unsigned held);

struct HostKeyEvent {
    SDL_Scancode scancode;
    bool down;       // pressed (else released)
    bool repeat;     // the host's auto-repeat of a held key
    UWORD character; // what the key types, for windows that read characters (0: none)
    unsigned held;   // HOST_HELD_* bits
};

// The host keys a window has seen pressed and not yet released: their
// releases and repeats are the host's too. One per window, kept by the
// backend.
struct HostKeysHeld {
    std::vector<SDL_Scancode> keys;
};

// A key event of the window. Windows that read plain characters get the
// character as IDCMP_VANILLAKEY when there is one; in windows that read raw
// keys the host's own keys are answered here (host_toggle_full_screen,
// host_screenshot, HostToggleMute) and never queued; every other key the
// reader's keyboard has becomes IDCMP_RAWKEY (the release with
// IECODE_UP_PREFIX, a repeat with IEQUALIFIER_REPEAT).
void HostKeyInput(Window* window, HostKeysHeld& held, const HostKeyEvent& key);

// A press or release of the left (SELECTDOWN/UP) or right (MENUDOWN/UP)
// button at a window position. Other buttons are not the reader's.
enum HostButton { HOST_BUTTON_LEFT, HOST_BUTTON_RIGHT, HOST_BUTTON_OTHER };
void HostButtonInput(Window* window, HostButton button, bool down, WORD x, WORD y, unsigned held);

// Wheel steps, positive away from the user (up), as IntuiWheelData whose
// WheelY is negative for up. Nothing is queued for 0 steps.
void HostWheelInput(Window* window, int steps_x, int steps_up, unsigned held);

// The pointer moved to a window position.
void HostMouseMoveInput(Window* window, WORD x, WORD y, unsigned held);
