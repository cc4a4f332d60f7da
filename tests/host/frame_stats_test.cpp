// Frame timing figures: which intervals count, the percentiles, late frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/frame_stats.h"

namespace {

// Nanoseconds in one millisecond; the recorder takes its timestamps in nanoseconds.
constexpr std::uint64_t kMs = 1000000;

class FrameStats : public ::testing::Test {
protected:
    void SetUp() override {
        FrameStatsReset();
        FrameStatsEnable(true);
        FrameStatsSetPeriodNs(16.0 * kMs);
    }
    void TearDown() override {
        FrameStatsEnable(false);
        FrameStatsReset();
    }
    // Frames asked for right after the previous one was shown.
    void frames(const std::vector<double>& intervals_ms) {
        for (double ms : intervals_ms) {
            // Each request is stamped 1 ms after the previous display, so it counts as a frame
            // asked for straight away, while the interval spans display to display.
            const std::uint64_t asked = now_ + kMs;
            now_ += static_cast<std::uint64_t>(ms * kMs);
            FrameStatsRecord(asked, now_);
        }
    }
    std::uint64_t now_ = 1000 * kMs;
};

TEST_F(FrameStats, MedianPercentileMaxAndLateFrames) {
    // This first record only sets the starting point; the 100 intervals counted come from the 100
    // frames after it.
    FrameStatsRecord(now_, now_);
    std::vector<double> intervals(98, 16.0);
    intervals.push_back(25.0);  // late: over 24 ms
    intervals.push_back(23.0);  // not late
    frames(intervals);
    const FrameStatsSummary s = FrameStatsSummarise();
    EXPECT_EQ(s.intervals, 100u);
    EXPECT_EQ(s.skipped, 0u);
    EXPECT_DOUBLE_EQ(s.period_ms, 16.0);
    EXPECT_DOUBLE_EQ(s.median_ms, 16.0);
    // Of the 100 intervals, 98 are 16 ms, then 23 and 25; p99 is expected to be 23, the second
    // largest, not the maximum.
    EXPECT_DOUBLE_EQ(s.p99_ms, 23.0);
    EXPECT_DOUBLE_EQ(s.max_ms, 25.0);
    EXPECT_EQ(s.late, 1u);
}

TEST_F(FrameStats, IdleGapsAreNotFrames) {
    FrameStatsRecord(now_, now_);
    frames({16, 16});
    // The program waited for input for two seconds, then asked for a frame.
    now_ += 2000 * kMs;
    // This request comes 2000 ms after the last display, and the test expects that gap to be
    // counted as skipped rather than as an interval, so the maximum stays 16.
    FrameStatsRecord(now_, now_ + 1 * kMs);
    now_ += 1 * kMs;
    frames({16, 16});
    const FrameStatsSummary s = FrameStatsSummarise();
    // Two intervals before the gap plus two after it; the two after are measured from the display
    // recorded after the gap.
    EXPECT_EQ(s.intervals, 4u);
    EXPECT_EQ(s.skipped, 1u);
    EXPECT_DOUBLE_EQ(s.max_ms, 16.0);
    EXPECT_NE(FrameStatsReport().find("4 intervals, period 16.000 ms, median 16.000 ms"), std::string::npos)
        << FrameStatsReport();
}

TEST_F(FrameStats, NothingIsKeptWhileOff) {
    // Turning recording off after SetUp turned it on means none of these records is kept.
    FrameStatsEnable(false);
    FrameStatsRecord(now_, now_);
    frames({16, 16, 16});
    EXPECT_EQ(FrameStatsSummarise().intervals, 0u);
}

}  // namespace
