// Reading the frame period out of the display database.
#include <gtest/gtest.h>

#include <ostream>

#include "probe_helpers.h"

namespace {

using probe_test::ResetStandIns;

struct TotalsCase {
    const char* name;
    probeos::UWORD clocks;
    probeos::UWORD rows;
    probeos::ULONG micros;
};

void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class PeriodFromTotals : public testing::TestWithParam<TotalsCase> {};

TEST_P(PeriodFromTotals, GivesTheFramePeriodInWholeMicroseconds) {
    const TotalsCase& c = GetParam();
    ResetStandIns();
    probeos::SetHostDisplay(probeos::HostDisplay{true, true, c.rows, c.clocks});
    ASSERT_EQ(probe::calculatefps(), 1);
    EXPECT_EQ(probe::micros, c.micros);
    EXPECT_EQ(probe::monitor.TotalRows, c.rows);
    EXPECT_EQ(probe::monitor.TotalColorClocks, c.clocks);
    EXPECT_GT(probe::monlen, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, PeriodFromTotals,
    testing::Values(
        // 70824 clocks of 280 ns: 19830 us, 50.433 Hz, read back just under 19.83 ms.
        TotalsCase{"pal", 227, 312, 19828},
        TotalsCase{"ntsc", 227, 262, 16651},
        // The product of the largest totals does not fit 32 bits once taken
        // by 280; the period stays right instead of wrapping round.
        TotalsCase{"largest_totals", 65535, 65535, 200000000},
        TotalsCase{"product_over_32_bits", 4000, 4000, 4385965}),
    [](const testing::TestParamInfo<TotalsCase>& row) { return row.param.name; });

struct RateCase {
    const char* name;
    double hz;
    probeos::ULONG micros;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class HostRate : public testing::TestWithParam<RateCase> {};

// The host's desktop is described by totals; the probe must read back the
// period of the host's own rate.
TEST_P(HostRate, ReadsBackThePeriodOfTheHostsRate) {
    const RateCase& c = GetParam();
    ResetStandIns();
    probeos::HostDisplay display = probeos::DisplayForRate(c.hz);
    ASSERT_TRUE(display.present);
    ASSERT_GT(display.rows, 0);
    ASSERT_GT(display.clocks, 0);
    probeos::SetHostDisplay(display);
    ASSERT_EQ(probe::calculatefps(), 1);
    EXPECT_EQ(probe::micros, c.micros);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, HostRate,
    testing::Values(RateCase{"hz50", 50, 20000}, RateCase{"hz60", 60, 16667},
                    RateCase{"hz59_94", 59.94, 16683}, RateCase{"hz75", 75, 13333},
                    RateCase{"hz144", 144, 6944}),
    [](const testing::TestParamInfo<RateCase>& row) { return row.param.name; });

struct NoTimingCase {
    const char* name;
    probeos::HostDisplay display;
    const char* message;
};

void PrintTo(const NoTimingCase& c, std::ostream* os) { *os << c.name; }

class NoTiming : public testing::TestWithParam<NoTimingCase> {};

// Without a frame time there is nothing to divide by: the run ends with a
// message and a failure status, before anything is allocated.
TEST_P(NoTiming, EndsWithAMessageInsteadOfDividingByZero) {
    const NoTimingCase& c = GetParam();
    ResetStandIns();
    probeos::SetHostDisplay(c.display);
    probe_test::Run run = probe_test::RunProbe();
    EXPECT_EQ(run.status, probe::kExitFailed);
    EXPECT_EQ(run.lines, std::vector<std::string>{c.message});
    EXPECT_EQ(probeos::AllocationsInUse(), 0);
    EXPECT_EQ(probeos::TimerRequestsSent(), 0);
    EXPECT_EQ(probeos::ScreenLocksHeld(), 0);
}

const char* const kNoDisplay = "No display to measure: the default public screen cannot be locked!";
const char* const kNoTiming = "The display database gives no timing for this display mode!";

INSTANTIATE_TEST_SUITE_P(
    Displays, NoTiming,
    testing::Values(NoTimingCase{"no_display", {false, false, 0, 0}, kNoDisplay},
                    NoTimingCase{"mode_not_in_database", {true, false, 312, 227}, kNoTiming},
                    NoTimingCase{"zero_rows", {true, true, 0, 227}, kNoTiming},
                    NoTimingCase{"zero_clocks", {true, true, 312, 0}, kNoTiming},
                    // 3 clocks of 280 ns: under a microsecond, truncated to 0.
                    NoTimingCase{"frame_under_a_microsecond", {true, true, 1, 3}, kNoTiming}),
    [](const testing::TestParamInfo<NoTimingCase>& row) { return row.param.name; });

TEST(ScreenLock, IsGivenBackOnceTheModeIsRead) {
    ResetStandIns();
    ASSERT_EQ(probe::calculatefps(), 1);
    EXPECT_EQ(probeos::ScreenLocksHeld(), 0);
    EXPECT_EQ(probe::pubscreen, nullptr);
}

}  // namespace
