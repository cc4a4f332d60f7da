// The program's spine: start-up stages, the introduction and the shutdown.
#pragma once

#include "platform/exec/types.h"

namespace mag {

// The whole program: start-up, interaction, shutdown. Returns the exit
// status: 0, or 1 when no display could be opened. The program entry calls
// it; tests call it with the headless platform.
int mag_main();

}  // namespace mag
