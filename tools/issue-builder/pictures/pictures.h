// The magazine's fixed pictures, one function each; the "pictures" producer
// writes them into the data folder in the formats of the asset table.
// Geometry that the reader fixes (where a picture is drawn, which parts
// show) is stated beside each function.
#pragma once

#include "image.h"
#include "titles.h"

namespace issue {

// A rectangle in screen pixels, both ends inclusive.
struct Box {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The lower panel: drawn at (264, 423), 107x56; the reader's hit rectangles
// of its buttons 1..6 (line up, line down, page up, page down, home, end).
inline constexpr Box kPanel = {264, 423, 370, 478};
inline constexpr Box kPanelButtons[6] = {
    {311, 433, 329, 446}, {311, 462, 329, 472}, {298, 445, 310, 464},
    {328, 445, 341, 464}, {269, 445, 294, 464}, {344, 445, 370, 464},
};
// Top-left texel of each button's pressed panel in down_panel_buttons.raw.
inline constexpr int kPressedPlace[6][2] = {{0, 0}, {0, 61}, {127, 122}, {0, 122}, {127, 61}, {127, 0}};

// The panel as drawn on screen, 107x56: pressed = 0 for all released,
// 1..6 for that one button held down.
Image make_panel(int pressed);
Image make_pressed_buttons();  // 256x256, the six pressed panels

// Main menu: five 15-row items at rows 16k, columns 0..164 of 256x128.
Image make_menu_panel(bool pressed);

Image make_navigation();  // 640x480
Image make_logo();        // 640x480
Image make_bar();         // 16x16: columns 0..7 show, repeated every 16 rows
Image make_cursor();      // 32x32
Image make_options_window();  // 290x220 behind the options window's gadgets

// Clip n (1..4) as shown for menu item n - 1; only 152x302 of 256x384 shows.
Image make_clip(int n);

// Section pictures (512x384 at (181, 28)) and their captions (256x256).
// The pictures that take `titles` are lettered with them.
Image make_section_picture(bool coding);
Image make_captions(bool coding, const Titles& titles);
Image make_article_names(const Titles& titles);  // 512x256, 22 strips of 11 rows

// Options page.
Image make_options_background();      // 512x256, rows 30..241 show at screen row 204
Image make_track_lines(const Titles& titles);             // 256x256, ten lines of 20 rows
Image make_track_picture(int index, const Titles& titles);  // 512x256, 425x160 show

// True for the fixed pictures lettered with the issue's titles (captions,
// name strips, track lines and track pictures): a maker's issue draws them
// from its manifest unless it has a PNG of its own for them.
bool lettered_with_titles(const std::string& path);

}  // namespace issue
