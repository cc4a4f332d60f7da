// The main menu's two panel pictures. Item k fills rows 16k..16k+14 and
// columns 0..164; the reader shows nothing else of them.
#include "art.h"
#include "pictures/icons.h"
#include "pictures/pictures.h"

namespace issue {

namespace {
const char* const kItems[5] = {"INTRODUCTION", "SCENE", "CODING", "OPTIONS", "EXIT"};
}

Image make_menu_panel(bool pressed) {
    Image img(256, 128, rgb(0x05081A));
    for (int k = 0; k < 5; ++k) {
        const int y = 16 * k, w = 165, h = 15;
        if (pressed) {
            vertical_gradient(img, 0, y, w, h,
                              {{0.0f, rgb(0x5A1806)}, {0.35f, rgb(0xD86A18)}, {0.55f, rgb(0xFFC050)}, {1.0f, rgb(0x7A2A08)}});
            bevel(img, 0, y, w, h, 1, true, 1.3f);
        } else {
            vertical_gradient(img, 0, y, w, h,
                              {{0.0f, rgb(0x4A62A0)}, {0.45f, rgb(0x22346A)}, {0.55f, rgb(0x18264E)}, {1.0f, rgb(0x0E1636)}});
            bevel(img, 0, y, w, h, 1, false, 1.1f);
        }
        const int shift = pressed ? 1 : 0;
        // A bullet on the left, and the label with a shadow.
        arrow(img, 9 + shift, y + 7 + shift, 4, Direction::Right, pressed ? rgb(0xFFFFFF) : rgb(0xFFB040));
        const std::string font = "DejaVuSans-Bold.ttf";
        const Rgba ink = pressed ? rgb(0xFFFFF0) : rgb(0xE0ECFF);
        shadow_text(img, font, 10, 20 + shift, y + 11 + shift, kItems[k], ink, rgb(0x000010, 230));
    }
    return img;
}

}  // namespace issue
