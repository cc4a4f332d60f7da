// Where the reading view lies on the screen. The scroll steps, the page turns,
// the bar and the issue builder's article length check all read these.
#pragma once

#include "display/pixel_area.h"
#include "platform/exec/types.h"

namespace mag {

constexpr LONG TOP_Y = 50;        // y with the article's first line at the top of the text area
constexpr int TEXT_X = 192;       // left edge of the text column
constexpr int BAR_X = 632;        // left edge of the scroll bar
constexpr int BAR_WIDTH = 11;
constexpr LONG TRACK_TOP = 50;    // screen row of bar track position 0
constexpr LONG TRACK_ROWS = 370;  // rows of the bar track; a page turn moves the text as far

// Where a press may take the bar: from 11 columns left of it out to the
// screen's edge (the bar's last columns fall off the screen), over the
// track's rows less its first.
constexpr hit::Rect kScrollBarArea = {{621, 639}, {51, 419}};

}  // namespace mag
