// Background music: one module at a time, rendered by the "Player Process"
// into two buffers that the audio device plays back to back.
#pragma once

#include <atomic>

#include "platform/exec/exec.h"

namespace mag {

// Loads the module and starts the player; 1 on success, 0 after printing why.
// Called only while no module plays.
int play_module(const char* path);
// Stops the player (if any) and releases the module.
void stop_module();
// play_module when music is enabled; 1 without doing anything otherwise.
int play_any_module(const char* path);
// stop_module when music is enabled.
void stop_any_module();

// The entry of the "Player Process": renders the module of modptr into two
// buffers that it keeps the audio device playing back to back, until the
// break signal; sets player_done as its very last action.
void play_module_routine();

}  // namespace mag
