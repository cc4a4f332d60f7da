// Failures while arming: each is reported, what was built is released, and the
// run ends with a failure status before anything is counted.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "probe_helpers.h"

namespace {

struct FailureCase {
    const char* name;
    std::function<void()> inject;
    const char* message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SetupFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SetupFailure, IsReportedAndReleasesWhatWasBuilt) {
    const FailureCase& c = GetParam();
    probe_test::ResetStandIns();
    c.inject();

    probe_test::Run run = probe_test::RunProbe();

    EXPECT_EQ(run.status, probe::kExitFailed);
    EXPECT_EQ(run.lines, std::vector<std::string>{c.message});
    EXPECT_EQ(probe::count.load(), 0u);
    EXPECT_EQ(probeos::TimerRequestsSent(), 0);
    EXPECT_EQ(probeos::DevicesOpen(), 0);
    EXPECT_EQ(probeos::AllocationsInUse(), 0);
    EXPECT_EQ(probeos::FaultsSeen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SetupFailure,
    testing::Values(
        // Allocations in order: the interrupt record, the port, the request.
        FailureCase{"interrupt_record", [] { probeos::FailAllocation(1); },
                    "Failed to allocate public memory for verticalblank server!"},
        FailureCase{"port_record", [] { probeos::FailAllocation(2); },
                    "Failed to allocate public memory for the timer port!"},
        FailureCase{"timer_request", [] { probeos::FailAllocation(3); }, "Failed to create the timer request!"},
        FailureCase{"timer_device", [] { probeos::FailNextOpenDevice(); }, "Failed to open timer.device!"}),
    [](const testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

}  // namespace
