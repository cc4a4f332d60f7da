// timer.device and Delay, on the host's steady clock or on a virtual one.
//
// With the host clock, an opened timer keeps a completion thread that replies
// each request when its time has come (microsecond resolution, as precise as
// the host's sleeps). With the virtual clock nothing runs by itself: time moves
// only while the probe's task sits in Delay or Wait, and every completion and
// handler runs on that task, so tests see one exact order of events.
#pragma once

#include <functional>

#include "probe_exec.h"

namespace probeos {

constexpr ULONG UNIT_MICROHZ = 0;
constexpr ULONG UNIT_VBLANK = 1;
constexpr UWORD TR_ADDREQUEST = 9;

struct timeval {
    ULONG tv_secs;
    ULONG tv_micro;
};

struct timerequest {
    IORequest tr_node;
    timeval tr_time;
};

// Waits `ticks` fiftieths of a second.
void Delay(LONG ticks);

// --- used by exec's device calls -------------------------------------------
bool TimerOpen(ULONG unit, IORequest* io);
void TimerClose(IORequest* io);
void TimerBeginIO(IORequest* io);
// With the virtual clock: completes the earliest pending event, moving time to
// it. False when nothing is pending, so a wait could never end.
bool TimerRunNextEvent();
bool TimerIsVirtual();

// --- clocks and checks for tests ------------------------------------------------
// Switch clocks only while no timer is open. The virtual clock starts at 0.
void UseVirtualClock();
void UseHostClock();
std::uint64_t TimerNow();  // microseconds on the clock in use
// Runs `fn` on the probe's task when the virtual clock reaches `at`.
void AtVirtualTime(std::uint64_t at, std::function<void()> fn);
int TimerRequestsPending();
int TimerRequestsSent();  // TR_ADDREQUESTs accepted since the last reset
void ResetTimer();

}  // namespace probeos
