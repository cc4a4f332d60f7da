// The reader's states and the events that move between them, each row run
// from a fresh start: input queued on the window, the handler run, then the
// state, the flags left behind and the frames presented.
#include <gtest/gtest.h>

#include <cctype>

#include "input/reader_fixture.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/tracks.h"

namespace {

using namespace readertest;
using namespace mag;

// Re-exposes the protected input helpers publicly, so the row lambdas in kRows, which are not
// members, can call them.
class TransitionTest : public ReaderTest {
public:
    int do_key(UWORD code, UWORD qualifier = 0) { return key(code, qualifier); }
    int do_click(int x, int y) { return click(x, y); }
    int do_right() { return right_click(); }
};

// One row of the state table: the starting state, a label for the event, the action that performs
// it, and the state expected afterwards.
struct Row {
    State from;
    const char* event;
    int (*run)(TransitionTest&);
    State to;
};

// Each row runs in a fresh fixture. go_to reaches the row's from state, then the row's action runs
// once.
const Row kRows[] = {
    // The main menu by key and by click, from every state.
    {State::Intro, "S", [](TransitionTest& t) { return t.do_key(0x21); }, State::SceneList},
    {State::Intro, "C", [](TransitionTest& t) { return t.do_key(0x33); }, State::CodingList},
    {State::Intro, "O", [](TransitionTest& t) { return t.do_key(0x18); }, State::Options},
    {State::Intro, "I", [](TransitionTest& t) { return t.do_key(0x17); }, State::Intro},
    {State::Intro, "Q", [](TransitionTest& t) { return t.do_key(0x10); }, State::Quit},
    {State::Intro, "menu scene click", [](TransitionTest& t) { return t.do_click(50, 365); }, State::SceneList},
    {State::Intro, "menu exit click", [](TransitionTest& t) { return t.do_click(50, 415); }, State::Quit},
    {State::SceneList, "I", [](TransitionTest& t) { return t.do_key(0x17); }, State::Intro},
    {State::SceneList, "S again", [](TransitionTest& t) { return t.do_key(0x21); }, State::SceneList},
    {State::SceneList, "C", [](TransitionTest& t) { return t.do_key(0x33); }, State::CodingList},
    {State::SceneList, "O click", [](TransitionTest& t) { return t.do_click(50, 397); }, State::Options},
    {State::CodingList, "S", [](TransitionTest& t) { return t.do_key(0x21); }, State::SceneList},
    {State::CodingList, "Q", [](TransitionTest& t) { return t.do_key(0x10); }, State::Quit},
    {State::Options, "C", [](TransitionTest& t) { return t.do_key(0x33); }, State::CodingList},
    {State::Options, "I click", [](TransitionTest& t) { return t.do_click(50, 350); }, State::Intro},
    {State::SceneArticle, "O", [](TransitionTest& t) { return t.do_key(0x18); }, State::Options},
    {State::CodingArticle, "Q", [](TransitionTest& t) { return t.do_key(0x10); }, State::Quit},
    // Opening articles.
    {State::SceneList, "Return", [](TransitionTest& t) { return t.do_key(0x44); }, State::SceneArticle},
    {State::SceneList, "keypad Enter", [](TransitionTest& t) { return t.do_key(0x43); }, State::SceneArticle},
    {State::SceneList, "click row 3", [](TransitionTest& t) { return t.do_click(300, 240); }, State::SceneArticle},
    {State::CodingList, "click row 9", [](TransitionTest& t) { return t.do_click(300, 360); }, State::CodingArticle},
    {State::CodingList, "Return", [](TransitionTest& t) { return t.do_key(0x44); }, State::CodingArticle},
    // Going back.
    {State::Intro, "Esc", [](TransitionTest& t) { return t.do_key(0x45); }, State::Quit},
    {State::Intro, "right button", [](TransitionTest& t) { return t.do_right(); }, State::Intro},
    {State::SceneArticle, "Esc", [](TransitionTest& t) { return t.do_key(0x45); }, State::SceneList},
    {State::SceneArticle, "right button", [](TransitionTest& t) { return t.do_right(); }, State::SceneList},
    {State::CodingArticle, "Esc", [](TransitionTest& t) { return t.do_key(0x45); }, State::CodingList},
    {State::CodingArticle, "right button", [](TransitionTest& t) { return t.do_right(); }, State::CodingList},
    {State::SceneList, "Esc, no back flag", [](TransitionTest& t) { return t.do_key(0x45); }, State::Quit},
    {State::SceneList, "right button, no back flag", [](TransitionTest& t) { return t.do_right(); }, State::SceneList},
    {State::Options, "Esc", [](TransitionTest& t) { return t.do_key(0x45); }, State::Quit},
    {State::Options, "right button", [](TransitionTest& t) { return t.do_right(); }, State::Options},
    // Keys that mean nothing in a state.
    {State::SceneList, "Page Down", [](TransitionTest& t) { return t.do_key(0x49); }, State::SceneList},
    {State::SceneList, "panel home", [](TransitionTest& t) { return t.do_click(280, 450); }, State::SceneList},
    {State::Options, "Return", [](TransitionTest& t) { return t.do_key(0x44); }, State::Options},
    {State::Intro, "Return", [](TransitionTest& t) { return t.do_key(0x44); }, State::Intro},
    {State::SceneArticle, "digit 3", [](TransitionTest& t) { return t.do_key(0x03); }, State::SceneArticle},
};

// Combines the fixture with gtest parameters, so each Row becomes its own test.
class StateTableTest : public TransitionTest, public ::testing::WithParamInterface<Row> {};

TEST_P(StateTableTest, LeadsWhereItShould) {
    const Row& row = GetParam();
    go_to(row.from);
    ASSERT_EQ(state_now(), row.from);
    // Every event must be handled with a return of 1, including events that change nothing.
    EXPECT_EQ(row.run(*this), 1);
    EXPECT_EQ(state_now(), row.to) << "got " << name(state_now());
}

// gtest names allow only letters, digits and underscores, so every other character becomes '_'.
// The row index keeps names unique; the first row becomes "Intro_S_0".
INSTANTIATE_TEST_SUITE_P(Rows, StateTableTest, ::testing::ValuesIn(kRows), [](const auto& row) {
    std::string label = std::string(name(row.param.from)) + "_" + row.param.event;
    for (char& c : label)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return label + "_" + std::to_string(row.index);
});

// Opening the first scene article: every frame is drawn in the text rectangle, the list flag gives
// way to the back flag, and the text starts at its top (y 50).
TEST_F(TransitionTest, OpeningAnArticleRunsItsEffectsInOrder) {
    go_to(State::SceneList);
    ASSERT_EQ(key(0x44), 1);
    // The scene picture fades out in 48 frames and a cleared one, then the
    // text fades in over 20 frames and one more.
    ASSERT_EQ(frames().size(), 49u + 21u);
    for (const W3D_Scissor* rectangle : frames()) EXPECT_EQ(rectangle, &clips.s);
    EXPECT_EQ(sections.flag_scene_back_from_article, 1);
    EXPECT_EQ(sections.flag_scene_inside, 0);
    EXPECT_FLOAT_EQ(scroll.scroll_value, 17.5f);
    EXPECT_EQ(scroll.y, 50);
}

// The scene key pressed inside an article keeps the back flag set. The first Esc consumes it and
// enters the list again; only the second Esc quits.
TEST_F(TransitionTest, BackFlagsSurviveTheMenuSoTheSecondEscQuits) {
    go_to(State::SceneArticle);
    ASSERT_EQ(key(0x21), 1);  // the scene item while an article is open
    ASSERT_EQ(state_now(), State::SceneList);
    EXPECT_EQ(sections.flag_scene_back_from_article, 1);
    ASSERT_EQ(key(0x45), 1);
    EXPECT_EQ(state_now(), State::SceneList);  // entered again
    EXPECT_EQ(sections.flag_scene_back_from_article, 0);
    ASSERT_EQ(key(0x45), 1);
    EXPECT_EQ(state_now(), State::Quit);
}

// After an article and its section's menu item, the back flag is still set:
// the first Esc or right button enters the list again, with its wipe; the
// second Esc quits and the second right button does nothing.
TEST_F(TransitionTest, ASetBackFlagLeadsIntoItsListOnceForEscAndTheRightButton) {
    // wipe_frames is the least number of whole-screen frames expected while the list comes back
    // in: 88 for scene, 83 for coding.
    struct Case {
        const char* name;
        State article;
        UWORD menu_key;
        UWORD* back_flag;
        int wipe_frames;
        bool esc;  // else the right button
    };
    const Case cases[] = {
        {"scene, Esc", State::SceneArticle, 0x21, &sections.flag_scene_back_from_article, 88, true},
        {"scene, right button", State::SceneArticle, 0x21, &sections.flag_scene_back_from_article, 88, false},
        {"coding, Esc", State::CodingArticle, 0x33, &sections.flag_coding_back_from_article, 83, true},
        {"coding, right button", State::CodingArticle, 0x33, &sections.flag_coding_back_from_article, 83, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, since all cases run inside one test.
        TearDown();
        SetUp();
        go_to(c.article);
        ASSERT_EQ(key(c.menu_key), 1);
        const State list = c.article == State::SceneArticle ? State::SceneList : State::CodingList;
        ASSERT_EQ(state_now(), list);
        ASSERT_EQ(*c.back_flag, 1);
        auto back = [&] { return c.esc ? key(0x45) : right_click(); };
        solid_count_start();
        ASSERT_EQ(back(), 1);
        EXPECT_EQ(state_now(), list);
        EXPECT_EQ(*c.back_flag, 0);
        int whole_screen = 0;
        // Counts the frames clipped to the whole display, which is what the list's wipe uses.
        for (const W3D_Scissor* r : frames()) whole_screen += r == &clips.SwiDisp;
        EXPECT_GE(whole_screen, c.wipe_frames) << "the list came in with its wipe";
        solid_count_start();
        ASSERT_EQ(back(), 1);
        if (c.esc) {
            EXPECT_EQ(state_now(), State::Quit);
        } else {
            EXPECT_EQ(state_now(), list);
            // The second right button, with no back flag left, presents nothing at all.
            EXPECT_TRUE(frames().empty());
        }
    }
}

// Quitting from the scene list clears its flag and presents 8 + 1 + 87 + 49 = 145 frames.
TEST_F(TransitionTest, MenuExitStopsAndEndsWithTheExitItem) {
    go_to(State::SceneList);
    ASSERT_EQ(key(0x10), 1);
    EXPECT_EQ(loop.esc, 1);
    EXPECT_EQ(sections.flag_scene_inside, 0);
    // The roll (8 frames), the exit item once, the slide-out (87) and the
    // picture's fade-out (49).
    EXPECT_EQ(frames().size(), 8u + 1u + 87u + 49u);
}

// Scene rows run from 0 to 10 and coding rows from 0 to 9. Moving up from 0 lands on the last row,
// and moving down from the last row lands on 0. On the options page the track index follows the
// row.
TEST_F(TransitionTest, ListCursorsWrapBothWays) {
    go_to(State::SceneList);
    key(0x3E);  // keypad 8
    EXPECT_EQ(sections.articles_count_scene, 10);
    key(0x1E);  // keypad 2
    EXPECT_EQ(sections.articles_count_scene, 0);
    key(0x4C);  // cursor up
    EXPECT_EQ(sections.articles_count_scene, 10);
    // One wheel notch down moves forward, from row 10 around to 0.
    wheel(1);  // wheel down
    EXPECT_EQ(sections.articles_count_scene, 0);
    TearDown();
    SetUp();
    go_to(State::CodingList);
    key(0x4C);
    EXPECT_EQ(sections.articles_count_coding, 9);
    key(0x4D);
    EXPECT_EQ(sections.articles_count_coding, 0);
    TearDown();
    SetUp();
    go_to(State::Options);
    key(0x3E);
    EXPECT_EQ(sections.articles_count_options, 9);
    EXPECT_EQ(tracks.current_opt_pict, 9);
    key(0x1E);
    EXPECT_EQ(sections.articles_count_options, 0);
    EXPECT_EQ(tracks.current_opt_pict, 0);
}

// Hovering selects a row only inside its band and to the right of x 286; a point between rows
// keeps the last row.
TEST_F(TransitionTest, HoverAndClickRowsDiffer) {
    go_to(State::SceneList);
    struct Case {
        int x, y, row;
    } hovers[] = {{300, 172, 0}, {300, 385, 10}, {300, 190, 10} /* between rows: unchanged */, {300, 386, 10},
                  {286, 200, 10} /* left of the hover area */};
    for (const Case& c : hovers) {
        move(c.x, c.y);
        EXPECT_EQ(sections.articles_count_scene, c.row) << c.x << "," << c.y;
    }
    move(300, 200);
    EXPECT_EQ(sections.articles_count_scene, 1);
    // Row 10's hover band ends at 385, but a click still opens it at 387, so clicking and hovering
    // use different bounds.
    move(300, 387);  // row 10 hovers only to 385
    EXPECT_EQ(sections.articles_count_scene, 1);
    ASSERT_EQ(click(300, 387), 1);  // but opens up to 387
    EXPECT_EQ(state_now(), State::SceneArticle);
    EXPECT_EQ(sections.articles_count_scene, 10);
}

// Clicks at rows 333 and 347 miss coding row 8, while a click at 334 opens it.
TEST_F(TransitionTest, CodingRowEightOpensOnlyOnItsNarrowBand) {
    go_to(State::CodingList);
    ASSERT_EQ(click(300, 333), 1);
    EXPECT_EQ(state_now(), State::CodingList);
    ASSERT_EQ(click(300, 347), 1);
    EXPECT_EQ(state_now(), State::CodingList);
    ASSERT_EQ(click(300, 334), 1);
    EXPECT_EQ(state_now(), State::CodingArticle);
    EXPECT_EQ(sections.articles_count_coding, 8);
}

TEST_F(TransitionTest, KeysDoNothingWhileTheBarIsDragged) {
    // The bar's screen row is its track position plus 50. The press lands 2 rows inside the bar,
    // which starts a drag.
    const float bar_top = scroll.y_of_bar + 50;
    ASSERT_EQ(click_down(630, static_cast<int>(bar_top) + 2), 1);
    EXPECT_EQ(loop.scroll_by_mouse, 1);
    loop.any_key = 0;
    // During the drag, Q neither quits nor sets any_key.
    ASSERT_EQ(key(0x10), 1);
    EXPECT_EQ(loop.esc, 0);
    EXPECT_EQ(loop.any_key, 0);
    // Releasing the button ends the drag, so later input is handled again.
    HeadlessPostMouseButton(display.window, SELECTUP, 630, static_cast<WORD>(bar_top) + 2);
    ASSERT_EQ(GetInput(display.window), 1);
    EXPECT_EQ(loop.scroll_by_mouse, 0);
}

// On the options page the wheel changes neither the row nor the screen in either direction.
TEST_F(TransitionTest, TheWheelDoesNothingOnTheOptionsPage) {
    go_to(State::Options);
    ASSERT_EQ(wheel(1), 1);
    ASSERT_EQ(wheel(-1), 1);
    EXPECT_EQ(sections.articles_count_options, 0);
    EXPECT_TRUE(frames().empty());
}

// Outside the options page, digit 0 picks track 10 (index 9) and moves the options row with it,
// but draws nothing; on the page, a digit presents the 41 frames of the picture change.
TEST_F(TransitionTest, DigitKeysOutsideTheOptionsPageDrawNothing) {
    ASSERT_EQ(key(0x0A), 1);  // key 0: track 10
    EXPECT_EQ(tracks.current_opt_pict, 9);
    EXPECT_EQ(sections.articles_count_options, 9);
    EXPECT_TRUE(frames().empty());
    go_to(State::Options);
    ASSERT_EQ(key(0x02), 1);
    EXPECT_EQ(tracks.current_opt_pict, 1);
    EXPECT_EQ(frames().size(), 41u);  // the picture change
}

// An article that cannot be laid out costs that article only: the reader
// says which file failed, shows nothing new and stays on its list, whose
// other articles still open.
struct BrokenArticle {
    // One broken-article case: the list to open it from, the file to damage or delete, and the
    // console lines expected in order.
    const char* name;
    State list;
    const char* file;
    const char* damage;  // nullptr: the file is missing
    // The console lines expected, in order: the open failure first, the list-stays message last.
    std::vector<std::string> said;
};

class BrokenArticleTest : public ReaderTest, public ::testing::WithParamInterface<BrokenArticle> {};

// After go_to, the first article of the list is selected, so Return tries the file this case
// damaged.
TEST_P(BrokenArticleTest, CostsThatArticleAndTheListStays) {
    const BrokenArticle& c = GetParam();
    go_to(c.list);
    if (c.damage)
        write_file(c.file, c.damage);
    else
        std::filesystem::remove(folder.data(c.file));
    EXPECT_EQ(key(0x44), 1);
    EXPECT_EQ(ConsoleLines(), c.said) << ConsoleText();
    EXPECT_EQ(state_now(), c.list);
    // Nothing may be presented, not even the list's fade-out, before the failure is known.
    EXPECT_TRUE(frames().empty()) << "the list faded for an article that cannot be shown";
    EXPECT_EQ(mag::loop.esc, 0);
    // The next article still opens.
    ASSERT_EQ(key(0x1E), 1);
    ASSERT_EQ(key(0x44), 1);
    EXPECT_TRUE(mag::sections.flag_article_inside);
}

// The third case leaves the article readable but has it name a picture file that does not exist,
// so the failure comes from laying out the text rather than from opening the article.
const BrokenArticle kBrokenArticles[] = {
    {"MissingSceneArticle", State::SceneList, "articles/scene1.txt", nullptr,
     {"can't open file PROGDIR:data/articles/scene1.txt",
      "can't render text of PROGDIR:data/articles/scene1.txt, the list stays"}},
    {"MissingCodingArticle", State::CodingList, "articles/coding1.txt", nullptr,
     {"can't open file PROGDIR:data/articles/coding1.txt",
      "can't render text of PROGDIR:data/articles/coding1.txt, the list stays"}},
    {"MissingPicture", State::SceneList, "articles/scene1.txt", "Text\n\xB0nowhere.raw\xB0" "2\xB0\n\xA4\n",
     {"can't open file nowhere.raw", "can't do render text",
      "can't render text of PROGDIR:data/articles/scene1.txt, the list stays"}},
};

// Each test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Articles, BrokenArticleTest, ::testing::ValuesIn(kBrokenArticles),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
