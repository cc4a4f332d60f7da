// The introduction text at the end of the start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display/present.h"
#include "platform/dos/dos.h"
#include "reader/intro.h"
#include "reader/reader_fixture.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/text.h"
#include "text/layout.h"

namespace {

using namespace readertest;

TEST_F(ReaderTest, TheIntroductionFadesInWithItsStartUpView) {
    std::filesystem::create_directories(HostPath("PROGDIR:data/articles"));
    // The file holds 40 empty lines followed by one byte.
    std::ofstream(HostPath("PROGDIR:data/articles/intro.txt"), std::ios::binary) << std::string(40, '\n') << "\xA4";
    mag::sections.flag_article_inside = 0;
    // The stale 480 must be replaced by the introduction's start position of 50.
    mag::scroll.y = 480;  // a stale position from before
    EXPECT_EQ(mag::show_introduction_text(), 1);
    EXPECT_EQ(mag::text.cnt_save, 4);
    EXPECT_EQ(mag::scroll.y, 50);
    EXPECT_FLOAT_EQ(mag::scroll.y_of_bar, 0.0f);
    EXPECT_FLOAT_EQ(mag::scroll.arrow_keys_y, 0.71f);
    EXPECT_FLOAT_EQ(mag::scroll.page_keys_y, 65.5f);
    EXPECT_FLOAT_EQ(mag::scroll.scroll_value, 5.6f);
    EXPECT_EQ(mag::sections.flag_intro_inside, 1);
    EXPECT_EQ(mag::sections.flag_we_are_in_intro, 1);
    EXPECT_EQ(mag::sections.flag_article_inside, 1);
    // 21 presentations make up the fade-in, as the fade tests below count them.
    EXPECT_EQ(presented().size(), 21u) << "the fade-in";
}

TEST_F(ReaderTest, AnIntroductionThatCannotBeLaidOutStopsTheStartUp) {
    mag::sections.flag_article_inside = 0;
    // Without the file, laying out fails: the function returns 0, prints the path, leaves the
    // article flag at 0 and presents nothing.
    EXPECT_EQ(mag::show_introduction_text(), 0);
    EXPECT_EQ(ConsoleText(), "can't open file PROGDIR:data/articles/intro.txt\n");
    EXPECT_EQ(mag::sections.flag_article_inside, 0);
    EXPECT_TRUE(presented().empty());
}

}  // namespace
