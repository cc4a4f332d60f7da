// The reading view's bar, smooth steps and bar drag: their limits, clamps
// and the frames they show.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display/display.h"
#include "display/present.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "reader/bar.h"
#include "reader/reader_fixture.h"
#include "reader/steps.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/text.h"
#include "text/layout.h"

namespace {

using namespace readertest;

// cnt_save is set directly, without laying out an article. Counts 0 and 2 both give 368 rows and
// counts 40 and 250 both give 16, so the height stays between 16 and 368 in steps of 16.
// draw_a_bar must leave the same value in size_of_bar.
TEST_F(ReaderTest, TheBarShrinksWithTheArticleInWholePictures) {
    struct Case {
        LONG pairs;
        LONG rows;
    };
    for (const Case c : {Case{0, 368}, Case{2, 368}, Case{3, 176}, Case{10, 48}, Case{40, 16}, Case{250, 16}}) {
        SCOPED_TRACE(c.pairs);
        mag::text.cnt_save = c.pairs;
        EXPECT_EQ(mag::bar_height(), c.rows);
        mag::draw_a_bar(mag::display.context, 632, 50, 0.99f);
        EXPECT_EQ(mag::scroll.size_of_bar, c.rows);
    }
    // Leaves no pair count behind for TearDown after the last case.
    mag::text.cnt_save = 0;
}

// One row per step call: the state it starts from, the value it returns, where the text and the
// bar end up and how many presentations it makes.
struct StepCase {
    const char* name;
    int (*step)();
    int pairs;
    LONG y;
    float bar;
    float arrow;
    int result;
    LONG y_after;  // relative to the bottom limit when `from_limit`
    bool from_limit;
    float bar_after;
    std::size_t frames;
};

// With arrow 0.5, a full step moves the text 32 and the bar 4 over 8 frames: down takes y from 50
// to 18, and up takes the bar from 20 to 16. A wheel step up moves the text 96 (-100 to -4) and
// the bar 12 (20 to 8). Steps that would cross y = 50 leave the text at 50.
TEST_F(ReaderTest, StepsStopAtTheTopAndTheBottomLimit) {
    const StepCase cases[] = {
        {"up at the top changes nothing", mag::up, 10, 50, 0, 0.5f, 0, 50, false, 0, 0},
        {"up from 48 goes to the top without drawing it", mag::up, 10, 48, 5, 0.5f, 0, 50, false, 0, 0},
        {"a full step up", mag::up, 10, 0, 20, 0.5f, 1, 32, false, 16, 8},
        {"up keeps the bar at track position 0", mag::up, 10, -100, 1, 1.0f, 1, -68, false, 0, 8},
        {"a wheel step up", mag::up_wheel, 10, -100, 20, 0.5f, 1, -4, false, 8, 8},
        {"a wheel step up cut short by the top", mag::up_wheel, 10, 20, 20, 0.5f, 0, 50, false, 0, 2},
        {"down in an article of two pairs does nothing", mag::down, 2, 50, 0, 0.5f, 0, 50, false, 0, 0},
        {"a full step down", mag::down, 10, 50, 0, 0.5f, 1, 18, false, 4, 8},
        {"down tests the limit before each frame", mag::down, 10, 0, 100, 0.5f, 0, -3, true, 101, 2},
        {"a wheel step down may pass the limit by 11", mag::down_wheel, 10, 0, 100, 0.5f, 0, -11, true, 101.5f, 1},
        {"down keeps the bar above 370 - its height", mag::down, 10, 50, 300, 10.0f, 1, 18, false, 322, 8},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(c.pairs);
        // The limit depends on the laid-out article, so it is read after open_article and before
        // place.
        const LONG limit = mag::bottom_limit();
        // Cases "from the limit" start 5 (cursor) or 1 (wheel) rows above it.
        const LONG start = c.from_limit ? limit + (c.step == mag::down ? 5 : 1) : c.y;
        place(start, c.bar);
        mag::scroll.arrow_keys_y = c.arrow;
        EXPECT_EQ(c.step(), c.result);
        // For limit cases y_after is an offset from the limit. Down lowers y, so -3 means 3 rows
        // past the limit.
        EXPECT_EQ(mag::scroll.y, c.from_limit ? limit + c.y_after : c.y_after);
        EXPECT_FLOAT_EQ(mag::scroll.y_of_bar, c.bar_after);
        EXPECT_EQ(presented().size(), c.frames);
        // Every frame of a step must be presented with clips.s in force.
        for (const W3D_Scissor* rectangle : presented()) EXPECT_EQ(rectangle, &mag::clips.s);
        // Only steps that returned 1 are checked for bar_offset, which must still hold the bar
        // value given to place.
        if (c.result == 1) {
            EXPECT_FLOAT_EQ(mag::scroll.bar_offset, c.bar) << "bar_offset keeps the start";
        }
        // Freed between cases because each case lays out a new article.
        mag::free_article_data();
    }
}

// Every frame of a step draws the bar where that frame has moved it, after
// the clamp.
TEST_F(ReaderTest, StepFramesDrawTheBarWhereEachFrameMovedIt) {
    // The bar's top row works out to 50 + y_of_bar. With arrow 2.0 a cursor step moves it 2 rows a
    // frame (72 to 86) and a wheel step 6 (76 to 118). Down stops at 372 = 50 + 322, which is 370
    // minus the 48-row bar of ten pairs.
    struct Case {
        const char* name;
        int (*step)();
        LONG y;
        float bar;
        std::vector<int> rows;  // the bar's top row in frames 1..8
    };
    const Case cases[] = {
        {"down", mag::down, 50, 20, {72, 74, 76, 78, 80, 82, 84, 86}},
        {"down into the clamp", mag::down, 50, 316, {368, 370, 372, 372, 372, 372, 372, 372}},
        {"up into track position 0", mag::up, -100, 5, {53, 51, 50, 50, 50, 50, 50, 50}},
        {"a wheel step down", mag::down_wheel, 50, 20, {76, 82, 88, 94, 100, 106, 112, 118}},
    };
    // Kept frames let HeadlessFrame return each presentation by index. Keeping is switched off
    // again at the end of the test.
    HeadlessKeepFrames(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(10);
        place(c.y, c.bar);
        mag::scroll.arrow_keys_y = 2.0f;
        // The record is not emptied between cases, so frames are indexed from its size before the
        // step.
        const std::size_t start = HeadlessPresentations().size();
        EXPECT_EQ(c.step(), 1);
        ASSERT_EQ(HeadlessPresentations().size(), start + 8);
        for (int f = 0; f < 8; ++f) {
            const std::vector<std::uint32_t>& frame = *HeadlessFrame(start + f);
            int top = -1;
            // The same red test as first_bar_row, run on a kept frame instead of the visible
            // picture.
            for (int row = 0; row < 480 && top < 0; ++row) {
                const std::uint32_t p = frame[static_cast<std::size_t>(row) * 640 + 635];
                if (((p >> 16) & 0xFF) > 0xF0 && ((p >> 8) & 0xFF) < 0x10) top = row;
            }
            EXPECT_EQ(top, c.rows[f]) << "frame " << f + 1;
        }
        mag::free_article_data();
    }
    HeadlessKeepFrames(false);
}

TEST_F(ReaderTest, TheBottomLimitShowsTheEndMarkLineAtRow402) {
    // The end mark's line is line 5 of pair 8: its top is at y + 8 * 256 + 80.
    open_article(10, 5);
    // So the bottom limit for ten pairs is 402 - 2048 - 80 = -1726.
    EXPECT_EQ(mag::bottom_limit() + 8 * 256 + 5 * 16, 402);
}

struct DragCase {
    const char* name;
    int pairs;
    LONG grab;     // diff_y
    WORD mouse;
    LONG y_after;  // LONG_MIN: the bottom limit
    float bar_after;
    int bar_top;   // where the bar shows
};

TEST_F(ReaderTest, DraggingTheBarFollowsThePointerAndPinsBothEnds) {
    // A y_after equal to LIMIT means the text must end at bottom_limit().
    constexpr LONG LIMIT = -1000000;
    const DragCase cases[] = {
        {"the text follows the pointer", 10, 10, 100, -179, 100, 90},
        {"single precision decides the truncation", 10, 0, 68, -56, 68, 68},
        {"above the text's top the text stays at 50 and the bar at row 50", 10, 10, 40, 50, 60, 50},
        {"below the end the text stays at the limit and the bar ends at row 420", 10, 10, 470, LIMIT, 382, 372},
        {"a text shorter than the view stays at the top", 2, 4, 100, 50, 56, 52},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        open_article(c.pairs);
        mag::loop.diff_y = c.grab;
        // Each drag returns 1 and presents exactly one frame with clips.s. In the first two cases
        // the bar's top row is the pointer minus the grab: 100 - 10 = 90 and 68 - 0 = 68.
        EXPECT_EQ(mag::move_by_mouse(c.mouse), 1);
        EXPECT_EQ(mag::scroll.y, c.y_after == LIMIT ? mag::bottom_limit() : c.y_after);
        EXPECT_FLOAT_EQ(mag::scroll.y_of_bar, c.bar_after);
        ASSERT_EQ(presented().size(), 1u);
        EXPECT_EQ(presented()[0], &mag::clips.s);
        EXPECT_EQ(first_bar_row(), c.bar_top);
        mag::free_article_data();
    }
}

TEST_F(ReaderTest, TheViewIsDrawnWithoutPresenting) {
    open_article(10);
    place(-206, 0);
    // Strips are counted as a difference, because set-up has already drawn some.
    const long before = W3DTestStripsDrawn();
    EXPECT_EQ(mag::draw_current_text(), 1);
    // Background, pairs 0, 1 and 2 (3 and later lie below), the bar.
    EXPECT_EQ(W3DTestStripsDrawn() - before, 6 + 3 * 2 + 1);
    EXPECT_TRUE(presented().empty());
}

}  // namespace
