// An opened headless display in window mode with every fixed picture cut and
// uploaded. Each picture's pixels encode their position, so a drawn frame
// can be checked pixel by pixel against where each pixel should come from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/picture_fixture.h"
#include "assets/pictures.h"
#include "assets/stages.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/startup.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/settings.h"
#include "state/startup.h"

namespace screen_fixture {

// Every picture file is filled with its own code: a texel's word differs
// from its neighbours', from the texels of every other row and column, and
// from the same texel of every other picture, so a swapped texture, a wrong
// row band or a squeezed-instead-of-cropped quad shows as a wrong pixel. The
// top bit is always set: pictures uploaded with an alpha bit are opaque
// everywhere.
inline UWORD picture_code(const std::string& path, int x, int y) {
    return static_cast<UWORD>(picture_fixture::pattern(path, x, y) | 0x8000);
}

struct Rgb {
    double r, g, b;
};

// Pictures uploaded as A1R5G5B5 (the others are R5G6B5).
inline bool alpha_picture(const std::string& path) {
    return path == "options/options_text.raw" || path == "full_picts/scene_text.raw" ||
           path == "full_picts/coding_text.raw" || path == "full_picts/article_names.raw" ||
           path == "full_picts/mouse_cursor.raw";
}

// The colour of texel (x, y) of a picture as the rasteriser widens it.
inline Rgb picture_colour(const std::string& path, int x, int y) {
    const UWORD w = picture_code(path, x, y);
    auto widen5 = [](int c) { return double((c << 3) | (c >> 2)); };
    if (alpha_picture(path)) return {widen5((w >> 10) & 31), widen5((w >> 5) & 31), widen5(w & 31)};
    const int g6 = (w >> 5) & 63;
    return {widen5(w >> 11), double((g6 << 2) | (g6 >> 4)), widen5(w & 31)};
}

inline Rgb rgb_of(std::uint32_t pixel) {
    return {double((pixel >> 16) & 0xFF), double((pixel >> 8) & 0xFF), double(pixel & 0xFF)};
}

// What lay under a drawing: one colour, a picture of 640x480 pixels, or
// a colour worked out per pixel.
struct Under {
    std::uint32_t colour = 0;
    const std::uint32_t* picture = nullptr;
    std::function<Rgb(int x, int y)> computed;
    Rgb at(int x, int y) const {
        if (computed) return computed(x, y);
        return rgb_of(picture ? picture[y * 640 + x] : colour);
    }
};

// A quad as it should have been drawn: the screen rectangle x0..x1, y0..y1
// (vertex coordinates) showing texels u0..u1, v0..v1 of a picture file
// (in the file's own coordinates), at `weight` of the texel's colour over
// 1 - alpha of what was under it. Tint: weight = level * 0.99, alpha 0.99;
// fade: weight = 0.99 * level, alpha = level.
struct Drawn {
    std::string path;
    int x0, y0, x1, y1;
    int u0, v0, u1, v1;
    double weight, alpha;
};

inline Drawn tinted(const std::string& path, int x0, int y0, int x1, int y1, int u0, int v0, int u1, int v1,
                    double level) {
    return {path, x0, y0, x1, y1, u0, v0, u1, v1, level * 0.99, 0.99};
}
inline Drawn faded(const std::string& path, int x0, int y0, int x1, int y1, int u0, int v0, int u1, int v1,
                   double level) {
    return {path, x0, y0, x1, y1, u0, v0, u1, v1, 0.99 * level, level};
}

// Floor of a / b for b > 0.
inline int floor_div(long a, long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

struct Rect {
    int left = 0, top = 0, right = 640, bottom = 480;  // right and bottom exclusive
};

// The colour a pixel should have once `layers` were drawn in order over
// `under`; texels are sampled at pixel centres, as the rasteriser does.
inline Rgb expected_colour(const std::vector<Drawn>& layers, const Under& under, int x, int y) {
    Rgb c = under.at(x, y);
    for (const Drawn& q : layers) {
        if (x < q.x0 || x >= q.x1 || y < q.y0 || y >= q.y1) continue;
        const int u = q.u0 + floor_div(long(2 * (x - q.x0) + 1) * (q.u1 - q.u0), 2L * (q.x1 - q.x0));
        const int v = q.v0 + floor_div(long(2 * (y - q.y0) + 1) * (q.v1 - q.v0), 2L * (q.y1 - q.y0));
        const Rgb t = picture_colour(q.path, u, v);
        c = {t.r * q.weight + c.r * (1 - q.alpha), t.g * q.weight + c.g * (1 - q.alpha),
             t.b * q.weight + c.b * (1 - q.alpha)};
    }
    return c;
}

// The first pixel inside `within` that does not show `layers` drawn over
// `under` (pixels no layer covers must show `under`), or "" when all do.
inline std::string first_wrong(const std::uint32_t* picture, const std::vector<Drawn>& layers, const Under& under,
                               Rect within = {}) {
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            const Rgb want = expected_colour(layers, under, x, y);
            const Rgb have = rgb_of(picture[y * 640 + x]);
            const double w[3] = {want.r, want.g, want.b}, h[3] = {have.r, have.g, have.b};
            for (int k = 0; k < 3; ++k) {
                if (std::abs(h[k] - w[k]) > 3.0) {
                    std::string from = "nothing drawn";
                    for (const Drawn& q : layers)
                        if (x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1) from = q.path;
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) + " channel " +
                           std::to_string(k) + " is " + std::to_string(int(h[k])) + ", not " +
                           std::to_string(int(w[k])) + " (top layer: " + from + ")";
                }
            }
        }
    }
    return "";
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
        W3DTestReset();
        HeadlessResetRecord();
        HeadlessClearCloseRequest();
        mag::settings.window_mode = 1;
        mag::settings.fullscreen_mode = 0;
        mag::startup.alp_val = 0.99f;
        for (const picture_fixture::RawPicture& p : picture_fixture::raw_pictures())
            folder.write(p, [&p](int x, int y) { return picture_code(p.path, x, y); });
        ASSERT_EQ(mag::open_display(), 1);
        mag::set_drawing_state();
        ASSERT_EQ(mag::cut_all_pictures(), 1);
        const int widths[3] = {256, 256, 128};
        UWORD* logo_lower[3] = {mag::pictures._4st, mag::pictures._5st, mag::pictures._6st};
        UWORD* navigation_lower[3] = {mag::pictures._4sta, mag::pictures._5sta, mag::pictures._6sta};
        mark_unused_rows(logo_lower, widths);
        mark_unused_rows(navigation_lower, widths);
        ASSERT_EQ(mag::upload_all_pictures(nullptr, nullptr), 1);
        ClearConsoleText();
    }

    void TearDown() override {
        HeadlessOnPresent(nullptr);
        HeadlessSetClockListener(nullptr);
        mag::present_observer = nullptr;
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        mag::release_display();
        HeadlessResetRecord();
    }

    BitMap* target() const { return W3DTestDrawRegion(mag::display.context); }
    // The drawing target's pixels (640x480).
    const std::uint32_t* drawn() const { return target()->pixels; }
    // A copy of what is in the drawing target now.
    std::vector<std::uint32_t> snapshot() const { return {drawn(), drawn() + 640 * 480}; }
    std::uint32_t pixel(int x, int y) const { return target()->pixels[y * target()->width + x]; }
    void fill(std::uint32_t rgb) const {
        for (int i = 0; i < target()->width * target()->height; ++i) target()->pixels[i] = rgb;
    }

    // The first pixel of rows top..bottom-1 that is not the full-screen
    // picture's `colour * weight + background * (1 - alpha)` within
    // rounding, or "" when all are.
    std::string first_wrong_pixel(const std::string& path, int top, int bottom, double weight, double alpha,
                                  std::uint32_t background) const {
        const Rgb bg = {double((background >> 16) & 0xFF), double((background >> 8) & 0xFF),
                        double(background & 0xFF)};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < 640; ++x) {
                const Rgb c = picture_colour(path, x, y);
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
