// Small pixel icons for buttons and menus.
#pragma once

#include "image.h"

namespace issue {

enum class Direction { Up, Down, Left, Right };

// A solid triangle pointing the given way, `size` rows from tip to base,
// centred on (cx, cy).
void arrow(Image& image, int cx, int cy, int size, Direction direction, Rgba colour);

}  // namespace issue
