// The four clips above the main menu: 152x302 of each 256x384 picture shows,
// at columns 16..167 and rows 34..335 (the top two rows are hidden by the
// frame). Clip n is shown for menu item n - 1: 1 introduction, 2 scene,
// 3 coding, 4 options (music); the file names are historical.
#include <cmath>

#include "art.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

// The size of the visible area. Each clip is drawn at this size, then placed into the full 256x384
// picture.
constexpr int kW = 152, kH = 302;
const char* const kBold = "DejaVuSans-Bold.ttf";

// Shrinks from 30 pixels until the word is at most kW - 12 = 140 wide. It is then centred at x =
// (152 - width) / 2.
void label(Image& img, const std::string& word, const std::vector<Stop>& stops, int baseline) {
    int size = 30;
    while (measure_text(kBold, size, word) > kW - 12) --size;
    chrome_text(img, kBold, size, (kW - measure_text(kBold, size, word)) / 2, baseline, word, stops, 3);
}

// Regular DejaVu Sans at 10 pixels, centred the same way as label, with a shadow.
void caption(Image& img, const std::string& text, int baseline) {
    const int w = measure_text("DejaVuSans.ttf", 10, text);
    shadow_text(img, "DejaVuSans.ttf", 10, (kW - w) / 2, baseline, text, rgb(0xD8E4FF));
}

void intro_clip(Image& img) {
    vertical_gradient(img, 0, 0, kW, kH, {{0.0f, rgb(0x04061C)}, {1.0f, rgb(0x180830)}});
    plasma(img, 0, 0, kW, kH, 0.05f, 0.9f,
           {{0.0f, rgb(0x101860)}, {0.3f, rgb(0x5020A0)}, {0.6f, rgb(0x2080D0)}, {1.0f, rgb(0x101860)}}, 0.7f);
    starfield(img, 0, 0, kW, kH, 90, 0x1A7u);
    chrome_text(img, kBold, 80, (kW - measure_text(kBold, 80, "#2")) / 2, 150, "#2", gold_stops(), 4);
    label(img, "WELCOME", chrome_stops(), 210);
    caption(img, "the introduction", 232);
    // Each bar's red part grows by 0x20, so k = 1 gives 0x6060FF and k = 4 gives 0xC060FF.
    for (int k = 0; k < 5; ++k) copper_bar(img, 0, 250 + k * 9, kW, 7, rgb(0x4060FF + k * 0x200000), 0.8f);
}

void scene_clip(Image& img) {
    vertical_gradient(img, 0, 0, kW, kH, {{0.0f, rgb(0x0C0418)}, {1.0f, rgb(0x28082C)}});
    starfield(img, 0, 0, kW, kH, 160, 0x5C3u);
    // A floppy disk, the scene's oldest means of sharing.
    const int x = 36, y = 40, s = 80;
    vertical_gradient(img, x, y, s, s, {{0.0f, rgb(0x3050C0)}, {1.0f, rgb(0x101C60)}});
    bevel(img, x, y, s, s, 2, false, 1.0f);
    vertical_gradient(img, x + 18, y + 2, 44, 26, {{0.0f, rgb(0xE0E4F0)}, {1.0f, rgb(0x8088A0)}});
    img.fill_rect(x + 46, y + 6, 9, 18, rgb(0x20283C));
    img.fill_rect(x + 12, y + 42, 56, 34, rgb(0xF4F0E0));
    for (int k = 0; k < 4; ++k) img.fill_rect(x + 16, y + 50 + k * 7, 48, 1, rgb(0x8090C0));
    draw_text(img, kBold, 9, x + 18, y + 57, "TALMORA", rgb(0xC02060));
    bevel(img, x + 12, y + 42, 56, 34, 1, true, 0.6f);
    label(img, "SCENE", gold_stops(), 180);
    caption(img, "people, parties, pixels", 202);
    for (int k = 0; k < 5; ++k) copper_bar(img, 0, 222 + k * 14, kW, 10, rgb(k % 2 ? 0xFF50B0 : 0xFFA030), 0.9f);
}

void coding_clip(Image& img) {
    vertical_gradient(img, 0, 0, kW, kH, {{0.0f, rgb(0x021008)}, {1.0f, rgb(0x041818)}});
    Prng rng(0xB17u);
    const char* hex = "0123456789ABCDEF";
    for (int row = 0; row < 26; ++row) {
        std::string line;
        for (int k = 0; k < 4; ++k) {
            for (int d = 0; d < 4; ++d) line += hex[rng.range(0, 15)];
            line += ' ';
        }
        // The rows behind the label and its caption (baselines 190 and 212)
        // are left out: the digits would compete with the words.
        const int baseline = 14 + row * 11;
        if (baseline > 150 && baseline < 226) continue;
        const bool near = baseline > 139 && baseline < 237;
        draw_text(img, "DejaVuSansMono.ttf", 10, 6, baseline, line, rgb(0x30E080, near ? 40 : 90));
    }
    // A wireframe cube: the coder's first 3D object.
    const float cx = 76, cy = 92, r = 34, a = 0.6f, b = 0.4f;
    float px[8], py[8];
    // Bits 0, 1 and 2 of i pick x, y and z as -1 or +1. The corner is turned by a about the
    // vertical axis, then by b about the horizontal one. The perspective divisor 4 + z2 stays
    // above 2, because z2 is at most about 1.73.
    for (int i = 0; i < 8; ++i) {
        float x = (i & 1) ? 1.0f : -1.0f, y = (i & 2) ? 1.0f : -1.0f, z = (i & 4) ? 1.0f : -1.0f;
        float x1 = x * std::cos(a) - z * std::sin(a), z1 = x * std::sin(a) + z * std::cos(a);
        float y1 = y * std::cos(b) - z1 * std::sin(b), z2 = y * std::sin(b) + z1 * std::cos(b);
        const float persp = 3.2f / (4.0f + z2);
        px[i] = cx + x1 * r * persp;
        py[i] = cy + y1 * r * persp;
    }
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) {
            // Two corners share an edge only when they differ in one bit, which gives the cube's
            // twelve edges.
            const int d = i ^ j;
            if (d != 1 && d != 2 && d != 4) continue;
            // Each edge is drawn as 101 sample points. A dimmer pixel to the right of each
            // thickens the line.
            for (int t = 0; t <= 100; ++t) {
                const float u = t / 100.0f;
                const int x = static_cast<int>(std::lround(px[i] + (px[j] - px[i]) * u));
                const int y = static_cast<int>(std::lround(py[i] + (py[j] - py[i]) * u));
                img.blend_pixel(x, y, rgb(0xA0FFC8));
                img.blend_pixel(x + 1, y, rgb(0x40FF90, 120));
            }
        }
    label(img, "CODING", chrome_stops(), 190);
    caption(img, "routines and ideas", 212);
    for (int k = 0; k < 5; ++k) copper_bar(img, 0, 230 + k * 13, kW, 9, rgb(k % 2 ? 0x20FFA0 : 0x2080FF), 0.9f);
}

void music_clip(Image& img) {
    vertical_gradient(img, 0, 0, kW, kH, {{0.0f, rgb(0x180C02)}, {1.0f, rgb(0x200818)}});
    starfield(img, 0, 0, kW, kH, 60, 0x70Du);
    // A spectrum analyser of ten bars, one per track.
    for (int k = 0; k < 10; ++k) {
        // Heights run from 30 to 90. For k = 0, sin(0.4) is about 0.389, which gives 30 + 41 = 71.
        // Segments are 3 rows tall every 4 rows, and their colour goes from green to yellow to red
        // as y / 90 rises.
        const int h = 30 + static_cast<int>(60 * (0.5f + 0.5f * std::sin(k * 1.7f + 0.4f)));
        // Bars are 10 wide, 13 apart: the tenth spans columns 127 to 136, inside the 152 columns.
        const int x = 10 + k * 13, base = 150;
        for (int y = 0; y < h; y += 4)
            horizontal_gradient(img, x, base - y - 3, 10, 3,
                                {{0.0f, gradient_at({{0.0f, rgb(0x20FF60)}, {0.6f, rgb(0xFFE020)}, {1.0f, rgb(0xFF3020)}},
                                                    y / 90.0f)},
                                 {1.0f, scale(gradient_at({{0.0f, rgb(0x20FF60)}, {0.6f, rgb(0xFFE020)}, {1.0f, rgb(0xFF3020)}},
                                                          y / 90.0f),
                                              0.6f)}});
    }
    label(img, "MUSIC", gold_stops(), 196);
    caption(img, "ten tracker modules", 218);
    for (int k = 0; k < 5; ++k) copper_bar(img, 0, 232 + k * 13, kW, 9, rgb(k % 2 ? 0xFFC030 : 0xFF4060), 0.9f);
}

}  // namespace

// Draws the clip at 152x302, then copies it to the top-left corner of a black 256x384 picture. Any
// n other than 1, 2 or 3 gives the music clip.
Image make_clip(int n) {
    Image img(256, 384, rgb(0x000000));
    Image shown(kW, kH, rgb(0x000000));
    switch (n) {
        case 1: intro_clip(shown); break;
        case 2: scene_clip(shown); break;
        case 3: coding_clip(shown); break;
        default: music_clip(shown); break;
    }
    img.blit(shown, 0, 0);
    return img;
}

}  // namespace issue
