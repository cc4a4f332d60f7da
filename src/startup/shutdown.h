// The common shutdown: releases, in order, whatever start-up got to make.
#pragma once

#include "platform/exec/exec.h"

namespace mag {

// Prints "Closing down..." and releases textures and buffers, the module
// library, the samples, the display and the rasteriser library, each only if
// it exists. Reached from the end of the interaction and from every failure.
void shut_down();

}  // namespace mag
