// The logo screen, the pointer and the options window's backdrop.
#include <cmath>

#include "art.h"
#include "pictures/pictures.h"

namespace issue {

namespace {
const char* const kBold = "DejaVuSans-Bold.ttf";

// Integer division puts an odd leftover pixel on the right, and the result is negative when the
// text is wider than the width.
int centred(const std::string& font, int size, const std::string& text, int width) {
    return (width - measure_text(font, size, text)) / 2;
}
}  // namespace

Image make_logo() {
    Image img(640, 480, rgb(0x000000));
    vertical_gradient(img, 0, 0, 640, 480, {{0.0f, rgb(0x000008)}, {0.55f, rgb(0x0A0A30)}, {1.0f, rgb(0x200830)}});
    starfield(img, 0, 0, 640, 480, 700, 0x7A1Au);
    // A perspective floor of copper lines under the horizon.
    for (int k = 1; k < 18; ++k) {
        // Squaring bunches the lines near the horizon: k = 1 gives y 330, k = 9 gives 367, k = 17
        // gives 463.
        const int y = 330 + static_cast<int>(std::pow(k / 18.0f, 2.0f) * 150);
        copper_bar(img, 0, y - 1, 640, 3, rgb(0xC040FF), 0.25f + 0.04f * k);
    }
    // Twenty-five rays fan out from column 320, 10 pixels apart at the horizon and about 100 apart
    // at the bottom, growing from alpha 60 to about 179.
    for (int k = -12; k <= 12; ++k)
        for (int y = 330; y < 480; ++y) {
            const float t = (y - 330) / 150.0f;
            const int x = 320 + static_cast<int>(k * (10 + 90 * t));
            img.blend_pixel(x, y, rgb(0xC040FF, static_cast<std::uint8_t>(60 + 120 * t)));
        }
    // Copper bars behind the name.
    const std::uint32_t bars[5] = {0xFF3060, 0xFFA020, 0x30FF90, 0x3090FF, 0xB040FF};
    // The bars start at rows 96, 116, 136, 156 and 176, each 14 rows tall with a 6-row gap between
    // them.
    for (int k = 0; k < 5; ++k) copper_bar(img, 0, 96 + k * 20, 640, 14, rgb(bars[k]), 0.55f);
    const int size = 104;
    const int w = measure_text(kBold, size, "TALMORA");
    chrome_text(img, kBold, size, (640 - w) / 2, 190, "TALMORA", chrome_stops(), 6);
    chrome_text(img, kBold, 80, centred(kBold, 80, "#2", 640), 300, "#2", gold_stops(), 5);
    const std::string line = "a disk magazine of the demoscene";
    shadow_text(img, "DejaVuSans.ttf", 16, centred("DejaVuSans.ttf", 16, line, 640), 344, line, rgb(0xE0E8FF));
    const std::string sub = "scene  \xC2\xB7  coding  \xC2\xB7  music";
    shadow_text(img, "DejaVuSans-Bold.ttf", 13, centred("DejaVuSans-Bold.ttf", 13, sub, 640), 372, sub, rgb(0xFFC860));
    const std::string hint = "press a key";
    shadow_text(img, "DejaVuSans.ttf", 11, centred("DejaVuSans.ttf", 11, hint, 640), 462, hint, rgb(0x8090C0));
    return img;
}

Image make_cursor() {
    // A classic arrow: white with a black edge, tip at (1, 1).
    static const char* const shape[] = {
        "X           ", "XX          ", "X.X         ", "X..X        ", "X...X       ", "X....X      ",
        "X.....X     ", "X......X    ", "X.......X   ", "X........X  ", "X.....XXXXX ", "X..X..X     ",
        "X.X X..X    ", "XX  X..X    ", "X    X..X   ", "     X..X   ", "      XX    ",
    };
    Image img(32, 32);
    // The inner loop stops at each string's end, so rows can differ in length.
    for (int r = 0; r < 17; ++r)
        for (int c = 0; shape[r][c]; ++c) {
            // The +1 on both axes puts shape position (0, 0) at pixel (1, 1).
            if (shape[r][c] == 'X') img.at(c + 1, r + 1) = rgb(0x000000);
            // The fill turns from white at row 0 to 0xA0C0FF at row 16.
            if (shape[r][c] == '.') img.at(c + 1, r + 1) = mix(rgb(0xFFFFFF), rgb(0xA0C0FF), r / 16.0f);
        }
    return img;
}

Image make_options_window() {
    // Gadgets sit at columns 107..252, rows 25..47, 55..77, 85..107 and the
    // two buttons at rows 123..148; their labels go left of column 105.
    Image img(290, 220, rgb(0x000000));
    vertical_gradient(img, 0, 0, 290, 220, {{0.0f, rgb(0x1A2450)}, {0.6f, rgb(0x0C1232)}, {1.0f, rgb(0x060818)}});
    // The title strip covers rows 0..21, and the line at row 22 closes it.
    vertical_gradient(img, 0, 0, 290, 22, {{0.0f, rgb(0x2A3A80)}, {1.0f, rgb(0x0A1030)}});
    chrome_text(img, kBold, 14, 8, 17, "TALMORA", chrome_stops(), 1);
    // The number starts 2 pixels after the measured width of the name plus its space.
    chrome_text(img, kBold, 14, 8 + measure_text(kBold, 14, "TALMORA ") + 2, 17, "#2", gold_stops(), 1);
    shadow_text(img, "DejaVuSans.ttf", 10, 190, 16, "options", rgb(0xC0D0FF));
    img.fill_rect(0, 22, 290, 1, rgb(0x60C0FF));
    // The sunken well spans rows 24..153, which covers the gadget and button rows listed above.
    img.fill_rect(4, 24, 282, 130, rgb(0x0A0F2A));
    bevel(img, 4, 24, 282, 130, 1, true, 1.0f);
    starfield(img, 2, 158, 286, 60, 60, 0x0B75u);
    copper_bar(img, 0, 156, 290, 6, rgb(0xFF60C0), 0.9f);
    const std::string hint = "Return: start   Esc: leave";
    shadow_text(img, "DejaVuSans.ttf", 10, centred("DejaVuSans.ttf", 10, hint, 290), 190, hint, rgb(0xE0E8FF));
    // The outer bevel is drawn last, so its edge lies over the gradients and the starfield.
    bevel(img, 0, 0, 290, 220, 2, false, 1.0f);
    return img;
}

}  // namespace issue
