// A program folder with a background picture, a clean start for the options
// window, and a script of user actions played one per tick while the window
// waits (the window polls once a tick, so each step is seen by one poll).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/exec/exec.h"
#include "platform/graphics/graphics.h"
#include "platform/intuition/intuition.h"

namespace options_fixture {

constexpr int kWidth = 290;
constexpr int kHeight = 220;

// The colour the fixture's background file gives pixel (x, y).
std::uint32_t picture_pixel(int x, int y);

// How a run of check_options() ended.
struct Outcome {
    bool ended = false;  // the program was ended (else check_options returned)
    LONG status = -1;
};

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes data/background.rgb with `bytes` bytes of the picture pattern
    // (the full picture by default); a negative count removes the file.
    void write_background(long bytes = kWidth * kHeight * 3);
    // Steps to play, one per tick once the window is open.
    void script(std::vector<std::function<void()>> steps);
    Outcome run();

    // The console lines after the library's "warp3d.library init ..ok".
    std::vector<std::string> lines_after_ok();

    std::filesystem::path folder;
    Library* warp3d = nullptr;  // kept so a removed library can come back
};

// The pixels of one colour inside a rectangle of the bitmap, as offsets from
// their bounding box's top-left corner: comparing this with text_shape() tells
// whether exactly that text was drawn there, whole and uncovered.
using Shape = std::set<std::pair<int, int>>;
Shape colour_shape(const BitMap* bitmap, int x, int y, int w, int h, std::uint32_t colour);
Shape text_shape(const char* text);

// User actions on the options window (Project0Wnd).
void click(int gadget, UWORD qualifier = 0);          // press and release on Project0Gadgets[gadget]
void click_at(WORD x, WORD y, UWORD qualifier = 0);   // press and release at a window position
void key(UWORD character);                            // a plain key

}  // namespace options_fixture
