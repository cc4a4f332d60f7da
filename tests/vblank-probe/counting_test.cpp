// The counting run: the handler chain, the ten prints, the stop and teardown,
// and the user's break, on the virtual clock (time moves only in Delay and Wait).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "probe_helpers.h"

namespace {

using probe_test::CountLines;
using probe_test::ResetStandIns;

struct RunCase {
    const char* name;
    probeos::HostDisplay display;
    std::function<void()> arrange;  // schedules what happens during the run
    int status;
    std::vector<std::string> lines;
    probeos::ULONG final_count;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

void BreakAt(std::uint64_t at) {
    probeos::AtVirtualTime(at, [] { probeos::Signal(probe::EPTask, probeos::SIGBREAKF_CTRL_C); });
}

void ForeignStopSignalAt(std::uint64_t at) {
    probeos::AtVirtualTime(at, [] { probeos::Signal(probe::EPTask, probeos::SIGBREAKF_CTRL_E); });
}

std::vector<std::string> WithBreak(std::vector<std::string> lines) {
    lines.push_back("***Break");
    return lines;
}

const probeos::HostDisplay kPal{true, true, 312, 227};        // 19828 us
const probeos::HostDisplay kSlow{true, true, 3200, 227};      // 203211 us
const std::vector<int> kPalCounts{6, 11, 16, 21, 26, 31, 36, 41, 46, 51};

class CountingRun : public testing::TestWithParam<RunCase> {};

TEST_P(CountingRun, PrintsTheCountsAndLeavesNothingBehind) {
    const RunCase& c = GetParam();
    ResetStandIns();
    probeos::SetHostDisplay(c.display);
    if (c.arrange) c.arrange();

    probe_test::Run run = probe_test::RunProbe();

    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(probe::count.load(), c.final_count);
    // Every run but the last sent the request again; the last one only stopped.
    EXPECT_EQ(probeos::TimerRequestsSent(), static_cast<int>(c.final_count) - 1);
    EXPECT_EQ(probeos::TimerRequestsPending(), 0);
    EXPECT_EQ(probeos::DevicesOpen(), 0);
    EXPECT_EQ(probeos::AllocationsInUse(), 0);
    EXPECT_EQ(probeos::ScreenLocksHeld(), 0);
    EXPECT_EQ(probeos::FaultsSeen(), 0);
    EXPECT_EQ(probe::softint, nullptr);
    EXPECT_EQ(probe::port, nullptr);
    EXPECT_EQ(probe::tr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CountingRun,
    testing::Values(
        // Cause counts 1, then five frames pass per tenth of a second; after
        // the last print the handler runs once more and stops.
        RunCase{"pal", kPal, nullptr, probe::kExitOk, CountLines(kPalCounts), 52},
        // 60 Hz read back as 16667 us: the sixth frame of each tenth falls just after it.
        RunCase{"host_60hz", probeos::DisplayForRate(60), nullptr, probe::kExitOk,
                CountLines({6, 12, 18, 24, 30, 36, 42, 48, 54, 60}), 61},
        // A frame longer than a tenth: the first print holds only the Cause run.
        RunCase{"frame_longer_than_a_tenth", kSlow, nullptr, probe::kExitOk,
                CountLines({1, 1, 2, 2, 3, 3, 4, 4, 5, 5}), 6},
        // The period is read once; a mode change while counting does not alter it.
        RunCase{"mode_change_while_counting", kPal,
                [] {
                    probeos::AtVirtualTime(250000, [] {
                        probeos::SetHostDisplay(probeos::HostDisplay{true, true, 100, 227});
                    });
                },
                probe::kExitOk, CountLines(kPalCounts), 52},
        // A stop signal sent by someone else must not start the teardown while
        // the request is still out.
        RunCase{"foreign_stop_signal_while_counting", kPal, [] { ForeignStopSignalAt(150000); },
                probe::kExitOk, CountLines(kPalCounts), 52},
        RunCase{"foreign_stop_signal_at_the_last_print", kPal, [] { ForeignStopSignalAt(1000000); },
                probe::kExitOk, CountLines(kPalCounts), 52},
        // Ctrl-C: no further prints, the chain stops at its next frame, and
        // everything is released before the break is reported.
        RunCase{"break_before_the_first_print", kPal, [] { BreakAt(50000); }, probe::kExitBreak,
                WithBreak({}), 7},
        RunCase{"break_after_three_prints", kPal, [] { BreakAt(350000); }, probe::kExitBreak,
                WithBreak(CountLines({6, 11, 16})), 22},
        RunCase{"break_before_the_last_print", kPal, [] { BreakAt(950000); }, probe::kExitBreak,
                WithBreak(CountLines({6, 11, 16, 21, 26, 31, 36, 41, 46})), 52}),
    [](const testing::TestParamInfo<RunCase>& row) { return row.param.name; });

// The handler itself: it counts, re-arms while counting, and after the stop
// request signals instead of re-arming.
TEST(CodeTime, ReArmsUntilAskedToStopThenSignalsOnce) {
    ResetStandIns();
    ASSERT_EQ(probe::calculatefps(), 1);
    ASSERT_EQ(probe::SetupSoftInt(), 1);
    probe::count = 0;
    probe::flag = 0;
    probe::stopped = 0;

    probeos::Cause(probe::softint);
    EXPECT_EQ(probe::count.load(), 1u);
    EXPECT_EQ(probeos::TimerRequestsPending(), 1);
    EXPECT_EQ(probe::tr->tr_time.tv_micro, probe::micros);
    EXPECT_EQ(probe::tr->tr_time.tv_secs, 0u);

    probe::flag = 1;
    EXPECT_EQ(probeos::Wait(probeos::SIGBREAKF_CTRL_E), probeos::SIGBREAKF_CTRL_E);
    EXPECT_EQ(probe::count.load(), 2u);
    EXPECT_EQ(probe::stopped.load(), 1);
    EXPECT_EQ(probeos::TimerRequestsPending(), 0);
    // The completed reply was taken off the port, so nothing dangles there.
    EXPECT_TRUE(probeos::IsListEmpty(&probe::port->mp_MsgList));

    probe::RemoveTheStuff();
    EXPECT_EQ(probeos::AllocationsInUse(), 0);
    EXPECT_EQ(probeos::FaultsSeen(), 0);
}

TEST(SoftInt, IsTheNamedInterruptBehindASoftIntPort) {
    ResetStandIns();
    ASSERT_EQ(probe::calculatefps(), 1);
    ASSERT_EQ(probe::SetupSoftInt(), 1);
    EXPECT_STREQ(probe::softint->is_Node.ln_Name, "EPVertBServer");
    EXPECT_EQ(probe::softint->is_Node.ln_Type, 20);
    EXPECT_EQ(probe::softint->is_Node.ln_Pri, 0);
    EXPECT_EQ(probe::port->mp_Node.ln_Type, probeos::NT_MSGPORT);
    EXPECT_EQ(probe::port->mp_Flags, probeos::PA_SOFTINT);
    EXPECT_EQ(probe::port->mp_SigTask, probe::softint);
    EXPECT_EQ(probe::tr->tr_node.io_Command, probeos::TR_ADDREQUEST);
    EXPECT_EQ(probe::tr->tr_node.io_Message.mn_ReplyPort, probe::port);
    probe::RemoveTheStuff();
    EXPECT_EQ(probeos::AllocationsInUse(), 0);
    EXPECT_EQ(probeos::DevicesOpen(), 0);
}

}  // namespace
