// The start-up's logo sequence and navigation fade-in, counted in frames and
// ticks on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "screens/logo.h"
#include "screens/logo_input.h"
#include "screens/navigation.h"
#include "screens/screen_fixture.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/logo.h"
#include "state/pictures.h"

namespace {

using screen_fixture::ScreenTest;

// Gaps between presentations are turned into ticks by dividing by this value.
constexpr std::uint64_t TICK_NS = 20000000;  // Delay(1)

// One entry per presentation, pushed by the present hook. The rectangle is filled in afterwards by
// present_observer.
struct Shown {
    float level;  // aa when the frame was presented
    std::uint64_t time_ns;
    const W3D_Scissor* rectangle;
};

// File scope lets the capture-less callbacks reach it.
std::vector<Shown> shown;

// Input posted once the virtual clock passes a time (for the hold, which
// presents nothing).
std::uint64_t post_at_ns = 0;
std::function<void()> post_later;
// Installed as the clock listener. post_later is cleared before the input is called, so each input
// is posted at most once even if the listener runs again while it is being posted.
void post_when_due(std::uint64_t now) {
    if (post_later && now >= post_at_ns) {
        auto post = std::move(post_later);
        post_later = nullptr;
        post();
    }
}

// The sequence split into its phases: the darkening starts at the first step
// that follows a pause of a tick or more (the hold) or that does not brighten
// (a skip repeats the level reached).
struct Phases {
    int brightening = 0;  // presentations
    int hold_ticks = 0;
    int darkening = 0;    // presentations
};

// Only even indexes are tested, because each step is presented twice. i starts at 2, so
// frames[split - 1] always exists. If no split is found, every frame counts as brightening and the
// hold and darkening are 0. With no input, the split falls at 98 and the gap there gives the 150
// hold ticks.
Phases phases_of(const std::vector<Shown>& frames) {
    const int n = static_cast<int>(frames.size());
    int split = n;
    for (int i = 2; i < n; i += 2) {
        if (frames[i].time_ns - frames[i - 1].time_ns >= TICK_NS || frames[i].level <= frames[i - 2].level) {
            split = i;
            break;
        }
    }
    Phases p;
    p.brightening = split;
    p.darkening = n - split;
    if (split < n) p.hold_ticks = static_cast<int>((frames[split].time_ns - frames[split - 1].time_ns) / TICK_NS);
    return p;
}

class LogoSequenceTest : public ScreenTest {
protected:
    // The per-case hook in FramesAndTicksFollowTheInput replaces the present hook set here.
    void SetUp() override {
        ScreenTest::SetUp();
        shown.clear();
        post_later = nullptr;
        // The presenter reports its rectangle after the frame is recorded.
        mag::present_observer = [](const W3D_Scissor* rectangle) {
            // A rectangle reported before any frame is recorded has no entry to go to and is
            // dropped.
            if (!shown.empty()) shown.back().rectangle = rectangle;
        };
        HeadlessOnPresent([](const HeadlessPresentation& p) { shown.push_back({mag::logo.aa, p.time_ns, nullptr}); });
        HeadlessSetClockListener(post_when_due);
    }
};

TEST_F(LogoSequenceTest, FramesAndTicksFollowTheInput) {
    using Post = std::function<void()>;
    // The input is wrapped in a deferred call, so it is posted from inside the present hook or the
    // clock listener.
    auto key = [](UWORD code) -> Post { return [code] { HeadlessPostRawKey(mag::display.window, code); }; };
    auto button = [](UWORD code) -> Post {
        return [code] { HeadlessPostMouseButton(mag::display.window, code, 100, 100); };
    };
    struct Case {
        std::string what;
        Post input;
        int at_presentation;  // post after this presentation (1-based), or 0
        int at_hold_tick;     // post once this tick of the hold has passed, or 0
        bool skips;
        int brightening, hold_ticks, darkening;
        float first_dark_level;
        float last_dark_below;  // the darkening stops just above 0
    };
    // With no input there are 98 brightening presentations (49 steps from 0 to 0.96), a 150-tick
    // hold and 100 darkening presentations from 0.98. Space after presentation 21 is seen in the
    // 11th step. Brightening then ends at 22 presentations with level 0.20, which darkening
    // repeats and takes down in 10 steps, or 20 presentations.
    const Case cases[] = {
        {"no input", nullptr, 0, 0, false, 98, 150, 100, 0.98f, 1e-6f},
        {"Space in the 11th step", key(0x40), 21, 0, true, 22, 0, 20, 0.20f, 0.02f},
        {"Return in the 20th step", key(0x44), 40, 0, true, 40, 0, 40, 0.38f, 0.02f},
        {"left button in the first step", button(SELECTDOWN), 1, 0, true, 2, 0, 0, 0.0f, 0.0f},
        {"right button in the last step", button(MENUDOWN), 98, 0, true, 98, 0, 98, 0.96f, 0.02f},
        {"Esc after 30 ticks of the hold", key(0x45), 0, 30, true, 98, 30, 100, 0.98f, 1e-6f},
        {"left button in the first tick of the hold", button(SELECTDOWN), 0, 1, true, 98, 1, 100, 0.98f, 1e-6f},
        {"other keys, releases and moves",
         [] {
             HeadlessPostRawKey(mag::display.window, 0x20);  // A, pressed and released
             HeadlessPostRawKey(mag::display.window, 0xC0);  // a Space release alone
             HeadlessPostMouseButton(mag::display.window, SELECTUP, 10, 10);
             HeadlessPostMouseButton(mag::display.window, MENUUP, 10, 10);
             HeadlessPostMouseMove(mag::display.window, 300, 200);
         },
         21, 0, false, 98, 150, 100, 0.98f, 1e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each run needs the logo again: the sequence gives it back.
        if (!mag::pictures.tex) {
            ASSERT_EQ(mag::DecompresLogo(), 1);
            ASSERT_EQ(mag::Load_Logo(mag::display.context), 1);
        }
        shown.clear();
        post_later = nullptr;
        // at_presentation posts straight away. at_hold_tick arms post_later at the 98th
        // presentation, the last brightening one, so the input comes at_hold_tick ticks into the
        // hold.
        HeadlessOnPresent([&c](const HeadlessPresentation& p) {
            shown.push_back({mag::logo.aa, p.time_ns, nullptr});
            if (c.input && static_cast<int>(shown.size()) == c.at_presentation) c.input();
            if (c.input && c.at_hold_tick && shown.size() == 98) {
                post_at_ns = p.time_ns + c.at_hold_tick * TICK_NS;
                post_later = c.input;
            }
        });

        mag::logo_sequence();

        const Phases p = phases_of(shown);
        EXPECT_EQ(p.brightening, c.brightening);
        EXPECT_EQ(p.hold_ticks, c.hold_ticks);
        EXPECT_EQ(p.darkening, c.darkening);
        // Each step is presented twice, so the count must be even.
        ASSERT_EQ(shown.size() % 2, 0u);
        for (std::size_t i = 0; i < shown.size(); i += 2) {
            EXPECT_EQ(shown[i].level, shown[i + 1].level) << "step at presentation " << i << " shown once";
            EXPECT_EQ(shown[i].rectangle, &mag::clips.SwiDisp);
        }
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown.front().level, 0.0f);
        // The last brightening level is 0.02 × (steps − 1). For 98 presentations that is 49 steps,
        // so 0.96.
        EXPECT_NEAR(shown[p.brightening - 1].level, 0.02f * (p.brightening / 2 - 1), 1e-5);
        if (p.darkening > 0) {
            EXPECT_NEAR(shown[p.brightening].level, c.first_dark_level, 1e-5);
            const float last = shown.back().level;
            EXPECT_GT(last, 0.0f);
            EXPECT_LT(last, c.last_dark_below);
        }
        EXPECT_EQ(mag::logo.esc_logo, c.skips ? 1 : 0);
        // Whatever the input, the logo's texture and its last buffer are gone afterwards.
        EXPECT_EQ(mag::pictures.tex, nullptr);
        EXPECT_EQ(mag::pictures._6st, nullptr);
    }
}

TEST_F(LogoSequenceTest, OnlyTheLogoIsGivenBack) {
    // Six textures are freed: tex to tex6 and their buffers _1st to _6st. The navigation tiles
    // texa to texa6 stay allocated.
    const long before = W3DTestLiveTextures();
    mag::logo_sequence();
    EXPECT_EQ(W3DTestLiveTextures(), before - 6);
    for (W3D_Texture* t : {mag::pictures.tex, mag::pictures.tex2, mag::pictures.tex3, mag::pictures.tex4,
                           mag::pictures.tex5, mag::pictures.tex6})
        EXPECT_EQ(t, nullptr);
    for (UWORD* b : {mag::pictures._1st, mag::pictures._2st, mag::pictures._3st, mag::pictures._4st, mag::pictures._5st,
                     mag::pictures._6st})
        EXPECT_EQ(b, nullptr);
    for (W3D_Texture* t : {mag::pictures.texa, mag::pictures.texa2, mag::pictures.texa3, mag::pictures.texa4,
                           mag::pictures.texa5, mag::pictures.texa6})
        EXPECT_NE(t, nullptr);
}

// The fade runs 25 steps presented twice each, at 0.01 + 0.02 × step (0.01 to 0.49), then two
// frames of the finished picture. Those two frames hash alike and differ from frame 49. The
// finished picture must match the navigation picture at weight 0.99 and alpha 1.0.
TEST_F(LogoSequenceTest, NavigationFadesInOverTwentyFiveStepsAndEndsInBothBuffers) {
    mag::logo_sequence();
    shown.clear();
    HeadlessKeepFrames(true);
    const std::size_t first = HeadlessPresentations().size();

    mag::navigation_fade_in();

    ASSERT_EQ(shown.size(), 52u);
    for (int step = 0; step < 25; ++step) {
        EXPECT_NEAR(shown[2 * step].level, 0.01f + 0.02f * step, 1e-5) << "step " << step;
        EXPECT_EQ(shown[2 * step].level, shown[2 * step + 1].level);
    }
    for (const Shown& s : shown) EXPECT_EQ(s.rectangle, &mag::clips.SwiDisp);
    // The last two frames show the same, full picture.
    const auto& record = HeadlessPresentations();
    ASSERT_EQ(record.size(), first + 52);
    EXPECT_EQ(record[first + 50].hash, record[first + 51].hash);
    EXPECT_NE(record[first + 49].hash, record[first + 50].hash);
    EXPECT_EQ(first_wrong_pixel("full_picts/16bit-navig.raw", 0, 480, 0.99, 1.0, 0), "");  // built up to the full colour
    HeadlessKeepFrames(false);
}

}  // namespace
