// Articles are outside input: broken markup, stray control bytes, absurd
// picture heights and short picture files all lay out to something defined,
// without reading past the text or writing outside a pair.
#include <gtest/gtest.h>

#include <functional>

#include "platform/dos/dos.h"
#include "state/text.h"
#include "text/layout.h"
#include "text/layout_fixture.h"
#include "text/text_helpers.h"

namespace {

using namespace texttest;

// One broken article: lit selects the lit font, pairs and last_tex_count are the values render
// must leave in mag::text, and check inspects the texels.
struct BadCase {
    const char* name;
    bool lit;
    std::string article;
    LONG pairs;
    LONG last_tex_count;
    std::function<void()> check;
};

TEST_F(ArticleTest, BrokenArticlesLayOutToSomethingDefined) {
    // A picture of only 40 rows, used by the cases whose tags ask for more rows than their file
    // holds.
    folder.write("pic/short.raw", picture(256, 40));
    const std::string SHORT = "PROGDIR:pic/short.raw";
    const std::vector<BadCase> cases = {
        {"control bytes other than TAB, LF and CR are skipped", false, "A\x01\x02\x1B\x1F\rB" + END, 2, 16,
         [] { EXPECT_EQ(texel(0, 8, 4), glyph_texel('B', 4, 0)); }},
        {"a NUL byte is skipped too", false, std::string("A\0B", 3) + END, 2, 16,
         [] { EXPECT_EQ(texel(0, 8, 4), glyph_texel('B', 4, 0)); }},
        {"a full tag cut short in its name ends the text", false, "A\xB0" + FULL, 1, 0,
         [] {
             // Only A is laid out; column 8 is where the next glyph would start after the 8-pixel
             // A.
             EXPECT_EQ(texel(0, 0, 4), glyph_texel('A', 4, 0));
             EXPECT_EQ(texel(0, 8, 4), 0);
         }},
        {"a left tag without its last delimiter ends the text", false, "A\n\xB6" + LEFT + "\xB6" "5", 1, -1,
         [] { EXPECT_TRUE(rows_blank(0, 16, 256)); }},
        {"a right tag with no byte after it still reads its picture", false, "A\n\xBE" + RIGHT + "\xBE" "2\xBE", 1, -1,
         [] {
             EXPECT_EQ(texel(0, 256, 16), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 256, 47), picture_texel(31, 0));
             EXPECT_EQ(texel(0, 256, 48), 0);
         }},
        {"a tag byte as the last byte ends the text", false, "AB\xBE", 1, 0,
         [] { EXPECT_EQ(texel(0, 8, 4), glyph_texel('B', 4, 0)); }},
        {"a colour tag cut short ends the text", false, "A\xE5" "00", 1, 0,
         [] { EXPECT_EQ(texel(0, 0, 4), glyph_texel('A', 4, 0)); }},
        {"a colour tag with bad digits reads their leading digits, at most 255", true,
         colour_tag("9x9", "999") + "A" + END, 2, 16,
         [] {
             // A's first lit texel takes the colour read from the digits, and column 1 stays 0, so
             // the bad digits were consumed and not drawn as glyphs.
             EXPECT_EQ(texel(0, 0, 4), 0xFF09);
             EXPECT_EQ(texel(0, 1, 4), 0) << "the text after the tag stays in place";
         }},
        {"a colour tag without digits is colour 0", true, "\xE5" "abc,def,A" + COLOUR_OFF + "B" + END, 2, 16,
         [] {
             EXPECT_EQ(texel(0, 0, 4), 0);
             EXPECT_EQ(texel(0, 8, 4), LIT) << "the tag took exactly its eight bytes";
         }},
        {"a negative right height reads nothing", false, right_tag(RIGHT, "-5") + "A" + END, 2, 16,
         [] {
             EXPECT_EQ(texel(0, 256, 0), 0);
             EXPECT_EQ(texel(0, 0, 4), glyph_texel('A', 4, 0));
         }},
        {"a negative left height reads nothing; the line goes on in the right half", false,
         left_tag(LEFT, "-3") + "A\nB" + END, 2, 15,
         [] {
             // Nothing is drawn at the left, yet the text moves to the right half at x = 256 as if
             // beside a picture, and B on the next line (row 20 = 16 + 4) is back at x = 0.
             EXPECT_EQ(texel(0, 0, 0), 0);
             EXPECT_EQ(texel(0, 256, 4), glyph_texel('A', 4, 0));
             EXPECT_EQ(texel(0, 0, 20), glyph_texel('B', 4, 0));
         }},
        {"a negative full height reads one line", false, full_tag(FULL, "-7") + "A" + END, 2, 15,
         [] {
             EXPECT_EQ(texel(0, 0, 15), picture_texel(15, 0));
             EXPECT_EQ(texel(0, 0, 20), glyph_texel('A', 4, 0));
         }},
        {"a height without digits is 0", false, right_tag(RIGHT, "x") + "A" + END, 2, 16,
         [] { EXPECT_EQ(texel(0, 256, 0), 0); }},
        {"a huge right height goes on only while the text lasts", false,
         right_tag(RIGHT, "99999999999999999999") + "A" + repeat("\n", 20) + END, 3, 12,
         [] {
             // The right image takes picture rows 0..255 in pair 0 and rows 256..319 in pair 1;
             // past row 63 of pair 1 the 320-row file has ended.
             EXPECT_EQ(texel(0, 256, 255), picture_texel(255, 0));
             EXPECT_EQ(texel(1, 256, 63), picture_texel(319, 0));
             EXPECT_TRUE(rows_blank(1, 64, 256)) << "the file ended";
         }},
        {"a picture file shorter than its height leaves the rest blank", false, left_tag(SHORT, "5") + "A" + END, 2,
         16,
         [] {
             // A height of 5 lines asks for 80 rows; the file has 40, so rows 40..79 stay blank.
             EXPECT_EQ(texel(0, 0, 39), picture_texel(39, 0));
             EXPECT_EQ(texel(0, 0, 40), 0);
             EXPECT_EQ(texel(0, 0, 79), 0);
         }},
        {"a full picture file shorter than its height leaves the rest of both images blank", false,
         full_tag(SHORT, "5") + "A" + END, 2, 11,
         [] {
             // The file's 20480 bytes are 22 full rows of 896 bytes and 768
             // bytes of row 22: its left part and half its right one.
             EXPECT_EQ(texel(0, 0, 22), picture_texel(38, 128));
             EXPECT_EQ(texel(0, 256 + 127, 22), picture_texel(39, 255));
             EXPECT_EQ(texel(0, 256 + 128, 22), 0);
             // A height of 5 lines covers rows 0..79; every row after the partial row 22 stays
             // blank, checked at the first and last left column and at the first right column.
             for (int row = 23; row < 80; ++row) {
                 EXPECT_EQ(texel(0, 0, row), 0) << "row " << row;
                 EXPECT_EQ(texel(0, 255, row), 0) << "row " << row;
                 EXPECT_EQ(texel(0, 256, row), 0) << "row " << row;
             }
         }},
        {"a picture starting while another is unfinished ends that one", false,
         repeat("\n", 14) + left_tag(LEFT, "10") + right_tag(RIGHT, "4") + END + "\n", 2, 2,
         [] {
             EXPECT_EQ(texel(0, 0, 224), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 256, 224), picture_texel(0, 0));
             EXPECT_EQ(texel(1, 0, 0), 0) << "the left picture does not continue";
             // The right picture's 4 lines are 64 rows: rows 224..255 of pair 0 hold picture rows
             // 0..31, and rows 0..31 of pair 1 hold picture rows 32..63.
             EXPECT_EQ(texel(1, 256, 0), picture_texel(32, 0));
             EXPECT_EQ(texel(1, 256, 31), picture_texel(63, 0));
             EXPECT_EQ(texel(1, 256, 32), 0);
         }},
        {"a picture unfinished when the text ends is closed", false, repeat("\n", 15) + right_tag(RIGHT, "4"), 1, -15,
         [] { EXPECT_EQ(texel(0, 256, 240), picture_texel(0, 0)); }},
        {"a tag byte right after a later kind of tag is a glyph", false,
         right_tag(RIGHT, "0") + "\xB0" + END, 2, 16,
         [] { EXPECT_EQ(texel(0, 0, 4), glyph_texel(0xB0 - 32, 4, 0)); }},
    };
    // Each case reloads its font and runs on a cleared console, so neither font nor output carries
    // over from the case before.
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        use_font(c.lit ? lit_font() : coded_font());
        ClearConsoleText();
        // Seeded with 99 so that the expected value must have been written by this render.
        mag::text.last_tex_count = 99;
        ASSERT_EQ(render(c.article), 1) << ConsoleText();
        // None of these broken inputs may print anything; each lays out silently.
        EXPECT_EQ(ConsoleText(), "");
        EXPECT_EQ(mag::text.cnt_save, c.pairs);
        EXPECT_EQ(mag::text.last_tex_count, c.last_tex_count);
        // Every picture file opened by a tag must be closed again, including after a cut-short or
        // negative tag.
        EXPECT_EQ(mag::text.fp_clip_name, nullptr);
        c.check();
        // Frees each case's pairs before the next render, so textures do not build up across
        // cases.
        mag::free_article_data();
    }
}

TEST_F(ArticleTest, TwoHundredFiftyPairsFitAndOneMoreIsTooBig) {
    // The line feeds plus END give 250 pairs, the largest count accepted.
    ASSERT_EQ(render(repeat("\n", 248 * 16 + 15) + END), 1) << ConsoleText();
    EXPECT_EQ(mag::text.cnt_save, 250);
    EXPECT_EQ(mag::text.last_tex_count, 1);
    mag::free_article_data();

    ClearConsoleText();
    // 249 * 16 line feeds give one line more than the case above, which needs pair 251 and is
    // refused with the buff[250] message.
    EXPECT_EQ(render(repeat("\n", 249 * 16) + END), 0);
    EXPECT_EQ(ConsoleText(), "sorry, can't malloc for buff[250], too big text\ncan't do render text\n");
    EXPECT_EQ(mag::text.cnt_save, 0);
    // A refused article leaves no text and no count behind.
    EXPECT_EQ(mag::text.text_article, nullptr);
    EXPECT_EQ(W3DTestLiveTextures(), 0) << "the pairs made are released";
}

}  // namespace
