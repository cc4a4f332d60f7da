// The music track last chosen.
#pragma once

#include "platform/exec/types.h"

namespace mag {

struct Tracks {
    LONG current_opt_pict = 0;  // index of the track last started; the options page shows its picture
};
extern Tracks tracks;  // the music track last chosen

}  // namespace mag
