// What the other platform services need of exec's inside.
#pragma once

#include "platform/exec/exec.h"

// Called by WaitPort while the port is empty. The windowing service sets it
// to read host events (or, headless, to run its input script and tick the
// virtual clock); it returns false for ports that are not a window's, which
// then wait for their signal as usual.
extern bool (*g_exec_wait_hook)(MsgPort* port);
