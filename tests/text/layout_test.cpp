// Laying articles out into text pairs: glyph placement, line breaks,
// pictures and colour, checked texel by texel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/dos/dos.h"
#include "platform/w3d/w3d_testing.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"
#include "text/layout_fixture.h"
#include "text/text_helpers.h"

namespace {

using namespace texttest;

// One article to lay out: lit selects the lit font, pairs and last_tex_count are what render must
// leave in mag::text, and check reads texels as texel(pair, x, row), where x 0..255 is the left
// image and x 256..511 the right one.
struct LayoutCase {
    const char* name;
    bool lit;  // the lit font instead of the coded one
    std::string article;
    LONG pairs;
    LONG last_tex_count;
    std::function<void()> check;
};

// Texel row of line `line`, glyph row `r` (4..13).
int row(int line, int r) { return line * 16 + r; }

// Each case is laid out fresh, and its check pins down texels that depend on widths: W is 12
// pixels, m and A are 8, and f is 4, as the checks show.
TEST_F(ArticleTest, ArticlesGiveTheirTexelsPairsAndEndLine) {
    const std::vector<LayoutCase> cases = {
        {"a line of 440 pixels fits", false, repeat("W", 36) + "m" + END, 2, 16,
         [] {
             // 36 W of 12 pixels end at x = 431, and m takes 432..439, so the line is exactly 440
             // pixels wide.
             EXPECT_EQ(texel(0, 0, 4), glyph_texel('W', 4, 0));
             EXPECT_EQ(texel(0, 12, 13), glyph_texel('W', 13, 0));
             EXPECT_EQ(texel(0, 432, 4), glyph_texel('m', 4, 0));
             EXPECT_EQ(texel(0, 439, 13), glyph_texel('m', 13, 7));
             // Only glyph rows 4..13 of the 16-row cell are copied into the line.
             EXPECT_EQ(texel(0, 0, 3), 0) << "cell rows above 4 are not copied";
             EXPECT_EQ(texel(0, 0, 14), 0) << "cell rows below 13 are not copied";
             EXPECT_TRUE(rows_blank(0, 16, 256));
             EXPECT_TRUE(rows_blank(1, 0, 256));
         }},
        {"one pixel more breaks before the glyph that overflows", false, repeat("W", 36) + "m" + "i" + END, 2, 15,
         [] {
             EXPECT_EQ(texel(0, 439, 4), glyph_texel('m', 4, 7));
             EXPECT_EQ(texel(0, 440, 4), 0);
             EXPECT_EQ(texel(0, 0, row(1, 4)), glyph_texel('i', 4, 0));
             EXPECT_EQ(texel(0, 1, row(1, 4)), glyph_texel('i', 4, 1));
         }},
        {"a glyph across pixel 256 is split between the images", false, repeat("W", 21) + "m" + "A" + END, 2, 16,
         [] {
             // 21 W end at x = 251; m covers 252..259, with its columns 0..3 in the left image and
             // 4..7 in the right, and A follows at 260.
             EXPECT_EQ(texel(0, 252, 4), glyph_texel('m', 4, 0));
             EXPECT_EQ(texel(0, 255, 4), glyph_texel('m', 4, 3));
             EXPECT_EQ(texel(0, 256, 4), glyph_texel('m', 4, 4));
             EXPECT_EQ(texel(0, 259, 4), glyph_texel('m', 4, 7));
             EXPECT_EQ(texel(0, 260, 4), glyph_texel('A', 4, 0));
         }},
        {"a TAB at x = 250 puts 6 pixels left and 9 right", false, repeat("W", 20) + "w" + "\t" + "A" + END, 2, 16,
         [] {
             // 20 W plus a 10-pixel w end at x = 249; the TAB draws cell 0 over 15 pixels,
             // 250..255 on the left and 256..264 on the right, and A starts at 265.
             EXPECT_EQ(texel(0, 249, 4), glyph_texel('w', 4, 9));
             EXPECT_EQ(texel(0, 250, 4), glyph_texel(0, 4, 0));
             EXPECT_EQ(texel(0, 255, 4), glyph_texel(0, 4, 5));
             EXPECT_EQ(texel(0, 256, 4), glyph_texel(0, 4, 6));
             EXPECT_EQ(texel(0, 264, 4), glyph_texel(0, 4, 14));
             EXPECT_EQ(texel(0, 265, 4), glyph_texel('A', 4, 0));
         }},
        {"a glyph ending at pixel 256 is not split", false, repeat("W", 21) + "f" + "A" + END, 2, 16,
         [] {
             // f takes 252..255 and ends exactly at the image edge, so A starts whole at x = 256.
             EXPECT_EQ(texel(0, 255, 4), glyph_texel('f', 4, 3));
             EXPECT_EQ(texel(0, 256, 4), glyph_texel('A', 4, 0));
             EXPECT_EQ(texel(0, 263, 4), glyph_texel('A', 4, 7));
         }},
        {"~ is a 1-pixel space cell", false, "A~B" + END, 2, 16,
         [] {
             // After the 8-pixel A, ~ draws one column of cell 0 at x = 8, and B starts at 9.
             EXPECT_EQ(texel(0, 8, 4), glyph_texel(0, 4, 0));
             EXPECT_EQ(texel(0, 9, 4), glyph_texel('B', 4, 0));
         }},
        {"a left picture of height 5 then a line feed and two letters", false, left_tag(LEFT, "5") + "AB\nC" + END, 2,
         15,
         [] {
             // A left picture 5 lines high fills rows 0..79 of the left image, so the text of
             // those lines goes to the right half, starting at x = 256.
             EXPECT_EQ(texel(0, 0, 0), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 255, 79), picture_texel(79, 255));
             EXPECT_EQ(texel(0, 0, 80), 0);
             EXPECT_EQ(texel(0, 256, 4), glyph_texel('A', 4, 0)) << "the letters start the right half of line 0";
             EXPECT_EQ(texel(0, 264, 4), glyph_texel('B', 4, 0));
             EXPECT_EQ(texel(0, 256, row(1, 4)), glyph_texel('C', 4, 0));
         }},
        {"text beside a left picture ends one line after it", false, left_tag(LEFT, "2") + "a\nb\nc\nd" + END, 2, 13,
         [] {
             EXPECT_EQ(texel(0, 256, row(1, 4)), glyph_texel('b', 4, 0));
             EXPECT_EQ(texel(0, 256, row(2, 4)), glyph_texel('c', 4, 0)) << "its line feed came beside the picture";
             EXPECT_EQ(texel(0, 0, row(3, 4)), glyph_texel('d', 4, 0));
         }},
        {"lines beside a left picture break at 184 pixels", false, left_tag(LEFT, "3") + repeat("W", 16) + END, 2, 15,
         [] {
             EXPECT_EQ(texel(0, 256 + 168, 4), glyph_texel('W', 4, 0));
             EXPECT_EQ(texel(0, 256 + 180, 4), 0);
             EXPECT_EQ(texel(0, 256, row(1, 4)), glyph_texel('W', 4, 0));
         }},
        {"a right picture of 20 lines fills its pair and 4 lines of the next", false,
         right_tag(RIGHT, "20") + "x" + END + "\n", 2, 16,
         [] {
             // The text stays at the left; the picture's 20 lines are 320 rows, with rows 0..255
             // in pair 0 and rows 256..319 in rows 0..63 of pair 1.
             EXPECT_EQ(texel(0, 0, 4), glyph_texel('x', 4, 0)) << "text is not moved aside";
             EXPECT_EQ(texel(0, 256, 0), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 511, 255), picture_texel(255, 255));
             EXPECT_EQ(texel(1, 256, 0), picture_texel(256, 0));
             EXPECT_EQ(texel(1, 511, 63), picture_texel(319, 255));
             EXPECT_TRUE(rows_blank(1, 64, 256));
         }},
        {"a full picture of height 0 reads one line", false, full_tag(FULL, "0") + "A" + END, 2, 15,
         [] {
             // A full picture row is 448 texels: columns 0..255 go to the left image and 256..447
             // to right columns 0..191; height 0 still reads the 16 rows of one line.
             EXPECT_EQ(texel(0, 0, 0), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 255, 15), picture_texel(15, 255));
             EXPECT_EQ(texel(0, 256, 0), picture_texel(0, 256));
             EXPECT_EQ(texel(0, 256 + 191, 15), picture_texel(15, 447));
             EXPECT_EQ(texel(0, 256 + 192, 0), 0) << "a full row fills right columns 0..191 only";
             EXPECT_EQ(texel(0, 0, 16), 0);
             EXPECT_EQ(texel(0, 0, row(1, 4)), glyph_texel('A', 4, 0)) << "text resumes below the picture";
         }},
        {"a full picture of height 40 reads sixteen lines and ends the pair", false, full_tag(FULL, "40") + "A" + END,
         3, 16,
         [] {
             // A height of 40 is cut at the pair's 256 rows, and the text resumes in the next
             // pair.
             EXPECT_EQ(texel(0, 0, 255), picture_texel(255, 0));
             EXPECT_EQ(texel(0, 256 + 191, 255), picture_texel(255, 447));
             EXPECT_EQ(texel(1, 0, 4), glyph_texel('A', 4, 0));
         }},
        {"a left picture of height 40 reads sixteen lines", false, left_tag(LEFT, "40") + "A" + END, 2, 16,
         [] {
             EXPECT_EQ(texel(0, 0, 255), picture_texel(255, 0));
             EXPECT_TRUE(rows_blank(1, 0, 256));
         }},
        {"a left picture below line 10 continues beside the next pair's text", false,
         repeat("\n", 10) + left_tag(LEFT, "10") + "A" + repeat("\n", 6) + "B" + END, 3, 16,
         [] {
             // Starting at row 160, the 10 lines (160 rows) split into 96 rows in pair 0 (picture
             // rows 0..95) and 64 rows at the top of pair 1 (rows 96..159).
             EXPECT_EQ(texel(0, 0, 160), picture_texel(0, 0));
             EXPECT_EQ(texel(0, 0, 255), picture_texel(95, 0));
             EXPECT_EQ(texel(0, 256, row(10, 4)), glyph_texel('A', 4, 0));
             EXPECT_EQ(texel(1, 0, 0), picture_texel(96, 0));
             EXPECT_EQ(texel(1, 0, 63), picture_texel(159, 0));
             EXPECT_EQ(texel(1, 0, 64), 0);
             EXPECT_EQ(texel(1, 256, 4), glyph_texel('B', 4, 0));
         }},
        {"the left picture's last 4 lines keep the next pair's text beside them", false,
         repeat("\n", 10) + left_tag(LEFT, "10") + "A" + repeat("\n", 6) + "B\nC\nD\nE\nF\nG\nH" + END, 3, 10,
         [] {
             // Lines 0..3 lie beside the picture; line 4's line feed came
             // while it still did, so line 4 starts right too; line 5 is back
             // at the left margin.
             const char letters[] = "BCDEFGH";
             for (int line = 0; line < 7; ++line) {
                 SCOPED_TRACE(line);
                 const int margin = line <= 4 ? 256 : 0;
                 for (int c = 0; c < 6; ++c)  // every letter here is 6 pixels wide at least
                     for (int r = 4; r <= 13; ++r)
                         ASSERT_EQ(texel(1, margin + c, row(line, r)), glyph_texel(letters[line], r, c));
                 if (line > 4) {
                     EXPECT_EQ(texel(1, 256, row(line, 4)), 0) << "nothing stays in the right half";
                 } else if (line <= 3) {
                     // Line n of pair 1 sits on picture row 96 + 16n, and glyph row 4 adds 4.
                     EXPECT_EQ(texel(1, 0, row(line, 4)), picture_texel(96 + 16 * line + 4, 0));
                 } else {
                     EXPECT_EQ(texel(1, 0, row(line, 4)), 0) << "the picture ended above";
                 }
             }
         }},
        {"an automatic break on line 15 carries its glyph whole into the next pair", false,
         repeat("\n", 15) + repeat("W", 36) + "m" + "AB" + END, 3, 16,
         [] {
             for (int r = 4; r <= 13; ++r) {
                 EXPECT_EQ(texel(0, 439, row(15, r)), glyph_texel('m', r, 7));
                 for (int c = 0; c < 8; ++c) {
                     EXPECT_EQ(texel(0, 440 + c, row(15, r)), 0) << "nothing of A past the line's end";
                     EXPECT_EQ(texel(1, c, row(0, r)), glyph_texel('A', r, c)) << "all of A in the next pair";
                 }
                 for (int c = 0; c < 7; ++c) EXPECT_EQ(texel(1, 8 + c, row(0, r)), glyph_texel('B', r, c));
             }
             // B ends at x = 14, so column 15 being blank shows that A was placed only once.
             EXPECT_EQ(texel(1, 15, row(0, 4)), 0) << "B is followed by nothing: A was placed once";
             EXPECT_TRUE(rows_blank(1, 16, 256));
             EXPECT_TRUE(rows_blank(2, 0, 256));
         }},
        {"colour 000,252 paints lit texels opaque red until colour off", true,
         colour_tag("000", "252") + "AB" + COLOUR_OFF + "C" + END, 2, 16,
         [] {
             // With colour on, lit texels become the colour and unlit ones are skipped; after
             // colour off, C at x = 15 (A 8 + B 7) has plain LIT and UNLIT texels.
             EXPECT_EQ(texel(0, 0, 4), 0xFC00);
             EXPECT_EQ(texel(0, 1, 4), 0) << "unlit texels are not written";
             EXPECT_EQ(texel(0, 9, 5), 0xFC00);
             EXPECT_EQ(texel(0, 15, 4), LIT);
             EXPECT_EQ(texel(0, 16, 4), UNLIT);
         }},
        {"colour stays on across line feeds until colour off", true,
         colour_tag("000", "252") + "A\nB\n\nC" + COLOUR_OFF + "\nD" + END, 2, 12,
         [] {
             EXPECT_EQ(texel(0, 0, row(0, 4)), 0xFC00);
             EXPECT_EQ(texel(0, 0, row(1, 4)), 0xFC00) << "the line after the line feed";
             EXPECT_EQ(texel(0, 0, row(3, 4)), 0xFC00) << "after an empty line";
             EXPECT_EQ(texel(0, 1, row(3, 4)), 0) << "unlit texels are not written";
             EXPECT_EQ(texel(0, 0, row(4, 4)), LIT) << "after colour off";
             EXPECT_EQ(texel(0, 1, row(4, 4)), UNLIT);
         }},
        {"colour stays on across an automatic line break", true,
         colour_tag("000", "252") + repeat("W", 36) + "m" + "AB" + COLOUR_OFF + "C" + END, 2, 15,
         [] {
             EXPECT_EQ(texel(0, 432, row(0, 4)), 0xFC00);
             EXPECT_EQ(texel(0, 0, row(1, 4)), 0xFC00) << "the glyph that went on the next line";
             EXPECT_EQ(texel(0, 8, row(1, 4)), 0xFC00);
             EXPECT_EQ(texel(0, 15, row(1, 4)), LIT) << "after colour off";
         }},
        {"colour stays on across a break beside a picture", true,
         left_tag(LEFT, "2") + colour_tag("000", "252") + repeat("W", 15) + "m" + "A" + END, 2, 15,
         [] {
             // The break beside the picture at x = 256 + 184 keeps the colour too.
             EXPECT_EQ(texel(0, 256 + 168, row(0, 4)), 0xFC00);
             EXPECT_EQ(texel(0, 256, row(1, 4)), 0xFC00) << "the glyph broken onto the next line beside the picture";
             EXPECT_EQ(texel(0, 256 + 8, row(1, 4)), 0xFC00);
         }},
        {"colour mode ends with its pair", true, colour_tag("000", "252") + "A" + repeat("\n", 16) + "B" + END, 3, 16,
         [] {
             // Colour does not carry into the next pair: B there is drawn with plain LIT and UNLIT
             // texels.
             EXPECT_EQ(texel(0, 0, 4), 0xFC00);
             EXPECT_EQ(texel(1, 0, 4), LIT);
             EXPECT_EQ(texel(1, 1, 4), UNLIT);
         }},
        {"a coloured glyph keeps the picture under its unlit texels", true,
         right_tag(RIGHT, "1") + repeat("W", 21) + "f" + colour_tag("000", "252") + "A" + END, 2, 16,
         [] {
             // 21 W plus f fill the left image, so the coloured A starts at x = 256, over the
             // picture; its unlit texel at 257 leaves the picture's texel in place.
             EXPECT_EQ(texel(0, 256, 4), 0xFC00);
             EXPECT_EQ(texel(0, 257, 4), picture_texel(4, 1));
         }},
        {"a plain glyph replaces the picture under it", true, right_tag(RIGHT, "1") + repeat("W", 21) + "f" + "A" + END,
         2, 16,
         [] {
             // A plain glyph writes its unlit texels as well, but row 3, outside glyph rows 4..13,
             // keeps the picture.
             EXPECT_EQ(texel(0, 256, 4), LIT);
             EXPECT_EQ(texel(0, 257, 4), UNLIT);
             EXPECT_EQ(texel(0, 257, 3), picture_texel(3, 1));
         }},
        {"a plain glyph over a picture keeps the picture past its last column", false,
         right_tag(RIGHT, "1") + repeat("W", 21) + "f" + "i" + END, 2, 16,
         [] {
             // A plain glyph writes only the columns of its own cell, so the picture remains from
             // column 2 on.
             for (int r = 4; r <= 13; ++r) {
                 EXPECT_EQ(texel(0, 257, r), glyph_texel('i', r, 1));
                 for (int c = 2; c < 16; ++c) EXPECT_EQ(texel(0, 256 + c, r), picture_texel(r, c));
             }
         }},
        {"glyphs before a picture tag on their line lie under the picture, those after it over it", false,
         repeat("W", 21) + "f" + "A" + right_tag(RIGHT, "1") + "B" + END, 2, 16,
         [] {
             // A was drawn before the tag, so the picture covers it; B, drawn after the tag,
             // overwrites the picture over its own columns only.
             EXPECT_EQ(texel(0, 0, 4), glyph_texel('W', 4, 0));
             for (int r = 4; r <= 13; ++r) {
                 EXPECT_EQ(texel(0, 256, r), picture_texel(r, 0)) << "A came before the picture";
                 EXPECT_EQ(texel(0, 256 + 8, r), glyph_texel('B', r, 0)) << "B goes on after A";
                 EXPECT_EQ(texel(0, 256 + 15, r), picture_texel(r, 15));
             }
         }},
        {"a coloured glyph wider than eight texels is painted to its last texel", true,
         colour_tag("000", "252") + "W" + COLOUR_OFF + "i" + END, 2, 16,
         [] {
             // All 12 columns of W are coloured, not just the first 8.
             for (int r = 4; r <= 13; ++r) {
                 for (int c = 0; c < 12; ++c)
                     EXPECT_EQ(texel(0, c, r), (r + c) % 2 == 0 ? 0xFC00 : 0) << "row " << r << " column " << c;
                 EXPECT_EQ(texel(0, 12, r), r % 2 == 0 ? LIT : UNLIT) << "i after colour off";
             }
         }},
        {"a glyph ending the left image keeps the first texels of the rows below", false,
         repeat("W", 21) + "f" + END, 2, 16,
         [] {
             // Drawing f at the right edge of the left image must not disturb the first W, at
             // columns 0..11, in any glyph row.
             EXPECT_EQ(texel(0, 255, 13), glyph_texel('f', 13, 3));
             for (int r = 4; r <= 13; ++r)
                 for (int c = 0; c < 12; ++c) EXPECT_EQ(texel(0, c, r), glyph_texel('W', r, c));
         }},
        {"text after the end mark goes on into further pairs", false, "A" + END + repeat("\n", 20) + "B", 3, 16,
         [] { EXPECT_EQ(texel(2, 0, row(4, 4)), glyph_texel('B', 4, 0)); }},
        {"without an end mark the text's last line counts as the end", false, "AB\nCD", 1, -1,
         [] { EXPECT_EQ(texel(0, 7, row(1, 4)), glyph_texel('D', 4, 0)); }},
        {"an empty article has one empty pair", false, "", 1, 0, [] { EXPECT_TRUE(rows_blank(0, 0, 256)); }},
    };
    // As in the broken-article test, each case reloads its font and seeds last_tex_count so that
    // render must write it.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        use_font(c.lit ? lit_font() : coded_font());
        mag::text.last_tex_count = 99;
        ASSERT_EQ(render(c.article), 1) << ConsoleText();
        EXPECT_EQ(mag::text.cnt_save, c.pairs);
        EXPECT_EQ(mag::text.last_tex_count, c.last_tex_count);
        // Every counted pair has both its left and its right texture.
        for (LONG i = 0; i < mag::text.cnt_save; ++i) {
            EXPECT_NE(mag::text.tex_text[i], nullptr);
            EXPECT_NE(mag::text.tex_text2[i], nullptr);
        }
        c.check();
        mag::free_article_data();
    }
}

// A font whose space cell is blank, as real fonts have it: a blank glyph
// still replaces a picture under it, and stays out of the way where it has
// nothing to paint.
TEST_F(ArticleTest, ABlankCellClearsAPictureUnderItUnlessColoured) {
    Bytes font = coded_font();
    // Zeroes the first 32 bytes of each of the font's first 16 rows of 512 bytes, which blanks the
    // space cell.
    for (int r = 0; r < 16; ++r) std::fill_n(font.begin() + r * 512, 32, UBYTE{0});
    use_font(font);
    const std::string full_left = repeat("W", 21) + "f";
    ASSERT_EQ(render(right_tag(RIGHT, "2") + full_left + "  A\n" + full_left + colour_tag("000", "252") + "  " +
                     COLOUR_OFF + "A" + END),
              1);
    for (int r = 4; r <= 13; ++r) {
        SCOPED_TRACE(r);
        for (int c = 0; c < 12; ++c) {
            // The plain spaces clear the picture under them, while the coloured ones leave picture
            // row 16 + r showing.
            EXPECT_EQ(texel(0, 256 + c, row(0, r)), 0) << "two spaces over the picture";
            EXPECT_EQ(texel(0, 256 + c, row(1, r)), picture_texel(16 + r, c)) << "two coloured spaces";
        }
        EXPECT_EQ(texel(0, 256 + 12, row(0, r)), glyph_texel('A', r, 0));
        EXPECT_EQ(texel(0, 256 + 20, row(0, r)), picture_texel(r, 20));
        EXPECT_EQ(texel(0, 256 + 12, row(1, r)), glyph_texel('A', r, 0));
    }
}

TEST_F(ArticleTest, ReleasingAnArticleFreesEveryPairAndTheText) {
    // 40 line feeds give 41 lines, laid out as 4 pairs with two textures each, which is 8 live
    // textures.
    ASSERT_EQ(render(repeat("\n", 40) + END), 1);
    ASSERT_EQ(mag::text.cnt_save, 4);
    EXPECT_EQ(W3DTestLiveTextures(), 8);
    mag::free_article_data();
    EXPECT_EQ(W3DTestLiveTextures(), 0);
    EXPECT_EQ(mag::text.text_article, nullptr);
    EXPECT_EQ(mag::text.buff[0], nullptr);
    EXPECT_EQ(mag::text.buff2[3], nullptr);
    EXPECT_EQ(mag::text.cnt_save, 0);
}

TEST_F(ArticleTest, OpeningAnotherArticleReleasesTheCurrentOne) {
    ASSERT_EQ(render(repeat("\n", 40) + END), 1);
    // The second render frees the first article's 4 pairs before laying out its own 2, so 4
    // textures remain and buff[2] is null.
    ASSERT_EQ(render("A" + END), 1);
    EXPECT_EQ(mag::text.cnt_save, 2);
    EXPECT_EQ(W3DTestLiveTextures(), 4);
    EXPECT_EQ(mag::text.buff[2], nullptr);
}

TEST_F(ArticleTest, TheFontKeepsTexelsAsTheFileStoresThem) {
    const Bytes font = coded_font();
    ASSERT_EQ(mag::load_font(), 1);
    // The loaded image matches the file byte for byte, with no conversion of texels.
    EXPECT_EQ(0, std::memcmp(mag::text.image_font, font.data(), font.size()));
}

TEST_F(ArticleTest, AShortFontFileLeavesTheRestTransparent) {
    // A 100-byte font file: its bytes are kept, and everything after them up to FONT_IMAGE_BYTES
    // is zero.
    folder.write("data/16bit-tex_font.raw", Bytes(100, 0xEE));
    ASSERT_EQ(mag::load_font(), 1);
    const auto* bytes = reinterpret_cast<const UBYTE*>(mag::text.image_font);
    EXPECT_EQ(bytes[99], 0xEE);
    for (int i = 100; i < mag::FONT_IMAGE_BYTES; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

}  // namespace
