// The clock of the browser build: the page's high-resolution clock. Sleeps
// are futex waits of the worker the caller runs in (never on the browser's
// main thread, which the program does not use).
#include <emscripten.h>
#include <emscripten/threading.h>

#include "platform/intuition/page_web.h"
#include "platform/timer/timer.h"

namespace {
int g_never = 0;  // a word nobody changes: waiting on it is a plain sleep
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

bool TimerIsVirtual() { return false; }

void TimerSetListener(TimerListener) {}
