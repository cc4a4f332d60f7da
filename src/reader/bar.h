// The scroll bar of the reading view: a 16x16 picture repeated down a bar
// whose height follows the article's length, on a track at the right edge of
// the screen (x 632, rows 50..419).
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Reads "PROGDIR:data/full_picts/bar.raw" and makes bar_tex with the global
// context. Called once by start-up after the picture uploads. Returns 1, or 0
// ("can't open file bar.raw" for a missing file; nothing more for a failed
// allocation or texture, which start-up reports). A short file leaves the
// rest of the picture black.
int made_a_bar();

// The bar's height for the current cnt_save: 370 rows shared out by the
// article's length in pages, rounded down to whole pictures, 16 at least.
LONG bar_height();
// The same rule for an article of `pairs` pairs: a pure function, which the
// issue builder's length check calls too.
LONG bar_height_for(LONG pairs);

// Sets size_of_bar from cnt_save and draws the bar at column x with its top
// at screen row `top`, faded by alpha. Does not present.
ULONG draw_a_bar(W3D_Context* context, int x, double top, float alpha);

// Frees bar_tex, then bar_buffer (shutdown). Safe when they do not exist.
void free_bar();

}  // namespace mag
