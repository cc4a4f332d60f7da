// The options window while it is open: the screen it is on, its gadgets and
// the user's last choice.
#pragma once

#include "platform/exec/types.h"
#include "platform/intuition/gadget.h"
#include "platform/intuition/intuition.h"

namespace mag {

struct OptionsWindow {
    Screen* Scr = nullptr;               // the locked desktop screen, or null
    APTR VisualInfo = nullptr;           // the gadget layout information of Scr, or null
    Window* Project0Wnd = nullptr;       // the options window, or null
    Gadget* Project0GList = nullptr;     // head of the window's gadget chain, or null
    Gadget* Project0Gadgets[5] = {};     // System, Sound, Ahi Setup, RUN!, NO WAY!
    Gadget* dragbar = nullptr;           // drags the window from anywhere outside the gadgets, or null
    UBYTE* buffer_for_screen = nullptr;  // the background picture while it is being drawn, else null
    ULONG sel = 0;                       // the active choice last read from a cycle gadget
    UWORD esc_options = 0;               // 1 once the user started the reader
};
extern OptionsWindow options_window;  // the options window's state while it is open

}  // namespace mag
