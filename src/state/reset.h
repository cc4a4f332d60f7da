// Every Part's state back to what it is when the program starts.
#pragma once

namespace mag {

// Rebuilds each state struct from its defaults, so that the next run of the
// reader (or the next test) starts as a fresh program does. Called by tests
// between whole runs. Relies on nothing running beside the caller (no player
// or effect process) and on every texture and buffer having been released:
// the pointers are simply forgotten.
void reset_state();

}  // namespace mag
