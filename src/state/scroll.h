// The reading view's scroll state, view parameters and scroll bar. Valid while
// an article is shown: set by the article opener (and by start-up for the
// introduction), changed only by the scroll steps, the bar drag and the page
// jumps.
#pragma once

#include "platform/exec/types.h"
#include "platform/w3d/w3d.h"

namespace mag {

struct Scroll {
    LONG y = 0;                      // screen row of the top of pair 0 (50 = top)
    LONG tx = 0;                     // horizontal text offset, always 0
    float y_of_bar = 0.0f;           // the bar's position on its track (0 = top); a screen value during a drag
    float bar_offset = 0.0f;         // the bar position the page fades draw
    LONG size_of_bar = 0;            // the bar's height in pixels, computed on every bar draw
    float arrow_keys_y = 0.0f;       // bar travel per 4-pixel text step
    float page_keys_y = 0.0f;        // bar travel per page
    float scroll_value = 0.0f;       // text pixels per bar pixel while dragging
    UWORD* bar_buffer = nullptr;     // the bar picture, 16x16 R5G6B5 texels as in the file
    W3D_Texture* bar_tex = nullptr;  // texture over bar_buffer; lives until shutdown
};
extern Scroll scroll;  // the reading view's scroll state and bar

}  // namespace mag
