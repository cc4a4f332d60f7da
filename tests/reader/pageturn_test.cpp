// Page fades and jumps, and the background repaint every text frame starts
// with.
#include <gtest/gtest.h>

#include "audio/sound.h"
#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/host/headless.h"
#include "platform/exec/exec.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "reader/bar.h"
#include "reader/pageturn.h"
#include "reader/reader_fixture.h"
#include "reader/steps.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/effects.h"
#include "state/pageturn.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "text/layout.h"

namespace {

using namespace readertest;

// One fade run: the fade to call, the scroll position, the two section flags, and the
// presentations and strips expected.
struct FadeCase {
    const char* name;
    int (*fade)();
    LONG y;
    UWORD article_inside;
    UWORD in_scene;
    std::size_t frames;
    long strips;
};

// Per fade frame: 6 background quads, 2 per pair drawn, 1 bar; 3 more for
// the top line when an article is left with its name due.
TEST_F(ReaderTest, FadesRunTwentyFramesOverTheVisiblePairs) {
    // Per frame, two pairs give 6 + 4 + 1 = 11 strips and three pairs give 13. A scene article
    // left with its name due adds 3 more, giving 14. Between -206 and -207, pair 0 drops out of
    // view.
    const FadeCase cases[] = {
        {"fade-in at the top: pairs 0 and 1 show", mag::fadeup, 50, 1, 0, 21, 20 * 11 + 5},
        {"fade-in with pair 0 at -206 draws pairs 0, 1 and 2", mag::fadeup, -206, 1, 0, 21, 20 * 13 + 7},
        {"fade-in with pair 0 at -207 starts at pair 1", mag::fadeup, -207, 1, 0, 21, 20 * 11 + 5},
        {"fade-in with no pair in the window draws no frame", mag::fadeup, -5000, 1, 0, 1, 0},
        {"fade-out inside the article", mag::fadedown, 50, 1, 1, 21, 20 * 11},
        {"fade-out leaving the article restores the top line", mag::fadedown, 50, 0, 0, 22, 20 * 11 + 6},
        {"fade-out leaving a scene article fades its name over the top line", mag::fadedown, 50, 0, 1, 22,
         20 * 14 + 6},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(5);
        place(c.y, 0);
        mag::sections.flag_article_inside = c.article_inside;
        mag::sections.flag_we_are_in_scene = c.in_scene;
        const long before = W3DTestStripsDrawn();
        EXPECT_EQ(c.fade(), 1);
        EXPECT_EQ(presented().size(), c.frames);
        EXPECT_EQ(W3DTestStripsDrawn() - before, c.strips);
        for (std::size_t i = 0; i < presented().size(); ++i) {
            // Only when the article is left does the second-to-last presentation use the
            // full-display clip for the top line; every other one uses clips.s.
            const bool top_line_frame = c.article_inside == 0 && i + 2 == presented().size();
            EXPECT_EQ(presented()[i], top_line_frame ? &mag::clips.SwiDisp : &mag::clips.s) << "presentation " << i;
        }
        mag::free_article_data();
    }
    // The flags are restored so later tests start inside a non-scene article.
    mag::sections.flag_article_inside = 1;
    mag::sections.flag_we_are_in_scene = 0;
}

TEST_F(ReaderTest, FadesEndWithTheLevelsOfTheirLastSinglePrecisionStep) {
    open_article(3);
    mag::fadeup();
    // The fade-in ends at exactly 1.0 with a step of 0.05.
    EXPECT_FLOAT_EQ(mag::pageturn.alpha, 1.0f);
    EXPECT_FLOAT_EQ(mag::pageturn.step, 0.05f);
    mag::fadedown();
    // The fade-out's repeated single-precision subtraction stops just below zero, within 0.02.
    EXPECT_LT(mag::pageturn.alpha, 0.0f);
    EXPECT_GT(mag::pageturn.alpha, -0.02f);
}

// The bar at (635, 60) shows each frame's level: the red bar faded over the
// repainted navigation tile, which was itself drawn at 0.99 over the frame
// before.
TEST_F(ReaderTest, PageFadesStartAndEndAtTheirLevels) {
    struct Case {
        const char* name;
        int (*fade)();
        std::size_t frame;
        double level;
        bool repainted;  // the frame starts with the background repaint
    };
    const Case cases[] = {
        {"fade-in, first frame", mag::fadeup, 0, 0.0, true},
        {"fade-in, second frame", mag::fadeup, 1, 0.05, true},
        {"fade-in, last faded frame", mag::fadeup, 19, 0.95, true},
        {"fade-in, closing frame at 1.0 without a repaint", mag::fadeup, 20, 1.0, false},
        {"fade-out, first frame", mag::fadedown, 0, 0.99, true},
        {"fade-out, last frame", mag::fadedown, 19, 0.04, true},
    };
    HeadlessKeepFrames(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(10);
        W3D_SetScissor(mag::display.context, &mag::clips.s);
        // The pixel at (635, 60) in the 640-wide region, masked to its 24 colour bits, taken
        // before the fade starts.
        const std::uint32_t before = W3DTestDrawRegion(mag::display.context)->pixels[60 * 640 + 635] & 0xFFFFFF;
        const std::size_t start = HeadlessPresentations().size();
        ASSERT_EQ(c.fade(), 1);
        auto at = [&](std::size_t i) {
            // Frame 0 is compared with the snapshot taken before the fade, and every later frame
            // with the frame kept before it.
            return i == 0 ? before : (*HeadlessFrame(start + i - 1))[60 * 640 + 635] & 0xFFFFFF;
        };
        const std::uint32_t previous = at(c.frame);
        const std::uint32_t now = (*HeadlessFrame(start + c.frame))[60 * 640 + 635] & 0xFFFFFF;
        for (int shift : {16, 8, 0}) {
            const double old = (previous >> shift) & 0xFF;
            const double tile = (tile_rgb(2) >> shift) & 0xFF;
            // Without a repaint the bar is blended over the previous frame as it stands. For the
            // first fade-in frame, level 0 leaves only the layer under the bar.
            const double under = c.repainted ? tile * 0.99 * 0.99 + old * 0.01 : old;
            const double bar = (BAR_RGB >> shift) & 0xFF;
            const double want = bar * 0.99 * c.level + under * (1 - c.level);
            // A tolerance of 3 per channel absorbs rounding in the blends.
            EXPECT_NEAR(static_cast<double>((now >> shift) & 0xFF), want, 3.0) << "channel shift " << shift;
        }
        mag::free_article_data();
    }
    HeadlessKeepFrames(false);
}

// Each jump plays the page turn when effects are on in either sound mode.
TEST_F(ReaderTest, JumpsPlayThePageTurnOnlyWithEffectsOn) {
    struct Case {
        const char* name;
        UWORD ahi, fx_only;
        // -1 is also set before each jump, so a value left unchanged means no sound was started.
        LONG sample;  // what the effect process was given; -1: none started
    };
    const Case cases[] = {
        {"music and effects", 1, 0, 1},
        {"effects only", 0, 1, 1},
        {"music only or none", 0, 0, -1},
    };
    HeadlessAhiSetAvailable(false);
    for (const Case& c : cases) {
        for (int (*jump)() : {mag::pgdown, mag::go_to_end, mag::pgup, mag::go_to_begin}) {
            SCOPED_TRACE(c.name);
            open_article(10);
            // Page up and the jump to the beginning act only below the top, so these cases start
            // at -300.
            if (jump == mag::pgup || jump == mag::go_to_begin) place(-300, 100);
            mag::settings.ahi = c.ahi;
            mag::settings.ahi_fx_only = c.fx_only;
            mag::effects.number = -1;
            EXPECT_EQ(jump(), 1);
            // The effect process runs apart from the test and records its sample, so all processes
            // are awaited before the value is read.
            WaitForAllProcesses();
            EXPECT_EQ(mag::effects.number.load(), c.sample);
            mag::free_article_data();
        }
    }
    mag::settings.ahi = mag::settings.ahi_fx_only = 0;
    HeadlessAhiReset();
}

TEST_F(ReaderTest, TheFadeInEndsWithTheTextAndBarInPlace) {
    open_article(10);
    place(50, 100);
    mag::fadeup();
    EXPECT_EQ(first_bar_row(), 150) << "the fade-in draws the bar at bar_offset";
    EXPECT_TRUE(looks_like(shown(300, 200), tile_rgb(1))) << "empty text leaves the background";
}

struct JumpCase {
    const char* name;
    int (*jump)();
    int pairs;
    LONG y;  // LIMIT + n: relative to the bottom limit
    float bar;
    int result;
    LONG y_after;
    float bar_after;
};

// A marker far above any real position. Values over LIMIT / 2 are read as offsets from
// bottom_limit(): LIMIT + 100 becomes limit + 100 and LIMIT - 3 becomes limit - 3.
constexpr LONG LIMIT = 1000000;

TEST_F(ReaderTest, JumpsCheckTheirPreconditionAndLand) {
    // Ten pairs: the bar is 48 rows high, its lowest track position 322.
    const JumpCase cases[] = {
        {"no page down in an article of two pairs", mag::pgdown, 2, 50, 0, 0, 50, 0},
        {"no page up in an article of two pairs", mag::pgup, 2, 40, 0, 0, 40, 0},
        {"no jump to the beginning in an article of two pairs", mag::go_to_begin, 2, 40, 0, 0, 40, 0},
        {"no jump to the end in an article of two pairs", mag::go_to_end, 2, 50, 0, 0, 50, 0},
        {"page down from the top", mag::pgdown, 10, 50, 0, 1, -320, 34},
        {"page down near the end lands on the limit", mag::pgdown, 10, LIMIT + 100, 300, 1, LIMIT, 322},
        {"no page down at the limit", mag::pgdown, 10, LIMIT, 200, 0, LIMIT, 200},
        {"no page down past the limit", mag::pgdown, 10, LIMIT - 3, 200, 0, LIMIT - 3, 200},
        {"no page up at the top", mag::pgup, 10, 50, 0, 0, 50, 0},
        {"page up near the top lands on it with the bar at 0", mag::pgup, 10, -100, 30, 1, 50, 0},
        {"page up", mag::pgup, 10, -500, 100, 1, -130, 66},
        {"page up keeps the bar at 0 and above", mag::pgup, 10, -500, 10, 1, -130, 0},
        {"no jump to the beginning at the top", mag::go_to_begin, 10, 50, 0, 0, 50, 0},
        {"jump to the beginning", mag::go_to_begin, 10, -300, 80, 1, 50, 0},
        {"no jump to the end at the limit", mag::go_to_end, 10, LIMIT, 100, 0, LIMIT, 100},
        {"jump to the end puts the bar two rows above its clamp", mag::go_to_end, 10, 50, 0, 1, LIMIT, 320},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(c.pairs);
        // The bottom limit depends on the article just opened, so it is resolved for each case.
        const LONG limit = mag::bottom_limit();
        auto resolve = [limit](LONG v) { return v > LIMIT / 2 ? limit + (v - LIMIT) : v; };
        place(resolve(c.y), c.bar);
        // Page down and page up each move 370 rows, 50 to -320 and -500 to -130, and shift the bar
        // by 34. That gives 0 to 34, 100 to 66, and 10 clamped to 0.
        EXPECT_EQ(c.jump(), c.result);
        EXPECT_EQ(mag::scroll.y, resolve(c.y_after));
        EXPECT_FLOAT_EQ(mag::scroll.y_of_bar, c.bar_after);
        EXPECT_FLOAT_EQ(mag::scroll.bar_offset, c.bar_after);
        // 42 is two runs of 21: a fade-out and then a fade-in. A refused jump presents nothing.
        EXPECT_EQ(presented().size(), c.result == 1 ? 42u : 0u) << "a fade-out and a fade-in";
        mag::free_article_data();
    }
}

TEST_F(ReaderTest, TheRepaintCoversAllButTheMenuStrip) {
    W3D_SetScissor(mag::display.context, &mag::clips.SwiDisp);
    // The repaint is drawn at 0.99 under the full-display clip.
    mag::clear_for_text(mag::display.context, 0.99f);
    mag::SwitchDisplay(mag::display.context, mag::display.screen);
    // Column 179 stays black, so the repaint starts at x 180.
    EXPECT_EQ(shown(179, 100), 0u) << "the menu strip is left alone";
    // Each point is checked against the tile with the same index.
    const int points[6][2] = {{180, 0}, {256, 100}, {639, 255}, {180, 479}, {511, 256}, {512, 479}};
    for (int t = 0; t < 6; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(looks_like(shown(points[t][0], points[t][1]), tile_rgb(t)));
    }
}

TEST_F(ReaderTest, TheCodingRepaintCoversOnlyItsStrip) {
    W3D_SetScissor(mag::display.context, &mag::clips.SwiDisp);
    mag::clear_for_articles_coding_sprite(mag::display.context, 0.99f);
    mag::SwitchDisplay(mag::display.context, mag::display.screen);
    // The strip covers x 180 to 255 and y 150 to 379. The checks below sample each side, just
    // inside and just outside those edges.
    EXPECT_NE(shown(180, 150), 0u);
    EXPECT_NE(shown(255, 379), 0u);
    EXPECT_EQ(shown(180, 149), 0u);
    EXPECT_EQ(shown(256, 200), 0u);
    EXPECT_EQ(shown(200, 380), 0u);
}

}  // namespace
