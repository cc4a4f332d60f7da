// Stand-in until the module player exists: music is reported as started and
// nothing plays. Removed when the player lands.
#include "audio/module.h"

namespace mag {

APTR modbuf = nullptr;
APTR modptr = nullptr;
LONG type = 0;
Process* player = nullptr;
std::atomic<ULONG> player_done{0};

int play_module(const char*) { return 1; }
void stop_module() {}
int play_any_module(const char*) { return 1; }
void stop_any_module() {}

}  // namespace mag
