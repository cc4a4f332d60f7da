// An opened headless display in window mode with what the reading view
// draws from: the navigation tiles (one solid colour each), the scroll bar
// (solid red), the font and an article of a chosen length. Every
// presentation is recorded with the rectangle it left in force.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/exec/types.h"
#include "platform/w3d/w3d.h"

namespace readertest {

// Colours as they show on screen (0x00RRGGBB) of the solid pictures.
constexpr std::uint32_t BAR_RGB = 0xFF0000;
// Navigation tile t (0..5, texa .. texa6) is drawn in tile_rgb(t).
std::uint32_t tile_rgb(int t);

// Whether a pixel shows `want` drawn at 0.99 (each channel within 8).
inline bool looks_like(std::uint32_t pixel, std::uint32_t want) {
    for (int shift : {16, 8, 0}) {
        const int have = static_cast<int>((pixel >> shift) & 0xFF);
        const int expected = static_cast<int>((want >> shift) & 0xFF);
        if (have < expected - 8 || have > expected + 8) return false;
    }
    return true;
}

class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lays out an article of `pairs` pairs (2 at least) whose end mark stands
    // on line `end_line` of the last pair but one, and sets the view: y = 50,
    // bar at the top, arrow 0.5, page 34, drag 5.6.
    void open_article(int pairs, int end_line = 5);
    // The scroll state in one call.
    void place(LONG text_y, float bar);

    // Rectangles left by each presentation since the last clear.
    static std::vector<const W3D_Scissor*>& presented();
    // What is on view now.
    std::uint32_t shown(int x, int y) const;
    // The first row from `top` down in column x showing the bar's colour,
    // or -1.
    int first_bar_row(int top = 0) const;

private:
    std::filesystem::path root_;
    std::vector<std::vector<UBYTE>> tiles_;
};

}  // namespace readertest
