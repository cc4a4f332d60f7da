// Frame timing figures, kept by the presenting thread only.
#include "platform/graphics/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Plain globals with no locking; every function here reads or writes them.
bool g_on = false;
// 60 Hz until the backend sets the real period.
double g_period_ns = 1e9 / 60;
// The first record after a reset only sets the reference time, so it gives no interval.
std::uint64_t g_last_shown = 0;
bool g_have_last = false;
std::vector<std::uint64_t> g_intervals;
std::size_t g_skipped = 0;
std::string g_presentation;

}  // namespace

void FrameStatsEnable(bool on) { g_on = on; }
bool FrameStatsEnabled() { return g_on; }

// Keeps the on switch, the period and the presentation text.
void FrameStatsReset() {
    g_have_last = false;
    g_intervals.clear();
    g_skipped = 0;
}

void FrameStatsSetPeriodNs(double period_ns) {
    if (period_ns > 0) g_period_ns = period_ns;
}

// A shown time before the last one gives no interval but still becomes the new reference. With a
// period of 16.67 ms and the last frame shown at 100 ms, a request at 130 ms (30 ms, within 33.3)
// records shown - 100, while a request at 140 ms only counts as skipped.
void FrameStatsRecord(std::uint64_t request_ns, std::uint64_t shown_ns) {
    if (!g_on) return;
    if (g_have_last && shown_ns >= g_last_shown) {
        const double asked_after = static_cast<double>(request_ns) - static_cast<double>(g_last_shown);
        if (asked_after <= 2 * g_period_ns)
            g_intervals.push_back(shown_ns - g_last_shown);
        else
            ++g_skipped;
    }
    g_last_shown = shown_ns;
    g_have_last = true;
}

void FrameStatsSetPresentation(const std::string& how) { g_presentation = how; }

FrameStatsSummary FrameStatsSummarise() {
    // Intervals are held in nanoseconds and reported in milliseconds.
    FrameStatsSummary summary{g_intervals.size(), g_skipped, g_period_ns / 1e6, 0, 0, 0, 0};
    if (g_intervals.empty()) return summary;
    std::vector<std::uint64_t> sorted = g_intervals;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // Nearest rank, 1-based: r = ceil(p * n), clamped to 1 to n; with n = 10 the median is the 5th
    // smallest and the 99th percentile the 10th.
    auto rank = [&](double p) {
        std::size_t r = static_cast<std::size_t>(std::ceil(p * static_cast<double>(n)));
        return sorted[std::min(n, std::max<std::size_t>(r, 1)) - 1] / 1e6;
    };
    summary.median_ms = rank(0.5);
    summary.p99_ms = rank(0.99);
    summary.max_ms = sorted.back() / 1e6;
    for (std::uint64_t interval : sorted)
        if (static_cast<double>(interval) > 1.5 * g_period_ns) ++summary.late;
    return summary;
}

std::string FrameStatsReport() {
    const FrameStatsSummary s = FrameStatsSummarise();
    char line[320];
    std::snprintf(line, sizeof line,
                  "frame stats: %zu intervals, period %.3f ms, median %.3f ms, 99th percentile %.3f ms, "
                  "max %.3f ms, %zu late; %zu gaps after idle or long work not counted",
                  s.intervals, s.period_ms, s.median_ms, s.p99_ms, s.max_ms, s.late, s.skipped);
    std::string report = line;
    // The presentation text is appended only after the backend has set it.
    if (!g_presentation.empty()) report += "; " + g_presentation;
    return report + "\n";
}
