// A close request during the start's animations (the logo's fade-in, its
// hold, its fade-out, the navigation picture's fade-in, the introduction's
// fade-up) ends the reader through its shutdown with status 0 at once: no
// frame is shown after it, and no virtual time goes by in frame waits or
// in the logo's three-second hold.
#include <gtest/gtest.h>

#include "display/present.h"
#include "platform/timer/timer.h"
#include "startup/reader_run.h"

namespace {

using readerrun::Issue;
using readerrun::run_reader;

constexpr std::uint64_t kHalfSecondNs = 500000000ull;

struct Phase {
    const char* name;
    int close_at;  // the reader's presentation after which the user asks to close
};

void PrintTo(const Phase& phase, std::ostream* out) { *out << phase.name; }

// The logo shows each of its 49 levels twice (98 frames) on the way up and
// again on the way down; the navigation picture's 25 steps follow, then the
// introduction's 20 frames of fade-up.
const Phase kPhases[] = {
    {"LogoFadeIn", 10},
    {"LogoHold", 98},  // the last frame of the fade-in: the hold comes next
    {"LogoFadeOut", 130},
    {"NavigationFadeIn", 220},
    {"IntroductionFadeUp", 256},
};

class CloseAtStartTest : public ::testing::TestWithParam<Phase> {
protected:
    void TearDown() override { mag::present_observer = nullptr; }
};

int g_presented = 0;
int g_close_at = 0;
std::uint64_t g_requested_at = 0;
long g_draws_at_request = 0;
int g_presented_after = 0;

// At most the two draws of the logo's or the navigation picture's step in
// progress (six tiles each); one more step draws twelve more.
constexpr long kDrawsAfter = 12;

TEST_P(CloseAtStartTest, ShutsDownAtOnce) {
    Issue issue;
    W3DTestReset();
    g_presented = g_presented_after = 0;
    g_requested_at = 0;
    g_close_at = GetParam().close_at;
    mag::present_observer = [](const W3D_Scissor*) {
        if (g_requested_at) {
            ++g_presented_after;
        } else if (++g_presented == g_close_at) {
            HeadlessRequestClose();
            g_requested_at = TimerNowNs();
            g_draws_at_request = W3DTestStripsDrawn();
        }
    };
    // The idle limit is far beyond the start: only the request ends the run.
    const int status = run_reader(600);
    const std::uint64_t ended_at = TimerNowNs();
    ASSERT_NE(g_requested_at, 0u) << "the start showed only " << g_presented << " frames";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ConsoleLines().back(), "Closing down...") << ConsoleText();
    EXPECT_EQ(g_presented_after, 0) << "frames were shown after the close request";
    EXPECT_LE(W3DTestStripsDrawn() - g_draws_at_request, kDrawsAfter) << "the start went on drawing";
    EXPECT_LT(ended_at - g_requested_at, kHalfSecondNs) << "the start went on for "
                                                       << (ended_at - g_requested_at) / 1000000 << " ms";
    EXPECT_EQ(W3DTestLiveTextures(), 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, CloseAtStartTest, ::testing::ValuesIn(kPhases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
