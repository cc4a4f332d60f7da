// The frame wait of the headless build: one frame of the virtual clock at
// 60 Hz (or the rate a test sets), costing no wall time; bitmaps refused on
// a test's demand.
#include "platform/graphics/frame_stats.h"
#include "platform/graphics/graphics.h"
#include "platform/host/headless.h"
#include "platform/host/host.h"

namespace {
std::uint64_t g_carry = 0;
bool g_refuse_bitmaps = false;
int g_bitmaps_before_refusal = -1;  // -1: no count
}  // namespace

void HeadlessRefuseBitmaps(bool refuse) { g_refuse_bitmaps = refuse; }
void HeadlessRefuseBitmapsAfter(int count) { g_bitmaps_before_refusal = count; }


bool host_grant_bitmap() {
    if (g_refuse_bitmaps || g_bitmaps_before_refusal == 0) return false;
    if (g_bitmaps_before_refusal > 0) --g_bitmaps_before_refusal;
    return true;
}

void host_wait_frame() {
    int rate = HostRefreshRate();
    if (rate <= 0) rate = 60;
    FrameStatsSetPeriodNs(1e9 / rate);
    g_carry += 1000000000ull;
    std::uint64_t step = g_carry / static_cast<std::uint64_t>(rate);
    g_carry -= step * static_cast<std::uint64_t>(rate);
    TimerSleepUntilNs(TimerNowNs() + step);
}
