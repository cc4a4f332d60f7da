// Which texels the list screens show where: section pictures, caption rows,
// the highlight bar, the name strips, the wipes' staircases and the section
// fade-outs, checked pixel by pixel against each picture's own code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/screen_fixture.h"
#include "sections/lists.h"
#include "sections/wipes.h"
#include "state/clips.h"
#include "state/display.h"

namespace {

using namespace mag;
using namespace screen_fixture;

const std::string NAVIGATION = "full_picts/16bit-navig.raw";
const std::string SCENE = "full_picts/scene.raw";
const std::string CODING = "full_picts/coding.raw";
const std::string SCENE_TEXT = "full_picts/scene_text.raw";
const std::string CODING_TEXT = "full_picts/coding_text.raw";
const std::string NAMES = "full_picts/article_names.raw";

constexpr std::uint32_t GREY = 0x406080;
const Rect TEXT_AREA = {0, 36, 640, 416};

// The 512x384 section picture at (181, 28).
Drawn section_picture(const std::string& path, double level) {
    // One texel per pixel; the quad ends at 693, past the 640-wide target, so columns 181 to 639
    // show texel columns 0 to 458.
    return faded(path, 181, 28, 693, 412, 0, 0, 512, 384, level);
}
// Caption row `row` of a caption picture, narrowed by `squeeze` on both sides.
Drawn caption(const std::string& path, int x, int y, double level, int row, int squeeze = 0) {
    // The rectangle narrows by squeeze on each side yet keeps all 256 texel columns: with squeeze
    // 40, 176 pixels show 256 texels, pixel 0 sampling column 0 and pixel 175 column floor(351 *
    // 256 / 352) = 255.
    return faded(path, x + squeeze, y, x + 256 - squeeze, y + 20, 0, 20 * row, 256, 20 * row + 20, level);
}
std::vector<Drawn> name_strip(int strip, double level) {
    // Strip s is texel rows 11s to 11s + 10, 512 texels wide in two 256-column quads at x 182 and
    // 438, the second running past the right edge.
    return {faded(NAMES, 182, 7, 438, 18, 0, 11 * strip, 256, 11 * strip + 11, level),
            faded(NAMES, 438, 7, 694, 18, 256, 11 * strip, 512, 11 * strip + 11, level)};
}

class ListTexelTest : public ScreenTest {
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

TEST_F(ListTexelTest, PicturesCaptionsBarsAndNameStripsComeFromTheirTexelRows) {
    struct Case {
        std::string name;
        std::function<void()> draw;
        std::vector<Drawn> expected;
    };
    std::vector<Case> cases = {
        {"scene picture", [] { draw_pict_scene(display.context, 1.0f); }, {section_picture(SCENE, 1.0)}},
        {"coding picture", [] { draw_pict_coding(display.context, 0.99f); }, {section_picture(CODING, 0.99)}},
        // The bar keeps all 256 texel columns in the narrowed rectangle.
        {"scene bar squeezed by 40",
         [] { draw_texts_scene(display.context, 280, 210, 0.5f, 11, 40); },
         {caption(SCENE_TEXT, 280, 210, 0.5, 11, 40)}},
        {"scene bar squeezed by 17",
         [] { draw_texts_scene(display.context, 280, 370, 0.5f, 11, 17); },
         {caption(SCENE_TEXT, 280, 370, 0.5, 11, 17)}},
        {"scene bar unsqueezed",
         [] { draw_texts_scene(display.context, 280, 170, 0.5f, 11, 0); },
         {caption(SCENE_TEXT, 280, 170, 0.5, 11)}},
        {"coding bar squeezed by 40",
         [] { draw_texts_coding(display.context, 280, 350, 0.5f, 10, 40); },
         {caption(CODING_TEXT, 280, 350, 0.5, 10, 40)}},
        {"coding bar on the options page",
         [] { draw_texts_coding(display.context, 380, 250, 0.5f, 10, 23); },
         {caption(CODING_TEXT, 380, 250, 0.5, 10, 23)}},
        {"scene caption 11 is the bar, unsqueezed",
         [] { draw_text_scene(display.context, 280, 390, 0.99f, 11); },
         {caption(SCENE_TEXT, 280, 390, 0.99, 11)}},
    };
    // Each caption sits at 170 + 20 * row, its 20 texel rows mapped one to one.
    for (int row : {0, 1, 5, 10})
        cases.push_back({"scene caption " + std::to_string(row),
                         [row] { draw_text_scene(display.context, 280, 170 + 20 * row, 0.99f, row); },
                         {caption(SCENE_TEXT, 280, 170 + 20 * row, 0.99, row)}});
    for (int row : {0, 1, 9, 10})
        cases.push_back({"coding caption " + std::to_string(row),
                         [row] { draw_text_coding(display.context, 280, 170 + 20 * row, 0.99f, row); },
                         {caption(CODING_TEXT, 280, 170 + 20 * row, 0.99, row)}});
    // Strip 21 reads texel rows 231 to 241, near the bottom of the 256-row texture.
    for (int strip : {0, 1, 11, 12, 21})
        cases.push_back({"name strip " + std::to_string(strip),
                         [strip] { draw_article_name(display.context, 182, 7, 0.7f, strip); }, name_strip(strip, 0.7)});
    // The scissor is set once; each case refills grey, so only that case's quads may differ from
    // the background.
    W3D_SetScissor(display.context, &clips.SwiDisp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(GREY);
        c.draw();
        EXPECT_EQ(first_wrong(drawn(), c.expected, {GREY}), "");
    }
}

// Where a wipe puts caption row j in frame f: -1 for the frame numbers past
// its end.
struct Wipe {
    const char* name;
    void (*run)();
    const std::string* picture;
    const std::string* captions;
    // rows is how many caption rows the wipe moves; in selects the slide-in layout in row_x,
    // otherwise the slide-out one.
    int rows;
    bool in;
};

int row_x(const Wipe& w, int f, int j) {
    const int n = w.rows;
    if (w.in) {
        // For the first 37 frames all rows move left 10 pixels a frame in a staircase 40 pixels
        // per row apart; at f = 36 row 0 reaches 280 and row 1 is at 320.
        if (f < 37) return 640 - 10 * f + 40 * j;
        if (f < 37 + 5 * (n - 1)) {
            // Then every 5 frames one more row settles at 280: k rows rest and row k steps from
            // 320 towards 280 by 10. Scene in, f = 39, j = 1: k = 1, p = 300, so row 1 is at 300.
            const int k = 1 + (f - 37) / 5, p = 320 - 10 * ((f - 37) % 5);
            return j < k ? 280 : p + 40 * (j - k);
        }
        // From f = 37 + 5(n - 1), 87 for 11 rows, every row is at rest.
        return 280;
    }
    if (f < 5 * (n - 1)) {
        // Slide-out: in block k = f / 5, rows 0 to k move right together by 10 a frame, 40 pixels
        // per row apart, while later rows wait at 280; f = 0 leaves the list at rest.
        const int k = f / 5, p = 280 + 10 * (f % 5);
        return j <= k ? p + 40 * (k - j) : 280;
    }
    // After 5(n - 1) frames all rows slide right 10 a frame; in the last frame of the 11-row scene
    // wipe, f = 86, row 10 reaches 640 and is off the target.
    return 280 + 10 * (f - 5 * (n - 1)) + 40 * (n - 1 - j);
}

TEST_F(ListTexelTest, WipeFramesPutEachCaptionRowAtItsPlace) {
    const Wipe wipes[] = {
        {"scene in", horisont_scene_effect_up, &SCENE, &SCENE_TEXT, 11, true},
        {"scene out", horisont_scene_effect_down, &SCENE, &SCENE_TEXT, 11, false},
        {"coding in", horisont_coding_effect_up, &CODING, &CODING_TEXT, 10, true},
        {"coding out", horisont_coding_effect_down, &CODING, &CODING_TEXT, 10, false},
    };
    W3D_SetScissor(display.context, &clips.SwiDisp);
    fill(GREY);
    const std::vector<std::uint32_t> before = snapshot();
    HeadlessKeepFrames(true);
    for (const Wipe& w : wipes) {
        const std::size_t start = HeadlessPresentations().size();
        w.run();
        const int frames = static_cast<int>(HeadlessPresentations().size() - start);
        const int n = w.rows;
        // The picks sit at phase edges: 36 ends the first slide-in phase, 37 starts settling, 36 +
        // 5(n - 1) is the frame before the last; for slide-out 5(n - 1) - 1 and 5(n - 1) straddle
        // the switch from staircase to slide.
        const std::vector<int> picked =
            w.in ? std::vector<int>{0, 20, 36, 37, 39, 41, 36 + 5 * (n - 1), frames - 1}
                 : std::vector<int>{0, 2, 4, 5, 23, 5 * (n - 1) - 1, 5 * (n - 1), 5 * (n - 1) + 10, frames - 1};
        for (int f : picked) {
            SCOPED_TRACE(std::string(w.name) + ", frame " + std::to_string(f));
            std::vector<Drawn> layers = {section_picture(*w.picture, 0.99)};
            // A row placed at 640 or beyond covers no pixel, so listing every row is harmless.
            for (int j = 0; j < n; ++j) layers.push_back(caption(*w.captions, row_x(w, f, j), 170 + 20 * j, 0.99, j));
            // Only the first wipe's frame 0 uses the snapshot; each later frame is drawn over the
            // previous kept one, even across wipes.
            const Under under = f == 0 && &w == &wipes[0] ? Under{0, before.data()} : Under{0, frame(start + f - 1)};
            EXPECT_EQ(first_wrong(frame(start + f), layers, under), "");
        }
    }
}

TEST_F(ListTexelTest, SectionFadeOutsStepDownToTheirLastLevelAndEndCleared) {
    struct Case {
        const char* name;
        void (*fade)();
        const std::string* picture;
    } cases[] = {{"scene", fade_out_scene, &SCENE}, {"coding", fade_out_coding, &CODING}};
    W3D_SetScissor(display.context, &clips.s);
    fill(GREY);
    const std::vector<std::uint32_t> before = snapshot();
    HeadlessKeepFrames(true);
    const Drawn background = faded(NAVIGATION, 180, 0, 640, 480, 180, 0, 640, 480, 0.99);
    for (const Case& c : cases) {
        const std::size_t start = HeadlessPresentations().size();
        c.fade();
        // Forty-eight fade frames, then one frame with the section picture gone.
        ASSERT_EQ(HeadlessPresentations().size(), start + 49);
        float level = 0.99f;
        // Every iteration steps the level in float, even for skipped frames, so frame 47 uses 0.99
        // less 47 steps, about 0.05.
        for (int i = 0; i < 48; ++i, level -= 0.02f) {
            if (i != 0 && i != 1 && i != 47) continue;
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i) + ", level " + std::to_string(level));
            const Under under = i == 0 && &c == &cases[0] ? Under{0, before.data()} : Under{0, frame(start + i - 1)};
            EXPECT_EQ(first_wrong(frame(start + i), {background, section_picture(*c.picture, level)}, under,
                                  TEXT_AREA),
                      "");
        }
        SCOPED_TRACE(std::string(c.name) + ", the cleared frame");
        // The last frame redraws only the navigation background over frame 47.
        EXPECT_EQ(first_wrong(frame(start + 48), {background}, {0, frame(start + 47)}, TEXT_AREA), "");
    }
}

}  // namespace
