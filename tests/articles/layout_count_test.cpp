// Counting pairs and the end line the way the reader lays an article out.
#include <gtest/gtest.h>

#include "article_helpers.h"
#include "articles/layout_count.h"
#include "articles/length_check.h"
#include "articles/reader_layout.h"

namespace {

using article_test::bytes;
using article_test::repeat;
using issue::articles::measure_article;

const std::string kEnd = "\xA4";
const std::string kPicture = "PROGDIR:data/p.raw";
std::string full(int height) { return "\xB0" + kPicture + "\xB0" + std::to_string(height) + "\xB0\n"; }
std::string left(int height) { return "\xB6" + kPicture + "\xB6" + std::to_string(height) + "\xB6\n"; }
std::string right(int height) { return "\xBE" + kPicture + "\xBE" + std::to_string(height) + "\xBE\n"; }

struct Case {
    const char* name;
    std::string text;
    int cnt_save;
    int last_tex_count;
    int breaks;
};

class LayoutCases : public testing::TestWithParam<Case> {
protected:
    // The picture the tags name; short files are fine, the reader keeps
    // the rows it cannot read.
    static void SetUpTestSuite() {
        data_ = new article_test::TempFolder("mag-layout");
        data_->write("p.raw", std::string(1024, '\x80'));
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static article_test::TempFolder* data_;
};

article_test::TempFolder* LayoutCases::data_ = nullptr;

TEST_P(LayoutCases, CountLikeTheReader) {
    const Case& c = GetParam();
    const auto layout = measure_article(bytes(c.text));
    EXPECT_EQ(layout.cnt_save, c.cnt_save);
    EXPECT_EQ(layout.last_tex_count, c.last_tex_count);
    EXPECT_EQ(static_cast<int>(layout.breaks.size()), c.breaks);
    EXPECT_FALSE(layout.cut_short);
}

// The reader's own layout gives the same figures: the builder's count and
// the text engine check each other.
TEST_P(LayoutCases, AgreeWithTheReadersLayout) {
    const Case& c = GetParam();
    if (c.last_tex_count < 0) GTEST_SKIP() << "without an end mark the reader chooses its own end line";
    const auto reader = issue::articles::reader_layout(bytes(c.text), data_->path().string());
    ASSERT_TRUE(reader.ok) << reader.failure;
    EXPECT_EQ(reader.cnt_save, c.cnt_save);
    EXPECT_EQ(reader.last_tex_count, c.last_tex_count);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LayoutCases,
    testing::Values(
        // The end mark's pair is followed by one empty pair.
        Case{"EndMarkAlone", kEnd, 2, 16, 0},
        Case{"EndMarkAndLineFeed", kEnd + "\n", 2, 16, 0},
        Case{"EndMarkOnLine2", "a\nb\n" + kEnd + "\n", 2, 14, 0},
        Case{"EndMarkOpensThirdPairWhenLine16IsReached", repeat("x\n", 16) + kEnd, 3, 16, 0},
        Case{"NoEndMark", "abc", 1, -1, 0},
        Case{"TextAfterTheEndMarkMakesMorePairs", kEnd + repeat("\n", 20) + "x", 3, 16, 0},
        Case{"CarriageReturnsAreIgnored", "a\r\nb\r\n" + kEnd, 2, 14, 0},
        Case{"ColourTagIsNotText", "\xE5" "000,252," + repeat("W", 36) + " i\n" + kEnd, 2, 15, 0},
        // 36 W (432) + space + i = 440 fits; a second i does not.
        Case{"LineOf440Fits", repeat("W", 36) + " i\n" + kEnd, 2, 15, 0},
        Case{"LineOf442Breaks", repeat("W", 36) + " ii\n" + kEnd, 2, 14, 1},
        Case{"TabsAndThinSpacesCount", repeat("\t", 29) + "~~~~~\n" + repeat("\t", 29) + "~~~~~~\n" + kEnd, 2, 13, 1},
        Case{"BesideALeftPictureLinesBreakAt184", left(2) + repeat("W", 16) + "\n" + kEnd, 2, 14, 1},
        // The line after the picture's last line still starts in the right
        // half; the line after that has the full width again.
        Case{"LineAfterLeftPictureIsStillNarrow", left(1) + "a\n" + repeat("W", 16) + "\n" + repeat("W", 16) + "\n" + kEnd,
             2, 12, 1},
        Case{"FullPictureAdvancesItsHeight", full(5) + kEnd, 2, 11, 0},
        Case{"FullPictureOfHeight0ReadsOneLine", full(0) + kEnd, 2, 15, 0},
        Case{"FullPictureOf40FillsThePair", full(40) + kEnd, 3, 16, 0},
        Case{"FullPictureContinuesInTheNextPair", repeat("\n", 10) + full(10) + kEnd, 3, 12, 0},
        Case{"FullPictureEndingAtLine16", repeat("\n", 8) + full(8) + "a\n" + kEnd, 3, 15, 0},
        Case{"RightPictureDoesNotMoveTheText", right(20) + "a\n" + kEnd, 2, 15, 0},
        Case{"BreakOnLine15CarriesTheGlyphOver", repeat("\n", 15) + repeat("W", 38) + "\n" + kEnd, 3, 15, 1}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(Layout, TheReadersLayoutReportsAMissingPicture) {
    article_test::TempFolder empty("mag-layout-empty");
    const auto reader = issue::articles::reader_layout(bytes(full(2) + "\xA4"), empty.path().string());
    EXPECT_FALSE(reader.ok);
    EXPECT_NE(reader.failure.find("can't open file PROGDIR:data/p.raw"), std::string::npos) << reader.failure;
}

TEST(Layout, ATagCutShortStopsTheCount) {
    EXPECT_TRUE(measure_article(bytes("ab\xB0p.raw\xB0" "3")).cut_short);
    EXPECT_TRUE(measure_article(bytes("ab\xE5" "000,2")).cut_short);
}

TEST(Layout, ScrollRangeFollowsTheBottomLimit) {
    // Two pairs with the end mark on line 0: L = 16*16 + 96 - (512 - 562).
    const auto layout = measure_article(bytes("\xA4"));
    EXPECT_EQ(layout.bottom_limit(), 402);
    EXPECT_EQ(layout.scroll_range(), -352);
    // Every further line of text scrolls 16 pixels more.
    EXPECT_EQ(measure_article(bytes(repeat("x\n", 40) + "\xA4")).scroll_range(), 16 * 40 - 352);
}

TEST(Length, BarHeightFollowsThePairs) {
    const std::pair<int, int> cases[] = {{1, 368}, {2, 368}, {3, 176}, {10, 48}, {26, 16}, {250, 16}};
    for (const auto& [pairs, height] : cases) EXPECT_EQ(issue::articles::size_of_bar(pairs), height) << pairs;
}

TEST(Length, BandIsTenPercentOfTheTarget) {
    using issue::articles::length_figures;
    // scene1: scroll_value 17.5 and a bar of 16 give a target of 6195.
    const auto in = length_figures(26, 16, 17.5);
    EXPECT_EQ(in.range, 26 * 256 - 608 - 256);
    EXPECT_NEAR(in.target, 6195.0, 0.01);
    EXPECT_TRUE(in.in_band());
    EXPECT_FALSE(length_figures(25, 16, 17.5).in_band());  // 5536 < 5575.5
    EXPECT_FALSE(length_figures(30, 1, 17.5).in_band());
    EXPECT_EQ(issue::articles::scroll_value_for("scene8.txt").value_or(0), 5.9);
    EXPECT_FALSE(issue::articles::scroll_value_for("scene12.txt"));
}

}  // namespace
