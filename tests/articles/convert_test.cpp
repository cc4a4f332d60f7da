// The article converter: source markup in, the reader's one-byte format out.
#include <gtest/gtest.h>

#include "article_helpers.h"
#include "articles/article_format.h"
#include "articles/convert.h"
#include "builder.h"
#include "articles/reader_layout.h"
#include "pictures/font.h"

namespace {

using article_test::repeat;
using issue::articles::convert_article;
using issue::articles::glyph_width;

const std::string kEnd = "\xA4\n";
const std::string kPic = "PROGDIR:data/articles/pictures/";

struct Case {
    const char* name;
    std::string source;
    std::string expected;
};

class ConvertCases : public testing::TestWithParam<Case> {};

TEST_P(ConvertCases, GivesTheBytes) {
    const Case& c = GetParam();
    EXPECT_EQ(convert_article(c.source, "t.txt"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, ConvertCases,
    testing::Values(
        Case{"LinesOfAParagraphAreJoined", "one\ntwo  three\n{end}\n", "one two three\n" + kEnd},
        Case{"BlankLineIsAnEmptyLine", "a\n\nb\n{end}\n", "a\n\nb\n" + kEnd},
        Case{"ListingLinesStayAsWritten", "  a   b\n  c\n{end}\n", "  a   b\n  c\n" + kEnd},
        Case{"CodeBlockLinesStay", "{code}\nx  =  1;\n\ny\n{/code}\n{end}\n", "x  =  1;\n\ny\n" + kEnd},
        Case{"BlanksAndBraces", "  a{tab}b\tc~d {{x}\n{end}\n", "  a\tb\tc~d {x}\n" + kEnd},
        Case{"ColourTagAndOff", "{colour 000,252}red{/} plain\n{end}\n", "\xE5" "000,252,red\xE1 plain\n" + kEnd},
        Case{"NamedColourIsOpaque", "{white}w{/}\n{end}\n", "\xE5" "255,255,w\xE1\n" + kEnd},
        Case{"FullPictureTag", "{full p 3}\n{end}\n", "\xB0" + kPic + "p.raw\xB0" "3\xB0\n" + kEnd},
        Case{"LeftThenRightPicture", "{left a 2}\n{right b 2}\n{end}\n",
             "\xB6" + kPic + "a.raw\xB6" "2\xB6\n\xBE" + kPic + "b.raw\xBE" "2\xBE\n" + kEnd},
        // "  a" is 18 pixels; a space and two thin spaces bring it to 26,
        // spaces come first.
        Case{"ColumnStopPadsWithBlanks", "  a{at 26}b\n\n  a{at 31}b\n{end}\n", "  a ~~b\n\n  a  ~b\n" + kEnd},
        // "  2" ends at 18, two pixels short of the column at 20: the column
        // moves to 24, a space after the widest digit, in both rows.
        Case{"ColumnStopKeepsASpaceAfterTheTextInEveryRow", "  1{at 20}x\n  2{at 20}y\n{end}\n",
             "  1 ~~x\n  2 y\n" + kEnd},
        Case{"ABlankLineEndsTheTable", "  2{at 20}y\n\n  1{at 20}x\n{end}\n", "  2 y\n\n  1 x\n" + kEnd},
        Case{"LaterColumnsFollowAMovedOne", "  2{at 20}y{at 40}z\n{end}\n", "  2 y ~~~~z\n" + kEnd},
        // 36 W (432) + space + i = 440 fits; one more pixel does not.
        Case{"ALineOfExactly440Fits", repeat("W", 36) + " i i\n{end}\n", repeat("W", 36) + " i\ni\n" + kEnd},
        Case{"OneMorePixelBreaks", repeat("W", 36) + " ii\n{end}\n", repeat("W", 36) + "\nii\n" + kEnd},
        Case{"ColourTagsStickToTheirWord", "x {red} y\n{end}\n", "x \xE5" "230,252,y\n" + kEnd}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

struct Faulty {
    const char* name;
    std::string source;
    const char* message;
};

class ConvertFaults : public testing::TestWithParam<Faulty> {};

TEST_P(ConvertFaults, AreRefusedWithAReason) {
    const Faulty& c = GetParam();
    try {
        convert_article(c.source, "t.txt");
        FAIL() << "converted without complaint";
    } catch (const issue::BuildError& error) {
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_EQ(error.message.rfind("t.txt:", 0), 0u) << error.message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ConvertFaults,
    testing::Values(
        Faulty{"NoEndMark", "text\n", "no {end}"},
        Faulty{"TextAfterEnd", "a\n{end}\nb\n", "text after {end}"},
        Faulty{"UnknownTag", "a {bold} b\n{end}\n", "unknown tag {bold}"},
        Faulty{"UnclosedBrace", "a { b\n{end}\n", "without '}'"},
        Faulty{"BlockTagInsideText", "see {full p 2} here\n{end}\n", "must stand alone"},
        Faulty{"NotAscii", "caf\xE9\n{end}\n", "not plain ASCII"},
        Faulty{"BadColourTag", "{colour 12,3}x\n{end}\n", "is not {colour LLL,HHH}"},
        Faulty{"TransparentColour", "{colour 000,100}x\n{end}\n", "opaque bit"},
        Faulty{"WordTooWide", repeat("W", 40) + "\n{end}\n", "pixels wide; 440 fit here"},
        Faulty{"ListingLineTooWide", "  " + repeat("W", 40) + "\n{end}\n", "pixels wide; 440 fit here"},
        Faulty{"ColumnStopPassed", "  abcdef{at 10}x\n{end}\n", "already"},
        Faulty{"ColumnStopInParagraph", "a{at 10}b\n{end}\n", "listing and table lines only"},
        Faulty{"UnclosedCode", "{code}\nx\n", "without {/code}"},
        Faulty{"FullPictureTooHigh", "{full p 17}\n{end}\n", "1 to 16"},
        Faulty{"LeftPictureAcrossPairs", repeat("\n", 14) + "{left p 4}\n{end}\n", "into the next"},
        Faulty{"PictureAfterPicture", "{full a 2}\n{full b 2}\n{end}\n", "right after another picture"},
        Faulty{"AnythingAfterRightPicture", "{right a 2}\n{right b 2}\n{end}\n", "right after another picture"},
        Faulty{"FullOverRightPicture", "{right a 4}\nx\n{full b 2}\n{end}\n", "cover a right picture"},
        Faulty{"TextBetweenLeftAndRight", "{left a 2}\n{right b 2}\nx\n{end}\n", "no room for text"}),
    [](const testing::TestParamInfo<Faulty>& row) { return std::string(row.param.name); });

// Splits the converted text into lines and gives each line's width.
std::vector<int> line_widths(const std::string& text) {
    std::vector<int> widths(1, 0);
    for (unsigned char b : text) {
        if (b == '\n')
            widths.push_back(0);
        else
            widths.back() += glyph_width(b);
    }
    return widths;
}

TEST(Reflow, FillsLinesGreedilyUpTo440) {
    std::string words;
    const char* pool[] = {"magazine", "a", "scroll", "WWW", "il", "demoscene,", "Amiga", "music", "tracker", "mmm"};
    for (int i = 0; i < 400; ++i) words += std::string(pool[(i * 7 + i / 3) % 10]) + " ";
    const std::string out = convert_article(words + "\n{end}\n", "t.txt");
    const std::vector<int> widths = line_widths(out);
    ASSERT_GT(widths.size(), 20u);
    // Every line but the last text line could not have taken the next word.
    std::size_t start = 0;
    for (std::size_t i = 0; i + 3 < widths.size(); ++i) {
        const std::size_t stop = out.find('\n', start);
        const std::size_t next_word_end = out.find_first_of(" \n", stop + 1);
        int next_word = 0;
        for (std::size_t k = stop + 1; k < next_word_end; ++k) next_word += glyph_width(out[k]);
        EXPECT_LE(widths[i], 440) << "line " << i;
        EXPECT_GT(widths[i] + 6 + next_word, 440) << "line " << i << " had room for the next word";
        start = stop + 1;
    }
}

// The reader still starts the line after the picture in the right half: a
// paragraph runs on there as on one more line beside the picture.
TEST(Reflow, TextBesideALeftPictureWrapsAt184AndRunsOnBelowIt) {
    const std::string text = repeat("word ", 60);
    const std::string out = convert_article("{left p 3}\n" + text + "\n{end}\n", "t.txt");
    const std::string body = out.substr(out.find("\xB6\n") + 2);
    const std::vector<int> widths = line_widths(body);
    for (int i = 0; i < 4; ++i) {
        EXPECT_LE(widths[i], 184) << "line " << i;
        EXPECT_GT(widths[i], 150) << "line " << i;
    }
    EXPECT_GT(widths[4], 400);
}

// Laid out by the reader with the issue's font, a paragraph beside a left
// picture fills every line from the picture's first to the one below its
// last, in the right half, and goes on at the left margin: no empty line
// breaks the sentence.
TEST(Reflow, TheReaderShowsTheParagraphWithoutAGap) {
    article_test::TempFolder data("mag-convert-layout");
    const std::vector<std::uint8_t> font = issue::make_font();
    data.write("16bit-tex_font.raw", std::string(font.begin(), font.end()));
    data.write("articles/pictures/p.raw", std::string(3 * 16 * 512, '\x80'));  // opaque black, not ink
    const std::string out = convert_article("{left p 3}\n" + repeat("word ", 120) + "\n{end}\n", "t.txt");
    std::vector<issue::articles::PairImages> pairs;
    const auto layout = issue::articles::reader_layout(article_test::bytes(out), data.path().string(), &pairs);
    ASSERT_TRUE(layout.ok) << layout.failure;
    ASSERT_FALSE(pairs.empty());
    auto ink = [&](const std::vector<std::uint8_t>& image, int line) {
        int count = 0;
        for (int y = line * 16; y < line * 16 + 16; ++y)
            for (int x = 0; x < 256; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * 256 + x) * 2;
                count += (image[at] << 8 | image[at + 1]) == issue::kFontInk;
            }
        return count;
    };
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(ink(pairs[0].left, line), 0) << "line " << line << " runs over the picture";
        EXPECT_GT(ink(pairs[0].right, line), 0) << "line " << line << " is empty";
    }
    for (int line = 4; line < 8; ++line) EXPECT_GT(ink(pairs[0].left, line), 0) << "line " << line;
}

// What starts on the line below the picture, a new paragraph or a listing
// line, does not belong in the right half: that line stays empty and it
// starts at the margin below.
TEST(Reflow, WhatStartsBelowALeftPictureStartsAtTheMargin) {
    for (const std::string start : {"new paragraph", "  listing"}) {
        const std::string out = convert_article("{left p 2}\nbeside it\n\n" + start + "\n{end}\n", "t.txt");
        const std::vector<int> widths = line_widths(out.substr(out.find("\xB6\n") + 2));
        ASSERT_GE(widths.size(), 5u) << start;
        EXPECT_GT(widths[0], 0) << start;   // "beside it"
        EXPECT_EQ(widths[1], 0) << start;   // the blank line
        EXPECT_EQ(widths[2], 0) << start;   // kept clear
        EXPECT_GT(widths[3], 0) << start;   // the new start, at the margin
    }
}

TEST(Reflow, TextBesideARightPictureStaysInTheLeftTexture) {
    const std::string out = convert_article("{right p 2}\n" + repeat("word ", 60) + "\n{end}\n", "t.txt");
    const std::vector<int> widths = line_widths(out.substr(out.find("\xBE\n") + 2));
    EXPECT_LE(widths[0], 248);
    EXPECT_LE(widths[1], 248);
    EXPECT_GT(widths[2], 400);
}

TEST(Colour, StartsAgainInEveryPairItRunsInto) {
    // Colour mode ends with each 16-line pair: the tag must be repeated on
    // the first line of the next pair, and only there.
    std::string source = "{green}";
    for (int i = 0; i < 20; ++i) source += "line\n\n";
    const std::string out = convert_article(source + "{end}\n", "t.txt");
    std::size_t line = 0, tags = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\xE5') {
            ++tags;
            EXPECT_EQ(line % 16, 0u) << "colour tag on line " << line;
        }
        if (out[i] == '\n') ++line;
    }
    EXPECT_EQ(tags, 3u);  // lines 0, 16 and 32
}

TEST(Colour, NamedColoursAreOpaqueAndDistinct) {
    const char* names[] = {"yellow", "orange", "red", "green", "cyan", "blue", "grey", "white"};
    std::vector<std::uint16_t> seen;
    for (const char* name : names) {
        const auto value = issue::articles::markup_colour(name);
        ASSERT_TRUE(value) << name;
        EXPECT_TRUE(*value & 0x8000) << name;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), *value), 0) << name;
        seen.push_back(*value);
    }
    EXPECT_FALSE(issue::articles::markup_colour("purple"));
}

}  // namespace
