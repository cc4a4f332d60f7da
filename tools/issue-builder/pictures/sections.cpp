// The scene and coding pictures: 512x384 drawn at (181, 28). The screen shows
// picture columns 0..458 and rows 8..383; the captions lie over columns
// 99..354 from row 142 (eleven or ten rows of 20), on a dark glass panel.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

constexpr int kVisibleWidth = 459;

void headline(Image& img, const std::string& word, const std::string& line, const std::vector<Stop>& stops) {
    const std::string font = "DejaVuSans-Bold.ttf";
    const int w = measure_text(font, 60, word);
    chrome_text(img, font, 60, (kVisibleWidth - w) / 2, 86, word, stops, 4);
    const int lw = measure_text("DejaVuSans.ttf", 12, line);
    shadow_text(img, "DejaVuSans.ttf", 12, (kVisibleWidth - lw) / 2, 112, line, rgb(0xD0DCFF));
}

// How much of the hex rain shows at row y: little behind the headline and
// its line (rows 28..122), so that the digits do not compete with the words.
float rain_shows(int y) {
    const float inside = std::min(std::clamp((y - 28) / 14.0f, 0.0f, 1.0f), std::clamp((122 - y) / 14.0f, 0.0f, 1.0f));
    return 1.0f - 0.88f * inside;
}

void glass_panel(Image& img, int rows) {
    const int x = 90, y = 134, w = 276, h = 20 * rows + 18;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            Rgba& p = img.at(x + c, y + r);
            p = mix(scale(p, 0.25f), rgb(0x060A20), 0.45f);
        }
    bevel(img, x, y, w, h, 2, true, 1.0f);
    img.fill_rect(x + 2, y + 2, w - 4, 1, rgb(0x80C0FF, 90));
}

}  // namespace

Image make_section_picture(bool coding) {
    Image img(512, 384, rgb(0x000000));
    if (coding) {
        vertical_gradient(img, 0, 0, 512, 384, {{0.0f, rgb(0x02140C)}, {0.6f, rgb(0x041C1C)}, {1.0f, rgb(0x020814)}});
        plasma(img, 0, 0, 512, 384, 0.035f, 0.4f,
               {{0.0f, rgb(0x003020)}, {0.33f, rgb(0x008060)}, {0.66f, rgb(0x104070)}, {1.0f, rgb(0x003020)}}, 0.55f);
        // Columns of hex digits falling through the picture.
        Prng rng(0xC0DE);
        const char* hex = "0123456789ABCDEF";
        for (int col = 0; col < 40; ++col) {
            const int x = 6 + col * 12;
            const int start = rng.range(-200, 300);
            for (int k = 0; k < 24; ++k) {
                const int y = start + k * 14;
                const float fade = static_cast<float>(k) / 24.0f;
                const std::string digit(1, hex[rng.range(0, 15)]);
                const float shown = rain_shows(y - 5);
                draw_text(img, "DejaVuSansMono.ttf", 11, x, y, digit,
                          rgb(k == 23 ? 0xE0FFE8 : 0x40FF90, static_cast<std::uint8_t>((30 + 120 * fade) * shown)));
            }
        }
        // A soft dark band behind the headline.
        for (int y = 20; y < 130; ++y) {
            const float dim = 0.45f + 0.55f * rain_shows(y);
            for (int x = 0; x < 512; ++x) img.at(x, y) = scale(img.at(x, y), dim);
        }
        for (int k = 0; k < 3; ++k) copper_bar(img, 0, 4 + k * 10, 512, 8, rgb(k == 1 ? 0x30FFA0 : 0x2080FF), 0.8f);
        headline(img, "CODING", "ten articles for people who program", chrome_stops());
    } else {
        vertical_gradient(img, 0, 0, 512, 384, {{0.0f, rgb(0x100420)}, {0.6f, rgb(0x1C0830)}, {1.0f, rgb(0x060414)}});
        plasma(img, 0, 0, 512, 384, 0.03f, 2.0f,
               {{0.0f, rgb(0x300040)}, {0.33f, rgb(0xA02080)}, {0.66f, rgb(0x2030A0)}, {1.0f, rgb(0x300040)}}, 0.5f);
        starfield(img, 0, 0, 512, 384, 420, 0x5CE7Eu);
        for (int k = 0; k < 3; ++k) copper_bar(img, 0, 4 + k * 10, 512, 8, rgb(k == 1 ? 0xFF60C0 : 0xFFA030), 0.8f);
        headline(img, "SCENE", "eleven articles about the demoscene", gold_stops());
    }
    glass_panel(img, coding ? 10 : 11);
    copper_bar(img, 0, 375, 512, 8, rgb(coding ? 0x20C080 : 0xC040C0), 0.6f);
    // Rows 0-7 land on screen rows 28-35, above the text area: no repaint
    // reaches them once a wipe has drawn them, so they carry the navigation
    // picture's own rows there.
    const Image navigation = make_navigation();
    for (int row = 0; row < 8; ++row)
        for (int x = 0; x + 181 < 640; ++x) img.at(x, row) = navigation.at(x + 181, row + 28);
    return img;
}

}  // namespace issue
