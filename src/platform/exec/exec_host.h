// What the other platform services need of exec's inside.
#pragma once

#include <atomic>

#include "platform/exec/exec.h"

// Called by WaitPort while the port is empty. The windowing service sets it
// when it starts (OpenHost; processes may be waiting already: hence atomic)
// to read host events (or, headless, to run its input script and tick the
// virtual clock); it returns false for ports that are not a window's, which
// then wait for their signal as usual.
extern std::atomic<bool (*)(MsgPort* port)> g_exec_wait_hook;
