// The introduction text at start-up: the last stage before the interaction
// loop.
#pragma once

namespace mag {

// Lays out "PROGDIR:data/articles/intro.txt" and fades it in with the
// introduction's start-up view (y 50, bar at the top, arrow 0.71, page 65.5,
// drag 5.6), its name strip, and the flags that say the introduction is the
// article on screen; then discards input queued meanwhile. Called once the
// navigation picture is on screen. Returns 1, or 0 when the text cannot be
// laid out (render_text has printed why; the caller prints "can't render
// text").
int show_introduction_text();

}  // namespace mag
