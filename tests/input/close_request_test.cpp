// A close request (the window's close button, SIGTERM) ends the interaction
// loop in every state, also while the reader's window is not the active one
// and so gets no IntuiTicks to end a wait: once the request has been seen the
// loop never waits again, and it ends within a second.
#include <gtest/gtest.h>

#include "input/reader_fixture.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"
#include "state/loop.h"

namespace {

using namespace readertest;

struct Case {
    State state;
    bool during_pulse;  // the request arrives while the highlight pulses (else during a wait)
};

class CloseRequestTest : public ReaderTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        HeadlessOnIdle(nullptr);
        HeadlessOnPresent(nullptr);
        HeadlessSetIdleTicks(true);
        HeadlessSetIdleLimit(600);
        HeadlessClearCloseRequest();
        ReaderTest::TearDown();
    }
    void request_close() {
        HeadlessRequestClose();
        closed_at = TimerNowNs();
    }
    std::uint64_t closed_at = 0;
    int presented = 0;
    int waits_after_close = 0;
};

TEST_P(CloseRequestTest, EndsTheLoopWithoutWaiting) {
    const Case c = GetParam();
    go_to(c.state);
    mag::loop.any_key = 0;  // as the loop leaves it after a wait: the options page pulses
    // The window is not the active one: an idle wait brings no tick.
    HeadlessSetIdleTicks(false);
    HeadlessSetIdleLimit(50);
    if (c.during_pulse) {
        HeadlessOnPresent([this](const HeadlessPresentation&) {
            if (++presented == 5 && closed_at == 0) request_close();
        });
    }
    HeadlessOnIdle([this](Window*) {
        if (closed_at == 0) {
            request_close();
            return true;
        }
        ++waits_after_close;  // a real window would wait here for ever
        return false;
    });

    ASSERT_EQ(mag::interaction_loop(), 1);

    ASSERT_NE(closed_at, 0u);
    EXPECT_EQ(mag::loop.esc, 1);
    EXPECT_EQ(waits_after_close, 0) << "the loop waited for input after the close request";
    EXPECT_LE(TimerNowNs() - closed_at, 1000000000u) << "the loop went on for more than a second";
    if (c.during_pulse) {
        EXPECT_EQ(presented, 5) << "frames were drawn after the close request";
    }
}

INSTANTIATE_TEST_SUITE_P(States, CloseRequestTest,
                         ::testing::Values(Case{State::Intro, false}, Case{State::SceneArticle, false},
                                           Case{State::CodingArticle, false}, Case{State::SceneList, true},
                                           Case{State::CodingList, true}, Case{State::Options, true},
                                           Case{State::SceneList, false}, Case{State::Options, false}),
                         [](const auto& row) {
                             return std::string(name(row.param.state)) +
                                    (row.param.during_pulse ? "DuringThePulse" : "DuringAWait");
                         });

}  // namespace
