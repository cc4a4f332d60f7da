// The options page's track cards: the art and words that are each track's
// own (its title comes from the issue's track table).
#pragma once

#include "image.h"

namespace issue {

// Draws track `index`'s (0..9) scene over the whole width x height card,
// with its subject in the right part, clear of the title on the left.
void draw_track_art(Image& image, int index, int width, int height);

// The line under the title: what the track sounds like, for a listener.
const char* track_tagline(int index);

// The colour of the track's copper bar at the foot of its card.
Rgba track_accent(int index);

}  // namespace issue
