// A close request that arrives in the middle of an animation stops it at its
// next frame: nothing more is presented, next to nothing is drawn, and no
// virtual time goes by in frame waits or pauses. Each row starts one
// animation (or the action around it) from a state a user reaches, and asks
// to close at one of its presentations.
#include <gtest/gtest.h>

#include <functional>

#include "input/reader_fixture.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"
#include "platform/w3d/w3d_testing.h"
#include "reader/pageturn.h"
#include "reader/steps.h"
#include "screens/menu.h"
#include "screens/navigation.h"
#include "screens/options_page.h"
#include "sections/lists.h"
#include "sections/wipes.h"

namespace {

using namespace readertest;

constexpr std::uint64_t kHalfSecondNs = 500000000ull;

struct Case {
    const char* name;
    State from;
    int close_at;  // the presentation (counted from 1) after which the user asks to close
    // Quads the frame in progress still draws after the request (the rest of
    // its drawing and the draws an action makes into the buffer shown next);
    // one more frame of any of these animations draws more.
    long draws_after;
    std::function<void()> run;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CloseInAnimationTest : public ReaderTest, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        HeadlessOnPresent(nullptr);
        HeadlessClearCloseRequest();
        ReaderTest::TearDown();
    }
};

TEST_P(CloseInAnimationTest, StopsAtTheNextFrame) {
    const Case& c = GetParam();
    go_to(c.from);
    int presented = 0;
    int presented_after = 0;
    long draws_at_request = -1;
    std::uint64_t requested_at = 0;
    HeadlessOnPresent([&](const HeadlessPresentation&) {
        if (requested_at) {
            ++presented_after;
            return;
        }
        if (++presented == c.close_at) {
            HeadlessRequestClose();
            requested_at = TimerNowNs();
            draws_at_request = W3DTestStripsDrawn();
        }
    });

    c.run();

    ASSERT_NE(requested_at, 0u) << "the animation presented only " << presented << " frames";
    EXPECT_EQ(presented_after, 0) << "frames were shown after the close request";
    EXPECT_LE(W3DTestStripsDrawn() - draws_at_request, c.draws_after)
        << "the animation went on drawing after the close request";
    EXPECT_LT(TimerNowNs() - requested_at, kHalfSecondNs) << "the animation went on waiting";
}

// Runs the action of a key: the action stops its animations, and the input
// handler's next look at the port ends the interaction.
void press(UWORD code) {
    HeadlessPostRawKey(mag::display.window, code);
    EXPECT_EQ(mag::GetInput(mag::display.window), 1);
    EXPECT_EQ(mag::loop.esc, 1) << "the close request did not end the interaction";
}

using mag::display;

const Case kCases[] = {
    // The navigation picture's steps show each level twice: the request
    // after the first showing leaves the step's two draws of six tiles.
    {"NavigationFadeIn", State::Intro, 7, 12, [] { mag::navigation_fade_in(); }},
    {"MenuRoll", State::Intro, 2, 0, [] { mag::menu_3d_effect(display.context, 0.99f, 1, 0); }},
    {"ClipFromAbove", State::Intro, 5, 0, [] { mag::effect_clip(display.context, 2, 1); }},
    {"ClipFromBelow", State::Intro, 5, 0, [] { mag::effect_clip(display.context, 2, 2); }},
    {"ClipFromTheLeft", State::Intro, 5, 0, [] { mag::effect_clip(display.context, 2, 3); }},
    {"ClipFromTheRight", State::Intro, 5, 0, [] { mag::effect_clip(display.context, 2, 4); }},
    {"SceneWipeIn", State::SceneList, 30, 0, [] { mag::horisont_scene_effect_up(); }},
    {"SceneWipeOut", State::SceneList, 30, 0, [] { mag::horisont_scene_effect_down(); }},
    {"CodingWipeIn", State::CodingList, 30, 0, [] { mag::horisont_coding_effect_up(); }},
    {"CodingWipeOut", State::CodingList, 30, 0, [] { mag::horisont_coding_effect_down(); }},
    {"SceneFadeOut", State::SceneList, 4, 0, [] { mag::fade_out_scene(); }},
    {"CodingFadeOut", State::CodingList, 4, 0, [] { mag::fade_out_coding(); }},
    {"OptionsFadeIn", State::Options, 4, 0, [] { mag::fade_in_options(); }},
    {"OptionsFadeOut", State::Options, 4, 0, [] { mag::fade_out_options(); }},
    {"OptionsPictureSplit", State::Options, 4, 0, [] { mag::draw_effect_options_pict(0, 3, 1); }},
    {"TextFadeUp", State::Intro, 4, 0, [] { mag::fadeup(); }},
    {"TextFadeDown", State::Intro, 4, 0, [] { mag::fadedown(); }},
    {"PageTurn", State::Intro, 6, 0, [] { press(0x49); }},
    {"LineSteps", State::Intro, 3, 0, [] { mag::down(); }},
    // Actions: what the frame in progress still draws (menu items, the clip
    // at rest, the text area's repaint) into the buffer it would show next.
    {"SceneSectionChange", State::Intro, 40, 4, [] { press(0x21); }},
    {"CodingSectionChange", State::SceneList, 120, 10, [] { press(0x33); }},
    {"OptionsPageOpening", State::CodingList, 150, 4, [] { press(0x18); }},
    {"SceneArticleOpening", State::SceneList, 6, 6, [] { press(0x44); }},
    {"CodingArticleOpening", State::CodingList, 6, 6, [] { press(0x44); }},
    {"BackToTheList", State::SceneArticle, 8, 4, [] { press(0x45); }},
    // The exit item draws its five items twice after its roll, then pauses
    // for 20 ticks.
    {"ExitItem", State::Intro, 8, 10, [] { press(0x10); }},
    // The pulse draws its highlight once more into the next buffer.
    {"OptionsPagePulse", State::Options, 5, 2,
     [] {
         mag::loop.any_key = 0;
         EXPECT_EQ(mag::interaction_loop(), 1);
         EXPECT_EQ(mag::loop.esc, 1);
     }},
    {"SceneListPulse", State::SceneList, 5, 0,
     [] {
         EXPECT_EQ(mag::interaction_loop(), 1);
         EXPECT_EQ(mag::loop.esc, 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Animations, CloseInAnimationTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
