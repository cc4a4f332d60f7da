// The one path from host input to a window's messages.
#include "platform/intuition/host_input.h"

#include <algorithm>

#include "platform/intuition/host_keys.h"
#include "platform/intuition/intuition_host.h"
#include "platform/intuition/raw_keys.h"

namespace {

// Pairs a HOST_HELD_* bit with its Amiga qualifier; HostQualifier ORs in the qualifier of every
// bit that is set.
struct HeldBit {
    unsigned held;
    UWORD qualifier;
};

// HOST_HELD_LOGO has no entry, so the logo key adds no qualifier.
constexpr HeldBit kQualifiers[] = {
    {HOST_HELD_LSHIFT, IEQUALIFIER_LSHIFT},         {HOST_HELD_RSHIFT, IEQUALIFIER_RSHIFT},
    {HOST_HELD_CAPSLOCK, IEQUALIFIER_CAPSLOCK},     {HOST_HELD_CTRL, IEQUALIFIER_CONTROL},
    {HOST_HELD_LALT, IEQUALIFIER_LALT},             {HOST_HELD_RALT, IEQUALIFIER_RALT},
    {HOST_HELD_LEFTBUTTON, IEQUALIFIER_LEFTBUTTON}, {HOST_HELD_RIGHTBUTTON, IEQUALIFIER_RBUTTON},
    {HOST_HELD_MIDBUTTON, IEQUALIFIER_MIDBUTTON},
};

void run_host_key(Window* window, HostKeyAction action) {
    switch (action) {
        case HOST_KEY_TOGGLE_FULLSCREEN: host_toggle_full_screen(window); break;
        case HOST_KEY_TOGGLE_MUTE: HostToggleMute(); break;
        case HOST_KEY_SCREENSHOT: host_screenshot(window); break;
        case HOST_KEY_NONE: break;
    }
}

// True when the key is one of the host's own (or the release or repeat of
// one) and has been answered.
bool host_key(Window* window, HostKeysHeld& held, const HostKeyEvent& key) {
    // Windows reading characters get every key, so the host's keys are never taken from them.
    if (window->IDCMPFlags & IDCMP_VANILLAKEY) return false;
    // A release belongs to the host only if its press did. Erasing the key lets the next press of
    // it be judged afresh.
    auto it = std::find(held.keys.begin(), held.keys.end(), key.scancode);
    if (!key.down) {
        if (it == held.keys.end()) return false;
        held.keys.erase(it);
        return true;
    }
    const bool alt = (key.held & (HOST_HELD_LALT | HOST_HELD_RALT)) != 0;
    const bool other = (key.held & (HOST_HELD_CTRL | HOST_HELD_LOGO)) != 0;
    const HostKeyAction action = HostKeyActionOf(key.scancode, alt, other);
    // A press that is no host action now (for example after Alt was let go) is still swallowed
    // while the key is held, so its repeats never reach the window as raw keys.
    if (action == HOST_KEY_NONE) return it != held.keys.end();  // a repeat of a held host key
    // Added only once, so repeats do not stack duplicates that the single erase on release would
    // leave behind.
    if (it == held.keys.end()) held.keys.push_back(key.scancode);
    // Repeats keep the key held but must not toggle full screen or take a screenshot again on each
    // auto-repeat.
    if (!key.repeat) run_host_key(window, action);
    return true;
}

}  // namespace

UWORD HostQualifier(unsigned held) {
    UWORD qualifier = 0;
    for (const HeldBit& bit : kQualifiers)
        if (held & bit.held) qualifier |= bit.qualifier;
    return qualifier;
}

void HostKeyInput(Window* window, HostKeysHeld& held, const HostKeyEvent& key) {
    // Answered host keys stop here and are never queued.
    if (!window || host_key(window, held, key)) return;
    UWORD qualifier = HostQualifier(key.held);
    if (key.repeat) qualifier |= IEQUALIFIER_REPEAT;
    // Only presses with a character go as VANILLAKEY. Releases and characterless keys fall through
    // to raw keys, which post_intui_message drops unless the window's IDCMPFlags ask for
    // IDCMP_RAWKEY.
    if (key.down && key.character && (window->IDCMPFlags & IDCMP_VANILLAKEY)) {
        post_intui_message(window, IDCMP_VANILLAKEY, key.character, qualifier, window->MouseX, window->MouseY);
        return;
    }
    const int raw = AmigaRawKeyOf(key.scancode);
    // A scancode with no Amiga raw key is dropped.
    if (raw < 0) return;
    // A release sets IECODE_UP_PREFIX; a press is the plain raw key code.
    const UWORD code = static_cast<UWORD>(raw | (key.down ? 0 : IECODE_UP_PREFIX));
    post_intui_message(window, IDCMP_RAWKEY, code, qualifier, window->MouseX, window->MouseY);
}

void HostButtonInput(Window* window, HostButton button, bool down, WORD x, WORD y, unsigned held) {
    if (!window || button == HOST_BUTTON_OTHER) return;
    // Left is the select button; the only other button reaching here is right, the menu button.
    const UWORD code = button == HOST_BUTTON_LEFT ? (down ? SELECTDOWN : SELECTUP) : (down ? MENUDOWN : MENUUP);
    post_intui_message(window, IDCMP_MOUSEBUTTONS, code, HostQualifier(held), x, y);
}

void HostWheelInput(Window* window, int steps_x, int steps_up, unsigned held) {
    // Only vertical steps trigger a message, so a purely horizontal scroll queues nothing.
    if (!window || steps_up == 0) return;
    // Away from the user scrolls up: a negative WheelY.
    IntuiWheelData wheel{1, 0, static_cast<WORD>(steps_x), static_cast<WORD>(-steps_up)};
    // The wheel record lives on the stack; post_intui_message copies it into the message, so it
    // need not outlive this call.
    post_intui_message(window, IDCMP_EXTENDEDMOUSE, IMSGCODE_INTUIWHEELDATA, HostQualifier(held), window->MouseX,
                       window->MouseY, &wheel);
}

void HostMouseMoveInput(Window* window, WORD x, WORD y, unsigned held) {
    // Moves carry IECODE_NOBUTTON; held buttons show only in the qualifier.
    if (window) post_intui_message(window, IDCMP_MOUSEMOVE, IECODE_NOBUTTON, HostQualifier(held), x, y);
}
