// Every mouse target lies on what is drawn for it: each hit rectangle of the
// tables beside the drawing code falls inside the quad that the same table
// (and the drawing's own sizes) puts on screen, and a list's rows follow each
// other in order without overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/hit_areas.h"

namespace {

using namespace mag;
using hit::Rect;
using hit::Span;

// What is drawn: x0..x1, y0..y1, inclusive.
struct Drawn {
    int x0, y0, x1, y1;
};

struct Target {
    std::string name;
    Rect area;
    Drawn drawn;
};

Drawn quad(int left, int top, int width, int height) { return {left, top, left + width - 1, top + height - 1}; }

std::vector<Target> targets() {
    std::vector<Target> all;
    for (int i = 0; i < SCENE_ROWS; ++i) {
        const Drawn row = quad(LIST_X, kListRows[i].top, LIST_ROW_WIDTH, LIST_ROW_HEIGHT);
        all.push_back({"scene row " + std::to_string(i) + " click", {kSceneClickX, kListRows[i].hit}, row});
        if (i < CODING_ROWS)
            all.push_back({"coding row " + std::to_string(i) + " click", {kCodingClickX, kListRows[i].hit}, row});
    }
    all.push_back({"coding row 8, narrow click band", {kCodingClickX, kCodingClickRow8},
                   quad(LIST_X, kListRows[8].top, LIST_ROW_WIDTH, LIST_ROW_HEIGHT)});
    // A list is drawn from its first row's top to its last row's bottom.
    auto whole_list = [](int rows) {
        const int top = kListRows[0].top;
        return quad(LIST_X, top, LIST_ROW_WIDTH, kListRows[rows - 1].top + LIST_ROW_HEIGHT - top);
    };
    all.push_back({"scene hover area", kSceneHover, whole_list(SCENE_ROWS)});
    all.push_back({"coding hover area", kCodingHover, whole_list(CODING_ROWS)});
    for (int k = 0; k < TRACK_LINES; ++k)
        all.push_back({"track line " + std::to_string(k), {kTrackX, kTrackRows[k].hit},
                       quad(TRACK_X, kTrackRows[k].top, TRACK_LINE_WIDTH, TRACK_LINE_HEIGHT)});
    for (int k = 0; k < MENU_ITEMS; ++k)
        all.push_back({"menu item " + std::to_string(k), {kMenuX, kMenuRows[k].hit},
                       quad(MENU_X, kMenuRows[k].top, MENU_ITEM_WIDTH, MENU_ITEM_ROWS)});
    const Drawn panel = quad(PANEL_X, PANEL_Y, PANEL_WIDTH, PANEL_HEIGHT);
    for (const auto& [name, area] : {std::pair{"line up", kLineUp}, {"line down", kLineDown}, {"page up", kPageUp},
                                     {"page down", kPageDown}, {"home", kHome}, {"end", kEnd}})
        all.push_back({std::string("panel ") + name, area, panel});
    all.push_back({"line buttons' column", {kLineButtonsX, {PANEL_Y, PANEL_Y + PANEL_HEIGHT - 1}}, panel});
    return all;
}

TEST(HitTable, EveryTargetLiesOnWhatIsDrawnForIt) {
    for (const Target& t : targets()) {
        SCOPED_TRACE(t.name);
        EXPECT_LE(t.area.x.first, t.area.x.last);
        EXPECT_LE(t.area.y.first, t.area.y.last);
        EXPECT_GE(t.area.x.first, t.drawn.x0);
        EXPECT_LE(t.area.x.last, t.drawn.x1);
        EXPECT_GE(t.area.y.first, t.drawn.y0);
        EXPECT_LE(t.area.y.last, t.drawn.y1);
    }
}

// The bar's area holds every column of the bar that is on screen (its last
// ones fall off the right edge) and lies on the bar's track.
TEST(HitTable, TheBarAreaHoldsTheBarsColumnsOnItsTrack) {
    for (int x = BAR_X; x < BAR_X + BAR_WIDTH && x < 640; ++x) EXPECT_TRUE(kScrollBarArea.x.holds(x)) << x;
    EXPECT_GE(kScrollBarArea.y.first, TRACK_TOP);
    EXPECT_LE(kScrollBarArea.y.last, TRACK_TOP + TRACK_ROWS - 1);
}

// Rows drawn edge to edge in order, bands in the same order with room
// between them, so that no pointer position finds two rows.
TEST(HitTable, RowsFollowEachOtherWithoutOverlap) {
    struct List {
        const char* name;
        const hit::Row* rows;
        int count;
        int pitch;
    };
    const List lists[] = {{"list rows", kListRows, SCENE_ROWS, LIST_ROW_HEIGHT},
                          {"track lines", kTrackRows, TRACK_LINES, TRACK_LINE_HEIGHT},
                          {"menu items", kMenuRows, MENU_ITEMS, MENU_PITCH}};
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        for (int i = 1; i < list.count; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(list.rows[i].top, list.rows[i - 1].top + list.pitch);
            EXPECT_GT(list.rows[i].hit.first, list.rows[i - 1].hit.last);
        }
    }
}

}  // namespace
