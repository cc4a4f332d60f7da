// Figures of the scene articles on disk magazines and the demoscene (scene
// 1-6): a floppy, a magazine disk's contents, classic effects, the roles in a
// group, size classes, a tracker pattern, a looped sample, hand-set pixels,
// dithering, palettes, a party hall, a competition, a glyph cell and the
// glyph widths.
#include <cmath>
#include <cstdio>

#include "articles/article_format.h"
#include "articles/diagram.h"
#include "articles/pictures_scene.h"
#include "art.h"

namespace issue::articles {

namespace {

Rgba tint(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

void floppy_shape(Image& img, float x, float y, float s) {
    // A 3.5-inch disk: body with a cut corner, metal shutter, label.
    polygon(img, {{x, y}, {x + 90 * s, y}, {x + 96 * s, y + 6 * s}, {x + 96 * s, y + 96 * s}, {x, y + 96 * s}},
            rgb(0x262C3C));
    polygon(img, {{x + 2 * s, y + 2 * s}, {x + 89 * s, y + 2 * s}, {x + 94 * s, y + 7 * s}, {x + 94 * s, y + 94 * s},
                  {x + 2 * s, y + 94 * s}},
            rgb(0x3A4560));
    rounded_box(img, x + 24 * s, y + 2 * s, 50 * s, 30 * s, 2 * s, rgb(0xB8C0CC));
    rounded_box(img, x + 54 * s, y + 6 * s, 12 * s, 22 * s, 1 * s, rgb(0x262C3C));
    rounded_box(img, x + 14 * s, y + 44 * s, 68 * s, 48 * s, 3 * s, rgb(0xEEF0F4));
    for (int k = 0; k < 4; ++k)
        img.fill_rect(static_cast<int>(x + 20 * s), static_cast<int>(y + (56 + k * 9) * s), static_cast<int>(56 * s), 1,
                      rgb(0x9AA8C8));
    img.fill_rect(static_cast<int>(x + 5 * s), static_cast<int>(y + 86 * s), static_cast<int>(5 * s),
                  static_cast<int>(5 * s), rgb(0x10141C));
}

}  // namespace

Image picture_floppy() {
    Image img(kSideWidth, rows(8), {0, 0, 0, 0});
    floppy_shape(img, 70, 8, 1.0f);
    text(img, 88, 82, "TALMORA", rgb(0x303A70), 11, kBold);
    text_centred(img, 118, 124, "a double-density 3.5-inch disk", ink::kDim, 9);
    return img;
}

Image picture_diskmag_anatomy() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    text(img, 12, 18, "what a magazine disk holds", ink::kText, 12, kBold);
    floppy_shape(img, 22, 70, 1.0f);
    text_centred(img, 70, 190, "one disk,", ink::kDim, 10);
    text_centred(img, 70, 203, "one issue", ink::kDim, 10);
    struct Part {
        const char* name;
        const char* what;
        Rgba colour;
    };
    const Part parts[] = {
        {"loader", "starts from the disk, often with an intro", ink::kYellow},
        {"reader", "menus, scrolling, page turns, effects", ink::kOrange},
        {"font", "the look of every line of text", ink::kGreen},
        {"articles", "plain text with a little markup", ink::kCyan},
        {"pictures", "title, section art, illustrations", ink::kBlue},
        {"music", "one or more tracker modules", ink::kViolet},
    };
    for (int i = 0; i < 6; ++i) {
        const int y = 32 + i * 36;
        labelled_box(img, 170, y, 250, 30, rgb(0x1E2A58), parts[i].colour, "");
        text(img, 180, y + 13, parts[i].name, parts[i].colour, 11, kBold);
        text(img, 180, y + 25, parts[i].what, ink::kText, 10);
        arrow(img, {122.0f, 118.0f}, {168.0f, y + 15.0f}, tint(ink::kLine, 200), 1.2f, 6);
    }
    return img;
}

Image picture_vote_sheet() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    // A printed voting form: ranked places in each category.
    const int px = 60, py = 10, pw = 320, ph = 172;
    rounded_box(img, px + 4, py + 4, pw, ph, 3, {0, 0, 0, 120});
    rounded_box(img, px, py, pw, ph, 3, rgb(0xF2EEE2));
    text_centred(img, px + pw / 2, py + 20, "VOTING SHEET", rgb(0x2A2A40), 13, kBold);
    img.fill_rect(px + 20, py + 27, pw - 40, 1, rgb(0x9A9080));
    const char* categories[8] = {"demo", "intro", "group", "coder", "graphician", "musician", "swapper", "diskmag"};
    for (int i = 0; i < 8; ++i) {
        const int cx = px + 16 + (i % 2) * 152, cy = py + 42 + (i / 2) * 30;
        text(img, cx, cy, categories[i], rgb(0x7A3020), 10, kBold);
        for (int place = 0; place < 3; ++place) {
            const int lx = cx + place * 46;
            text(img, lx, cy + 17, std::to_string(place + 1) + ".", rgb(0x404058), 9);
            img.fill_rect(lx + 10, cy + 18, 32, 1, rgb(0x9A9080));
        }
    }
    text_centred(img, px + pw / 2, py + ph - 6, "send it back with your next letter", rgb(0x606078), 9);
    return img;
}

Image picture_swap_routes() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    labelled_box(img, 12, 58, 70, 44, rgb(0x30285C), ink::kYellow, "");
    text_centred(img, 47, 77, "new issue", ink::kYellow, 10, kBold);
    text_centred(img, 47, 91, "the editors", ink::kText, 9);
    struct Route {
        const char* name;
        const char* how;
        Rgba colour;
    };
    const Route routes[3] = {{"post", "swappers, letters", ink::kOrange},
                             {"modem", "boards, callers", ink::kCyan},
                             {"party", "hundreds at once", ink::kGreen}};
    Prng prng(11);
    for (int i = 0; i < 3; ++i) {
        const int y = 14 + i * 48;
        arrow(img, {84.0f, 80.0f}, {150.0f, y + 18.0f}, routes[i].colour, 1.5f, 7);
        labelled_box(img, 152, y, 104, 36, rgb(0x1E2A58), routes[i].colour, "");
        text_centred(img, 204, y + 15, routes[i].name, routes[i].colour, 10, kBold);
        text_centred(img, 204, y + 28, routes[i].how, ink::kText, 9);
        // The readers it reaches: a spray of dots.
        for (int k = 0; k < 14; ++k) {
            const Point to = {300.0f + prng.range(0, 120), y + 4.0f + prng.range(0, 28)};
            line(img, {258.0f, y + 18.0f}, to, tint(routes[i].colour, 60), 1.0f);
            disc(img, to, 2.5f, routes[i].colour);
        }
    }
    text_centred(img, 360, 156, "readers everywhere", ink::kDim, 10);
    return img;
}

Image picture_effects_gallery() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    const int tw = 132, th = 96, gap = 10, ox = 12, oy = 12;
    auto place = [&](int i) { return std::pair<int, int>{ox + (i % 3) * (tw + gap), oy + (i / 3) * (th + 28)}; };
    const char* names[6] = {"copper bars", "plasma", "starfield", "sine scroller", "rotozoomer", "tunnel"};
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = place(i);
        img.fill_rect(x, y, tw, th, rgb(0x04060E));
        switch (i) {
            case 0: {
                const Rgba cores[5] = {ink::kRed, ink::kOrange, ink::kYellow, ink::kGreen, ink::kBlue};
                for (int b = 0; b < 5; ++b)
                    copper_bar(img, x, y + 6 + b * 18 + static_cast<int>(6 * std::sin(b * 1.3)), tw, 12, cores[b]);
                break;
            }
            case 1:
                plasma(img, x, y, tw, th, 0.09f, 0.7f,
                       {{0.0f, rgb(0x100830)}, {0.3f, rgb(0x6020A0)}, {0.55f, rgb(0xF06040)},
                        {0.8f, rgb(0xFFE080)}, {1.0f, rgb(0x100830)}},
                       1.0f);
                break;
            case 2:
                starfield(img, x, y, tw, th, 90, 1234);
                break;
            case 3: {
                copper_bar(img, x, y + th - 18, tw, 10, ink::kBlue, 0.7f);
                const std::string word = "SCROLLER";
                for (std::size_t c = 0; c < word.size(); ++c) {
                    const int gx = x + 6 + static_cast<int>(c) * 16;
                    const int gy = y + 50 + static_cast<int>(22 * std::sin(c * 0.8));
                    text(img, gx + 1, gy + 1, std::string(1, word[c]), rgb(0x201040), 16, kBold);
                    text(img, gx, gy, std::string(1, word[c]), gradient_at(gold_stops(), c / 8.0f), 16, kBold);
                }
                break;
            }
            case 4: {
                const float angle = 0.5f, zoom = 0.09f;
                for (int py = 0; py < th; ++py)
                    for (int px = 0; px < tw; ++px) {
                        const float u = ((px - tw / 2) * std::cos(angle) - (py - th / 2) * std::sin(angle)) * zoom;
                        const float v = ((px - tw / 2) * std::sin(angle) + (py - th / 2) * std::cos(angle)) * zoom;
                        const bool dark = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1;
                        img.at(x + px, y + py) = dark ? rgb(0x203060) : rgb(0x70C0FF);
                    }
                break;
            }
            default:
                for (int py = 0; py < th; ++py)
                    for (int px = 0; px < tw; ++px) {
                        const float dx = px - tw / 2.0f, dy = py - th / 2.0f;
                        const float d = std::sqrt(dx * dx + dy * dy) + 0.5f;
                        const float a = std::atan2(dy, dx);
                        const int u = static_cast<int>(600.0f / d), v = static_cast<int>(a * 16 / 3.14159f + 16);
                        const float light = std::min(1.0f, d / 60.0f);
                        const Rgba c = ((u ^ v) & 2) ? rgb(0x40E0A0) : rgb(0x103828);
                        img.at(x + px, y + py) = scale(c, light);
                    }
                break;
        }
        frame(img, x, y, tw, th, ink::kLine);
        text_centred(img, x + tw / 2, y + th + 16, names[i], ink::kText, 11, kBold);
    }
    return img;
}

Image picture_demo_sync() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    const int left = 14, pw = 52, music_y = 92;
    // The music: eight patterns, four beats each with a drum hit.
    for (int p = 0; p < 8; ++p) {
        const int x = left + p * pw;
        labelled_box(img, x, music_y, pw - 2, 18, rgb(0x2A2458), ink::kViolet, "");
        char name[8];
        std::snprintf(name, sizeof name, "%02d", p);
        text(img, x + 4, music_y + 13, name, ink::kViolet, 9, kMono);
        for (int b = 0; b < 4; ++b) img.fill_rect(x + 22 + b * 7, music_y + 6, 3, 6, b % 2 ? ink::kDim : ink::kText);
    }
    text(img, left, music_y + 32, "music: patterns and beats", ink::kDim, 10);
    // The parts of the demo, each starting on a pattern.
    struct Part {
        int first, count;
        const char* name;
        Rgba colour;
    };
    const Part parts[] = {{0, 1, "logo", ink::kYellow},    {1, 3, "tunnel", ink::kGreen},
                          {4, 2, "plasma", ink::kOrange},  {6, 2, "greetings", ink::kCyan}};
    for (const Part& part : parts) {
        const int x = left + part.first * pw;
        labelled_box(img, x, 26, part.count * pw - 2, 22, rgb(0x1E2A58), part.colour, part.name, part.colour, 10);
    }
    text(img, left, 18, "demo: parts and events", ink::kDim, 10);
    // Events on chosen beats: flashes and camera cuts.
    const int events[] = {1, 5, 9, 13, 14, 20, 24, 26, 28};
    for (int e : events) {
        const int x = left + (e / 4) * pw + 23 + (e % 4) * 7;
        for (int y = 52; y < music_y; y += 4) img.fill_rect(x, y, 1, 2, rgb(0x5A6CA8));
        polygon(img, {{x + 0.5f, 56.0f}, {x + 5.0f, 61.0f}, {x + 0.5f, 66.0f}, {x - 4.0f, 61.0f}}, ink::kYellow);
    }
    return img;
}

Image picture_machines() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    const Rgba beige = rgb(0xC8BC9C), dark = rgb(0x5A5448), keys = rgb(0x3A3630);
    // An 8-bit computer in one case with the keyboard.
    polygon(img, {{20, 96}, {132, 96}, {140, 118}, {12, 118}}, beige);
    polygon(img, {{12, 118}, {140, 118}, {140, 124}, {12, 124}}, dark);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 12; ++k)
            img.fill_rect(24 + k * 9 + r * 2, 99 + r * 5, 7, 4, k == 11 && r == 3 ? dark : keys);
    // A 16-bit computer with its disk drive on the side.
    polygon(img, {{166, 92}, {288, 92}, {294, 116}, {160, 116}}, rgb(0xE4E0D4));
    polygon(img, {{160, 116}, {294, 116}, {294, 124}, {160, 124}}, rgb(0x8C887C));
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 12; ++k) img.fill_rect(172 + k * 8 + r * 2, 95 + r * 5, 6, 4, rgb(0xB0AC9C));
    img.fill_rect(276, 118, 16, 2, rgb(0x303030));
    // A PC: tower and monitor.
    rounded_box(img, 318, 40, 74, 60, 3, rgb(0xD8D4C8));
    img.fill_rect(324, 46, 62, 46, rgb(0x0A1030));
    plasma(img, 324, 46, 62, 46, 0.15f, 2.4f, {{0.0f, rgb(0x0A1030)}, {0.5f, rgb(0x3070E0)}, {1.0f, rgb(0x0A1030)}}, 1.0f);
    polygon(img, {{346, 100}, {364, 100}, {370, 110}, {340, 110}}, rgb(0xB8B4A8));
    rounded_box(img, 398, 40, 30, 84, 2, rgb(0xD0CCC0));
    img.fill_rect(402, 48, 22, 4, rgb(0x606060));
    img.fill_rect(402, 56, 22, 4, rgb(0x606060));
    polygon(img, {{318, 114}, {392, 114}, {396, 124}, {314, 124}}, rgb(0xB8B4A8));
    // Screens over the two home computers.
    rounded_box(img, 40, 30, 74, 56, 3, rgb(0x6C6458));
    copper_bar(img, 46, 40, 62, 10, ink::kBlue);
    copper_bar(img, 46, 62, 62, 10, ink::kRed);
    img.fill_rect(46, 36, 62, 2, rgb(0x101030));
    rounded_box(img, 188, 26, 80, 60, 3, rgb(0xD8D4C8));
    img.fill_rect(194, 32, 68, 44, rgb(0x04060E));
    starfield(img, 194, 32, 68, 44, 40, 77);
    text_centred(img, 76, 142, "8-bit home computers", ink::kText, 10, kBold);
    text_centred(img, 76, 155, "C64, Spectrum, CPC", ink::kDim, 9);
    text_centred(img, 227, 142, "16-bit home computers", ink::kText, 10, kBold);
    text_centred(img, 227, 155, "Amiga, Atari ST", ink::kDim, 9);
    text_centred(img, 372, 142, "PC", ink::kText, 10, kBold);
    text_centred(img, 372, 155, "DOS, then Windows", ink::kDim, 9);
    return img;
}

Image picture_scene_roles() {
    Image img(kSideWidth, rows(10), {0, 0, 0, 0});
    const Point centre = {122, 80};
    struct Role {
        const char* name;
        Rgba colour;
    };
    const Role roles[5] = {{"code", ink::kCyan},    {"graphics", ink::kGreen}, {"music", ink::kViolet},
                           {"swapping", ink::kOrange}, {"organising", ink::kYellow}};
    for (int i = 0; i < 5; ++i) {
        const float a = -1.5708f + i * 6.28318f / 5;
        const Point p = {centre.x + 82 * std::cos(a), centre.y + 58 * std::sin(a)};
        line(img, centre, p, tint(roles[i].colour, 180), 2.0f);
        rounded_box(img, p.x - 38, p.y - 10, 76, 20, 9, roles[i].colour);
        rounded_box(img, p.x - 36, p.y - 8, 72, 16, 7, rgb(0x141C40));
        text_centred(img, static_cast<int>(p.x), static_cast<int>(p.y + 4), roles[i].name, roles[i].colour, 10, kBold);
    }
    disc(img, centre, 26, rgb(0xD8E0F8));
    disc(img, centre, 24, rgb(0x202C60));
    text_centred(img, static_cast<int>(centre.x), static_cast<int>(centre.y + 4), "group", ink::kText, 11, kBold);
    return img;
}

Image picture_size_classes() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    text(img, 12, 17, "size limits of intro competitions, on a doubling scale", ink::kText, 11, kBold);
    struct Size {
        const char* name;
        double bytes;
        Rgba colour;
    };
    const Size sizes[] = {{"256 bytes", 256, ink::kRed},       {"1 KB", 1024, ink::kOrange},
                          {"4 KB", 4096, ink::kYellow},        {"64 KB", 65536, ink::kGreen},
                          {"880 KB disk", 901120, ink::kCyan}};
    const int left = 92, right = kFullVisible - 16;
    for (int i = 0; i < 5; ++i) {
        const int y = 30 + i * 19;
        const float t = static_cast<float>((std::log2(sizes[i].bytes) - 7) / (std::log2(901120.0) - 7));
        const int w = static_cast<int>(t * (right - left));
        horizontal_gradient(img, left, y, w, 13, {{0.0f, scale(sizes[i].colour, 0.35f)}, {1.0f, sizes[i].colour}});
        text_right(img, left - 8, y + 11, sizes[i].name, ink::kText, 10, kBold);
    }
    for (int doubling = 8; doubling <= 20; doubling += 2) {
        const float t = static_cast<float>((doubling - 7) / (std::log2(901120.0) - 7));
        img.fill_rect(left + static_cast<int>(t * (right - left)), 124, 1, 4, ink::kDim);
    }
    return img;
}

Image picture_tracker_pattern() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    const char* channels[4][16] = {
        {"C-2 01 F06", "--- 00 000", "C-2 01 000", "--- 00 000", "G-1 01 000", "--- 00 000", "A#1 01 000",
         "--- 00 000", "C-2 01 000", "--- 00 000", "C-2 01 C20", "--- 00 000", "D#2 01 000", "--- 00 000",
         "G-1 01 000", "--- 00 A02"},
        {"C-3 02 000", "--- 00 000", "--- 00 000", "--- 00 000", "D-3 03 000", "--- 00 000", "--- 00 000",
         "C-3 02 C18", "C-3 02 000", "--- 00 000", "C-3 02 000", "--- 00 000", "D-3 03 000", "--- 00 000",
         "D-3 03 C20", "D-3 03 C30"},
        {"C-2 04 037", "--- 00 037", "--- 00 037", "--- 00 037", "--- 00 037", "--- 00 037", "--- 00 037",
         "--- 00 037", "G-1 04 047", "--- 00 047", "--- 00 047", "--- 00 047", "--- 00 047", "--- 00 047",
         "--- 00 047", "--- 00 047"},
        {"G-2 05 000", "--- 00 000", "--- 00 000", "--- 00 000", "A#2 05 000", "--- 00 000", "C-3 05 000",
         "--- 00 433", "--- 00 433", "--- 00 433", "--- 00 A01", "--- 00 A01", "D#3 05 000", "--- 00 000",
         "D-3 05 300", "--- 00 300"},
    };
    const int top = 34, row_h = 12, col0 = 44, col_w = 96;
    img.fill_rect(8, top - 2 + 8 * row_h, kFullVisible - 16, row_h, rgb(0x304080));
    for (int c = 0; c < 4; ++c) {
        text(img, col0 + c * col_w, 24, "channel " + std::to_string(c + 1), ink::kDim, 10, kBold);
        img.fill_rect(col0 + c * col_w - 8, top - 10, 1, 16 * row_h + 8, rgb(0x34467C));
    }
    for (int r = 0; r < 16; ++r) {
        const int y = top + r * row_h + 7;
        char number[4];
        std::snprintf(number, sizeof number, "%02d", r);
        text(img, 14, y, number, r % 4 == 0 ? ink::kYellow : ink::kDim, 10, kMono);
        for (int c = 0; c < 4; ++c) {
            const std::string cell = channels[c][r];
            const int x = col0 + c * col_w;
            const bool has_note = cell[0] != '-';
            text(img, x, y, cell.substr(0, 3), has_note ? ink::kText : rgb(0x46557E), 10, kMono);
            text(img, x + 26, y, cell.substr(4, 2), cell.substr(4, 2) == "00" ? rgb(0x46557E) : ink::kGreen, 10, kMono);
            text(img, x + 46, y, cell.substr(7, 3), cell.substr(7, 3) == "000" ? rgb(0x46557E) : ink::kOrange, 10,
                 kMono);
        }
    }
    text(img, 14, 246, "note", ink::kText, 10, kBold);
    text(img, 46, 246, "sample", ink::kGreen, 10, kBold);
    text(img, 94, 246, "effect and parameter", ink::kOrange, 10, kBold);
    text_right(img, kFullVisible - 12, 246, "row 08 is playing", ink::kCyan, 10);
    return img;
}

Image picture_sample_loop() {
    Image img(kSideWidth, rows(6), {0, 0, 0, 0});
    vertical_gradient(img, 0, 0, kRightVisible, rows(6), {{0.0f, rgb(0x1A2650)}, {1.0f, rgb(0x0E1634)}});
    frame(img, 0, 0, kRightVisible, rows(6), rgb(0x34467C));
    const int mid = 46, loop_start = 96, loop_end = 170;
    img.fill_rect(loop_start, 8, loop_end - loop_start, 78, tint(ink::kGreen, 50));
    Point last = {6, static_cast<float>(mid)};
    for (int x = 6; x < loop_end; ++x) {
        // A plucked tone: loud attack, then a steady part that repeats.
        const float t = static_cast<float>(x - 6);
        const float level = x < loop_start ? 34.0f * std::exp(-t / 60.0f) + 12.0f : 12.0f + 34.0f * std::exp(-90 / 60.0f);
        const float v = level * std::sin(t * 0.5f) * (0.8f + 0.2f * std::sin(t * 0.13f));
        const Point p = {static_cast<float>(x), mid - v};
        line(img, last, p, ink::kCyan, 1.2f);
        last = p;
    }
    img.fill_rect(loop_start, 8, 1, 78, ink::kGreen);
    img.fill_rect(loop_end, 8, 1, 78, ink::kGreen);
    text(img, 8, 92, "attack", ink::kDim, 9);
    text_centred(img, (loop_start + loop_end) / 2, 92, "loop: repeats", ink::kGreen, 9, kBold);
    return img;
}

Image picture_pixel_sprite() {
    Image img(kSideWidth, rows(12), {0, 0, 0, 0});
    static const char* const kMap[16] = {
        ".....111111.....", "...1134444311...", "..134445544431..", ".13445555444431.",
        ".13444554444431.", "1334444444455431", "1333444444455531", "1233333444445531",
        "1223333333344431", ".12222333333331.", "..111111111111..", "....16666671....",
        "....16666671....", "....16666771....", "....16667771....", ".....111111.....",
    };
    const Rgba palette[8] = {{0, 0, 0, 0},       rgb(0x1A1020), rgb(0x701830), rgb(0xC02838),
                             rgb(0xF05848),      rgb(0xFFF4E8), rgb(0xE8D8B8), rgb(0xA89070)};
    const int zoom = 10, ox = 8, oy = 12;
    img.fill_rect(ox - 1, oy - 1, 16 * zoom + 2, 16 * zoom + 2, rgb(0x34467C));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int index = kMap[y][x] == '.' ? 0 : kMap[y][x] - '0';
            const Rgba c = index == 0 ? (((x + y) & 1) ? rgb(0x1C2448) : rgb(0x161C3A)) : palette[index];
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
        text_right(img, left - 8, y + 11, row < 4 ? std::to_string(counts[row]) : std::string("65536"), ink::kText, 10,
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

Image picture_party_hall() {
    Image img(kFullWidth, rows(16), {0, 0, 0, 0});
    vertical_gradient(img, 0, 0, kFullVisible, rows(16), {{0.0f, rgb(0x060818)}, {0.45f, rgb(0x10163A)}, {1.0f, rgb(0x1A1430)}});
    const float cx = 220, horizon = 96;
    // The big screen with a plasma on it, and the beam of the projector.
    polygon(img, {{cx - 20, 250}, {cx + 20, 250}, {cx + 96, 78}, {cx - 96, 78}}, {120, 150, 255, 26});
    img.fill_rect(static_cast<int>(cx - 100), 14, 200, 82, rgb(0x04060E));
    plasma(img, static_cast<int>(cx - 96), 18, 192, 74, 0.07f, 1.9f,
           {{0.0f, rgb(0x081040)}, {0.4f, rgb(0x2060E0)}, {0.7f, rgb(0xF0F0FF)}, {1.0f, rgb(0x081040)}}, 1.0f);
    copper_bar(img, static_cast<int>(cx - 96), 70, 192, 10, ink::kOrange);
    // Stage lights from the ceiling.
    for (int k = 0; k < 4; ++k) {
        const float lx = 40.0f + k * 120.0f;
        polygon(img, {{lx - 3, 0}, {lx + 3, 0}, {lx + 40 - k * 20.0f, 250}, {lx - 40 - k * 20.0f, 250}},
                tint(k % 2 ? ink::kViolet : ink::kCyan, 20));
    }
    // Rows of tables with glowing monitors, in perspective.
    for (int row = 0; row < 5; ++row) {
        const float depth = 1.0f + row * 0.9f;
        const float y = horizon + 18 + 140 / depth * 0.0f + row * row * 4.5f + row * 22;
        const float half = 60 + row * 44.0f;
        polygon(img, {{cx - half, y}, {cx + half, y}, {cx + half + 10, y + 6 + row}, {cx - half - 10, y + 6 + row}},
                rgb(0x2A2438));
        const int screens = 4 + row * 2;
        for (int s = 0; s < screens; ++s) {
            const float sx = cx - half + (s + 0.5f) * (2 * half) / screens;
            const float sw = 6 + row * 2.0f, sh = 5 + row * 1.6f;
            const Rgba glow = (s + row) % 3 == 0 ? ink::kCyan : (s + row) % 3 == 1 ? ink::kGreen : ink::kViolet;
            img.fill_rect(static_cast<int>(sx - sw / 2), static_cast<int>(y - sh - 1), static_cast<int>(sw),
                          static_cast<int>(sh), scale(glow, 0.8f));
            disc(img, {sx, y + 14 + row * 2.0f}, 3 + row * 0.8f, rgb(0x0A0A16));
        }
    }
    return img;
}

Image picture_party_plan() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    // The hall from above: screen and stage at the top, rows of tables
    // facing them, the entrance at the bottom, sleeping off to the side.
    const int hx = 14, hy = 12, hw = 300, hh = 168;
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
    // The letter A in a 16 x 16 cell, drawn at 8 times its size.
    Image cell(16, 16, {0, 0, 0, 0});
    draw_text(cell, kSans, 11, 0, 13, "A", {255, 255, 255, 255});
    const int zoom = 8, ox = 8, oy = 8;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool copied = y >= 4 && y <= 13;
            const bool inked = cell.at(x, y).a > 110 && x < 8;
            Rgba c = copied ? rgb(0x243468) : rgb(0x141A34);
            if (x >= 8) c = scale(c, 0.7f);
            if (inked) c = copied ? ink::kText : ink::kRed;
            img.fill_rect(ox + x * zoom, oy + y * zoom, zoom - 1, zoom - 1, c);
        }
    img.fill_rect(ox + 8 * zoom - 1, oy - 4, 2, 16 * zoom + 8, ink::kYellow);
    text(img, 144, 44, "rows 4..13", ink::kCyan, 10, kBold);
    text(img, 144, 56, "are copied", ink::kText, 10);
    text(img, 144, 84, "prop = 8:", ink::kYellow, 10, kBold);
    text(img, 144, 96, "the advance", ink::kText, 10);
    text(img, 144, 108, "of A", ink::kText, 10);
    return img;
}

Image picture_line_measure() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    struct Group {
        int width;
        const char* bytes;
    };
    const Group groups[] = {{1, "~"},      {2, "i l I ! ' ,"}, {3, "j :"},   {4, "f r t \" ( ) - . \\ / 1"},
                            {5, "k J"},    {6, "the rest"},    {7, "B C D H K N R S U X Z &"},
                            {8, "m A G M O Q V Y"}, {10, "w %"}, {11, "@"}, {12, "W"}, {15, "TAB"}};
    for (int i = 0; i < 12; ++i) {
        const int x = 12 + (i / 6) * 216, y = 10 + (i % 6) * 14;
        text_right(img, x + 18, y + 10, std::to_string(groups[i].width), ink::kYellow, 10, kBold);
        img.fill_rect(x + 24, y + 2, groups[i].width * 3, 9, ink::kCyan);
        text(img, x + 72, y + 10, groups[i].bytes, ink::kText, 10, kMono);
    }
    return img;
}

}  // namespace issue::articles
