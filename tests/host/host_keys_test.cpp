// The host's own keys and the picture's placement in a window or screen of
// any size.
#include <gtest/gtest.h>

#include "platform/intuition/host_keys.h"
#include "platform/intuition/picture_fit.h"
#include "platform/intuition/raw_keys.h"

namespace {

TEST(HostKeys, EachKeyAndModifierFromTheTable) {
    const struct {
        SDL_Scancode key;
        bool alt, other;
        HostKeyAction action;
    } cases[] = {
        {SDL_SCANCODE_F11, false, false, HOST_KEY_TOGGLE_FULLSCREEN},
        {SDL_SCANCODE_RETURN, true, false, HOST_KEY_TOGGLE_FULLSCREEN},
        {SDL_SCANCODE_RETURN, false, false, HOST_KEY_NONE},  // Return opens articles
        {SDL_SCANCODE_KP_ENTER, true, false, HOST_KEY_NONE},
        {SDL_SCANCODE_M, false, false, HOST_KEY_TOGGLE_MUTE},
        {SDL_SCANCODE_F12, false, false, HOST_KEY_SCREENSHOT},
        {SDL_SCANCODE_F11, false, true, HOST_KEY_NONE},  // Ctrl or the logo key: the desktop's
        {SDL_SCANCODE_M, false, true, HOST_KEY_NONE},
        {SDL_SCANCODE_M, true, false, HOST_KEY_NONE},
        {SDL_SCANCODE_Q, false, false, HOST_KEY_NONE},
        {SDL_SCANCODE_S, false, false, HOST_KEY_NONE},
        {SDL_SCANCODE_F10, false, false, HOST_KEY_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostKeyActionOf(c.key, c.alt, c.other), c.action)
            << "scancode " << static_cast<int>(c.key) << " alt " << c.alt << " other " << c.other;
}

TEST(HostKeys, TakeNoRawKeyTheReaderDecodes) {
    // The reader's raw keys: digits 01-0A, Q I O S C, Esc, Enter/Return,
    // keypad 8/2/4/6/7/1/9/3, cursor keys, Page Up/Down, Home, End, wheel.
    const int reader_keys[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x10, 0x17,
                               0x18, 0x21, 0x33, 0x45, 0x43, 0x44, 0x3E, 0x1E, 0x4C, 0x4D, 0x7A, 0x7B,
                               0x2D, 0x3F, 0x48, 0x4F, 0x2F, 0x1F, 0x49, 0x4E, 0x3D, 0x70, 0x1D, 0x71};
    for (SDL_Scancode key : {SDL_SCANCODE_F11, SDL_SCANCODE_M, SDL_SCANCODE_F12}) {
        const int raw = AmigaRawKeyOf(key);
        for (int used : reader_keys) EXPECT_NE(raw, used) << "scancode " << static_cast<int>(key);
    }
}

TEST(PictureFit, WholeFactorsWhereTheRoomAllowsAspectKeptElsewhere) {
    const struct {
        int out_w, out_h;
        PictureFit expected;
    } cases[] = {
        {640, 480, {0, 0, 640, 480, true, 1}},
        {1920, 1080, {320, 60, 1280, 960, true, 2}},
        {1280, 1024, {0, 32, 1280, 960, true, 2}},
        {2560, 1440, {320, 0, 1920, 1440, true, 3}},
        {3840, 2160, {640, 120, 2560, 1920, true, 4}},
        {1920, 1200, {320, 120, 1280, 960, true, 2}},
        {700, 500, {30, 10, 640, 480, true, 1}},
        // 1x would leave too much of the screen empty: smooth, aspect kept.
        {1366, 768, {171, 0, 1024, 768, false, 0}},
        {1024, 768, {0, 0, 1024, 768, false, 0}},
        {1600, 900, {200, 0, 1200, 900, false, 0}},
        {1280, 800, {107, 0, 1066, 800, false, 0}},
        // Smaller than the picture: shrunk, aspect kept.
        {320, 480, {0, 120, 320, 240, false, 0}},
        {600, 300, {100, 0, 400, 300, false, 0}},
    };
    for (const auto& c : cases) {
        const PictureFit fit = FitPicture(c.out_w, c.out_h, 640, 480);
        SCOPED_TRACE(std::to_string(c.out_w) + "x" + std::to_string(c.out_h));
        EXPECT_EQ(fit.whole, c.expected.whole);
        EXPECT_EQ(fit.factor, c.expected.factor);
        EXPECT_EQ(fit.width, c.expected.width);
        EXPECT_EQ(fit.height, c.expected.height);
        EXPECT_EQ(fit.x, c.expected.x);
        EXPECT_EQ(fit.y, c.expected.y);
        // Inside the output, and the picture's aspect within a pixel.
        EXPECT_LE(fit.x + fit.width, c.out_w);
        EXPECT_LE(fit.y + fit.height, c.out_h);
        EXPECT_NEAR(fit.width * 480.0, fit.height * 640.0, 640.0);
    }
}

}  // namespace
