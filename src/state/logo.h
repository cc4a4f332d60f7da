// The logo sequence: its running fade level and the user's request to skip it.
#pragma once

#include "platform/exec/types.h"

namespace mag {

struct Logo {
    float aa = 0.0f;    // running level of the start-up fades (logo and navigation)
    LONG esc_logo = 0;  // 1 once the user asked to skip the logo
};
extern Logo logo;  // the logo sequence's level and skip request

}  // namespace mag
