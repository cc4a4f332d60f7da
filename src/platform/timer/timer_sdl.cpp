// The real clock: monotonic, nanosecond resolution; sleeps coarsely and spins
// the last stretch so that frame pacing stays precise.
#include <chrono>
#include <thread>

#include "platform/timer/timer.h"

std::uint64_t TimerNowNs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

void TimerSleepUntilNs(std::uint64_t deadline) {
    constexpr std::uint64_t spin = 1000000;  // the last millisecond
    for (;;) {
        std::uint64_t now = TimerNowNs();
        if (now >= deadline) return;
        std::uint64_t left = deadline - now;
        if (left > spin)
            std::this_thread::sleep_for(std::chrono::nanoseconds(left - spin));
        else
            std::this_thread::yield();
    }
}

bool TimerIsVirtual() { return false; }

void TimerSetListener(TimerListener) {}
