// The lower panel and the scroll bar through the input handler: what each
// button's press and release show, what the release does, and where a bar
// drag leaves the bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/reader_fixture.h"
#include "reader/steps.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"

namespace {

using namespace readertest;
using namespace screen_fixture;
using namespace mag;

const std::string PANEL = "full_picts/down_panel_buttons.raw";
const std::string NAVIGATION = "full_picts/16bit-navig.raw";
// The rectangle that first_wrong compares, across the full width from row 432 down, where the
// lower panel is drawn; pixels outside it are not checked.
const Rect PANEL_AREA = {0, 432, 639, 480};

// One panel button: where to press it, what the press shows, the loop flag it holds, and what the
// release does to the scroll position and the frame count.
struct ButtonCase {
    const char* name;
    int x, y;
    int u, v;                 // the pressed picture's texels
    // The loop flag this button sets to 1 on the press; the release must clear it back to 0.
    UWORD* held;
    // Expected loop.scroll after the press: 1 for line up, -1 for line down, and 7 (the value set
    // before each case) where the press leaves it alone.
    LONG scroll_while_held;
    LONG y_after;             // LIMIT: the bottom limit
    // Frames presented by the release: 2 that redraw the panel, plus 42 more for a jump.
    std::size_t release_frames;
};

constexpr LONG LIMIT = 1000000;

TEST_F(ReaderTest, PanelButtonsShowTheirPressedPictureAndActOnRelease) {
    const ButtonCase cases[] = {
        {"line up", 320, 440, 0, 0, &loop.up_was_pressed, 1, -300, 2},
        {"line down", 320, 467, 0, 61, &loop.down_was_pressed, -1, -300, 2},
        {"page up", 304, 455, 127, 122, &loop.left_was_pressed, 7, 50, 2 + 42},
        {"page down", 335, 455, 0, 122, &loop.right_was_pressed, 7, LIMIT, 2 + 42},
        {"home", 280, 455, 127, 61, &loop.home_was_pressed, 7, 50, 2 + 42},
        {"end", 355, 455, 127, 0, &loop.end_was_pressed, 7, LIMIT, 2 + 42},
    };
    // Keeps every presented frame so HeadlessFrame(n) can be read back; switched off again at the
    // end of the test.
    HeadlessKeepFrames(true);
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts mid-text with the bar at 100, so a move in either direction shows;
        // loop.scroll is 7, which no button sets.
        scroll.y = -300;
        scroll.y_of_bar = scroll.bar_offset = 100;
        loop.scroll = 7;
        const std::vector<std::uint32_t> before = snapshot();
        std::size_t start = HeadlessPresentations().size();
        solid_count_start();
        // Posts only the button-down, so the button stays held after this call.
        ASSERT_EQ(click_down(c.x, c.y), 1);
        ASSERT_EQ(frames().size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(frames()[i], &clips.DownPanel);
            // The first press frame is drawn over the screen as it was before the press; the
            // second is drawn over the first press frame.
            const Under under = i == 0 ? Under{0, before.data()} : Under{0, HeadlessFrame(start)->data()};
            // first_wrong returns "" when every pixel in PANEL_AREA equals the listed drawing laid
            // over the underlying frame; here a 107x56 cell of the button sheet at (u, v) is drawn
            // at level 0.99.
            EXPECT_EQ(first_wrong(HeadlessFrame(start + i)->data(),
                                  {faded(PANEL, 264, 423, 371, 479, c.u, c.v, c.u + 107, c.v + 56, 0.99)}, under,
                                  PANEL_AREA),
                      "")
                << "press frame " << i;
        }
        EXPECT_EQ(*c.held, 1);
        EXPECT_EQ(loop.scroll, c.scroll_while_held);
        EXPECT_EQ(scroll.y, -300) << "nothing moves while the button is held";
        // After the press, the scissor is back on the text rectangle's top.
        EXPECT_EQ(W3DTestScissor(display.context).top, clips.s.top);

        start = HeadlessPresentations().size();
        solid_count_start();
        HeadlessPostMouseButton(display.window, SELECTUP, static_cast<WORD>(c.x), static_cast<WORD>(c.y));
        ASSERT_EQ(GetInput(display.window), 1);
        ASSERT_EQ(frames().size(), c.release_frames);
        // Only the first two release frames redraw the panel from the full navigation picture; any
        // jump frames after them are not checked here.
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(frames()[i], &clips.DownPanel);
            EXPECT_EQ(first_wrong(HeadlessFrame(start + i)->data(),
                                  {faded(NAVIGATION, 0, 0, 640, 480, 0, 0, 640, 480, 0.99)},
                                  {0, HeadlessFrame(start + i - 1)->data()}, PANEL_AREA),
                      "")
                << "release frame " << i;
        }
        EXPECT_EQ(*c.held, 0);
        EXPECT_EQ(loop.scroll, 0);
        // Line up and line down leave y at -300, because the release only stops the scroll. Page
        // up and home jump to the top (50). Page down and end jump to bottom_limit().
        EXPECT_EQ(scroll.y, c.y_after == LIMIT ? bottom_limit() : c.y_after);
    }
    HeadlessKeepFrames(false);
}

struct DragCase {
    const char* name;
    int grab_at;   // a row inside the bar, which starts at track position 0 (row 50)
    int move_to;
    int release_at;
    LONG y_after;  // LIMIT: the bottom limit
    // Expected value of both scroll.y_of_bar and scroll.bar_offset after the release.
    float bar_after;
};

// The release turns the drag's screen value back into a track position:
// the bottom end when the text stopped at its end, 0 at the top, else where
// the pointer let go.
TEST_F(ReaderTest, ABarDragEndsAtTheTrackPositionOfItsEnd) {
    // The expected bottom-end bar position, 370 - 112, depends on this height.
    ASSERT_EQ(bar_height(), 112);
    const DragCase cases[] = {
        {"past the end", 60, 470, 470, LIMIT, 370 - 112},
        {"above the top", 60, 40, 40, 50, 0},
        {"in between, let go lower down", 60, 100, 104, 0, 104 - 10 - 50},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The text starts at its top (y 50), with the bar at track position 0, which is screen row
        // 50.
        scroll.y = 50;
        scroll.y_of_bar = scroll.bar_offset = 0;
        ASSERT_EQ(click_down(630, c.grab_at), 1);
        ASSERT_EQ(loop.scroll_by_mouse, 1);
        // The grab offset inside the bar: grabbing at row 60 with the bar top at row 50 gives 10.
        EXPECT_EQ(loop.diff_y, c.grab_at - 50);
        ASSERT_EQ(move(630, c.move_to), 1);
        // A y_after of 0 marks the in-between case, where the text must lie strictly between the
        // top and the bottom limit.
        if (c.y_after != 0) {
            EXPECT_EQ(scroll.y, c.y_after == LIMIT ? bottom_limit() : c.y_after);
        } else {
            EXPECT_LT(scroll.y, 50);
            EXPECT_GT(scroll.y, bottom_limit());
        }
        // The release row can differ from the last move. In the third case the move is to 100 but
        // the release is at 104, giving a bar position of 104 - 10 - 50 = 44.
        HeadlessPostMouseButton(display.window, SELECTUP, 630, static_cast<WORD>(c.release_at));
        ASSERT_EQ(GetInput(display.window), 1);
        EXPECT_EQ(loop.scroll_by_mouse, 0);
        EXPECT_FLOAT_EQ(scroll.y_of_bar, c.bar_after);
        EXPECT_FLOAT_EQ(scroll.bar_offset, c.bar_after);
    }
}

}  // namespace
