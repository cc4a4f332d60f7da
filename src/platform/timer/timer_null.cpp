// The virtual clock of the headless build: time moves only when the program
// waits, by exactly the time it waits for.
#include <atomic>
#include <mutex>

#include "platform/timer/timer.h"

namespace {
std::atomic<std::uint64_t> g_now{1000000000ull};
std::atomic<TimerListener> g_listener{nullptr};
std::mutex g_advance_lock;
}  // namespace

std::uint64_t TimerNowNs() { return g_now.load(); }

void TimerSleepUntilNs(std::uint64_t deadline) {
    {
        std::lock_guard<std::mutex> guard(g_advance_lock);
        if (g_now.load() < deadline) g_now.store(deadline);
    }
    if (TimerListener listener = g_listener.load()) listener(g_now.load());
}

bool TimerIsVirtual() { return true; }

void TimerSetListener(TimerListener listener) { g_listener.store(listener); }
