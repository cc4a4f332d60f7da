// Figures of the scene articles on disk magazines, the demoscene and tracker
// music (scene 1-3): a floppy, a magazine disk's contents, a voting sheet,
// the routes of an issue, classic effects, sync, machines, the roles in a
// group, size classes, a tracker pattern and a looped sample.
#include <cmath>
#include <cstdio>

#include "articles/article_format.h"
#include "articles/diagram.h"
#include "articles/pictures_scene.h"
#include "art.h"

namespace issue::articles {

namespace {

// Keeps the red, green and blue of `c` and replaces only its alpha, so one ink colour can be
// reused as a fainter line or fill, as with `tint(ink::kLine, 200)` for the arrows below.
Rgba tint(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// Every coordinate is an offset from (x, y) multiplied by `s`, so the disk fills a 96*s square and
// `s` alone resizes it. The parts are painted back to front, so the order of the calls decides
// which part covers which.
void floppy_shape(Image& img, float x, float y, float s) {
    // A 3.5-inch disk: body with a cut corner, metal shutter, label.
    polygon(img, {{x, y}, {x + 90 * s, y}, {x + 96 * s, y + 6 * s}, {x + 96 * s, y + 96 * s}, {x, y + 96 * s}},
            rgb(0x262C3C));
    // The inner face is inset 2*s on each side. Its cut corner moves from (90, 0) to (89, 2) and
    // (94, 7), so the slant stays at 45 degrees, parallel to the outer one.
    polygon(img, {{x + 2 * s, y + 2 * s}, {x + 89 * s, y + 2 * s}, {x + 94 * s, y + 7 * s}, {x + 94 * s, y + 94 * s},
                  {x + 2 * s, y + 94 * s}},
            rgb(0x3A4560));
    rounded_box(img, x + 24 * s, y + 2 * s, 50 * s, 30 * s, 2 * s, rgb(0xB8C0CC));
    // A dark slot painted over the right part of the shutter.
    rounded_box(img, x + 54 * s, y + 6 * s, 12 * s, 22 * s, 1 * s, rgb(0x262C3C));
    rounded_box(img, x + 14 * s, y + 44 * s, 68 * s, 48 * s, 3 * s, rgb(0xEEF0F4));
    for (int k = 0; k < 4; ++k)
        img.fill_rect(static_cast<int>(x + 20 * s), static_cast<int>(y + (56 + k * 9) * s), static_cast<int>(56 * s), 1,
                      rgb(0x9AA8C8));
    // A small dark square 5*s wide near the lower-left corner, painted last so it sits on top of
    // the face.
    img.fill_rect(static_cast<int>(x + 5 * s), static_cast<int>(y + 86 * s), static_cast<int>(5 * s),
                  static_cast<int>(5 * s), rgb(0x10141C));
}

}  // namespace

// At scale 1 the floppy at (22, 70) covers x 22–118 and y 70–166. The two caption lines are
// centred on x 70, which is the disk's middle (22 + 48).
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
    // The loop bound 6 must match the size of `parts`. The rows are 36 apart from y 32, so the
    // last box starts at y 212 and ends at 242, inside the card's rows(16).
    for (int i = 0; i < 6; ++i) {
        const int y = 32 + i * 36;
        labelled_box(img, 170, y, 250, 30, rgb(0x1E2A58), parts[i].colour, "");
        text(img, 180, y + 13, parts[i].name, parts[i].colour, 11, kBold);
        text(img, 180, y + 25, parts[i].what, ink::kText, 10);
        // Each arrow starts at (122, 118), just past the disk's right edge (118) at its vertical
        // middle (70 + 48). It ends 2 px left of its box (x 170) at the box's middle height, y +
        // 15.
        arrow(img, {122.0f, 118.0f}, {168.0f, y + 15.0f}, tint(ink::kLine, 200), 1.2f, 6);
    }
    return img;
}

Image picture_vote_sheet() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    // A printed voting form: ranked places in each category.
    const int px = 60, py = 10, pw = 320, ph = 172;
    // The shadow is offset by 4 px and is half transparent (alpha 120). The paper drawn next
    // covers all of it except a strip along the right and bottom edges.
    rounded_box(img, px + 4, py + 4, pw, ph, 3, {0, 0, 0, 120});
    rounded_box(img, px, py, pw, ph, 3, rgb(0xF2EEE2));
    text_centred(img, px + pw / 2, py + 20, "VOTING SHEET", rgb(0x2A2A40), 13, kBold);
    img.fill_rect(px + 20, py + 27, pw - 40, 1, rgb(0x9A9080));
    const char* categories[8] = {"demo", "intro", "group", "coder", "graphician", "musician", "swapper", "diskmag"};
    for (int i = 0; i < 8; ++i) {
        // Two columns 152 px apart and four rows 30 px apart. For example, i = 5 gives column 1,
        // row 2, so cx = 60 + 16 + 152 = 228 and cy = 10 + 42 + 60 = 112.
        const int cx = px + 16 + (i % 2) * 152, cy = py + 42 + (i / 2) * 30;
        text(img, cx, cy, categories[i], rgb(0x7A3020), 10, kBold);
        for (int place = 0; place < 3; ++place) {
            const int lx = cx + place * 46;
            text(img, lx, cy + 17, std::to_string(place + 1) + ".", rgb(0x404058), 9);
            img.fill_rect(lx + 10, cy + 18, 32, 1, rgb(0x9A9080));
        }
    }
    // The baseline sits 6 px above the paper's bottom edge, y 176. The last row of lines is at y
    // 160.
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
    // All three routes draw from this one generator with seed 11. The dots of a later route
    // therefore depend on how many draws the earlier routes made before it.
    Prng prng(11);
    for (int i = 0; i < 3; ++i) {
        // The route boxes start at y 14, 62 and 110 and are each 36 px tall.
        const int y = 14 + i * 48;
        // Every arrow starts at (84, 80), just right of the "new issue" box (12 + 70 = 82) at its
        // middle height (58 + 22 = 80).
        arrow(img, {84.0f, 80.0f}, {150.0f, y + 18.0f}, routes[i].colour, 1.5f, 7);
        labelled_box(img, 152, y, 104, 36, rgb(0x1E2A58), routes[i].colour, "");
        text_centred(img, 204, y + 15, routes[i].name, routes[i].colour, 10, kBold);
        text_centred(img, 204, y + 28, routes[i].how, ink::kText, 9);
        // The readers it reaches: a spray of dots.
        for (int k = 0; k < 14; ++k) {
            // Each dot is offset from x 300 and from y + 4 by `prng.range`, so the spray of dots
            // stays level with its own route box.
            const Point to = {300.0f + prng.range(0, 120), y + 4.0f + prng.range(0, 28)};
            // The spoke starts at x 258, just past the box's right edge at 256, at the box's
            // middle height. It is drawn at alpha 60, and the disc drawn after it is fully opaque,
            // so the dot shows over the line.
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
    // Tiles are laid out three per row, 142 px apart across and 124 px (th + 28) apart down; the
    // extra 28 px leaves room for the caption. For example, place(4) = (12 + 142, 12 + 124) =
    // (154, 136).
    auto place = [&](int i) { return std::pair<int, int>{ox + (i % 3) * (tw + gap), oy + (i / 3) * (th + 28)}; };
    const char* names[6] = {"copper bars", "plasma", "starfield", "sine scroller", "rotozoomer", "tunnel"};
    for (int i = 0; i < 6; ++i) {
        const auto [x, y] = place(i);
        img.fill_rect(x, y, tw, th, rgb(0x04060E));
        // The tile index selects the effect, so the order of the cases must match the order of
        // `names`.
        switch (i) {
            case 0: {
                const Rgba cores[5] = {ink::kRed, ink::kOrange, ink::kYellow, ink::kGreen, ink::kBlue};
                for (int b = 0; b < 5; ++b)
                    copper_bar(img, x, y + 6 + b * 18 + static_cast<int>(6 * std::sin(b * 1.3)), tw, 12, cores[b]);
                break;
            }
            case 1:
                // The first and last gradient stops share the same colour, so the palette has the
                // same colour at 0 and at 1.
                plasma(img, x, y, tw, th, 0.09f, 0.7f,
                       {{0.0f, rgb(0x100830)}, {0.3f, rgb(0x6020A0)}, {0.55f, rgb(0xF06040)},
                        {0.8f, rgb(0xFFE080)}, {1.0f, rgb(0x100830)}},
                       1.0f);
                break;
            case 2:
                starfield(img, x, y, tw, th, 90, 1234);
                break;
            case 3: {
                // A bar near the bottom of the tile, behind the letters.
                copper_bar(img, x, y + th - 18, tw, 10, ink::kBlue, 0.7f);
                const std::string word = "SCROLLER";
                for (std::size_t c = 0; c < word.size(); ++c) {
                    const int gx = x + 6 + static_cast<int>(c) * 16;
                    // The letters are 16 px apart, and each sits on a sine wave with a 22 px swing
                    // around y + 50. For example, c = 2 gives sin(1.6) ≈ 1, so that letter is
                    // drawn 22 px lower.
                    const int gy = y + 50 + static_cast<int>(22 * std::sin(c * 0.8));
                    // A dark copy is drawn 1 px down and to the right first, so it shows as a
                    // shadow under the letter drawn on top.
                    text(img, gx + 1, gy + 1, std::string(1, word[c]), rgb(0x201040), 16, kBold);
                    // The gradient position c/8 runs from 0 to 7/8 across the eight letters.
                    text(img, gx, gy, std::string(1, word[c]), gradient_at(gold_stops(), c / 8.0f), 16, kBold);
                }
                break;
            }
            case 4: {
                // Each pixel is turned by 0.5 rad about the tile's centre and scaled by 0.09, so
                // each checker square is about 1/0.09 ≈ 11 px wide. The parity of floor(u) +
                // floor(v) picks the colour.
                const float angle = 0.5f, zoom = 0.09f;
                for (int py = 0; py < th; ++py)
                    for (int px = 0; px < tw; ++px) {
                        const float u = ((px - tw / 2) * std::cos(angle) - (py - th / 2) * std::sin(angle)) * zoom;
                        const float v = ((px - tw / 2) * std::sin(angle) + (py - th / 2) * std::cos(angle)) * zoom;
                        // `floor` is used rather than a plain cast. A cast truncates toward zero,
                        // so it would put both -0.5 and 0.5 in cell 0 and double the squares along
                        // the axes.
                        const bool dark = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) & 1;
                        img.at(x + px, y + py) = dark ? rgb(0x203060) : rgb(0x70C0FF);
                    }
                break;
            }
            default:
                // The default case draws the tunnel, tile 5.
                for (int py = 0; py < th; ++py)
                    for (int px = 0; px < tw; ++px) {
                        const float dx = px - tw / 2.0f, dy = py - th / 2.0f;
                        // Adding 0.5 keeps d above zero at the centre, so 600/d never divides by
                        // zero. At the centre pixel d = 0.5, which gives u = 1200.
                        const float d = std::sqrt(dx * dx + dy * dy) + 0.5f;
                        const float a = std::atan2(dy, dx);
                        // `u` numbers the rings by depth, for example d = 60 gives u = 10. `v`
                        // maps the angle from atan2, between -π and π, onto about 0–32, so there
                        // are 16 sectors per half turn.
                        const int u = static_cast<int>(600.0f / d), v = static_cast<int>(a * 16 / 3.14159f + 16);
                        // Brightness rises with distance from the centre up to full at d = 60, so
                        // the middle fades to black. For example, d = 30 gives 0.5.
                        const float light = std::min(1.0f, d / 60.0f);
                        // Bit 1 of u ^ v flips every two rings and every two sectors, which forms
                        // a checker of curved cells.
                        const Rgba c = ((u ^ v) & 2) ? rgb(0x40E0A0) : rgb(0x103828);
                        img.at(x + px, y + py) = scale(c, light);
                    }
                break;
        }
        // The frame is drawn after the effect, so the effect does not paint over it.
        frame(img, x, y, tw, th, ink::kLine);
        text_centred(img, x + tw / 2, y + th + 16, names[i], ink::kText, 11, kBold);
    }
    return img;
}

Image picture_demo_sync() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    // Each pattern is 52 px wide, so the eight patterns span 416 px from x 14.
    const int left = 14, pw = 52, music_y = 92;
    // The music: eight patterns, four beats each with a drum hit.
    for (int p = 0; p < 8; ++p) {
        const int x = left + p * pw;
        labelled_box(img, x, music_y, pw - 2, 18, rgb(0x2A2458), ink::kViolet, "");
        char name[12];  // room for any int, which is what GCC checks
        std::snprintf(name, sizeof name, "%02d", p);
        text(img, x + 4, music_y + 13, name, ink::kViolet, 9, kMono);
        // Four beat marks 7 px apart, starting 22 px into the pattern. Odd beats are dim.
        for (int b = 0; b < 4; ++b) img.fill_rect(x + 22 + b * 7, music_y + 6, 3, 6, b % 2 ? ink::kDim : ink::kText);
    }
    text(img, left, music_y + 32, "music: patterns and beats", ink::kDim, 10);
    // The parts of the demo, each starting on a pattern.
    struct Part {
        int first, count;
        const char* name;
        Rgba colour;
    };
    // Each part is given as its first pattern and a pattern count. Together they cover patterns
    // 0–7 with no overlap: 0+1, 1+3, 4+2 and 6+2.
    const Part parts[] = {{0, 1, "logo", ink::kYellow},    {1, 3, "tunnel", ink::kGreen},
                          {4, 2, "plasma", ink::kOrange},  {6, 2, "greetings", ink::kCyan}};
    for (const Part& part : parts) {
        const int x = left + part.first * pw;
        // The width is count*pw - 2, so neighbouring parts leave the same 2 px gap as the pattern
        // boxes below.
        labelled_box(img, x, 26, part.count * pw - 2, 22, rgb(0x1E2A58), part.colour, part.name, part.colour, 10);
    }
    text(img, left, 18, "demo: parts and events", ink::kDim, 10);
    // Events on chosen beats: flashes and camera cuts.
    const int events[] = {1, 5, 9, 13, 14, 20, 24, 26, 28};
    for (int e : events) {
        // e / 4 selects the pattern and e % 4 the beat. The extra +1 over the beat mark's offset
        // of 22 centres the line on the 3 px mark. For example, e = 13 gives 14 + 156 + 23 + 7 =
        // 200.
        const int x = left + (e / 4) * pw + 23 + (e % 4) * 7;
        // A dashed line, 2 px on and 2 px off, from the part boxes down to the music row.
        for (int y = 52; y < music_y; y += 4) img.fill_rect(x, y, 1, 2, rgb(0x5A6CA8));
        polygon(img, {{x + 0.5f, 56.0f}, {x + 5.0f, 61.0f}, {x + 0.5f, 66.0f}, {x - 4.0f, 61.0f}}, ink::kYellow);
    }
    return img;
}

Image picture_scene_roles() {
    // The image starts fully transparent rather than as a card.
    Image img(kSideWidth, rows(10), {0, 0, 0, 0});
    const Point centre = {122, 80};
    struct Role {
        const char* name;
        Rgba colour;
    };
    const Role roles[5] = {{"code", ink::kCyan},    {"graphics", ink::kGreen}, {"music", ink::kViolet},
                           {"swapping", ink::kOrange}, {"organising", ink::kYellow}};
    for (int i = 0; i < 5; ++i) {
        // The angles start at -π/2, at the top, and step by 2π/5, which spaces the five roles
        // evenly around the centre.
        const float a = -1.5708f + i * 6.28318f / 5;
        // The roles sit on an ellipse 82 px across and 58 px down. For example, i = 0 lands at
        // (122, 22).
        const Point p = {centre.x + 82 * std::cos(a), centre.y + 58 * std::sin(a)};
        // Spokes are drawn before the boxes and the centre disc, so both ends of each spoke are
        // covered.
        line(img, centre, p, tint(roles[i].colour, 180), 2.0f);
        rounded_box(img, p.x - 38, p.y - 10, 76, 20, 9, roles[i].colour);
        // The inner box is 2 px smaller on each side than the coloured one, which leaves a
        // coloured border.
        rounded_box(img, p.x - 36, p.y - 8, 72, 16, 7, rgb(0x141C40));
        text_centred(img, static_cast<int>(p.x), static_cast<int>(p.y + 4), roles[i].name, roles[i].colour, 10, kBold);
    }
    // Two discs, one 2 px larger than the other, give the centre circle a light rim.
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
        // Bar length is proportional to log2(bytes) - 7, scaled so that 901120 bytes gets the full
        // width. Each doubling therefore adds the same length, and 128 bytes would give zero. For
        // example, 256 bytes gives (8 - 7) / (19.78 - 7) ≈ 0.078.
        const float t = static_cast<float>((std::log2(sizes[i].bytes) - 7) / (std::log2(901120.0) - 7));
        const int w = static_cast<int>(t * (right - left));
        horizontal_gradient(img, left, y, w, 13, {{0.0f, scale(sizes[i].colour, 0.35f)}, {1.0f, sizes[i].colour}});
        text_right(img, left - 8, y + 11, sizes[i].name, ink::kText, 10, kBold);
    }
    // Tick marks every two doublings, from 2^8 to 2^20, on the same scale as the bars.
    for (int doubling = 8; doubling <= 20; doubling += 2) {
        const float t = static_cast<float>((doubling - 7) / (std::log2(901120.0) - 7));
        img.fill_rect(left + static_cast<int>(t * (right - left)), 122, 1, 4, ink::kDim);  // above the frame
    }
    return img;
}

Image picture_tracker_pattern() {
    Image img = card(kFullWidth, rows(16), kFullVisible);
    // Indexed as [channel][row]. Each cell is a fixed 10-character string: note in characters 0–2,
    // sample in 4–5 and effect in 7–9. The `substr` calls below depend on exactly this layout.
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
    // The highlight bar behind row 8 starts at top - 2 + 8*12 = 128. It is drawn before the text,
    // so the row's text appears on top.
    img.fill_rect(8, top - 2 + 8 * row_h, kFullVisible - 16, row_h, rgb(0x304080));
    for (int c = 0; c < 4; ++c) {
        text(img, col0 + c * col_w, 24, "channel " + std::to_string(c + 1), ink::kDim, 10, kBold);
        img.fill_rect(col0 + c * col_w - 8, top - 10, 1, 16 * row_h + 8, rgb(0x34467C));
    }
    for (int r = 0; r < 16; ++r) {
        const int y = top + r * row_h + 7;
        char number[12];  // room for any int, which is what GCC checks
        std::snprintf(number, sizeof number, "%02d", r);
        // Every fourth row number (00, 04, 08, 12) is yellow.
        text(img, 14, y, number, r % 4 == 0 ? ink::kYellow : ink::kDim, 10, kMono);
        for (int c = 0; c < 4; ++c) {
            const std::string cell = channels[c][r];
            const int x = col0 + c * col_w;
            // A cell whose note field starts with '-' ("---") has no note and is drawn dim.
            const bool has_note = cell[0] != '-';
            text(img, x, y, cell.substr(0, 3), has_note ? ink::kText : rgb(0x46557E), 10, kMono);
            // A sample of "00" or an effect of "000" is drawn in the dim colour, so only the
            // fields that are set stand out.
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
    // The background and frame cover only kRightVisible, not the full kSideWidth of the image,
    // which stays transparent beyond it.
    vertical_gradient(img, 0, 0, kRightVisible, rows(6), {{0.0f, rgb(0x1A2650)}, {1.0f, rgb(0x0E1634)}});
    frame(img, 0, 0, kRightVisible, rows(6), rgb(0x34467C));
    const int mid = 46, loop_start = 96, loop_end = 170;
    // A faint green band marks the loop between x 96 and 170.
    img.fill_rect(loop_start, 8, loop_end - loop_start, 78, tint(ink::kGreen, 50));
    Point last = {6, static_cast<float>(mid)};
    // The waveform is drawn as one line segment per x, each joined to the previous point held in
    // `last`.
    for (int x = 6; x < loop_end; ++x) {
        // A plucked tone: loud attack, then a steady part that repeats.
        const float t = static_cast<float>(x - 6);
        // Before loop_start the level decays as 34*exp(-t/60) + 12. From loop_start on it is held
        // at its value for t = 90 (96 - 6), so the two branches meet: both give 12 + 34*e^-1.5 ≈
        // 19.6.
        const float level = x < loop_start ? 34.0f * std::exp(-t / 60.0f) + 12.0f : 12.0f + 34.0f * std::exp(-90 / 60.0f);
        // The tone's period is 2π/0.5 ≈ 12.6 px, and a slow sine scales its height between 0.6 and
        // 1.0 of the level.
        const float v = level * std::sin(t * 0.5f) * (0.8f + 0.2f * std::sin(t * 0.13f));
        // v is subtracted from mid because y grows downward, so positive samples are drawn above
        // the centre line.
        const Point p = {static_cast<float>(x), mid - v};
        line(img, last, p, ink::kCyan, 1.2f);
        last = p;
    }
    // The loop markers are drawn after the curve, so they show over it.
    img.fill_rect(loop_start, 8, 1, 78, ink::kGreen);
    img.fill_rect(loop_end, 8, 1, 78, ink::kGreen);
    text(img, 8, 92, "attack", ink::kDim, 9);
    text_centred(img, (loop_start + loop_end) / 2, 92, "loop: repeats", ink::kGreen, 9, kBold);
    return img;
}

}  // namespace issue::articles
