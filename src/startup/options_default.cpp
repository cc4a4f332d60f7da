// Until the options window exists, the reader starts as though "RUN!" had
// been pressed on the default choices.
#include "platform/dos/dos.h"
#include "startup/options.h"
#include "startup/settings.h"

namespace mag {

Library* Warp3DBase = nullptr;

void check_options() {
    Printf("warp3d.library init ..");
    Warp3DBase = OpenLibrary("Warp3D.library", 2);
    if (!Warp3DBase) {
        PutStr("Error opening Warp3D library");
        Exit(0);
    }
    PutStr("ok");
    PutStr("load engine");
    PutStr("system: full screen mode");
    fullscreen_mode = 1;
    PutStr("sound: ahi(music+fx)");
    ahi = 1;
    freq = 48000;
    size_of_block = 2048;
    num_of_blocks = 4;
    offset_byte = 2;
    num_channels = 2;
    bit_depth = 16;
    ahi_type = 3;
}

}  // namespace mag
