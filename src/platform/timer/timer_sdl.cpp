// The real clock: monotonic, nanosecond resolution; sleeps coarsely and spins
// the last stretch so that frame pacing stays precise.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/timer/timer.h"

namespace {
constexpr std::uint64_t kSpinNs = 1000000;  // the last millisecond
}

std::uint64_t TimerNowNs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

void TimerSleepUntilNs(std::uint64_t deadline) {
    for (;;) {
        std::uint64_t now = TimerNowNs();
        if (now >= deadline) return;
        std::uint64_t left = deadline - now;
        if (left > kSpinNs)
            std::this_thread::sleep_for(std::chrono::nanoseconds(left - kSpinNs));
        else
            std::this_thread::yield();
    }
}

void TimerSleepUntilNsOr(std::uint64_t deadline, bool (*done)()) {
    for (;;) {
        const std::uint64_t now = TimerNowNs();
        if (now >= deadline || done()) return;
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(deadline - now, kSpinNs)));
    }
}

long long TimerCalendarSeconds() { return static_cast<long long>(std::time(nullptr)); }
