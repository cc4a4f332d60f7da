// The options' settings, zero until the options window sets them.
#include "startup/settings.h"

namespace mag {

UWORD window_mode = 0;
UWORD fullscreen_mode = 0;
UWORD ahi = 0;
UWORD ahi_music_only = 0;
UWORD ahi_fx_only = 0;
ULONG freq = 0;
ULONG size_of_block = 0;
ULONG num_of_blocks = 0;
ULONG offset_byte = 0;
ULONG num_channels = 0;
ULONG bit_depth = 0;
ULONG ahi_type = 0;

}  // namespace mag
