// The sound effects: the samples in memory and the hand-over to each effect
// process.
#pragma once

#include <atomic>

#include "platform/exec/types.h"

namespace mag {

struct Effects {
    UBYTE* snd_buffer[5] = {};     // the samples in memory (entries 0 and 1 used)
    LONG sound_file_size[5] = {};  // their lengths in bytes
    std::atomic<LONG> number{0};   // the sample the next effect process plays
};
extern Effects effects;  // the sound effects' samples and hand-over

}  // namespace mag
