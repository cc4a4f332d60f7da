// Page turns of the reading view: the fade-in and fade-out of the visible
// text, and the four jumps (page down, page up, beginning, end) that fade
// out, move the scroll state and fade in again with the page-turn sound.
//
// They rely on the current article, the navigation, bar and article-name
// textures and the globals context and screen; every frame is shown with
// SwitchDisplayText and costs one display frame.
#pragma once

namespace mag {

// Fades the text in at the current scroll state: 20 frames, alpha 0.00 to
// 0.95, the bar at bar_offset and the article's name (when a section's name
// is due) fading in with it; then the text and bar once more at 1.0 and a
// last presentation. Used when an article opens and after every jump.
// Returns 1.
int fadeup();

// Fades the text out: 20 frames, alpha 0.99 down to 0.04, the bar at
// y_of_bar. When flag_article_inside is 0 the article is being left, and
// the article's name fades out with it while the navigation top line is
// restored. Returns 1.
int fadedown();

// The jumps: 1 after the jump, 0 (nothing done, no sound) when it is not
// possible: the article is shorter than three pairs, or the text is already
// at the end (pgdown, go_to_end) or at the top (pgup, go_to_begin).
int pgdown();
int pgup();
int go_to_begin();
int go_to_end();

}  // namespace mag
