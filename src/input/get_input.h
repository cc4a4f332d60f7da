// Decoding the reader window's input and the interaction loop around it.
#pragma once

#include "platform/intuition/intuition.h"

namespace mag {

// Takes every message waiting on the window's port and runs what each one
// means, each action to its end. Returns 1 once the port is empty, 0 when an
// article could not be laid out ("can't render text" printed). Never blocks.
int GetInput(Window* window);

// Draws the variant 1..4 of the next clip slide into rand_a.
void random_func();

// Shows lower-panel button k (1..6) pressed, and the released panel again.
void panel_press(int k);
void panel_release();

// Called by the interaction loop wherever no action is running: before each
// wait for input and between the frames of a list's pulse. Null unless the
// reader watches an issue folder (mag --watch), which reloads a rebuilt
// issue there. Returns 0 when it failed (it has printed why).
extern int (*between_inputs_hook)();

// The interaction loop: pulses the list or options highlight between
// messages, waits for input and scrolls while a scroll key is held, until
// esc is set. Returns 1, or 0 after "main input func failed".
int interaction_loop();

}  // namespace mag
