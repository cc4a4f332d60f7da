// Which slide-in a section's clip picture gets: a pick seeded with the
// calendar's seconds, which the headless build takes from its virtual
// clock, so that a run of the reader repeats it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "input/get_input.h"
#include "platform/timer/timer.h"
#include "platform/host/headless.h"
#include "state/loop.h"

namespace {

constexpr std::uint64_t kSecondNs = 1000000000ull;

// The pick made at the start of the virtual second after the clock's now.
LONG pick_at_next_second() {
    TimerSleepUntilNs((TimerNowNs() / kSecondNs + 1) * kSecondNs);
    mag::random_func();
    return mag::loop.rand_a;
}

TEST(ClipPickTest, TheVirtualClockDecidesThePick) {
    std::set<LONG> seen;
    for (int second = 0; second < 40; ++second) {
        const LONG pick = pick_at_next_second();
        SCOPED_TRACE(TimerNowNs() / kSecondNs);
        EXPECT_GE(pick, 1);
        EXPECT_LE(pick, 4);
        // Later in the same virtual second the pick is the same; the wall
        // clock has no say.
        TimerSleepUntilNs(TimerNowNs() + kSecondNs / 2);
        mag::random_func();
        EXPECT_EQ(mag::loop.rand_a, pick);
        std::srand(static_cast<unsigned>(TimerNowNs() / kSecondNs));
        EXPECT_EQ(pick, std::rand() % 4 + 1) << "the seed is the virtual clock's second";
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), 4u) << "every slide-in comes up as the virtual clock moves";
}

TEST(ClipPickTest, AStoppedCalendarRepeatsThePick) {
    const long long second = static_cast<long long>(TimerNowNs() / kSecondNs) + 3;
    HeadlessStopCalendar(second);
    std::srand(static_cast<unsigned>(second));
    const LONG expected = std::rand() % 4 + 1;
    for (int n = 0; n < 6; ++n) EXPECT_EQ(pick_at_next_second(), expected);
    HeadlessStopCalendar(-1);
    std::set<LONG> seen;
    for (int n = 0; n < 20; ++n) seen.insert(pick_at_next_second());
    EXPECT_GT(seen.size(), 1u) << "the calendar follows the virtual clock again";
}

}  // namespace
