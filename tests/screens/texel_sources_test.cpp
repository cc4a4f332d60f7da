// Where each picture of the menu, the clips and the options page lands, and
// which texels it shows there: every picture file carries its own code, so a
// swapped texture, a wrong row band or an offset shows as a wrong pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/tracks.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "screens/screen_fixture.h"
#include "screens/solid_textures.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/sections.h"
#include "state/startup.h"
#include "state/tracks.h"

namespace {

using namespace mag;
using namespace screen_fixture;

const std::string RELEASED = "menu_panel/unpressed.raw";
const std::string PRESSED = "menu_panel/pressed.raw";
const std::string NAVIGATION = "full_picts/16bit-navig.raw";
const std::string OPTIONS = "options/options.raw";
const std::string TRACK_LINES = "options/options_text.raw";
const std::string CLIPS[4] = {"menu_picts/01-intro.raw", "menu_picts/02-options.raw", "menu_picts/03-scene.raw",
                              "menu_picts/04-coding.raw"};

std::string track_picture(int p) { return "options/options_sprite" + std::to_string(p + 1) + ".raw"; }

constexpr std::uint32_t GREY = 0x406080;
const Rect TEXT_AREA = {0, 36, 640, 416};

// The five items with `selected` pressed, as draw_menu_item draws them.
std::vector<Drawn> menu_items(int selected, double level) {
    std::vector<Drawn> items;
    for (int k = 0; k < 5; ++k)
        items.push_back(tinted(k == selected ? PRESSED : RELEASED, 10, 345 + 16 * k, 175, 359 + 16 * k, 0, 16 * k,
                               165, 16 * k + 14, level));
    return items;
}

std::vector<Drawn> options_background(double level) {
    return {faded(OPTIONS, 181, 204, 437, 454, 0, 30, 256, 280, level),
            faded(OPTIONS, 437, 204, 693, 454, 256, 30, 512, 280, level)};
}
std::vector<Drawn> track_picture_at_rest(int p, double level) {
    return {faded(track_picture(p), 196, 44, 452, 204, 0, 0, 256, 160, level),
            faded(track_picture(p), 452, 44, 621, 204, 256, 0, 425, 160, level)};
}
Drawn track_line(int k, double level) {
    return faded(TRACK_LINES, 380, 210 + 20 * k, 636, 230 + 20 * k, 0, 20 * k, 256, 20 * k + 20, level);
}
std::vector<Drawn> clip_at_rest(int clip, int x, int y) {
    return {faded(CLIPS[clip - 1], x, y, x + 152, y + 256, 0, 0, 152, 256, 0.99),
            faded(CLIPS[clip - 1], x, y + 256, x + 152, y + 302, 0, 256, 152, 302, 0.99)};
}

std::vector<Drawn> operator+(std::vector<Drawn> a, const std::vector<Drawn>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TexelSourceTest : public ScreenTest {
protected:
    void TearDown() override {
        HeadlessKeepFrames(false);
        ScreenTest::TearDown();
    }
    const std::uint32_t* frame(std::size_t i) const {
        const std::vector<std::uint32_t>* f = HeadlessFrame(i);
        return f ? f->data() : nullptr;
    }
};

TEST_F(TexelSourceTest, EachMenuItemShowsItsBandOfTheRightPanelPicture) {
    // Each pass below clears to grey and draws one item pressed, so the checked region must show
    // exactly that item pressed and the other four released.
    W3D_SetScissor(display.context, &clips.SwiDisp);
    for (int selected = 0; selected <= 4; ++selected) {
        SCOPED_TRACE("selected " + std::to_string(selected));
        fill(GREY);
        // Drawn at x 10, y 345 with the startup alpha, which menu_items mirrors with the same
        // origin and level.
        draw_menu_item(display.context, 10, 345, startup.alp_val, selected);
        // Everything around the items and the two-row gaps between them stays.
        EXPECT_EQ(first_wrong(drawn(), menu_items(selected, startup.alp_val), {GREY}, {0, 330, 200, 440}), "");
    }
}

TEST_F(TexelSourceTest, TheRollSplitsTheItemBetweenPressedAboveAndReleasedBelow) {
    W3D_SetScissor(display.context, &clips.SwiDisp);
    fill(GREY);
    const std::vector<std::uint32_t> before = snapshot();
    HeadlessKeepFrames(true);
    // first is the presentation count before either roll, so only the very first checked frame has
    // no kept predecessor and must use the grey snapshot.
    const std::size_t first = HeadlessPresentations().size();
    for (int item : {0, 2}) {
        const std::size_t start = HeadlessPresentations().size();
        menu_3d_effect(display.context, startup.alp_val, item, 0);
        // Each roll presents eight frames, and frame k shows the split t = 2k rows down: t = 0, 8
        // and 14 check frames 0, 4 and 7.
        ASSERT_EQ(HeadlessPresentations().size(), start + 8);
        const int top = 345 + 16 * item, bottom = 359 + 16 * item;
        for (int t : {0, 8, 14}) {
            SCOPED_TRACE("item " + std::to_string(item) + ", t = " + std::to_string(t));
            const std::size_t i = start + t / 2;
            // Every frame is drawn at alpha 0.99 over what the frame before left, so the expected
            // colour starts from the previous kept frame rather than from grey.
            const Under under = i == first ? Under{0, before.data()} : Under{0, frame(i - 1)};
            // Both halves show all 14 texel rows of the item squeezed into their share of rows: at
            // t = 8 the pressed row top + 3 samples texel row 16 * item + floor(7 * 14 / 16) = 16
            // * item + 6. At t = 0 the pressed quad has no rows, at t = 14 the released one has
            // none.
            const std::vector<Drawn> roll = {
                tinted(RELEASED, 10, top + t, 175, bottom, 0, 16 * item, 165, 16 * item + 14, startup.alp_val),
                tinted(PRESSED, 10, top, 175, top + t, 0, 16 * item, 165, 16 * item + 14, startup.alp_val)};
            EXPECT_EQ(first_wrong(frame(i), roll, under, {0, 330, 200, 416}), "");
        }
    }
}

TEST_F(TexelSourceTest, PicturesLandWhereTheirTilesBelong) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<Drawn> expected;
        Rect within;
    };
    // Clip 3 starts at y = -100, so its top 100 rows fall off the target; pixel row 0 samples
    // texel row floor(201 * 256 / 512) = 100. Clip cases check the whole target, so everything
    // outside the clip must stay grey.
    const Case cases[] = {
        {"options background: texel rows from 30, the right half from column 256",
         [] { draw_options_main(display.context, 0.99f); }, options_background(0.99), TEXT_AREA},
        {"track picture 0", [] { draw_options_sprite(display.context, 0.99f, 0, 0, 0); },
         track_picture_at_rest(0, 0.99), TEXT_AREA},
        {"track picture 9", [] { draw_options_sprite(display.context, 0.5f, 9, 0, 0); }, track_picture_at_rest(9, 0.5),
         TEXT_AREA},
        {"track line 0",
         [] { draw_text_options(display.context, 380, 210, 0.99f, 0); },
         {track_line(0, 0.99)},
         TEXT_AREA},
        {"track line 9",
         [] { draw_text_options(display.context, 380, 390, 0.99f, 9); },
         {track_line(9, 0.99)},
         TEXT_AREA},
        {"clip 1 at rest", [] { draw_clip(display.context, 16, 34, 0.99f, 1); }, clip_at_rest(1, 16, 34), {}},
        {"clip 2 at rest", [] { draw_clip(display.context, 16, 34, 0.99f, 2); }, clip_at_rest(2, 16, 34), {}},
        {"clip 3 moved", [] { draw_clip(display.context, 40, -100, 0.99f, 3); }, clip_at_rest(3, 40, -100), {}},
        {"clip 4 at rest", [] { draw_clip(display.context, 16, 34, 0.99f, 4); }, clip_at_rest(4, 16, 34), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W3D_SetScissor(display.context, &clips.SwiDisp);
        fill(GREY);
        c.draw();
        EXPECT_EQ(first_wrong(drawn(), c.expected, {GREY}, c.within), "");
    }
}

TEST_F(TexelSourceTest, ClipSlidesEndWithTheNewClipAtRestAndTheTextRectangleSet) {
    HeadlessKeepFrames(true);
    for (int clip = 1; clip <= 4; ++clip) {
        SCOPED_TRACE("clip " + std::to_string(clip));
        // The clip on show before the slide is the one before clip, wrapping 1 back to 4, so every
        // slide leaves a different clip.
        sections.current_clip = clip == 1 ? 4 : clip - 1;
        effect_clip(display.context, clip, clip);
        const std::size_t last = HeadlessPresentations().size() - 1;
        // Only the clip's column, x 16 to 167 and rows 36 to 335, is compared, with the last kept
        // frame as what lay under the final drawing.
        EXPECT_EQ(first_wrong(drawn(), clip_at_rest(clip, 16, 34), {0, frame(last)}, {16, 36, 168, 336}), "");
        const W3D_Scissor now = W3DTestScissor(display.context);
        // After the slide the scissor rows are those of the text rectangle clips.s.
        EXPECT_EQ(now.top, clips.s.top);
        EXPECT_EQ(now.height, clips.s.height);
    }
    sections.current_clip = 1;
}

// The level of frame i of a fade that starts at `from` and adds `step` in
// single precision.
float level_of_frame(float from, float step, int i) {
    // Adding step i times in float keeps the rounding of a frame-by-frame sum, which from + i *
    // step need not match; fade-out frame 49 is 0.99 less 49 steps, about 0.01.
    float level = from;
    for (int k = 0; k < i; ++k) level += step;
    return level;
}

TEST_F(TexelSourceTest, OptionsFadesDrawTheWholePageAtTheirFirstAndLastLevels) {
    // Track picture 7 is the one the fades draw, matching track_picture_at_rest(7, ...) below; it
    // is set back to 0 at the end.
    tracks.current_opt_pict = 7;
    W3D_SetScissor(display.context, &clips.s);
    fill(GREY);
    const std::vector<std::uint32_t> before = snapshot();
    HeadlessKeepFrames(true);
    struct Case {
        const char* name;
        void (*fade)();
        float from, step;
    } cases[] = {{"fade-in", fade_in_options, 0.0f, 0.02f}, {"fade-out", fade_out_options, 0.99f, -0.02f}};
    for (const Case& c : cases) {
        const std::size_t start = HeadlessPresentations().size();
        c.fade();
        // Frames 0, 1 and 49 of the 50 cover the first level, the first step and the last level.
        ASSERT_EQ(HeadlessPresentations().size(), start + 50);
        for (int i : {0, 1, 49}) {
            const double level = level_of_frame(c.from, c.step, i);
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i) + ", level " + std::to_string(level));
            // The navigation picture stays at 0.99, one to one from column 180, while the options
            // layers follow the fade level.
            std::vector<Drawn> page = {faded(NAVIGATION, 180, 0, 640, 480, 180, 0, 640, 480, 0.99)};
            page = page + options_background(level) + track_picture_at_rest(7, level);
            for (int k = 0; k < 10; ++k) page.push_back(track_line(k, level));
            // Only the fade-in's frame 0 has no kept predecessor; the fade-out's frame 0 is drawn
            // over the fade-in's last frame.
            const Under under = i == 0 && &c == &cases[0] ? Under{0, before.data()} : Under{0, frame(start + i - 1)};
            EXPECT_EQ(first_wrong(frame(start + i), page, under, TEXT_AREA), "");
        }
    }
    tracks.current_opt_pict = 0;
}

}  // namespace
