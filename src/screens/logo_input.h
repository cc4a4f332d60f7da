// The key check of the logo screen: lets the user cut the logo short.
#pragma once

#include "platform/exec/types.h"
#include "platform/intuition/intuition.h"

namespace mag {

// Takes and answers every message on the window's port. Space, Return, Esc
// and a left or right button press set esc_logo = 1 and throw away the input
// queued after them; other messages do nothing. Never blocks. Called by the
// logo sequence after every brightening step and every tick of the hold.
void GetInputLogo(Window* window);

}  // namespace mag
