// The clock of the browser build: the page's high-resolution clock. Sleeps
// are futex waits of the worker the caller runs in (never on the browser's
// main thread, which the program does not use).
#include <emscripten.h>
#include <emscripten/threading.h>

#include <ctime>

#include "platform/page/page_web.h"
#include "platform/timer/timer.h"

namespace {
int g_never = 0;  // a word nobody changes: waiting on it is a plain sleep
constexpr std::uint64_t kPollNs = 1000000;
}

std::uint64_t TimerNowNs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1e6); }

void TimerSleepUntilNs(std::uint64_t deadline) {
    const std::uint64_t start = TimerNowNs();
    for (;;) {
        const std::uint64_t now = TimerNowNs();
        if (now >= deadline) {
            t_web_slept_ns += now - start;
            return;
        }
        emscripten_futex_wait(&g_never, 0, static_cast<double>(deadline - now) / 1e6);
    }
}

void TimerSleepUntilNsOr(std::uint64_t deadline, bool (*done)()) {
    const std::uint64_t start = TimerNowNs();
    for (;;) {
        const std::uint64_t now = TimerNowNs();
        if (now >= deadline || done()) {
            t_web_slept_ns += now - start;
            return;
        }
        const std::uint64_t left = deadline - now < kPollNs ? deadline - now : kPollNs;
        emscripten_futex_wait(&g_never, 0, static_cast<double>(left) / 1e6);
    }
}

// Date.now(): the page's "?clock=" stops it (web/pre.js).
long long TimerCalendarSeconds() { return static_cast<long long>(std::time(nullptr)); }
