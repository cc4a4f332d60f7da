// The frame wait of the real build. The host's vertical sync may be missing
// (Xvfb, some compositors) or run at another rate, so frames are paced by our
// own clock at the display's refresh rate, with the fractional carry kept and
// the schedule reset when we fall far behind.
#include <atomic>

#include "platform/graphics/graphics.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"

namespace {
std::atomic<std::uint64_t> g_frames{0};
std::uint64_t g_next_ns = 0;
std::uint64_t g_period_remainder = 0;  // carried nanosecond fractions, in 1/rate units
}  // namespace

void WaitTOF() {
    PumpHostEvents();
    int rate = HostRefreshRate();
    if (rate <= 0) rate = 60;
    std::uint64_t now = TimerNowNs();
    if (g_next_ns == 0 || now > g_next_ns + 100000000ull || g_next_ns > now + 1000000000ull) {
        g_next_ns = now;
        g_period_remainder = 0;
    }
    // period = 1e9 / rate with the remainder carried from frame to frame.
    g_period_remainder += 1000000000ull;
    std::uint64_t step = g_period_remainder / static_cast<std::uint64_t>(rate);
    g_period_remainder -= step * static_cast<std::uint64_t>(rate);
    g_next_ns += step;
    TimerSleepUntilNs(g_next_ns);
    g_frames.fetch_add(1);
}

std::uint64_t FrameCounter() { return g_frames.load(); }
