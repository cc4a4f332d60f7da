// The article lists: fade-outs, wipes and the squeezed highlight bar.
#include <gtest/gtest.h>

#include "screens/screen_fixture.h"
#include "screens/solid_textures.h"
#include "sections/lists.h"
#include "sections/wipes.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/startup.h"

namespace {

using namespace mag;
using screen_fixture::ScreenTest;

class ListsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Each test starts with an empty list of presented rectangles.
        solid::start_counting();
    }
    // Largest channel difference between two kept frames: frames drawn at
    // 0.99 over the one before differ from it by rounding only when their
    // picture is the same.
    int difference(std::size_t a, std::size_t b) const {
        const std::vector<std::uint32_t>* fa = HeadlessFrame(a);
        const std::vector<std::uint32_t>* fb = HeadlessFrame(b);
        // A missing frame reports 999, above any channel difference, so a check that frames match
        // fails.
        if (!fa || !fb) return 999;
        int worst = 0;
        for (std::size_t i = 0; i < fa->size(); ++i)
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(static_cast<int>(((*fa)[i] >> shift) & 0xFF) -
                                       static_cast<int>(((*fb)[i] >> shift) & 0xFF));
                if (d > worst) worst = d;
            }
        return worst;
    }
};

TEST_F(ListsTest, SectionFadeOutsTakeFortyEightFramesAndAClearedOne) {
    fade_out_scene();
    // Each fade-out presents 49 times, every time with clips.s in force.
    EXPECT_EQ(solid::count_with(&clips.s), 49);
    solid::start_counting();
    fade_out_coding();
    EXPECT_EQ(solid::count_with(&clips.s), 49);
    // The total is also 49, so no presentation used another rectangle.
    EXPECT_EQ(solid::presented().size(), 49u);
}

TEST_F(ListsTest, WipesHaveTheirFrameCounts) {
    struct Case {
        const char* name;
        void (*wipe)();
        int frames;
    } cases[] = {
        {"scene in", horisont_scene_effect_up, 88},
        {"coding in", horisont_coding_effect_up, 83},
        {"scene out", horisont_scene_effect_down, 87},
        {"coding out", horisont_coding_effect_down, 82},
    };
    for (const Case& c : cases) {
        solid::start_counting();
        c.wipe();
        EXPECT_EQ(solid::count_with(&clips.SwiDisp), c.frames) << c.name;
        // Equal totals mean every presentation used clips.SwiDisp.
        EXPECT_EQ(static_cast<int>(solid::presented().size()), c.frames) << c.name;
    }
}

TEST_F(ListsTest, SlideInEndsTwiceAtRestAndSlideOutStartsThere) {
    HeadlessKeepFrames(true);
    horisont_scene_effect_up();
    const std::size_t n = HeadlessPresentations().size();
    EXPECT_LE(difference(n - 1, n - 2), 3);  // phase N-1 ends at rest, then the final frame
    // The frame before still moved, so only the last two frames are at rest.
    EXPECT_GT(difference(n - 2, n - 3), 3);
    horisont_scene_effect_down();
    EXPECT_LE(difference(n, n - 1), 3);  // the first slide-out frame is the list at rest
    EXPECT_GT(difference(n + 1, n), 3);
    HeadlessKeepFrames(false);
}

TEST_F(ListsTest, TheSqueezedBarCoversOnlyItsNarrowedRectangle) {
    solid::Textures textures;
    // A white texture with the alpha bit makes every covered pixel non-black over the black fill.
    textures.replace(display.context, &pictures.stext_tex, 256, 256, solid::kWhite | 0x8000, true);
    W3D_SetScissor(display.context, &clips.SwiDisp);
    fill(0x000000);
    draw_texts_scene(display.context, 280, 210, 0.5f, 11, 40);
    // Squeeze 40 at x 280 narrows the 256-wide bar to columns 320 to 495, rows 210 to 229.
    EXPECT_EQ(pixel(319, 215), 0u);
    EXPECT_NE(pixel(320, 215), 0u);
    EXPECT_NE(pixel(495, 215), 0u);
    EXPECT_EQ(pixel(496, 215), 0u);
    EXPECT_EQ(pixel(400, 209), 0u);
    EXPECT_NE(pixel(400, 229), 0u);
    EXPECT_EQ(pixel(400, 230), 0u);
}

TEST_F(ListsTest, TheNameStripRunsOffTheRightEdge) {
    W3D_SetScissor(display.context, &clips.SwiDisp);
    fill(0x000000);
    solid::Textures textures;
    // Red for the left tile and green for the right show where the second quad starts.
    textures.replace(display.context, &pictures.article_names_tex1, 256, 256, solid::kRed | 0x8000, true);
    textures.replace(display.context, &pictures.article_names_tex2, 256, 256, solid::kGreen | 0x8000, true);
    draw_article_name(display.context, 182, 7, startup.alp_val, 3);
    // The strip runs 512 wide from 182, so green starts at 438 and is cut at column 639; it covers
    // rows 7 to 17 only.
    EXPECT_EQ(pixel(181, 10), 0u);
    EXPECT_EQ(solid::colour_of(pixel(182, 7)), 'R');
    EXPECT_EQ(solid::colour_of(pixel(437, 17)), 'R');
    EXPECT_EQ(solid::colour_of(pixel(438, 17)), 'G');
    EXPECT_EQ(solid::colour_of(pixel(639, 17)), 'G');
    EXPECT_EQ(pixel(300, 18), 0u);
}

}  // namespace
