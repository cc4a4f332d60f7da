// The main menu's roll, the clip slides, the options page and the lower
// panel: frame counts, presenters and what a few frames show.
#include <gtest/gtest.h>

#include "input/tracks.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "screens/panel.h"
#include "screens/screen_fixture.h"
#include "screens/solid_textures.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/sections.h"
#include "state/startup.h"

namespace {

using namespace mag;
using screen_fixture::ScreenTest;

// Every presentation is kept and the solid counter started, so tests can count frames by
// rectangle. first marks where the current run's presentations begin, and shown(i) is indexed from
// it.
class AnimationTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        HeadlessKeepFrames(true);
        solid::start_counting();
    }
    void TearDown() override {
        HeadlessKeepFrames(false);
        ScreenTest::TearDown();
    }
    // Colour letter of a pixel of presentation i (counted from `first`).
    char shown(std::size_t i, int x, int y) const {
        const std::vector<std::uint32_t>* frame = HeadlessFrame(first + i);
        // '-' when HeadlessFrame has no frame at that index.
        return frame ? solid::colour_of((*frame)[static_cast<std::size_t>(y) * 640 + x]) : '-';
    }
    void mark_start() { first = HeadlessPresentations().size(); }

    solid::Textures textures;
    std::size_t first = 0;
};

// Rolling item 2 with clips.s takes 8 frames. Columns 9 and 175 at row 380 lie outside the item
// and must stay black.
TEST_F(AnimationTest, TheRollTakesEightFramesAndTouchesOnlyItsItem) {
    W3D_SetScissor(display.context, &clips.SwiDisp);
    fill(0x000000);
    menu_3d_effect(display.context, startup.alp_val, 2, 0);
    EXPECT_EQ(solid::count_with(&clips.s), 8);
    EXPECT_EQ(solid::presented().size(), 8u);
    // Item 2 lies in rows 377-390; everything else of the menu stays black.
    for (int y = 340; y < 430; ++y) {
        const bool in_item = y >= 377 && y <= 390;
        EXPECT_EQ(pixel(100, y) != 0, in_item) << "row " << y;
    }
    EXPECT_EQ(pixel(9, 380), 0u);
    EXPECT_EQ(pixel(175, 380), 0u);
}

// The counter is restarted for each kind, so kinds 1 to 4 report 44, 37, 31 and 36 frames with
// menuclip_s.
TEST_F(AnimationTest, ClipSlidesHaveTheirFrameCounts) {
    const int frames[4] = {44, 37, 31, 36};
    for (int kind = 1; kind <= 4; ++kind) {
        solid::start_counting();
        effect_clip(display.context, 2, kind);
        EXPECT_EQ(solid::count_with(&clips.menuclip_s), frames[kind - 1]) << "kind " << kind;
        EXPECT_EQ(solid::presented().size(), static_cast<std::size_t>(frames[kind - 1]));
    }
}

// The old clip 1 is red and the new clip 2 green. The two p values, -250 at frame 0 and 146 at
// frame 33, differ by 12 per frame. After the slide, the scissor's top must be back at
// clips.s.top.
TEST_F(AnimationTest, ClipSlideFramesShowTheNewClipWhereItIs) {
    textures.replace(display.context, &pictures.clip1_1tex, 256, 256, solid::kRed);
    textures.replace(display.context, &pictures.clip1_2tex, 256, 128, solid::kRed);
    textures.replace(display.context, &pictures.clip2_1tex, 256, 256, solid::kGreen);
    textures.replace(display.context, &pictures.clip2_2tex, 256, 128, solid::kGreen);
    sections.current_clip = 1;
    mark_start();
    effect_clip(display.context, 2, 1);
    // Kind 1, first frame (p = -250): only the new clip's bottom 16 rows show.
    EXPECT_EQ(shown(0, 50, 36), 'G');
    EXPECT_EQ(shown(0, 50, 51), 'G');
    EXPECT_EQ(shown(0, 50, 52), 'R');
    EXPECT_EQ(shown(0, 50, 335), 'R');
    // Frame 33 (p = 146): rows 146-335 are the new clip.
    EXPECT_EQ(shown(33, 50, 145), 'R');
    EXPECT_EQ(shown(33, 50, 146), 'G');
    EXPECT_EQ(shown(33, 50, 335), 'G');
    EXPECT_EQ(W3DTestScissor(display.context).top, clips.s.top);

    mark_start();
    effect_clip(display.context, 2, 3);
    // Kind 3, frame 20 (p = 140): columns 16-139 old, 140-167 new.
    EXPECT_EQ(shown(20, 16, 100), 'R');
    EXPECT_EQ(shown(20, 139, 100), 'R');
    EXPECT_EQ(shown(20, 140, 100), 'G');
    EXPECT_EQ(shown(20, 167, 100), 'G');
}

// Picture 0 is red and picture 1 green. The change takes 41 frames with options_s. The new picture
// enters from row 51 downward and from row 196 upward, one row each by frame 3.
TEST_F(AnimationTest, OptionsPictureChangeArrivesInTwoHalves) {
    textures.replace(display.context, &pictures.opt_tex_sprite_1[0], 256, 256, solid::kRed);
    textures.replace(display.context, &pictures.opt_tex_sprite_2[0], 256, 256, solid::kRed);
    textures.replace(display.context, &pictures.opt_tex_sprite_1[1], 256, 256, solid::kGreen);
    textures.replace(display.context, &pictures.opt_tex_sprite_2[1], 256, 256, solid::kGreen);
    W3D_SetScissor(display.context, &clips.options_s);
    mark_start();
    draw_effect_options_pict(0, 1, 1);
    EXPECT_EQ(solid::count_with(&clips.options_s), 41);
    EXPECT_EQ(solid::presented().size(), 41u);
    // First frame: nothing of the new picture inside rows 51-196.
    for (int y : {51, 100, 196}) EXPECT_EQ(shown(0, 300, y), 'R') << "row " << y;
    // t = 6: one row of each half.
    EXPECT_EQ(shown(3, 300, 51), 'G');
    EXPECT_EQ(shown(3, 300, 52), 'R');
    EXPECT_EQ(shown(3, 300, 195), 'R');
    EXPECT_EQ(shown(3, 300, 196), 'G');
    // The end: the new picture at rest.
    EXPECT_EQ(shown(40, 300, 60), 'G');
    EXPECT_EQ(shown(40, 600, 190), 'G');
}

// The counter is restarted between the fades, so each count of 50 covers one fade only.
TEST_F(AnimationTest, OptionsFadesTakeFiftyFramesEach) {
    fade_in_options();
    EXPECT_EQ(solid::count_with(&clips.s), 50);
    solid::start_counting();
    fade_out_options();
    EXPECT_EQ(solid::count_with(&clips.s), 50);
    EXPECT_EQ(solid::presented().size(), 50u);
}

TEST_F(ScreenTest, PressedButtonsComeFromTheirPlacesInTheTexture) {
    // Each 107x56 panel picture gets its own red level, 1..6, by where it lies.
    static std::vector<UWORD> image(256 * 256, 0);
    struct Place {
        int u, v;
    } places[6] = {{0, 0}, {0, 61}, {127, 122}, {0, 122}, {127, 61}, {127, 0}};
    for (int k = 0; k < 6; ++k)
        for (int v = places[k].v; v < places[k].v + 56; ++v)
            for (int u = places[k].u; u < places[k].u + 107; ++u) {
                const UWORD word = static_cast<UWORD>((4 * (k + 1)) << 11);
                // The word is byte-swapped so that it lies in memory high byte first, the same
                // order the fixture's solid() writes.
                image[static_cast<std::size_t>(v) * 256 + u] = static_cast<UWORD>((word >> 8) | (word << 8));
            }
    // The loaded texture is freed before it is replaced, so it is not left allocated.
    W3D_FreeTexObj(display.context, pictures.but_press_tex);
    pictures.but_press_tex = W3D_AllocTexObj(
        display.context, nullptr,
        {{W3D_ATO_IMAGE, image.data()}, {W3D_ATO_FORMAT, W3D_R5G6B5}, {W3D_ATO_WIDTH, 256}, {W3D_ATO_HEIGHT, 256}});
    W3D_SetScissor(display.context, &clips.SwiDisp);
    for (int button = 1; button <= 6; ++button) {
        fill(0x0000FF);
        // The quad covers columns 264 to 370 and rows 423 to 478, a 107 by 56 rectangle. The
        // checks at its left and right edges confirm this.
        draw_pressed_button(display.context, startup.alp_val, 264, 423, button);
        const int red = (pixel(264, 423) >> 16) & 0xFF;
        EXPECT_NEAR(red, (4 * button) << 3, 3) << "button " << button;
        EXPECT_EQ(pixel(263, 423) & 0xFF0000, 0u);
        EXPECT_NE(pixel(370, 478) & 0xFF0000, 0u);
        EXPECT_EQ(pixel(371, 478) & 0xFF0000, 0u);
    }
    // Button numbers 0 and 7 draw nothing, so the blue fill stays.
    for (int button : {0, 7}) {
        fill(0x0000FF);
        draw_pressed_button(display.context, startup.alp_val, 264, 423, button);
        EXPECT_EQ(pixel(300, 450), 0x0000FFu) << "button " << button;
    }
}

}  // namespace
