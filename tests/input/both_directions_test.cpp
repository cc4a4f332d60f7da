// Every key (and wheel) that moves something moves it both ways: each pair
// of opposite keys is pressed from the middle of the text, of a list or of
// the track lines, and the two must move it in opposite directions.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "input/reader_fixture.h"
#include "reader/steps.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/sections.h"

namespace {

using namespace readertest;
using namespace mag;

// An input: a raw key with its qualifier, or a wheel notch of the host's
// extended mouse message (wheel_y != 0).
struct Input {
    UWORD code;
    UWORD qualifier;
    WORD wheel_y;
};

Input raw(UWORD code, UWORD qualifier = 0) { return {code, qualifier, 0}; }
Input host_wheel(WORD notches) { return {0, 0, notches}; }

struct Pair {
    const char* name;
    State state;
    Input back;     // towards the beginning: up, previous
    Input forward;  // towards the end: down, next
};

const Pair kPairs[] = {
    {"cursor up / down scroll", State::SceneArticle, raw(0x4C), raw(0x4D)},
    {"keypad 8 / 2 scroll", State::SceneArticle, raw(0x3E), raw(0x1E)},
    {"Shift + cursor up / down page", State::SceneArticle, raw(0x4C, IEQUALIFIER_LSHIFT),
     raw(0x4D, IEQUALIFIER_RSHIFT)},
    {"Page Up / Page Down", State::SceneArticle, raw(0x48), raw(0x49)},
    {"keypad 4 / 6", State::SceneArticle, raw(0x2D), raw(0x2F)},
    {"keypad 9 / 3", State::SceneArticle, raw(0x3F), raw(0x1F)},
    {"cursor left / right", State::SceneArticle, raw(0x4F), raw(0x4E)},
    {"Home / End", State::SceneArticle, raw(0x70), raw(0x71)},
    {"keypad 7 / 1", State::SceneArticle, raw(0x3D), raw(0x1D)},
    {"wheel up / down", State::SceneArticle, raw(0x7A), raw(0x7B)},
    {"host wheel up / down", State::SceneArticle, host_wheel(-1), host_wheel(1)},
    {"introduction: cursor up / down", State::Intro, raw(0x4C), raw(0x4D)},
    {"introduction: keypad 8 / 2", State::Intro, raw(0x3E), raw(0x1E)},
    {"introduction: Page Up / Page Down", State::Intro, raw(0x48), raw(0x49)},
    {"coding article: keypad 8 / 2", State::CodingArticle, raw(0x3E), raw(0x1E)},
    {"coding article: Home / End", State::CodingArticle, raw(0x70), raw(0x71)},
    {"scene list: cursor up / down", State::SceneList, raw(0x4C), raw(0x4D)},
    {"scene list: keypad 8 / 2", State::SceneList, raw(0x3E), raw(0x1E)},
    {"scene list: wheel up / down", State::SceneList, raw(0x7A), raw(0x7B)},
    {"scene list: host wheel up / down", State::SceneList, host_wheel(-1), host_wheel(1)},
    {"coding list: cursor up / down", State::CodingList, raw(0x4C), raw(0x4D)},
    {"coding list: keypad 8 / 2", State::CodingList, raw(0x3E), raw(0x1E)},
    {"coding list: wheel up / down", State::CodingList, raw(0x7A), raw(0x7B)},
    {"options page: cursor up / down", State::Options, raw(0x4C), raw(0x4D)},
    {"options page: keypad 8 / 2", State::Options, raw(0x3E), raw(0x1E)},
};

class BothDirections : public ReaderTest, public ::testing::WithParamInterface<Pair> {
protected:
    static bool reading() {
        const State s = state_now();
        return s == State::Intro || s == State::SceneArticle || s == State::CodingArticle;
    }
    // The middle of whatever the keys move: the text (with room both ways),
    // the highlighted row, the track line.
    static void to_the_middle() {
        scroll.y = (50 + bottom_limit()) / 2;
        scroll.y_of_bar = scroll.bar_offset = 100;
        sections.articles_count_scene = 5;
        sections.articles_count_coding = 5;
        sections.articles_count_options = 5;
        loop.scroll = 0;
    }
    // Where it is: -y in the reading view (larger is further on; a key that
    // starts scrolling counts by the direction it asked for), else the row.
    static LONG position() {
        if (reading()) return -scroll.y - 1000 * loop.scroll;
        switch (state_now()) {
            case State::SceneList: return sections.articles_count_scene;
            case State::CodingList: return sections.articles_count_coding;
            case State::Options: return sections.articles_count_options;
            default: return 0;
        }
    }
    // Presses the input once, from the middle; returns how far it moved.
    LONG move_by(const Input& input) {
        to_the_middle();
        const LONG before = position();
        if (input.wheel_y != 0) {
            EXPECT_EQ(wheel(input.wheel_y), 1);
        } else {
            HeadlessPostMessage(display.window, IDCMP_RAWKEY, input.code, input.qualifier, 400, 200);
            EXPECT_EQ(GetInput(display.window), 1);
        }
        const LONG moved = position() - before;
        loop.scroll = 0;
        return moved;
    }
};

TEST_P(BothDirections, OppositeKeysMoveOppositeWays) {
    const Pair& pair = GetParam();
    go_to(pair.state);
    if (reading()) {
        ASSERT_LT(bottom_limit(), -200) << "the article is too short to move both ways";
    }
    const LONG back = move_by(pair.back);
    ASSERT_EQ(state_now(), pair.state) << "the first key left the view";
    const LONG forward = move_by(pair.forward);
    ASSERT_EQ(state_now(), pair.state) << "the second key left the view";
    EXPECT_LT(back, 0) << "the key towards the beginning did not move back";
    EXPECT_GT(forward, 0) << "the key towards the end did not move on";
}

INSTANTIATE_TEST_SUITE_P(Keys, BothDirections, ::testing::ValuesIn(kPairs), [](const auto& row) {
    std::string name;
    for (const char* c = row.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

}  // namespace
