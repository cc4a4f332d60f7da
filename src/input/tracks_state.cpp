#include "input/tracks.h"

namespace mag {

LONG current_opt_pict = 0;

}  // namespace mag
