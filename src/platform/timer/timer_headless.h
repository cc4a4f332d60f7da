// Controls of the headless clock, for tests and the headless audio output.
#pragma once

#include <cstdint>

// Called with the new time whenever the virtual clock moves (the headless
// audio device uses it to consume sound; tests to act at a moment). Null
// removes it; a later call replaces the earlier listener.
using TimerListener = void (*)(std::uint64_t now_ns);
void TimerSetListener(TimerListener listener);
// The calendar of TimerCalendarSeconds is the virtual clock's whole seconds.
// A second of 0 or more stops it there (as a page's "?clock=" stops the
// browser's wall clock), so that picks seeded with it repeat; -1, the
// default, lets it follow the virtual clock again.
void TimerHeadlessStopCalendar(long long second);
