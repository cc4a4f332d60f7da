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
// Waits as TimerSleepUntilNs for something another thread does: returns as
// soon as done() holds (checked at least once a millisecond). The headless
// clock would jump to the deadline before that thread had any time to act:
// there the other threads first get up to 50 ms of real time to make done()
// true, and the clock moves only when they did not.
void TimerSleepUntilNsOr(std::uint64_t deadline, bool (*done)());
// Whole seconds of the calendar, for seeds: the host's wall clock (a page's
// "?clock=" stops the browser's); the headless build's follows its virtual
// clock (timer_headless.h).
long long TimerCalendarSeconds();
