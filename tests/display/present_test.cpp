/*
 * Textured quads of known colours are drawn over the whole target, and the test then checks what
 * the headless host shows after each presenter, on the copying path (window) and on the
 * page-flipping path (full screen), chosen by the test parameter. SetUp opens the display and
 * builds one 16x16 R5G6B5 texture per colour; fill picks a texture by its colour and draws it;
 * shown reads the picture on view. A frame is presented and the same colour drawn again, so both
 * flip buffers hold it before a clipped present is checked. The file also checks the order seen by
 * the presenter observer, that discarding input empties the window's port, and the host-key table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/display.h"
#include "display/present.h"
#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/intuition/raw_keys.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/settings.h"

namespace {

using namespace mag;

// Colours as the rasteriser gives them back for R5G6B5 texels.
constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The parameter is true for full screen (page flipping) and false for a window (copying).
class PresentTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        SetConsoleEcho(false);
        HeadlessResetRecord();
        settings.fullscreen_mode = GetParam() ? 1 : 0;
        settings.window_mode = GetParam() ? 0 : 1;
        ASSERT_EQ(open_display(), 1);
        set_drawing_state();
        for (auto [colour, word] : {std::pair{kRed, 0xF800}, {kGreen, 0x07E0}, {kBlue, 0x001F}}) {
            // The pixel data stay in images for the fixture's lifetime; when the outer vector
            // grows, it moves the inner vectors, whose buffers stay in place.
            std::vector<UWORD>& image = images.emplace_back(16 * 16);
            // Big-endian words, as the picture files hold them.
            for (UWORD& texel : image) texel = static_cast<UWORD>((word >> 8) | ((word & 0xFF) << 8));
            textures.push_back(W3D_AllocTexObj(display.context, nullptr,
                                               {{W3D_ATO_IMAGE, image.data()},
                                                {W3D_ATO_FORMAT, W3D_R5G6B5},
                                                {W3D_ATO_WIDTH, 16},
                                                {W3D_ATO_HEIGHT, 16}}));
            // colours runs parallel to textures; fill uses the same index in both.
            colours.push_back(colour);
        }
    }
    void TearDown() override {
        // Textures are freed while the context still exists, before release_display; the observer
        // is cleared so no later test calls it.
        for (W3D_Texture* texture : textures) W3D_FreeTexObj(display.context, texture);
        release_display();
        present_observer = nullptr;
        settings.fullscreen_mode = settings.window_mode = 0;
    }

    // An opaque quad over the whole target (blending at full alpha).
    void fill(std::uint32_t colour) {
        // This is a linear search, so the colour has to be one of the three built in SetUp.
        std::size_t i = 0;
        while (colours[i] != colour) ++i;
        W3D_Vertex v[4] = {};
        const float corners[4][2] = {{0, 0}, {640, 0}, {0, 480}, {640, 480}};
        for (int k = 0; k < 4; ++k) {
            v[k].x = corners[k][0];
            v[k].y = corners[k][1];
            // u = x/40 and v = y/30 map 640x480 onto 0..16, the 16x16 texture stretched over the
            // target once.
            v[k].u = corners[k][0] / 40;
            v[k].v = corners[k][1] / 30;
            v[k].w = 1;
            v[k].color = {1, 1, 1, 1};
        }
        // Four vertices in a strip make two triangles that cover the whole target.
        W3D_Triangles strip{4, v, textures[i], nullptr};
        W3D_LockHardware(display.context);
        W3D_DrawTriStrip(display.context, &strip);
        W3D_UnLockHardware(display.context);
    }

    // The picture is row-major, 640 pixels to a row, and its alpha byte is masked off.
    std::uint32_t shown(int x, int y) const { return HeadlessVisiblePicture()[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFF; }

    std::vector<std::vector<UWORD>> images;
    std::vector<W3D_Texture*> textures;
    std::vector<std::uint32_t> colours;
};

TEST_P(PresentTest, TheTextRectangleLimitsTheNextFrameToRows36To415) {
    fill(kRed);
    SwitchDisplay(display.context, display.screen);
    fill(kRed);  // both buffers of the flipping path hold the picture
    SwitchDisplayText(display.context, display.screen);
    fill(kGreen);
    SwitchDisplayText(display.context, display.screen);
    // At x = 320, rows above 36 and below 415 keep the red picture; the corners 0,36 and 639,415
    // show both rectangle edges are included.
    for (int y : {0, 35, 416, 479}) EXPECT_EQ(shown(320, y), kRed) << "row " << y;
    for (int y : {36, 200, 415}) EXPECT_EQ(shown(320, y), kGreen) << "row " << y;
    EXPECT_EQ(shown(0, 36), kGreen);
    EXPECT_EQ(shown(639, 415), kGreen);
}

// Presenting without drawing again alternates the last two frames when flipping (red, then blue),
// but shows blue both times when copying; each call adds exactly one presentation.
TEST_P(PresentTest, PresentingTwiceShowsTheSameFrameOrTheLastTwoInTurn) {
    fill(kRed);
    SwitchDisplay(display.context, display.screen);
    fill(kBlue);
    SwitchDisplay(display.context, display.screen);
    std::size_t before = HeadlessPresentations().size();
    SwitchDisplay(display.context, display.screen);
    std::uint32_t third = shown(10, 10);
    SwitchDisplay(display.context, display.screen);
    std::uint32_t fourth = shown(10, 10);
    ASSERT_EQ(HeadlessPresentations().size(), before + 2);
    if (GetParam()) {
        EXPECT_EQ(third, kRed);  // the buffer drawn before the last one
        EXPECT_EQ(fourth, kBlue);
        EXPECT_TRUE(HeadlessPresentations().back().flip);
    } else {
        EXPECT_EQ(third, kBlue);
        EXPECT_EQ(fourth, kBlue);
        EXPECT_FALSE(HeadlessPresentations().back().flip);
    }
}

TEST_P(PresentTest, TheLowerPanelRectangleClipsAtTheLastRow) {
    fill(kRed);
    SwitchDisplay(display.context, display.screen);
    fill(kRed);
    SwitchDisplayDownPanel(display.context, display.screen);
    fill(kGreen);
    SwitchDisplayDownPanel(display.context, display.screen);
    // Rows from 432 through 479 take the new frame, but only in columns 0 to 638.
    EXPECT_EQ(shown(100, 431), kRed);
    EXPECT_EQ(shown(100, 432), kGreen);
    EXPECT_EQ(shown(100, 479), kGreen);
    EXPECT_EQ(shown(638, 479), kGreen);
    EXPECT_EQ(shown(639, 479), kRed);  // the rectangle is 639 wide
}

TEST_P(PresentTest, EveryPresenterLeavesItsRectangle) {
    // The vector is static so the captureless lambda given as the observer can reach it.
    static std::vector<const W3D_Scissor*> seen;
    seen.clear();
    present_observer = [](const W3D_Scissor* rectangle) { seen.push_back(rectangle); };
    SwitchDisplay(display.context, display.screen);
    SwitchDisplayText(display.context, display.screen);
    SwitchDisplayMenu(display.context, display.screen);
    SwitchDisplayOptions(display.context, display.screen);
    SwitchDisplayDownPanel(display.context, display.screen);
    std::vector<const W3D_Scissor*> expected = {&clips.SwiDisp, &clips.s, &clips.menuclip_s, &clips.options_s,
                                                &clips.DownPanel};
    EXPECT_EQ(seen, expected);
}

TEST_P(PresentTest, DiscardingInputAnswersEveryQueuedMessage) {
    disable_idcmp_cashing();  // an empty port returns at once
    HeadlessPostRawKey(display.window, 0x44);
    HeadlessPostMouseButton(display.window, SELECTDOWN, 300, 200);
    HeadlessPostMouseMove(display.window, 310, 210);
    // The second call must answer and remove all three posted messages, so GetMsg finds the port
    // empty.
    disable_idcmp_cashing();
    EXPECT_EQ(GetMsg(display.window->UserPort), nullptr);
}

// The instances are named Copying and PageFlipping instead of by index.
INSTANTIATE_TEST_SUITE_P(BothPaths, PresentTest, ::testing::Values(false, true),
                         [](const auto& row) { return row.param ? "PageFlipping" : "Copying"; });

TEST(RawKeyTest, HostKeysMapToTheReadersCodes) {
    struct Case {
        SDL_Scancode key;
        int raw;
    } cases[] = {
        {SDL_SCANCODE_1, 0x01},      {SDL_SCANCODE_0, 0x0A},        {SDL_SCANCODE_Q, 0x10},
        {SDL_SCANCODE_I, 0x17},      {SDL_SCANCODE_O, 0x18},        {SDL_SCANCODE_S, 0x21},
        {SDL_SCANCODE_C, 0x33},      {SDL_SCANCODE_ESCAPE, 0x45},   {SDL_SCANCODE_KP_ENTER, 0x43},
        {SDL_SCANCODE_RETURN, 0x44}, {SDL_SCANCODE_SPACE, 0x40},    {SDL_SCANCODE_KP_8, 0x3E},
        {SDL_SCANCODE_KP_2, 0x1E},   {SDL_SCANCODE_UP, 0x4C},       {SDL_SCANCODE_DOWN, 0x4D},
        {SDL_SCANCODE_LEFT, 0x4F},   {SDL_SCANCODE_RIGHT, 0x4E},    {SDL_SCANCODE_KP_4, 0x2D},
        {SDL_SCANCODE_KP_9, 0x3F},   {SDL_SCANCODE_PAGEUP, 0x48},   {SDL_SCANCODE_KP_6, 0x2F},
        {SDL_SCANCODE_KP_3, 0x1F},   {SDL_SCANCODE_PAGEDOWN, 0x49}, {SDL_SCANCODE_KP_7, 0x3D},
        {SDL_SCANCODE_HOME, 0x70},   {SDL_SCANCODE_KP_1, 0x1D},     {SDL_SCANCODE_END, 0x71},
        {SDL_SCANCODE_LSHIFT, 0x60}, {SDL_SCANCODE_RSHIFT, 0x61},   {SDL_SCANCODE_F12, -1},
    };
    // F12 has no code in the table and must give -1.
    for (const Case& c : cases) EXPECT_EQ(AmigaRawKeyOf(c.key), c.raw) << "scancode " << static_cast<int>(c.key);
}

}  // namespace
