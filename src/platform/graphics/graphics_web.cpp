// The frame wait of the browser build: the page's animation frames.
//
// The page counts its animation frames in shared memory and wakes us at
// each one. A page that is hidden gets no animation frames; after a quarter
// of a second without one the wait falls back to our own clock at 60 Hz,
// and returns to the page's frames as soon as they come again.
#include <emscripten/threading.h>

#include "platform/graphics/graphics.h"
#include "platform/host/host.h"
#include "platform/page/page_web.h"

namespace {
constexpr std::uint64_t kTimerPeriodNs = 16666667;
constexpr std::uint64_t kGiveUpNs = 250000000;
// The frame wait's state.
struct FrameWait {
    bool on_timer = false;  // no animation frames came lately: our own clock paces
    std::uint64_t next_timer_ns = 0;
};
FrameWait g_wait;
}  // namespace

bool host_grant_bitmap() { return true; }

void host_wait_frame() {
    WebPageAttach();
    const std::int32_t seen = web_load(g_web_page.animation_frames);
    WebPageWake();
    const std::uint64_t start = TimerNowNs();
    if (g_wait.on_timer) {
        if (g_wait.next_timer_ns < start || g_wait.next_timer_ns > start + kGiveUpNs) g_wait.next_timer_ns = start;
        g_wait.next_timer_ns += kTimerPeriodNs;
    }
    const std::uint64_t limit = g_wait.on_timer ? g_wait.next_timer_ns : start + kGiveUpNs;
    for (;;) {
        if (web_load(g_web_page.animation_frames) != seen) {
            g_wait.on_timer = false;
            break;
        }
        const std::uint64_t now = TimerNowNs();
        if (now >= limit) {
            g_wait.on_timer = true;
            if (!g_wait.next_timer_ns || now > g_wait.next_timer_ns) g_wait.next_timer_ns = now;
            break;
        }
        emscripten_futex_wait(&g_web_page.animation_frames, static_cast<std::uint32_t>(seen),
                              static_cast<double>(limit - now) / 1e6);
    }
    t_web_slept_ns += TimerNowNs() - start;
}
