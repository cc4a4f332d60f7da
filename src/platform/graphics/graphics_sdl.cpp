// The frame clock of the real build. Where the host's vertical sync is
// verified (intuition_sdl.cpp), presentations follow it; elsewhere (Xvfb,
// some compositors) frames are paced by our own clock at the display's exact
// rate, with the fraction of a nanosecond carried from frame to frame.
#include <cmath>

#include "platform/graphics/frame_pacing.h"
#include "platform/graphics/frame_stats.h"
#include "platform/graphics/graphics.h"
#include "platform/host/host.h"

namespace {

// The frame clock's state.
struct FrameClock {
    std::uint64_t next_ns = 0;        // the next tick of our clock
    std::uint64_t next_fraction = 0;  // its fraction of a nanosecond, in 1/65536
    std::uint64_t presents = 0;       // frames presented
    std::uint64_t presents_seen = 0;  // ... as WaitTOF last saw them
    std::uint64_t request_ns = 0;     // when the frame being presented was asked for
};
FrameClock g_clock;

// One frame period in 1/65536 ns.
std::uint64_t period_fixed() {
    double rate = HostRefreshRateExact();
    if (rate < 20 || rate > 1000) rate = 60;
    FrameStatsSetPeriodNs(1e9 / rate);
    return static_cast<std::uint64_t>(std::llround(65536e9 / rate));
}

void advance(std::uint64_t period) {
    const std::uint64_t sum = g_clock.next_fraction + period;
    g_clock.next_ns += sum >> 16;
    g_clock.next_fraction = sum & 0xFFFF;
}

// Waits for the next tick. A frame asked for late is shown at once and the
// clock keeps its beat, so the frames after it catch up and an animation
// keeps its length; far behind (an idle wait, long work) the clock starts
// anew from this frame.
void wait_for_tick() {
    const std::uint64_t period = period_fixed();
    const std::uint64_t now = TimerNowNs();
    if (g_clock.next_ns == 0 || now > g_clock.next_ns + 100000000ull || g_clock.next_ns > now + 1000000000ull) {
        g_clock.next_ns = now;
        g_clock.next_fraction = 0;
    } else {
        TimerSleepUntilNs(g_clock.next_ns);
    }
    advance(period);
}

}  // namespace

bool host_grant_bitmap() { return true; }

void PacingBeforePresent(bool vsync) {
    g_clock.request_ns = TimerNowNs();
    if (!vsync) wait_for_tick();
}

void PacingAfterPresent(bool vsync) {
    const std::uint64_t shown = TimerNowNs();
    ++g_clock.presents;
    FrameStatsRecord(g_clock.request_ns, shown);
    if (vsync) {
        // Keep our clock in step with the display, for a WaitTOF that has
        // no presentation to wait in.
        g_clock.next_ns = shown;
        g_clock.next_fraction = 0;
        advance(period_fixed());
    }
}

void host_wait_frame() {
    if (g_clock.presents != g_clock.presents_seen)
        g_clock.presents_seen = g_clock.presents;  // the presentation has waited (or will) for this frame
    else
        wait_for_tick();
}
