// The reading view's scroll state and view parameters.
//
// Valid while an article is shown: set by the article opener (and by start-up
// for the introduction), changed only by the scroll steps, the bar drag and
// the page jumps.
#pragma once

#include "platform/exec/types.h"

namespace mag {

extern LONG y;               // screen row of the top of pair 0 (50 = top); also the screen height while the display opens
extern LONG tx;              // horizontal text offset, always 0
extern float y_of_bar;       // the bar's position on its track (0 = top); a screen value during a drag
extern float bar_offset;     // the bar position the page fades draw
extern LONG size_of_bar;     // the bar's height in pixels, computed on every bar draw
extern float arrow_keys_y;   // bar travel per 4-pixel text step
extern float page_keys_y;    // bar travel per page
extern float scroll_value;   // text pixels per bar pixel while dragging

}  // namespace mag
