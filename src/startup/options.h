// The options window shown before anything is loaded: display mode, sound
// mode and audio quality.
#pragma once

#include "platform/exec/exec.h"

namespace mag {

// Opens the rasteriser library, refuses unusable drivers and lets the user
// choose; returns once the reader is to start (or after a window failure,
// with no display mode chosen). Every other way out ends the program. When
// the command line made any of the choices (command_line.h) the window is not
// shown: the settings come from there, printed with the window's lines.
void check_options();

}  // namespace mag
