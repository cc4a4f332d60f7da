// The article lint: faults in the one-byte format that the reader would
// show wrongly.
#include <gtest/gtest.h>

#include "article_helpers.h"
#include "articles/lint.h"

namespace {

using article_test::bytes;
using article_test::repeat;
using article_test::TempFolder;
using issue::articles::lint_article;

// Tags name pictures by this prefix, and SetUp writes into articles/pictures/ of the folder that
// the lint is given as its data folder, so a tag with this prefix finds the file.
const std::string kPic = "PROGDIR:data/articles/pictures/";
// A full picture two lines high: 32 rows of 448 texels of 2 bytes.
const std::string kTwoLineFull = std::string(32 * 448 * 2, '\x80');

// Builds a full-width picture tag that ends its line; the height is passed as text, so cases can
// also give a value that is not a number, such as "2a".
std::string full(const std::string& name, const std::string& height) {
    return "\xB0" + kPic + name + ".raw\xB0" + height + "\xB0\n";
}

class Lint : public testing::Test {
protected:
    // Each test starts with two.raw at 28672 bytes. That is enough for a height of 2 at 16 rows a
    // line, and half of the 64 rows that a height of 4 would need.
    void SetUp() override { data_.write("articles/pictures/two.raw", kTwoLineFull); }

    std::vector<std::string> lint(const std::string& text) {
        // Findings are checked to begin with this name and a colon, so the name passed here is the
        // one the assertions look for.
        return lint_article("a.txt", bytes(text), data_.path().string());
    }

    TempFolder data_{"mag-lint"};
};

TEST_F(Lint, ACleanArticleHasNoFinding) {
    const std::string text = "Title\n\n" + full("two", "2") + "\xE5" "000,252,red\xE1 and\tplain~text\r\n\xA4\n";
    // GoogleTest builds the streamed message only when the expectation fails, so index 0 exists
    // whenever it is read.
    EXPECT_TRUE(lint(text).empty()) << lint(text)[0];
}

struct Bad {
    const char* name;
    std::string text;
    const char* finding;
};

class LintFindings : public Lint, public testing::WithParamInterface<Bad> {};

// A case passes when any finding holds its text, so other findings from the same bad input are
// allowed, but every one of them must still begin with the file name.
TEST_P(LintFindings, AreReportedWithTheirLine) {
    const Bad& c = GetParam();
    const std::vector<std::string> findings = lint(c.text);
    ASSERT_FALSE(findings.empty()) << "nothing found";
    bool found = false;
    for (const std::string& finding : findings) {
        found = found || finding.find(c.finding) != std::string::npos;
        EXPECT_EQ(finding.rfind("a.txt:", 0), 0u) << finding;
    }
    EXPECT_TRUE(found) << findings[0];
}

// The picture tag needs its third 0xB0 byte and then a line feed. 37 W come to 444 pixels, four
// past the 440 that fit. 251 pairs of 16 empty lines come before the end mark.
INSTANTIATE_TEST_SUITE_P(
    Articles, LintFindings,
    testing::Values(
        Bad{"ControlByte", "a\x01" "b\n\xA4", "has no font cell"},
        Bad{"PictureTagNotClosed", "\xB0" + kPic + "two.raw\xB0" "2", "not closed"},
        Bad{"PictureTagWithoutItsByte", "\xB0" + kPic + "two.raw\xB0" "2\xB0", "not closed"},
        Bad{"PictureTagNotEndingTheLine", "\xB0" + kPic + "two.raw\xB0" "2\xB0x\n\xA4", "not followed by a line feed"},
        Bad{"HeightNotANumber", full("two", "2a") + "\xA4", "is not a number"},
        Bad{"HeightOutOfRange", full("two", "17") + "\xA4", "outside 1..16"},
        Bad{"PictureMissing", full("none", "2") + "\xA4", "picture file missing"},
        Bad{"PictureTooShort", full("two", "4") + "\xA4", "has 28672 bytes"},
        Bad{"PictureOutsideTheDataFolder", "\xB0/tmp/x.raw\xB0" "2\xB0\n\xA4", "not under PROGDIR:data/"},
        Bad{"PictureAfterPicture", full("two", "2") + full("two", "2") + "\xA4", "right after another picture"},
        Bad{"ColourTagNotClosed", "\xE5" "12,3x\n\xA4", "colour tag not closed"},
        Bad{"ColourNotAByte", "\xE5" "300,255,x\n\xA4", "bytes (000..255)"},
        Bad{"ColourTransparent", "\xE5" "000,100,x\n\xA4", "opaque bit"},
        Bad{"NoEndMark", "text\n", "no end mark"},
        Bad{"TextAfterEndMark", "\xA4\nmore", "text after the end mark"},
        Bad{"TooManyPairs", repeat("\n", 251 * 16) + "\xA4", "pairs of 16 lines"},
        Bad{"LineWiderThan440", repeat("W", 37) + "\n\xA4", "(444 pixels) is cut by the reader"}),
    [](const testing::TestParamInfo<Bad>& row) { return std::string(row.param.name); });

TEST_F(Lint, FindingsNameTheLineOfTheFault) {
    const std::vector<std::string> findings = lint("one\ntwo\nth\x02ree\n\xA4");
    ASSERT_EQ(findings.size(), 1u);
    // Lines count from 1. The control byte sits on the third line, and it is the only finding.
    EXPECT_EQ(findings[0].rfind("a.txt:3: ", 0), 0u) << findings[0];
}

}  // namespace
