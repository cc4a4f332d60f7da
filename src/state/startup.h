// The start-up's own state: the full drawing level and the two libraries it
// opens and the shutdown closes.
#pragma once

#include "platform/exec/exec.h"
#include "platform/exec/types.h"

namespace mag {

struct Startup {
    float alp_val = 0.0f;           // the full brightness every drawing call uses (0.99)
    Library* Warp3DBase = nullptr;  // the rasteriser library, open from the options window to the shutdown
    Library* PtPlayBase = nullptr;  // the module library; null unless music is enabled
};
extern Startup startup;  // the start-up's level and libraries

}  // namespace mag
