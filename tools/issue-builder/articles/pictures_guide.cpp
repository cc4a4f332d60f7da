// Figures of the guide to making an issue (scene 7-11): the reader's screen,
// the article lengths, the one-byte markup, the texture pair, the pixel
// formats, the tiling, a right picture's cut, the module file and the build.
#include <cmath>
#include <cstdio>

#include "articles/diagram.h"
#include "articles/length_check.h"
#include "articles/pictures_scene.h"
#include "art.h"
#include "titles.h"

namespace issue::articles {

namespace {

Rgba tint(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

std::string hex2(int v) {
    char s[8];
    std::snprintf(s, sizeof s, "%02X", v);
    return s;
}

}  // namespace

Image picture_screen_map() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    const int ox = 12, oy = 10;
    // Screen rectangles at half size, inclusive screen coordinates.
    auto area = [&](int x0, int y0, int x1, int y1, Rgba colour, const std::string& number) {
        const int x = ox + x0 / 2, y = oy + y0 / 2, w = (x1 - x0 + 1 + 1) / 2, h = (y1 - y0 + 1 + 1) / 2;
        img.fill_rect(x, y, w, h, tint(colour, 70));
        frame(img, x, y, w, h, colour);
        if (!number.empty()) {
            disc(img, {x + w / 2.0f, y + h / 2.0f}, 7, colour);
            text_centred(img, x + w / 2, y + h / 2 + 4, number, ink::kMatte, 10, kBold);
        }
    };
    img.fill_rect(ox, oy, 320, 240, rgb(0x070B1E));
    frame(img, ox - 1, oy - 1, 322, 242, ink::kLine);
    // Faint text lines in the text column, and the bar on its track.
    for (int k = 0; k < 22; ++k) {
        const int w = k % 7 == 6 ? 120 : 200 + (k * 37) % 18;
        img.fill_rect(ox + 98, oy + 28 + k * 8, w, 2, rgb(0x3A4A78));
    }
    area(182, 7, 437, 17, ink::kYellow, "");
    area(16, 34, 167, 335, ink::kViolet, "2");
    area(11, 345, 174, 421, ink::kOrange, "3");
    area(192, 50, 631, 419, ink::kCyan, "4");
    area(632, 50, 639, 419, ink::kGreen, "");
    img.fill_rect(ox + 316, oy + 25, 4, 30, ink::kGreen);
    area(264, 423, 370, 478, ink::kRed, "6");
    disc(img, {ox + 230.0f, oy + 6.0f}, 7, ink::kYellow);
    text_centred(img, ox + 230, oy + 10, "1", ink::kMatte, 10, kBold);
    disc(img, {ox + 309.0f, oy + 130.0f}, 7, ink::kGreen);
    text_centred(img, ox + 309, oy + 134, "5", ink::kMatte, 10, kBold);
    text_centred(img, ox + 160, oy + 254, "the screen, 640 x 480, at half size", ink::kDim, 10);

    struct Entry {
        Rgba colour;
        const char* number;
        const char* first;
        const char* second;
    };
    const Entry legend[] = {
        {ink::kYellow, "1", "title strip", "at 182, 7"},    {ink::kViolet, "2", "menu clip", "152 x 302"},
        {ink::kOrange, "3", "main menu", "five items"},     {ink::kCyan, "4", "text column", "x 192..631"},
        {ink::kGreen, "5", "scroll bar", "rows 50..419"},   {ink::kRed, "6", "lower panel", "six buttons"},
    };
    int y = oy + 14;
    for (const Entry& e : legend) {
        disc(img, {346.0f, y - 4.0f}, 7, e.colour);
        text_centred(img, 346, y, e.number, ink::kMatte, 10, kBold);
        text(img, 358, y, e.first, ink::kText, 11, kBold);
        text(img, 358, y + 13, e.second, ink::kDim, 10);
        y += 38;
    }
    return img;
}

Image picture_length_chart() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    struct Bar {
        std::string label;
        int lines;
        Rgba colour;
    };
    // The length each article is written to: the line count whose scroll
    // range meets the target of its view parameters.
    auto best_lines = [](const char* file) {
        const double value = *scroll_value_for(file);
        int best = 0;
        double best_error = 1e9;
        for (int lines = 10; lines < 800; ++lines) {
            const LengthFigures f = length_figures(lines / 16 + 2, 16 - lines % 16, value);
            if (std::fabs(f.range - f.target) < best_error) {
                best_error = std::fabs(f.range - f.target);
                best = lines;
            }
        }
        return best;
    };
    std::vector<Bar> bars = {{"in", best_lines(kIntro.file), ink::kYellow}};
    for (int k = 0; k < 11; ++k) bars.push_back({"s" + std::to_string(k + 1), best_lines(kScene[k].file), ink::kCyan});
    for (int k = 0; k < 10; ++k) bars.push_back({"c" + std::to_string(k + 1), best_lines(kCoding[k].file), ink::kOrange});
    const int base = rows(10) - 22, top = 26, left = 40;
    const float per_line = static_cast<float>(base - top) / 450.0f;
    for (int mark = 100; mark <= 400; mark += 100) {
        const int y = base - static_cast<int>(mark * per_line);
        for (int x = left - 4; x < kFullVisible - 8; x += 4) img.fill_rect(x, y, 2, 1, rgb(0x34467C));
        text_right(img, left - 8, y + 4, std::to_string(mark), ink::kDim, 9);
    }
    img.fill_rect(left - 4, base, kFullVisible - left - 4, 1, ink::kLine);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int x = left + static_cast<int>(i) * 18;
        const int h = static_cast<int>(bars[i].lines * per_line);
        vertical_gradient(img, x, base - h, 13, h, {{0.0f, bars[i].colour}, {1.0f, scale(bars[i].colour, 0.45f)}});
        text_centred(img, x + 7, base + 12, bars[i].label, ink::kDim, 8, kCondensed);
    }
    text(img, 12, 16, "lines of text and pictures in each article", ink::kText, 11, kBold);
    const std::pair<const char*, Rgba> keys[3] = {{"intro", ink::kYellow}, {"scene", ink::kCyan}, {"coding", ink::kOrange}};
    int kx = 272;
    for (const auto& [name, colour] : keys) {
        img.fill_rect(kx, 9, 7, 7, colour);
        kx += 11 + text(img, kx + 11, 16, name, ink::kDim, 10) + 10;
    }
    return img;
}

Image picture_markup_bytes() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    text(img, 12, 17, "an article in bytes", ink::kText, 11, kBold);
    // A short article: "Hi " + colour + "all" + off + LF + picture tag + end mark.
    struct Cell {
        std::string shown;
        Rgba colour;
    };
    std::vector<Cell> cells;
    auto glyphs = [&](const std::string& s) {
        for (char c : s) cells.push_back({std::string(1, c), ink::kText});
    };
    auto control = [&](int byte, Rgba colour) { cells.push_back({hex2(byte), colour}); };
    glyphs("Hi ");
    control(0xE5, ink::kYellow);
    glyphs("224,255,");
    glyphs("all");
    control(0xE1, ink::kYellow);
    control(0x0A, ink::kGreen);
    control(0x09, ink::kCyan);
    glyphs("a~b");
    control(0x0A, ink::kGreen);
    control(0xB0, ink::kViolet);
    glyphs("..x.raw");
    control(0xB0, ink::kViolet);
    glyphs("4");
    control(0xB0, ink::kViolet);
    control(0x0A, ink::kGreen);
    control(0xA4, ink::kRed);
    const int cw = 20, per_row = 20;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = 12 + static_cast<int>(i % per_row) * cw, y = 26 + static_cast<int>(i / per_row) * 24;
        const bool is_control = cells[i].colour.r != ink::kText.r || cells[i].colour.b != ink::kText.b;
        rounded_box(img, x, y, cw - 2, 20, 3, is_control ? tint(cells[i].colour, 90) : rgb(0x243262));
        text_centred(img, x + cw / 2 - 1, y + 14, cells[i].shown, cells[i].colour, is_control ? 9 : 11,
                     is_control ? kMonoBold : kMono);
    }
    struct Entry {
        const char* byte;
        const char* meaning;
        Rgba colour;
    };
    const Entry legend[] = {
        {"0A", "line feed: next line", ink::kGreen},      {"09", "TAB: 15-pixel blank", ink::kCyan},
        {"7E", "~ thin space: 1 pixel", ink::kCyan},      {"0D", "carriage return: ignored", ink::kDim},
        {"E5", "colour on: LLL,HHH,", ink::kYellow},      {"E1", "colour off", ink::kYellow},
        {"B0", "full picture, 448 wide", ink::kViolet},   {"B6", "left picture, text beside", ink::kViolet},
        {"BE", "right picture", ink::kViolet},            {"A4", "end mark", ink::kRed},
    };
    for (int i = 0; i < 10; ++i) {
        const int x = 12 + (i % 2) * 214, y = 100 + (i / 2) * 12;
        text(img, x, y, legend[i].byte, legend[i].colour, 10, kMonoBold);
        text(img, x + 22, y, legend[i].meaning, ink::kText, 10);
    }
    return img;
}

Image picture_pair_layout() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    const int size = 160, top = 34, lx = 14, rx = lx + size + 8;
        const float k = static_cast<float>(size) / 256.0f;  // figure pixels per texel
    img.fill_rect(lx, top, size, size, rgb(0x0A1230));
    img.fill_rect(rx, top, size, size, rgb(0x0A1230));
    const int shown = static_cast<int>(184 * k);
    // The never-shown columns 184..255 of the right texture, hatched.
    for (int y = 0; y < size; ++y)
        for (int x = shown; x < size; ++x)
            if ((x + y) % 6 < 2) img.blend_pixel(rx + x, top + y, tint(ink::kRed, 150));
    for (int l = 0; l <= 16; ++l) {
        const int y = top + static_cast<int>(l * 16 * k);
        img.fill_rect(lx, y, size, 1, rgb(0x2A3A6C));
        img.fill_rect(rx, y, size, 1, rgb(0x2A3A6C));
    }
    // Glyph-like dashes on a few lines, running across the seam.
    Prng prng(7);
    for (int l = 0; l < 16; ++l) {
        if (l == 5 || l == 11) continue;
        int x = 2;
        const int end = l == 15 ? 200 : 312 + prng.range(0, 120);
        while (x < end) {
            const int w = prng.range(3, 9);
            const int px = x < 256 ? lx + static_cast<int>(x * k) : rx + static_cast<int>((x - 256) * k);
            img.fill_rect(px, top + static_cast<int>((l * 16 + 5) * k), std::max(1, static_cast<int>(w * k)), 4,
                          ink::kText);
            x += w + (prng.range(0, 5) == 0 ? 6 : 1);
        }
    }
    frame(img, lx, top, size, size, ink::kCyan);
    frame(img, rx, top, size, size, ink::kCyan);
    frame(img, rx, top, shown, size, ink::kGreen);
    text_centred(img, lx + size / 2, 16, "tex_text[i]  256 x 256", ink::kText, 11, kBold);
    text_centred(img, rx + size / 2, 16, "tex_text2[i]  256 x 256", ink::kText, 11, kBold);
    text_centred(img, lx + size / 2, 29, "pixels 0..255 of each line", ink::kDim, 10);
    text_centred(img, rx + shown / 2, 29, "pixels 256..439", ink::kGreen, 10);
    const int notes = rx + size + 10;
    text(img, notes, top + 12, "16 lines", ink::kText, 11, kBold);
    text(img, notes, top + 25, "of 16 rows", ink::kDim, 10);
    text(img, notes, top + 50, "columns", ink::kRed, 10, kBold);
    text(img, notes, top + 62, "184..255", ink::kRed, 10, kBold);
    text(img, notes, top + 74, "never shown", ink::kDim, 10);
    text(img, notes, top + 100, "pair k is", ink::kText, 10);
    text(img, notes, top + 112, "drawn at", ink::kText, 10);
    text(img, notes, top + 124, "y + 256 k", ink::kYellow, 10, kBold);
    text(img, notes, top + 150, "at most", ink::kText, 10);
    text(img, notes, top + 162, "250 pairs", ink::kYellow, 10, kBold);
    arrow(img, {static_cast<float>(lx + size + 3), top + size + 12.0f}, {static_cast<float>(lx + size + 3), top + size + 1.0f},
          ink::kYellow, 1.5f, 6);
    text_centred(img, lx + size + 3, top + size + 22, "the seam at 256: a glyph may be split here", ink::kYellow, 10);
    return img;
}

Image picture_pixel_formats() {
    Image img = card(kFullWidth, rows(11), kFullVisible);
    const int cw = 22, left = 74;
    struct Field {
        int bits;
        const char* name;
        Rgba colour;
    };
    auto row = [&](int y, const char* title, const char* example, const std::vector<Field>& fields) {
        text(img, 12, y + 14, title, ink::kText, 10, kBold);
        int bit = 15;
        int x = left;
        for (const Field& f : fields) {
            rounded_box(img, x + 1, y, f.bits * cw - 2, 20, 3, tint(f.colour, 110));
            text_centred(img, x + f.bits * cw / 2, y + 14, f.name, ink::kText, 10, kBold);
            for (int b = 0; b < f.bits; ++b, --bit)
                text_centred(img, x + b * cw + cw / 2, y - 3, std::to_string(bit), ink::kDim, 8, kCondensed);
            x += f.bits * cw;
        }
        text(img, left, y + 34, example, ink::kDim, 10);
    };
    text(img, 12, 16, "16-bit texels, most significant byte first", ink::kText, 11, kBold);
    row(34, "R5G6B5", "F8 00 = pure red. Opaque pictures: logo, menus, section pictures.",
        {{5, "red", ink::kRed}, {6, "green", ink::kGreen}, {5, "blue", ink::kBlue}});
    row(86, "A1R5G5B5", "80 1F = opaque blue; 00 1F = transparent. Font, captions, articles.",
        {{1, "A", ink::kYellow}, {5, "red", ink::kRed}, {5, "green", ink::kGreen}, {5, "blue", ink::kBlue}});
    text(img, 12, 152, "RGB24", ink::kText, 10, kBold);
    const char* names[3] = {"R", "G", "B"};
    const Rgba colours[3] = {ink::kRed, ink::kGreen, ink::kBlue};
    for (int i = 0; i < 3; ++i) {
        rounded_box(img, left + i * 60 + 1, 138, 58, 20, 3, tint(colours[i], 110));
        text_centred(img, left + i * 60 + 30, 152, std::string(names[i]) + ", 8 bits", ink::kText, 10, kBold);
    }
    text(img, left + 190, 152, "three bytes: the options window", ink::kDim, 10);
    return img;
}

Image picture_tiling() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    text(img, 12, 16, "pictures cut into textures", ink::kText, 11, kBold);
    // 640 x 480 at 0.3: six textures.
    const float s = 0.25f;
    const int ox = 14, oy = 30;
    auto tile = [&](int x0, int y0, int w, int h, int tex_h, const std::string& name, Rgba colour) {
        const int x = ox + static_cast<int>(x0 * s), y = oy + static_cast<int>(y0 * s);
        const int tw = static_cast<int>(w * s), th = static_cast<int>(h * s), full = static_cast<int>(tex_h * s);
        img.fill_rect(x, y, tw, th, tint(colour, 90));
        if (full > th)
            for (int r = th; r < full; ++r)
                for (int c = 0; c < tw; ++c)
                    if ((r + c) % 5 < 1) img.blend_pixel(x + c, y + r, tint(ink::kDim, 120));
        frame(img, x, y, tw, full, colour);
        text_centred(img, x + tw / 2, y + th / 2 + 4, name, ink::kText, 10, kBold);
    };
    tile(0, 0, 256, 256, 256, "tex", ink::kCyan);
    tile(256, 0, 256, 256, 256, "tex2", ink::kCyan);
    tile(512, 0, 128, 256, 256, "tex3", ink::kBlue);
    tile(0, 256, 256, 224, 256, "tex4", ink::kCyan);
    tile(256, 256, 256, 224, 256, "tex5", ink::kCyan);
    tile(512, 256, 128, 224, 256, "tex6", ink::kBlue);
    text(img, ox, oy + 144, "640 x 480: six textures; the lower", ink::kDim, 10);
    text(img, ox, oy + 156, "three are 256 high, rows 224..255 unused", ink::kDim, 10);
    // 512 x 384 section picture: four textures.
    const int sx = 250;
    const float t = 0.25f;
    auto tile2 = [&](int x0, int y0, int w, int h, const std::string& name) {
        const int x = sx + static_cast<int>(x0 * t), y = oy + static_cast<int>(y0 * t);
        img.fill_rect(x, y, static_cast<int>(w * t), static_cast<int>(h * t), tint(ink::kOrange, 90));
        frame(img, x, y, static_cast<int>(w * t), static_cast<int>(h * t), ink::kOrange);
        text_centred(img, x + static_cast<int>(w * t) / 2, y + static_cast<int>(h * t) / 2 + 4, name, ink::kText, 10,
                     kBold);
    };
    tile2(0, 0, 256, 256, "s_tex");
    tile2(256, 0, 256, 256, "s_tex2");
    tile2(0, 256, 256, 128, "s_tex3");
    tile2(256, 256, 256, 128, "s_tex4");
    text(img, sx, oy + 144, "512 x 384: two 256 x 256 and", ink::kDim, 10);
    text(img, sx, oy + 156, "two 256 x 128 textures", ink::kDim, 10);
    return img;
}

Image picture_right_ruler() {
    Image img(kSideWidth, rows(6), {0, 0, 0, 0});
    vertical_gradient(img, 0, 0, kSideWidth, rows(6), {{0.0f, rgb(0x1A2650)}, {1.0f, rgb(0x0E1634)}});
    // What a right picture keeps: columns 0..183. The rest is painted red
    // and never reaches the screen.
    img.fill_rect(kRightVisible, 0, kSideWidth - kRightVisible, rows(6), tint(ink::kRed, 255));
    frame(img, 0, 0, kRightVisible, rows(6), rgb(0x34467C));
    for (int x = 0; x < kSideWidth; x += 8) {
        const int h = x % 64 == 0 ? 14 : x % 32 == 0 ? 9 : 5;
        img.fill_rect(x, rows(6) - h, 1, h, ink::kText);
    }
    img.fill_rect(kRightVisible - 1, 30, 1, rows(6) - 30, ink::kYellow);
    text(img, 8, 18, "a right picture", ink::kText, 11, kBold);
    text(img, 8, 33, "256 texels wide;", ink::kDim, 10);
    text(img, 8, 45, "you see 184 of them", ink::kDim, 10);
    text_right(img, kRightVisible - 4, 70, "184", ink::kYellow, 10, kBold);
    text(img, 4, 70, "0", ink::kText, 10, kBold);
    text(img, 196, 40, "hidden", ink::kText, 10, kBold);
    return img;
}

Image picture_mod_layout() {
    Image img = card(kFullWidth, rows(9), kFullVisible);
    text(img, 12, 16, "a four-channel module file", ink::kText, 11, kBold);
    struct Part {
        int width;
        const char* name;
        const char* offset;
        Rgba colour;
    };
    const Part parts[] = {
        {44, "title", "0", ink::kYellow},         {96, "31 samples", "20", ink::kOrange},
        {26, "len", "950", ink::kGreen},          {56, "order", "952", ink::kGreen},
        {40, "M.K.", "1080", ink::kRed},          {92, "patterns", "1084", ink::kCyan},
        {66, "sample data", "", ink::kViolet},
    };
    int x = 12;
    for (const Part& p : parts) {
        rounded_box(img, x + 1, 30, p.width - 2, 24, 3, tint(p.colour, 110));
        text_centred(img, x + p.width / 2, 46, p.name, ink::kText, 9, kBold);
        if (*p.offset) text(img, x + 1, 66, p.offset, ink::kDim, 9, kMono);
        x += p.width;
    }
    text(img, 12, 80, "30 bytes per sample: name 22, length, finetune, volume, loop", ink::kDim, 10);
    text(img, 12, 93, "a pattern: 64 rows x 4 channels x 4 bytes = 1024 bytes", ink::kDim, 10);
    // One note cell, bit by bit.
    const int cy = 102, cw = 12;
    struct Field {
        int bits;
        const char* name;
        Rgba colour;
    };
    const Field fields[] = {{4, "smp hi", ink::kOrange}, {12, "period", ink::kCyan}, {4, "smp lo", ink::kOrange},
                            {4, "effect", ink::kRed},     {8, "parameter", ink::kYellow}};
    x = 12;
    for (const Field& f : fields) {
        rounded_box(img, x + 1, cy, f.bits * cw - 2, 18, 3, tint(f.colour, 110));
        text_centred(img, x + f.bits * cw / 2, cy + 13, f.name, ink::kText, 9, kBold);
        x += f.bits * cw;
    }
    text(img, 12, cy + 31, "one note of one channel: 4 bytes, 32 bits", ink::kDim, 10);
    return img;
}

Image picture_synth_partials() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    const int top = 26, h = 70, mid = top + h / 2;
    // Partials: the harmonics of a tone, each quieter than the last.
    text(img, 12, 17, "partials", ink::kText, 11, kBold);
    for (int k = 1; k <= 8; ++k) {
        const int bar = static_cast<int>(h / std::pow(static_cast<float>(k), 0.9f));
        vertical_gradient(img, 14 + (k - 1) * 12, top + h - bar, 8, bar, {{0.0f, ink::kCyan}, {1.0f, scale(ink::kCyan, 0.4f)}});
    }
    text(img, 14, top + h + 14, "harmonics 1 to 8", ink::kDim, 9);
    arrow(img, {112.0f, static_cast<float>(mid)}, {132.0f, static_cast<float>(mid)}, ink::kLine, 1.5f, 6);
    // Their sum under an envelope: a quick attack and a long decay.
    text(img, 138, 17, "sum and envelope", ink::kText, 11, kBold);
    auto envelope = [](float t) { return t < 0.06f ? t / 0.06f : std::exp(-(t - 0.06f) * 2.6f); };
    Point last = {138, static_cast<float>(mid)};
    for (int x = 0; x <= 150; ++x) {
        const float t = x / 150.0f;
        float v = 0;
        for (int k = 1; k <= 8; ++k) v += std::sin(t * 40.0f * k) / std::pow(static_cast<float>(k), 0.9f);
        const Point p = {138.0f + x, mid - v * 12 * envelope(t)};
        line(img, last, p, ink::kGreen, 1.1f);
        last = p;
    }
    Point e0 = {138, static_cast<float>(mid)};
    for (int x = 0; x <= 150; x += 3) {
        const Point e = {138.0f + x, mid - 33 * envelope(x / 150.0f)};
        line(img, e0, e, ink::kYellow, 1.0f);
        e0 = e;
    }
    text(img, 138, top + h + 14, "attack, then decay", ink::kDim, 9);
    arrow(img, {294.0f, static_cast<float>(mid)}, {314.0f, static_cast<float>(mid)}, ink::kLine, 1.5f, 6);
    // The 8-bit sample: the same wave in steps, with a loop marked.
    text(img, 320, 17, "8-bit sample", ink::kText, 11, kBold);
    for (int x = 0; x < 108; x += 3) {
        const float v = std::sin(x * 0.19f) * 24 * (0.6f + 0.4f * std::cos(x * 0.05f));
        const int level = static_cast<int>(std::round(v / 6)) * 6;
        img.fill_rect(320 + x, std::min(mid, mid - level), 3, std::max(1, std::abs(level)), ink::kOrange);
    }
    img.fill_rect(320 + 60, top, 1, h, ink::kGreen);
    img.fill_rect(320 + 105, top, 1, h, ink::kGreen);
    text(img, 320, top + h + 14, "loop on whole cycles", ink::kDim, 9);
    return img;
}

Image picture_build_flow() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    const int bx = 12, bw = 112;
    const char* sources[] = {"content/articles", "tools/composer", "issue-builder/", "titles.h"};
    const char* sources2[] = {"*.txt", "modules, samples", "pictures, font", "the names"};
    for (int i = 0; i < 4; ++i) {
        const int y = 16 + i * 34;
        labelled_box(img, bx, y, bw, 28, rgb(0x243262), ink::kCyan, "");
        text_centred(img, bx + bw / 2, y + 12, sources[i], ink::kText, 10, kBold);
        text_centred(img, bx + bw / 2, y + 23, sources2[i], ink::kDim, 9);
        arrow(img, {bx + bw + 2.0f, y + 14.0f}, {138.0f, 82.0f}, ink::kLine, 1.5f, 7);
    }
    labelled_box(img, 140, 50, 88, 64, rgb(0x30285C), ink::kYellow, "");
    text_centred(img, 184, 72, "issue-builder", ink::kYellow, 10, kBold);
    text_centred(img, 184, 88, "build", ink::kText, 10, kMono);
    text_centred(img, 184, 102, "producers in order", ink::kDim, 8);
    arrow(img, {230.0f, 82.0f}, {246.0f, 82.0f}, ink::kLine, 2.0f, 7);
    labelled_box(img, 248, 24, 108, 116, rgb(0x1C3A3A), ink::kGreen, "");
    text_centred(img, 302, 42, "data/", ink::kGreen, 11, kBold);
    const char* data[] = {"articles/", "full_picts/", "menu_picts/", "music/", "sounds/", "16bit-tex_font"};
    for (int i = 0; i < 6; ++i) text(img, 258, 58 + i * 13, data[i], ink::kText, 9, kMono);
    arrow(img, {358.0f, 82.0f}, {374.0f, 82.0f}, ink::kLine, 2.0f, 7);
    labelled_box(img, 376, 56, 56, 52, rgb(0x3A2030), ink::kOrange, "");
    text_centred(img, 404, 80, "mag", ink::kOrange, 12, kBold);
    text_centred(img, 404, 96, "reads it", ink::kDim, 9);
    text_centred(img, 220, 154, "the lint and the length check run last", ink::kDim, 10);
    return img;
}

}  // namespace issue::articles
