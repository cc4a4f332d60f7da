// An opened headless display in window mode with every fixed picture cut and
// uploaded. Each picture's pixels encode their position, so a drawn frame
// can be checked pixel by pixel against where each pixel should come from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/picture_fixture.h"
#include "assets/pictures.h"
#include "assets/stages.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/intuition/intuition_headless.h"
#include "platform/timer/timer.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/settings.h"
#include "startup/startup.h"

namespace screen_fixture {

// R5G6B5: red = x mod 32, blue = y mod 32, green = which 32x32 block, so
// every pixel of a 640x480 picture differs from its neighbours.
inline UWORD position_code(int x, int y) {
    return static_cast<UWORD>((x % 32) << 11 | (((x / 32) + (y / 32) * 20) % 64) << 5 | (y % 32));
}

struct Rgb {
    double r, g, b;
};

// The colour of position_code(x, y) as the rasteriser widens it.
inline Rgb picture_colour(int x, int y) {
    const int r5 = x % 32, g6 = ((x / 32) + (y / 32) * 20) % 64, b5 = y % 32;
    return {double((r5 << 3) | (r5 >> 2)), double((g6 << 2) | (g6 >> 4)), double((b5 << 3) | (b5 >> 2))};
}

// Marks texel rows 224-255 of the lower tiles, which hold no picture and must
// never show.
inline void mark_unused_rows(UWORD* tiles[3], const int widths[3]) {
    for (int t = 0; t < 3; ++t)
        for (int i = 224 * widths[t]; i < 256 * widths[t]; ++i) tiles[t][i] = 0xFFFF;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        W3D_TestReset();
        HeadlessResetRecord();
        HeadlessClearCloseRequest();
        mag::window_mode = 1;
        mag::fullscreen_mode = 0;
        mag::alp_val = 0.99f;
        for (const picture_fixture::RawPicture& p : picture_fixture::raw_pictures())
            folder.write(p, position_code);
        ASSERT_EQ(mag::open_display(), 1);
        mag::set_drawing_state();
        ASSERT_EQ(mag::cut_all_pictures(), 1);
        const int widths[3] = {256, 256, 128};
        UWORD* logo_lower[3] = {mag::_4st, mag::_5st, mag::_6st};
        UWORD* navigation_lower[3] = {mag::_4sta, mag::_5sta, mag::_6sta};
        mark_unused_rows(logo_lower, widths);
        mark_unused_rows(navigation_lower, widths);
        ASSERT_EQ(mag::upload_all_pictures(nullptr, nullptr), 1);
        ClearConsoleText();
    }

    void TearDown() override {
        HeadlessOnPresent(nullptr);
        TimerSetListener(nullptr);
        mag::present_observer = nullptr;
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        mag::release_display();
        HeadlessResetRecord();
    }

    BitMap* target() const { return W3D_TestDrawRegion(mag::context); }
    std::uint32_t pixel(int x, int y) const { return target()->pixels[y * target()->width + x]; }
    void fill(std::uint32_t rgb) const {
        for (int i = 0; i < target()->width * target()->height; ++i) target()->pixels[i] = rgb;
    }

    // The first pixel of rows top..bottom-1 that is not `colour * weight +
    // background * (1 - alpha)` within rounding, or "" when all are.
    std::string first_wrong_pixel(int top, int bottom, double weight, double alpha,
                                  std::uint32_t background) const {
        const Rgb bg = {double((background >> 16) & 0xFF), double((background >> 8) & 0xFF),
                        double(background & 0xFF)};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) {
                const Rgb c = picture_colour(x, y);
                const std::uint32_t got = pixel(x, y);
                const double want[3] = {c.r * weight + bg.r * (1 - alpha), c.g * weight + bg.g * (1 - alpha),
                                        c.b * weight + bg.b * (1 - alpha)};
                const int have[3] = {picture_fixture::red(got), picture_fixture::green(got),
                                     picture_fixture::blue(got)};
                for (int k = 0; k < 3; ++k) {
                    if (std::abs(have[k] - want[k]) > 3.0) {
                        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " channel " +
                               std::to_string(k) + " is " + std::to_string(have[k]) + ", not " +
                               std::to_string(want[k]);
                    }
                }
            }
        }
        return "";
    }

    picture_fixture::ProgramFolder folder;
};

}  // namespace screen_fixture
