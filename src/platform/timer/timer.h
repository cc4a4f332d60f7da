// The host clock: the time base of frame waits, tick waits and the audio.
//
// The real backend reads the monotonic high-resolution clock and sleeps; the
// headless backend keeps a virtual clock that only moves when the program
// waits, so waits cost no wall time and runs are repeatable.
#pragma once

#include <cstdint>

// Nanoseconds since an arbitrary start.
std::uint64_t TimerNowNs();
// Returns once TimerNowNs() >= deadline. The real backend sleeps coarsely and
// spins the last fraction of a millisecond for precision.
void TimerSleepUntilNs(std::uint64_t deadline);
// Whether this backend is the headless virtual clock.
bool TimerIsVirtual();

// Headless only: called with the new time whenever the virtual clock moves
// (the headless audio device uses it to consume sound). Null removes it.
using TimerListener = void (*)(std::uint64_t now_ns);
void TimerSetListener(TimerListener listener);
