#include "input/loop_state.h"

namespace mag {

LONG diff_y = 0;

}  // namespace mag
