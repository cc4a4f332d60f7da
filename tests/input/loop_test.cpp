// The interaction loop itself: the highlight pulse of the lists and the
// options page with the input handler run before every frame, and the held
// keys of the reading view, one step per wake-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/get_input.h"
#include "input/reader_fixture.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/settings.h"
#include "state/tracks.h"

namespace {

using namespace readertest;
using namespace screen_fixture;
using namespace mag;

const std::string SCENE = "full_picts/scene.raw";
const std::string SCENE_TEXT = "full_picts/scene_text.raw";
const std::string OPTIONS_TEXT = "options/options_text.raw";
const std::string CODING_TEXT = "full_picts/coding_text.raw";
const std::string OPTIONS = "options/options.raw";

class LoopTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        HeadlessKeepFrames(true);
    }
    // Runs the loop; once the port is empty for the `quit_after`-th time
    // (counting from 1), Q is queued.
    int run(int quit_after = 1) {
        idle = 0;
        HeadlessOnIdle([this, quit_after](Window* w) {
            ++idle;
            if (on_idle && on_idle(idle, w)) return true;
            if (idle < quit_after) return false;
            HeadlessPostRawKey(w, 0x10);
            return true;
        });
        return interaction_loop();
    }
    // The row of the scene list frame i carries the bar on, squeezed by
    // `squeeze`: the frame shows the list exactly (the picture at 1.0
    // covers what was there before).
    std::string scene_frame_wrong(std::size_t i, int row, int squeeze) const {
        std::vector<Drawn> layers = {faded(SCENE, 181, 28, 693, 412, 0, 0, 512, 384, 1.0)};
        for (int r = 0; r < 11; ++r)
            layers.push_back(faded(SCENE_TEXT, 280, 170 + 20 * r, 536, 190 + 20 * r, 0, 20 * r, 256, 20 * r + 20, 0.99));
        layers.push_back(faded(SCENE_TEXT, 280 + squeeze, 170 + 20 * row, 536 - squeeze, 190 + 20 * row, 0, 220, 256,
                               240, 0.5));
        return first_wrong(HeadlessFrame(i)->data(), layers, {0}, {181, 170, 640, 390});
    }

    int idle = 0;
    std::function<bool(int, Window*)> on_idle;
};

TEST_F(LoopTest, AListPulsesOverEightyTwoFramesReadingInputBeforeEach) {
    go_to(State::SceneList);
    const std::size_t start = HeadlessPresentations().size();
    // Keypad 2 queued before the loop starts: frame 0 already has row 1.
    // Again as frame 10 is shown: frame 11 already has row 2.
    HeadlessPostRawKey(display.window, 0x1E);
    HeadlessOnPresent([start](const HeadlessPresentation& p) {
        if (p.sequence == start + 10) HeadlessPostRawKey(display.window, 0x1E);
    });
    ASSERT_EQ(run(), 1);
    // 82 list frames, then the exit action's 145 frames once the port is
    // empty.
    ASSERT_EQ(frames().size(), 82u + 145u);
    for (int f = 0; f < 82; ++f) {
        const int phase = f <= 40 ? f : 81 - f;
        SCOPED_TRACE("frame " + std::to_string(f) + ", phase " + std::to_string(phase));
        EXPECT_EQ(frames()[static_cast<std::size_t>(f)], &clips.s);
        if (f % 9 == 0 || f == 10 || f == 11 || f == 40 || f == 41 || f == 81) {
            EXPECT_EQ(scene_frame_wrong(start + static_cast<std::size_t>(f), f <= 10 ? 1 : 2, phase), "");
        }
    }
    EXPECT_EQ(loop.esc, 1);
}

TEST_F(LoopTest, OnceTheExitHasRunTheRestOfThePulseDrawsNothing) {
    go_to(State::CodingList);
    const std::size_t start = HeadlessPresentations().size();
    HeadlessOnPresent([start](const HeadlessPresentation& p) {
        if (p.sequence == start + 20) HeadlessPostRawKey(display.window, 0x10);
    });
    ASSERT_EQ(run(100), 1);
    // 21 pulse frames, the exit's roll, item, slide-out (82) and fade-out,
    // and not one frame more: the pulse ends there and the loop ends without
    // waiting again.
    EXPECT_EQ(frames().size(), 21u + 8u + 1u + 82u + 49u);
    EXPECT_EQ(idle, 0);
}

TEST_F(LoopTest, TheOptionsPagePulseStopsAtAKey) {
    go_to(State::Options);
    const std::size_t start = HeadlessPresentations().size();
    // Return means nothing on the page but is a key: no frame after it.
    HeadlessOnPresent([start](const HeadlessPresentation& p) {
        if (p.sequence == start + 5) HeadlessPostRawKey(display.window, 0x44);
    });
    on_idle = [](int n, Window*) {
        // The O key that opened the page stopped the first pulse at once;
        // after the tick the next pulse stops at the Return.
        if (n == 1) {
            EXPECT_EQ(frames().size(), 0u);
        }
        if (n == 2) {
            EXPECT_EQ(frames().size(), 6u) << "the pulse stopped at the key";
        }
        return false;
    };
    ASSERT_EQ(run(2), 1);
    // Then the exit: its roll, its item and the page's fade-out.
    EXPECT_EQ(frames().size(), 6u + 8u + 1u + 50u);
    // Frame 3 of the pulse over row 0: what frame 2 showed, the highlight of
    // phase 2 drawn once more after it, then the page and the highlight of
    // phase 3.
    const std::size_t f = start + 3;
    auto line = [] { return faded(OPTIONS_TEXT, 380, 210, 636, 230, 0, 0, 256, 20, 0.99); };
    auto bar = [](int squeeze) {
        return faded(CODING_TEXT, 380 + squeeze, 210, 636 - squeeze, 230, 0, 200, 256, 220, 0.5);
    };
    EXPECT_EQ(first_wrong(HeadlessFrame(f)->data(),
                          {line(), bar(2), faded(OPTIONS, 181, 204, 437, 454, 0, 30, 256, 280, 0.99),
                           faded(OPTIONS, 437, 204, 693, 454, 256, 30, 512, 280, 0.99), line(), bar(3)},
                          {0, HeadlessFrame(f - 1)->data()}, {370, 210, 640, 230}),
              "");
}

TEST_F(LoopTest, AFailedTrackOnTheOptionsPageCostsThatTrackAndThePulseGoesOn) {
    go_to(State::Options);
    HeadlessKeepFrames(false);
    const std::size_t start = HeadlessPresentations().size();
    settings.ahi_music_only = 1;  // and no module files: every start fails
    HeadlessOnPresent([start](const HeadlessPresentation& p) {
        if (p.sequence == start + 4) {
            HeadlessPostMouseButton(display.window, SELECTDOWN, 400, 260);
            HeadlessPostMouseButton(display.window, SELECTUP, 400, 260);
        }
    });
    ASSERT_EQ(run(2), 1);
    settings.ahi_music_only = 0;
    EXPECT_EQ(loop.esc, 1);  // from the Q queued at the second wait, not from the failure
    EXPECT_EQ(tracks.current_opt_pict, 2);
    EXPECT_EQ(ConsoleLines().back(),
              "can't play PROGDIR:data/music/03-ambivalencia_by_Tamsk.mod, the track stays silent")
        << ConsoleText();
    // After the tick, 5 pulse frames and the 41 of the picture change; then
    // the pulse went on to its end and waited again.
    EXPECT_GT(frames().size(), 5u + 41u);
    EXPECT_EQ(idle, 2);
}

TEST_F(LoopTest, AHeldCursorKeyScrollsOneStepPerWakeUpUntilReleased) {
    HeadlessPostKeyDown(display.window, 0x4D);
    on_idle = [](int n, Window* w) {
        if (n == 2) {
            HeadlessPostRawKey(w, 0x4D, IEQUALIFIER_REPEAT);  // a repeat wakes the loop too
            return true;
        }
        if (n == 3) {
            HeadlessPostRawKey(w, 0xCD);  // the release
            return true;
        }
        return false;  // a tick
    };
    ASSERT_EQ(run(5), 1);
    // Wake-ups: the press, a tick, the repeat: three steps of 8 frames. The
    // release and a tick after it scroll no more; then the exit's roll, item
    // and the text's fade-out (22).
    EXPECT_EQ(scroll.y, 50 - 3 * 8 * 4);
    EXPECT_EQ(frames().size(), 3u * 8u + 8u + 1u + 22u);
}

}  // namespace
