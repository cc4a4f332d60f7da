// The user's choices, made in the options window or on the command line, read by
// the display, the audio and the start-up.
#pragma once

#include "platform/exec/types.h"

namespace mag {

struct Settings {
    UWORD window_mode = 0;      // "WINDOW MODE" chosen
    UWORD fullscreen_mode = 0;  // "FULLSCREEN MODE" chosen
    UWORD ahi = 0;              // music and effects
    UWORD ahi_music_only = 0;   // music only
    UWORD ahi_fx_only = 0;      // effects only
    ULONG freq = 0;             // sample rate in Hz
    ULONG size_of_block = 0;    // sample frames in one audio buffer
    ULONG num_of_blocks = 0;    // bytes per sample frame
    ULONG offset_byte = 0;      // byte offset of the right channel within a frame
    ULONG num_channels = 0;     // 1 (mono) or 2 (stereo)
    ULONG bit_depth = 0;        // 8 or 16
    ULONG ahi_type = 0;         // 0 = 8-bit mono, 1 = 16-bit mono, 3 = 16-bit stereo
};
extern Settings settings;  // the user's choices

}  // namespace mag
