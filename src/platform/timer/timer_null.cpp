// The virtual clock of the headless build: time moves only when the program
// waits, by exactly the time it waits for.
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/timer/timer.h"
#include "platform/host/headless.h"

namespace {
// The virtual clock's state.
struct VirtualClock {
    std::atomic<std::uint64_t> now{1000000000ull};
    std::atomic<HeadlessClockListener> listener{nullptr};
    std::atomic<long long> stopped_calendar{-1};
    std::mutex advance_lock;
};
VirtualClock g_clock;

}  // namespace

std::uint64_t TimerNowNs() { return g_clock.now.load(); }

void TimerSleepUntilNs(std::uint64_t deadline) {
    {
        std::lock_guard<std::mutex> guard(g_clock.advance_lock);
        if (g_clock.now.load() < deadline) g_clock.now.store(deadline);
    }
    if (HeadlessClockListener listener = g_clock.listener.load()) listener(g_clock.now.load());
}

// The wait of the other thread is real: it gets real time to act before the
// clock moves over the time it would have had.
void TimerSleepUntilNsOr(std::uint64_t deadline, bool (*done)()) {
    using namespace std::chrono;
    const auto until = steady_clock::now() + milliseconds(50);
    while (!done() && steady_clock::now() < until) std::this_thread::sleep_for(microseconds(200));
    if (done()) return;
    TimerSleepUntilNs(deadline);
}

long long TimerCalendarSeconds() {
    const long long stopped = g_clock.stopped_calendar.load();
    return stopped >= 0 ? stopped : static_cast<long long>(g_clock.now.load() / 1000000000ull);
}

void HeadlessSetClockListener(HeadlessClockListener listener) { g_clock.listener.store(listener); }

void HeadlessStopCalendar(long long second) { g_clock.stopped_calendar.store(second < 0 ? -1 : second); }
