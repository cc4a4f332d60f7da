// Frame timing figures (mag --frame-stats): the intervals between two
// presented frames while the program was animating.
//
// The backends record every paced presentation with two times: when the
// program asked for it and when it reached the display. An interval counts
// when the program asked for the frame within two frame periods of the
// previous presentation; longer gaps are idle waits or long work (an article
// being laid out), not frames that the display showed late.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct FrameStatsSummary {
    std::size_t intervals;   // counted intervals
    std::size_t skipped;     // gaps not counted (idle, long work)
    double period_ms;        // the frame period in force at the last record
    double median_ms;
    double p99_ms;           // 99th percentile (nearest rank)
    double max_ms;
    std::size_t late;        // counted intervals longer than 1.5 periods
};

// Turns recording on or off (off by default: recording costs nothing then).
void FrameStatsEnable(bool on);
bool FrameStatsEnabled();
// Forgets everything recorded.
void FrameStatsReset();
// The frame period the display runs at, in nanoseconds (set by the backend
// when it knows it, before recording).
void FrameStatsSetPeriodNs(double period_ns);
// One presentation: asked for at request_ns, shown at shown_ns (same clock).
void FrameStatsRecord(std::uint64_t request_ns, std::uint64_t shown_ns);
FrameStatsSummary FrameStatsSummarise();
// How frames reach the display ("software renderer on our own clock"),
// told by the backend when a window opens; the report ends with it.
void FrameStatsSetPresentation(const std::string& how);
// The summary as one line for the console, ending with a new line.
std::string FrameStatsReport();
