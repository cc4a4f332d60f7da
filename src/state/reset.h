// Putting the reader's state back to what it is when the program starts.
#pragma once

#include <new>

namespace mag {

// Rebuilds one Part's state from its defaults (reset(sections), say).
// Destroyed and built again rather than assigned, since some states hold
// atomics, which cannot be assigned as a whole.
template <class State>
void reset(State& state) {
    state.~State();
    new (&state) State();
}

// Rebuilds every Part's state, so that the next run of the reader starts as a
// fresh program does. Tests call it between whole runs. Relies on nothing
// running beside the caller (no player or effect process) and on every
// texture and buffer having been released: the pointers are simply forgotten.
void reset_state();

}  // namespace mag
