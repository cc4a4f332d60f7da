// The host clock: the time base of frame waits, tick waits and the audio.
//
// The real backend reads the monotonic high-resolution clock and sleeps; the
// headless backend keeps a virtual clock that only moves when the program
// waits, so waits cost no wall time and runs are repeatable.
#pragma once

// TimerNowNs, TimerSleepUntilNs, TimerSleepUntilNsOr and TimerCalendarSeconds
// are each backend's own: declared with the host's other calls.
#include "platform/host/host.h"
