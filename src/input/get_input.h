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

// The interaction loop: pulses the list or options highlight between
// messages, waits for input and scrolls while a scroll key is held, until
// esc is set. Returns 1, or 0 after "main input func failed".
int interaction_loop();

}  // namespace mag
