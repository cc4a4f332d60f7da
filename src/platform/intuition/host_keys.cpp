// The host's own keys.
#include "platform/intuition/host_keys.h"

#include "platform/dos/dos.h"
#include "platform/ptplay/ptplay.h"

// Ctrl or the logo key makes no host key at all. Alt turns Return into the full-screen toggle and
// takes F11, M and F12 away, so Alt+M reaches the window.
HostKeyAction HostKeyActionOf(SDL_Scancode scancode, bool alt, bool other) {
    if (other) return HOST_KEY_NONE;
    switch (scancode) {
        case SDL_SCANCODE_F11: return alt ? HOST_KEY_NONE : HOST_KEY_TOGGLE_FULLSCREEN;
        case SDL_SCANCODE_RETURN: return alt ? HOST_KEY_TOGGLE_FULLSCREEN : HOST_KEY_NONE;
        case SDL_SCANCODE_M: return alt ? HOST_KEY_NONE : HOST_KEY_TOGGLE_MUTE;
        case SDL_SCANCODE_F12: return alt ? HOST_KEY_NONE : HOST_KEY_SCREENSHOT;
        default: return HOST_KEY_NONE;
    }
}

void HostToggleMute() {
    // The state is read back after being set, so the printed message reflects what the player now
    // reports.
    PtSetMuted(!PtMuted());
    PutStr(PtMuted() ? "music: muted" : "music: on");
}
