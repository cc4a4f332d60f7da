// Figures of the scene articles on pixel art, parties and reading (scene
// 4-6): hand-set pixels, palettes, dithering, anti-aliasing, a party hall and
// the plan of one, a competition, a glyph cell and the glyph widths.
#include <cmath>

#include "articles/diagram.h"
#include "articles/pictures_scene.h"
#include "art.h"

namespace issue::articles {

Image picture_pixel_sprite() {
    Image img(kSideWidth, rows(12), {0, 0, 0, 0});
    // Typed in by hand, one digit a pixel: 1 outline, 2-4 the reds from
    // shade to light (the light comes from the upper left), 5 the spots,
    // 6-7 the stem and its shade under the cap.
    static const char* const kMap[16] = {
        ".....111111.....", "...1144455511...", "..144455553331..", ".14433355533321.",
        ".14333333335521.", "1455333333355221", "1355333333332221", "1233333333322221",
        "1222333333222221", ".11111111111111.", "....17777771....", "....16666771....",
        "....16666771....", "....16666771....", "....16667771....", ".....111111.....",
    };
    const Rgba palette[8] = {{0, 0, 0, 0},       rgb(0x1A1020), rgb(0x701830), rgb(0xC02838),
                             rgb(0xF05848),      rgb(0xFFF4E8), rgb(0xE8D8B8), rgb(0xA89070)};
    const int zoom = 10, ox = 8, oy = 12;
    // A light checkerboard stands for transparency, as in a paint program,
    // so that the near-black outline shows against it; the two small views
    // sit on the same ground.
    const Rgba ground[2] = {rgb(0x8A94B4), rgb(0x7A84A4)};
    img.fill_rect(ox - 1, oy - 1, 16 * zoom + 2, 16 * zoom + 2, rgb(0x34467C));
    img.fill_rect(ox + 176, oy + 16, 40, 40, ground[0]);
    img.fill_rect(ox + 180, oy + 66, 24, 24, ground[0]);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int index = kMap[y][x] == '.' ? 0 : kMap[y][x] - '0';
            const Rgba c = index == 0 ? ground[(x + y) & 1] : palette[index];
            img.fill_rect(ox + x * zoom, oy + y * zoom, zoom - 1, zoom - 1, c);
            if (index != 0) img.fill_rect(ox + 180 + x * 2, oy + 20 + y * 2, 2, 2, palette[index]);
            if (index != 0) img.at(ox + 184 + x, oy + 70 + y) = palette[index];
        }
    text(img, ox + 180, oy + 10, "x2", ink::kDim, 9);
    text(img, ox + 184, oy + 62, "x1", ink::kDim, 9);
    text(img, ox + 176, oy + 104, "7 colours", ink::kDim, 9);
    for (int i = 1; i < 8; ++i) img.fill_rect(ox + 176 + ((i - 1) % 2) * 22, oy + 110 + ((i - 1) / 2) * 14, 18, 10, palette[i]);
    return img;
}

Image picture_dither() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    const int left = 100, w = 320;
    const Rgba from = rgb(0x101848), to = rgb(0xF0B860);
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const char* names[4] = {"smooth", "four shades", "ordered dither", "checkerboard"};
    for (int row = 0; row < 4; ++row) {
        const int y = 12 + row * 28;
        text_right(img, left - 8, y + 14, names[row], ink::kText, 10, kBold);
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>(x) / (w - 1);
            for (int r = 0; r < 20; ++r) {
                float shade = t;
                if (row == 1) shade = std::round(t * 3) / 3;
                if (row == 2) shade = std::floor(t * 3 + (kBayer[r % 4][x % 4] + 0.5f) / 16.0f) / 3;
                if (row == 3) shade = x < w / 2 ? ((x + r) % 2 ? 0.0f : 1.0f) : ((x + r) % 2 ? 1.0f / 3 : 2.0f / 3);
                img.at(left + x, y + r) = mix(from, to, std::min(1.0f, shade));
            }
        }
    }
    return img;
}

Image picture_pixel_aa() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    // A curve on a 20 x 15 grid at 6 times its size, drawn three ways.
    const int cells_x = 20, cells_y = 15, zoom = 6;
    const Rgba paper = rgb(0x1C2448), inked = rgb(0xF0E0B0);
    auto coverage = [](int cx, int cy) {
        // Share of the pixel inside a ring around (0, 15) of radius 13.5..15.5.
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) {
                const float x = cx + (sx + 0.5f) / 4, y = cy + (sy + 0.5f) / 4;
                const float d = std::sqrt(x * x + (y - 15) * (y - 15));
                if (d >= 13.6f && d <= 15.4f) ++hits;
            }
        return hits / 16.0f;
    };
    const char* names[3] = {"jagged", "by formula", "by hand"};
    for (int panel = 0; panel < 3; ++panel) {
        const int ox = 16 + panel * 142, oy = 8;
        for (int y = 0; y < cells_y; ++y)
            for (int x = 0; x < cells_x; ++x) {
                const float c = coverage(x, y);
                float level = 0;
                if (panel == 0) level = c >= 0.5f ? 1.0f : 0.0f;
                if (panel == 1) level = c;
                if (panel == 2) level = c >= 0.7f ? 1.0f : c >= 0.4f ? 0.6f : c >= 0.2f ? 0.3f : 0.0f;
                img.fill_rect(ox + x * zoom, oy + y * zoom, zoom - 1, zoom - 1, mix(paper, inked, level));
            }
        text_centred(img, ox + cells_x * zoom / 2, oy + cells_y * zoom + 16, names[panel], ink::kText, 10, kBold);
    }
    return img;
}

Image picture_palettes() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    const int left = 64, w = 360;
    const int counts[4] = {2, 4, 16, 32};
    for (int row = 0; row < 5; ++row) {
        const int y = 8 + row * 17;
        text_right(img, left - 8, y + 11, row < 4 ? std::to_string(counts[row]) : std::string("32768"), ink::kText, 10,
                   kBold);
        const int n = row < 4 ? counts[row] : w;
        for (int i = 0; i < n; ++i) {
            const float t = (i + 0.5f) / n;
            // A spectrum that darkens towards both ends, sampled n times.
            const float hue = t * 5.5f;
            const float light = 0.25f + 0.75f * std::sin(t * 3.14159f);
            const Rgba c = {static_cast<std::uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue))),
                            static_cast<std::uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue - 2.1f))),
                            static_cast<std::uint8_t>(255 * light * (0.5f + 0.5f * std::cos(hue + 2.1f))), 255};
            const int x0 = left + i * w / n, x1 = left + (i + 1) * w / n;
            img.fill_rect(x0, y, std::max(1, x1 - x0 - (n < w ? 1 : 0)), 13, c);
        }
    }
    return img;
}

Image picture_party_plan() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    // The hall from above: screen and stage at the top, rows of tables
    // facing them, the entrance at the bottom, sleeping off to the side.
    const int hx = 14, hy = 12, hw = 300, hh = 164;  // the entrance label stays above the frame
    img.fill_rect(hx, hy, hw, hh, rgb(0x141C3C));
    frame(img, hx, hy, hw, hh, ink::kLine, 2);
    img.fill_rect(hx + 70, hy + 4, 160, 6, ink::kCyan);
    text_centred(img, hx + 150, hy + 24, "big screen and stage", ink::kCyan, 9, kBold);
    img.fill_rect(hx + 36, hy + 8, 16, 10, ink::kViolet);
    img.fill_rect(hx + 248, hy + 8, 16, 10, ink::kViolet);
    labelled_box(img, hx + 8, hy + 30, 66, 16, rgb(0x2A2458), ink::kOrange, "compo desk", ink::kOrange, 8);
    for (int row = 0; row < 6; ++row) {
        const int y = hy + 56 + row * 14;
        img.fill_rect(hx + 20, y, 260, 5, rgb(0x4A4058));
        for (int seat = 0; seat < 26; ++seat) img.fill_rect(hx + 22 + seat * 10, y + 6, 6, 4, rgb(0x7080B0));
    }
    img.fill_rect(hx + 110, hy + hh - 2, 80, 4, rgb(0x0A1028));
    text_centred(img, hx + 150, hy + hh + 12, "entrance", ink::kDim, 9);
    labelled_box(img, hx + 20, hy + hh - 24, 70, 18, rgb(0x1E2A58), ink::kGreen, "info desk", ink::kGreen, 9);
    labelled_box(img, hx + 210, hy + hh - 24, 70, 18, rgb(0x1E2A58), ink::kYellow, "food", ink::kYellow, 9);
    // The sleeping room, apart from the hall.
    const int sx = hx + hw + 16;
    img.fill_rect(sx, hy + 80, 96, 88, rgb(0x141C3C));
    frame(img, sx, hy + 80, 96, 88, ink::kLine, 2);
    for (int k = 0; k < 8; ++k) rounded_box(img, sx + 8 + (k % 4) * 21, hy + 96 + (k / 4) * 34, 16, 26, 4, rgb(0x3A4A7C));
    text_centred(img, sx + 48, hy + 70, "sleeping area", ink::kText, 9, kBold);
    text(img, sx, hy + 14, "rows face", ink::kDim, 9);
    text(img, sx, hy + 26, "the screen", ink::kDim, 9);
    text(img, sx, hy + 44, "quiet room", ink::kDim, 9);
    text(img, sx, hy + 56, "away from the sound", ink::kDim, 9);
    return img;
}

Image picture_compo_flow() {
    Image img = card(kFullWidth, rows(5), kFullVisible);
    const char* steps[6][2] = {{"entry", "sent in"},  {"deadline", "passes"}, {"big screen", "shows all"},
                               {"visitors", "vote"},  {"results", "read out"}, {"release", "to archives"}};
    const Rgba colours[6] = {ink::kYellow, ink::kOrange, ink::kCyan, ink::kGreen, ink::kViolet, ink::kBlue};
    for (int i = 0; i < 6; ++i) {
        const int x = 10 + i * 72, w = 60;
        labelled_box(img, x, 14, w, 50, rgb(0x1E2A58), colours[i], "");
        text_centred(img, x + w / 2, 36, steps[i][0], colours[i], 10, kBold);
        text_centred(img, x + w / 2, 50, steps[i][1], ink::kText, 9);
        if (i < 5) arrow(img, {x + w + 1.0f, 39.0f}, {x + 72 - 1.0f, 39.0f}, ink::kLine, 1.5f, 5);
    }
    return img;
}

Image picture_glyph_cell() {
    Image img(kSideWidth, rows(9), {0, 0, 0, 0});
    // Three letters of a small font drawn for the article, each in a cell of
    // eight by eight pixels: a b with its ascender, an a in the x-height of
    // rows 1..5 and a g whose descender takes the last two rows.
    const char* glyphs[3][8] = {{"X.....", "XXXXX.", "X....X", "X....X", "X....X", "XXXXX.", "......", "......"},
                                {"......", ".XXXX.", ".....X", ".XXXXX", "X....X", ".XXXXX", "......", "......"},
                                {"......", ".XXXXX", "X....X", "X....X", "X....X", ".XXXXX", ".....X", "XXXXX."}};
    const auto lit = [&](int g, int x, int y) { return x < 6 && glyphs[g][y][x] == 'X'; };
    const int zoom = 7, ox = 6, oy = 8, pitch = 8 * zoom + 6;
    for (int g = 0; g < 3; ++g)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool body = y >= 1 && y <= 5;
                const Rgba paper = body ? rgb(0x243468) : rgb(0x141A34);
                img.fill_rect(ox + g * pitch + x * zoom, oy + y * zoom, zoom - 1, zoom - 1,
                              lit(g, x, y) ? ink::kText : paper);
            }
    const int right = ox + 2 * pitch + 8 * zoom;
    img.fill_rect(ox - 2, oy + zoom - 1, right - ox + 4, 1, ink::kCyan);
    img.fill_rect(ox - 2, oy + 6 * zoom - 1, right - ox + 4, 1, ink::kYellow);
    text(img, right + 6, oy + 3 * zoom + 4, "x-height", ink::kCyan, 9, kBold);
    text(img, right + 6, oy + 6 * zoom + 3, "baseline", ink::kYellow, 9, kBold);
    text(img, right + 6, oy + 8 * zoom - 1, "tail", ink::kText, 9);
    // The same letters at twice and at their real size.
    const int by = oy + 8 * zoom + 20;
    for (int scale = 2, x0 = ox; scale >= 1; x0 += 3 * 8 * scale + 24, --scale) {
        for (int g = 0; g < 3; ++g)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    if (lit(g, x, y)) img.fill_rect(x0 + (g * 8 + x) * scale, by + y * scale, scale, scale, ink::kText);
        text(img, x0, by + 16 * 1 + 22, scale == 2 ? "twice" : "real size", ink::kDim, 9);
    }
    return img;
}

Image picture_line_measure() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    // The same words in the same width, once in cells of equal width and
    // once in a proportional face: the counts are measured, not written in.
    const std::string words =
        "Every letter as wide as it needs to be reads more like print than a row of equal cells.";
    const int left = 112, room = 312;
    Image scratch(1024, 32, {0, 0, 0, 0});
    struct Setting {
        const char* name;
        const char* font;
        int baseline;
    };
    const Setting settings[2] = {{"fixed width", kMono, 30}, {"proportional", kSans, 66}};
    for (const Setting& setting : settings) {
        std::size_t fit = 0;
        while (fit < words.size() && text(scratch, 0, 20, words.substr(0, fit + 1), ink::kText, 11, setting.font) <= room)
            ++fit;
        text(img, left, setting.baseline, words.substr(0, fit), ink::kText, 11, setting.font);
        text(img, 12, setting.baseline - 6, setting.name, ink::kYellow, 10, kBold);
        text(img, 12, setting.baseline + 7, std::to_string(fit) + " characters", ink::kDim, 9);
    }
    for (const int x : {left, left + room}) img.fill_rect(x - 1, 10, 1, 66, ink::kCyan);
    text_centred(img, left + room / 2, 88, "the same width: " + std::to_string(room) + " pixels", ink::kCyan, 9, kBold);
    return img;
}

}  // namespace issue::articles
