// Sound effects: a click and a page turn, each played by a short-lived
// process of its own so that effects overlap each other and the music.
#pragma once

#include <atomic>

#include "platform/exec/types.h"

namespace mag {

// Loads sample n from path; a missing file ends the program. Called at
// start-up when effects are enabled.
void load_sound(const char* path, int n);
// Plays sample n in the background and returns after 10 ticks. Callers test
// that effects are enabled first.
void play_sound(int n);
// Start-up: when effects are enabled, announces itself, loads the click
// (0) and the page turn (1) from PROGDIR:data/sounds/ and prints "ok!";
// does nothing otherwise.
void load_all_sounds();
// The entry of an "Ahi raw-sound-player Process": plays sample `number`
// once, with one request, and ends when it has been heard.
void play_sound_routine();
// Returns once every effect process has ended; the caller's time passes in
// ticks meanwhile, so that the effects play on in every build.
void wait_for_sounds();
// Frees the sample buffers (shutdown), once the effects still playing them
// have ended.
void free_sounds();

}  // namespace mag
