// The ten music tracks and switching between them.
#pragma once

#include "platform/exec/types.h"

namespace mag {

// The module file of track index 0..9.
const char* track_path(int index);

// The switch made from the options page: stops the music, changes the
// track picture with the split effect and starts track k (0..9). The caller
// has set articles_count_options and the options rectangle.
void choose_track(int k);

// A main-row digit key for track index k (0..9), in any state.
void digit_track_switch(int k);

}  // namespace mag
