// The navigation picture: the reader's permanent background. Its areas are
// fixed by where the reader draws over it:
//   top line       rows 0..24, article name strip at (182, 7), 11 rows
//   clip           columns 16..167, rows 34..335
//   menu items     columns 10..174, rows 345..422 (the released panel is
//                  painted here too, so the gaps between items match)
//   text area      right of column 180, rows 36..415, text from column 192
//   scroll track   columns 632..639, rows 50..419
//   lower panel    columns 264..370, rows 423..478
// The text area stays dark and calm, for light text to be read for hours.
#include <cmath>

#include "art.h"
#include "pictures/icons.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

void steel(Image& img, int x, int y, int w, int h) {
    vertical_gradient(img, x, y, w, h, {{0.0f, rgb(0x26305A)}, {0.5f, rgb(0x161E40)}, {1.0f, rgb(0x0C1230)}});
}

void top_line(Image& img) {
    vertical_gradient(img, 0, 0, 640, 25,
                      {{0.0f, rgb(0x0A0E28)}, {0.3f, rgb(0x1A2A64)}, {0.7f, rgb(0x122050)}, {1.0f, rgb(0x060A20)}});
    img.fill_rect(0, 24, 640, 1, rgb(0x60C0FF));
    img.fill_rect(0, 0, 640, 1, rgb(0x3050A0));
    chrome_text(img, "DejaVuSans-Bold.ttf", 16, 10, 19, "TALMORA", chrome_stops(), 2);
    chrome_text(img, "DejaVuSans-Bold.ttf", 16, 110, 19, "#2", gold_stops(), 2);
    // Divider between the magazine's name and the article's.
    img.fill_rect(176, 3, 1, 19, rgb(0x000000, 160));
    img.fill_rect(177, 3, 1, 19, rgb(0x80A0FF, 120));
}

void text_area(Image& img) {
    // Sunken well under the text: near-black blue with a whisper of plasma.
    vertical_gradient(img, 180, 36, 452, 380, night_stops());
    plasma(img, 180, 36, 452, 380, 0.018f, 1.3f,
           {{0.0f, rgb(0x1A2A70)}, {0.5f, rgb(0x2A1060)}, {1.0f, rgb(0x1A2A70)}}, 0.10f);
    bevel(img, 180, 34, 454, 384, 2, true, 1.0f);
}

void scroll_track(Image& img) {
    vertical_gradient(img, 632, 50, 8, 370, {{0.0f, rgb(0x04060E)}, {1.0f, rgb(0x0A0E20)}});
    img.fill_rect(632, 50, 1, 370, rgb(0x000000));
    img.fill_rect(639, 50, 1, 370, rgb(0x3A4A80));
    img.fill_rect(635, 52, 2, 366, rgb(0x18244C));
    // End caps above and below the track.
    arrow(img, 635, 43, 3, Direction::Up, rgb(0x80A8FF));
    arrow(img, 635, 425, 3, Direction::Down, rgb(0x80A8FF));
}

void left_column(Image& img) {
    // Clip window and menu frame.
    img.fill_rect(14, 32, 156, 306, rgb(0x000000));
    bevel(img, 14, 32, 156, 306, 2, true, 1.2f);
    img.fill_rect(8, 343, 169, 82, rgb(0x05081A));
    bevel(img, 8, 343, 169, 82, 2, true, 1.0f);
    img.blit(make_menu_panel(false).crop(0, 0, 165, 78), 10, 345);
    // Below the menu: a small starfield plate with the issue's name.
    img.fill_rect(8, 428, 169, 48, rgb(0x04061A));
    starfield(img, 9, 429, 167, 46, 70, 0x5EEDu);
    bevel(img, 8, 428, 169, 48, 1, true, 1.0f);
    shadow_text(img, "DejaVuSans-Bold.ttf", 10, 22, 448, "disk magazine", rgb(0xB0C8FF));
    shadow_text(img, "DejaVuSans.ttf", 9, 22, 464, "issue two", rgb(0xFFC860));
}

void lower_band(Image& img) {
    copper_bar(img, 180, 417, 460, 5, rgb(0x3070FF));
    shadow_text(img, "DejaVuSans.ttf", 9, 388, 441, "wheel, cursor keys: scroll", rgb(0x9AB0E0));
    shadow_text(img, "DejaVuSans.ttf", 9, 388, 455, "PgUp PgDn Home End: jump", rgb(0x9AB0E0));
    shadow_text(img, "DejaVuSans.ttf", 9, 388, 469, "Esc, right button: back", rgb(0x9AB0E0));
    shadow_text(img, "DejaVuSans-Bold.ttf", 9, 192, 441, "READER", rgb(0xFFC860));
    shadow_text(img, "DejaVuSans.ttf", 9, 192, 455, "1 .. 0: music", rgb(0x9AB0E0));
}

}  // namespace

Image make_navigation() {
    Image img(640, 480, rgb(0x000000));
    steel(img, 0, 0, 640, 480);
    copper_bar(img, 0, 26, 180, 5, rgb(0xC050FF));
    top_line(img);
    left_column(img);
    // The introduction's clip is on screen when the reader starts: nothing
    // draws a clip before the first section change.
    img.blit(make_clip(1).crop(0, 0, 152, 302), 16, 34);
    text_area(img);
    lower_band(img);
    scroll_track(img);
    img.blit(make_panel(0), kPanel.x0, kPanel.y0);
    return img;
}

Image make_bar() {
    // One segment of the scroll bar; the reader repeats it every 16 rows and
    // shows columns 0..7 (the screen ends there).
    Image img(16, 16, rgb(0x000000));
    for (int r = 0; r < 16; ++r) {
        const float t = r / 15.0f;
        for (int c = 0; c < 8; ++c) {
            const float across = 1.0f - std::abs((c - 3.5f) / 4.0f);
            Rgba base = gradient_at({{0.0f, rgb(0xFFE8A0)}, {0.5f, rgb(0xFFA020)}, {1.0f, rgb(0x904008)}}, t);
            img.at(c, r) = scale(base, 0.55f + 0.6f * across);
        }
    }
    for (int c = 0; c < 8; ++c) {
        img.at(c, 0) = mix(img.at(c, 0), rgb(0xFFFFFF), 0.5f);
        img.at(c, 15) = rgb(0x301004);
    }
    for (int r = 0; r < 16; ++r) img.at(0, r) = scale(img.at(0, r), 0.6f);
    return img;
}

}  // namespace issue
