// The lower button panel and its six pressed variants. Each button is drawn
// one pixel inside its hit rectangle, so that a pressed picture differs from
// the released panel only where the reader takes the click for that button.
#include <algorithm>

#include "art.h"
#include "pictures/icons.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

void draw_button(Image& img, const Box& hit, int index, bool pressed) {
    // Local coordinates: the panel picture starts at the panel's corner.
    const int x = hit.x0 - kPanel.x0 + 1, y = hit.y0 - kPanel.y0 + 1;
    const int w = hit.width() - 2, h = hit.height() - 2;
    if (pressed) {
        vertical_gradient(img, x, y, w, h, {{0.0f, rgb(0x602008)}, {0.5f, rgb(0xC86018)}, {1.0f, rgb(0xFFB048)}});
        bevel(img, x, y, w, h, 1, true, 1.3f);
    } else {
        vertical_gradient(img, x, y, w, h, {{0.0f, rgb(0x5068A8)}, {0.5f, rgb(0x26386C)}, {1.0f, rgb(0x141E44)}});
        bevel(img, x, y, w, h, 1, false, 1.2f);
    }
    const Rgba ink = pressed ? rgb(0xFFF4C0) : rgb(0xD8E8FF);
    const int shift = pressed ? 1 : 0;
    const int cx = x + w / 2 + shift, cy = y + h / 2 + shift;
    switch (index) {
        case 0: arrow(img, cx, cy, 4, Direction::Up, ink); break;
        case 1: arrow(img, cx, cy, 3, Direction::Down, ink); break;
        case 2:
            arrow(img, cx, cy - 3, 3, Direction::Up, ink);
            arrow(img, cx, cy + 2, 3, Direction::Up, ink);
            break;
        case 3:
            arrow(img, cx, cy - 2, 3, Direction::Down, ink);
            arrow(img, cx, cy + 3, 3, Direction::Down, ink);
            break;
        case 4:
            img.fill_rect(cx - 6, cy - 6, 13, 2, ink);
            arrow(img, cx, cy, 4, Direction::Up, ink);
            arrow(img, cx, cy + 5, 4, Direction::Up, ink);
            break;
        default:
            arrow(img, cx, cy - 5, 4, Direction::Down, ink);
            arrow(img, cx, cy, 4, Direction::Down, ink);
            img.fill_rect(cx - 6, cy + 5, 13, 2, ink);
            break;
    }
}

}  // namespace

Image make_panel(int pressed) {
    Image img(kPanel.width(), kPanel.height(), rgb(0x000000));
    vertical_gradient(img, 0, 0, img.width, img.height,
                      {{0.0f, rgb(0x3A4A7C)}, {0.45f, rgb(0x1C2650)}, {1.0f, rgb(0x0A1030)}});
    bevel(img, 0, 0, img.width, img.height, 2, false, 0.9f);
    // A groove that holds the buttons, and the label plate above them.
    bevel(img, 3, 8, img.width - 6, img.height - 11, 1, true, 1.0f);
    copper_bar(img, 4, 3, img.width - 8, 4, rgb(0x40A0FF), 0.8f);
    // The hub between line up and line down.
    const int hx = 319 - kPanel.x0, hy = 454 - kPanel.y0;
    for (int r = -3; r <= 3; ++r)
        for (int c = -3; c <= 3; ++c)
            if (r * r + c * c <= 10) img.blend_pixel(hx + c, hy + r, mix(rgb(0xFFD060), rgb(0x804010), (r + 3) / 6.0f));
    for (int k = 0; k < 6; ++k) draw_button(img, kPanelButtons[k], k, pressed == k + 1);
    return img;
}

Image make_pressed_buttons() {
    Image img(256, 256, rgb(0x000000));
    for (int k = 0; k < 6; ++k) img.blit(make_panel(k + 1), kPressedPlace[k][0], kPressedPlace[k][1]);
    return img;
}

}  // namespace issue
