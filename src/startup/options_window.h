// The options window itself: the desktop screen it opens on, its five
// gadgets over the background picture, and its input. check_options()
// (options.h) drives these in order; all of it is released before the
// reader starts or the program ends.
#pragma once

#include "platform/exec/types.h"
#include "platform/intuition/gadget.h"
#include "platform/intuition/intuition.h"

namespace mag {

extern const char* PubScreenName;  // the public screen to open on: "Workbench"

// The gadgets' places in Project0Gadgets.
constexpr int GADGET_SYSTEM = 0;
constexpr int GADGET_SOUND = 1;
constexpr int GADGET_AHI_SETUP = 2;
constexpr int GADGET_RUN = 3;
constexpr int GADGET_NO_WAY = 4;

// The choices of the three cycle gadgets, in order, each list null-ended.
extern const char* const system_choices[3];
extern const char* const sound_choices[5];
extern const char* const ahi_setup_choices[4];

// Locks the desktop screen as Scr (x and y become its size) and gets its
// layout information. 0 on success, 1 when the screen cannot be locked, 2
// without layout information.
int SetupScreen();
// Frees the layout information and unlocks the screen, each if present.
void CloseDownScreen();

// Needs SetupScreen() to have succeeded. Makes the gadgets, reads
// "PROGDIR:data/background.rgb" (ends the program with "can't open file"
// when it cannot be opened), opens the window with the drag gadget appended
// and draws the picture and the gadgets. 0 on success; 1 no gadget context,
// 2 a gadget could not be made, 3 no window (what was made stays for
// CloseProject0Window).
int OpenProject0Window();
// Closes the window, frees the gadget chain and the drag gadget, each if
// present.
void CloseProject0Window();

// Handles every message waiting on the options window and returns. "RUN!"
// and Return set esc_options; "NO WAY!", Esc, Q, q and a close request end
// the program after releasing the window and the screen.
void GetInputOptions(Window* window);

}  // namespace mag
