// The article-name strip each page fade-in draws above the text: which
// strip, for the introduction, a scene article and a coding article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/reader_fixture.h"
#include "reader/pageturn.h"
#include "state/sections.h"

namespace {

using namespace readertest;
using namespace screen_fixture;

const std::string NAMES = "full_picts/article_names.raw";

TEST_F(ReaderTest, TheFadeInDrawsTheNameStripOfTheOpenArticle) {
    struct Case {
        const char* name;
        UWORD intro, scene, coding;
        LONG scene_count, coding_count;
        int strip;  // -1: none
    };
    const Case cases[] = {
        {"introduction", 1, 0, 0, 0, 0, 0},
        {"first scene article", 0, 1, 0, 0, 0, 1},
        {"fourth scene article", 0, 1, 0, 3, 0, 4},
        {"last scene article", 0, 1, 0, 10, 0, 11},
        {"first coding article", 0, 0, 1, 0, 0, 12},
        {"last coding article", 0, 0, 1, 0, 9, 21},
        {"no article kind set", 0, 0, 0, 0, 0, -1},
    };
    HeadlessKeepFrames(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mag::sections.flag_we_are_in_intro = c.intro;
        mag::sections.flag_we_are_in_scene = c.scene;
        mag::sections.flag_we_are_in_coding = c.coding;
        mag::sections.articles_count_scene = c.scene_count;
        mag::sections.articles_count_coding = c.coding_count;
        // Rows above the text area start grey, so that each level shows.
        for (int i = 0; i < 640 * 36; ++i) target()->pixels[i] = 0x406080;
        const std::vector<std::uint32_t> before = snapshot();
        const std::size_t start = HeadlessPresentations().size();
        ASSERT_EQ(mag::fadeup(), 1);
        ASSERT_EQ(HeadlessPresentations().size(), start + 21);
        // Above the text area only the strip is drawn, at the frame's level,
        // over what the frame before showed.
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{19}}) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const double level = 0.05 * static_cast<double>(i);
            std::vector<Drawn> strip;
            if (c.strip >= 0)
                strip = {faded(NAMES, 182, 7, 438, 18, 0, 11 * c.strip, 256, 11 * c.strip + 11, level),
                         faded(NAMES, 438, 7, 694, 18, 256, 11 * c.strip, 512, 11 * c.strip + 11, level)};
            const std::uint32_t* previous = i == 0 ? before.data() : HeadlessFrame(start + i - 1)->data();
            EXPECT_EQ(first_wrong(HeadlessFrame(start + i)->data(), strip, {0, previous}, {0, 0, 640, 36}), "");
        }
    }
    HeadlessKeepFrames(false);
}

}  // namespace
