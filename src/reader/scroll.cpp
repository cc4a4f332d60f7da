/*
 * Defines the reading view's scroll globals, each starting at zero.
 */
#include "reader/scroll.h"

namespace mag {

LONG y = 0;
LONG tx = 0;
float y_of_bar = 0.0f;
float bar_offset = 0.0f;
LONG size_of_bar = 0;
float arrow_keys_y = 0.0f;
float page_keys_y = 0.0f;
float scroll_value = 0.0f;

}  // namespace mag
