// The module player: the module in memory, its renderer handle and the player
// process.
#pragma once

#include <atomic>

#include "platform/exec/exec.h"

namespace mag {

struct Music {
    APTR modbuf = nullptr;                 // the whole module file; lives while the player runs
    APTR modptr = nullptr;                 // the module handle of the renderer
    LONG type = 0;                         // module type from the renderer's test (0 = not a module)
    Process* player = nullptr;             // the running player process, or null
    std::atomic<ULONG> player_done{0};     // set to 1 by the player as its very last action
    std::atomic<ULONG> player_started{0};  // set to 1 by the player once its first buffers are queued, or it gave up
};
extern Music music;  // the module player's state

}  // namespace mag
