// The interaction loop's own state, read and set while it decodes input.
#pragma once

#include "platform/exec/types.h"

namespace mag {

extern LONG diff_y;  // where the pointer grabbed the scroll bar: pointer row minus the bar's top row

}  // namespace mag
