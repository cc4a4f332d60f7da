// The options window shown before anything is loaded: display mode, sound
// mode and audio quality.
#pragma once

#include "platform/exec/exec.h"

namespace mag {

extern Library* Warp3DBase;  // the rasteriser library, open from the options window to the shutdown

// Opens the rasteriser library, refuses unusable drivers and lets the user
// choose; returns once the reader is to start (or after a window failure,
// with no display mode chosen). Every other way out ends the program.
void check_options();

}  // namespace mag
