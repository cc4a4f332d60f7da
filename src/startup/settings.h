// The choices of the options window, read by display and audio for the whole
// run. All zero until the options window sets them.
#pragma once

#include "platform/exec/types.h"

namespace mag {

extern UWORD window_mode;      // "WINDOW MODE" chosen
extern UWORD fullscreen_mode;  // "FULLSCREEN MODE" chosen
extern UWORD ahi;              // music and effects
extern UWORD ahi_music_only;   // music only
extern UWORD ahi_fx_only;      // effects only
extern ULONG freq;             // sample rate in Hz
extern ULONG size_of_block;    // sample frames in one audio buffer
extern ULONG num_of_blocks;    // bytes per sample frame
extern ULONG offset_byte;      // byte offset of the right channel within a frame
extern ULONG num_channels;     // 1 (mono) or 2 (stereo)
extern ULONG bit_depth;        // 8 or 16
extern ULONG ahi_type;         // 0 = 8-bit mono, 1 = 16-bit mono, 3 = 16-bit stereo

}  // namespace mag
