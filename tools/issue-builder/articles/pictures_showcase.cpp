// The scene articles' illustrations (as opposed to their diagrams): a
// floppy, the machines of the scene, a party hall and a star on transparent
// ground. They get the finish of the fixed screens: shading from one light
// above and to the left, glass on screens, soft shadows.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_scene.h"

namespace issue::articles {

namespace {

constexpr float kPi = 3.14159265f;

Rgba tint(Rgba c, int alpha) { return {c.r, c.g, c.b, static_cast<std::uint8_t>(alpha)}; }

// A soft elliptic shadow on the floor or the ground.
void floor_shadow(Image& img, float cx, float cy, float rx, float ry, int strength) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry, d = dx * dx + dy * dy;
            if (d < 1.0f) img.blend_pixel(x, y, {0, 0, 8, static_cast<std::uint8_t>(strength * (1.0f - d))});
        }
}

// Scan lines, a sunken rim and a diagonal reflection over a screen.
void glass(Image& img, int x, int y, int w, int h) {
    for (int r = y; r < y + h; r += 2)
        for (int c = x; c < x + w; ++c) img.at(c, r) = scale(img.at(c, r), 0.82f);
    polygon(img, {{static_cast<float>(x), static_cast<float>(y)}, {x + w * 0.55f, static_cast<float>(y)},
                  {x + w * 0.25f, y + h * 0.6f}, {static_cast<float>(x), y + h * 0.6f}},
            rgb(0xFFFFFF, 26));
    bevel(img, x, y, w, h, 2, true, 1.0f);
}

// Rows of keys with a lit top edge and a shaded bottom edge; each row moves
// right by `slant` pixels, for a keyboard seen slightly from above.
void keys(Image& img, int x, int y, int columns, int rows, int kw, int kh, int slant, Rgba key) {
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            const int kx = x + k * (kw + 2) + r * slant, ky = y + r * (kh + 2);
            img.fill_rect(kx, ky, kw, kh, key);
            img.fill_rect(kx, ky, kw, 1, mix(key, rgb(0xFFFFFF), 0.45f));
            img.fill_rect(kx, ky + kh - 1, kw, 1, scale(key, 0.55f));
        }
}

// A red and white chequered ball, lit from the upper left.
void chequered_ball(Image& img, float cx, float cy, float r) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const float nx = (x - cx) / r, ny = (y - cy) / r, d = nx * nx + ny * ny;
            if (d >= 1.0f) continue;
            const float nz = std::sqrt(1.0f - d);
            const float lon = std::atan2(nx, nz) + 0.4f, lat = std::asin(ny);
            const bool red = (static_cast<int>(std::floor(lon * 8 / kPi)) + static_cast<int>(std::floor(lat * 8 / kPi))) & 1;
            const float light = std::clamp(0.35f + 0.75f * (-0.5f * nx - 0.5f * ny + 0.7f * nz), 0.25f, 1.1f);
            Rgba p = scale(red ? rgb(0xE02828) : rgb(0xF4F4F4), light);
            p.a = static_cast<std::uint8_t>(255 * std::min(1.0f, (1.0f - std::sqrt(d)) * r));
            img.blend_pixel(x, y, p);
        }
}

}  // namespace

Image picture_floppy() {
    Image img(kSideWidth, rows(8), {0, 0, 0, 0});
    // Two disks: one behind, turned a little, and the issue's own in front.
    auto body = [](float x, float y, float s, float turn) {
        const float c = std::cos(turn), sn = std::sin(turn);
        auto at = [&](float u, float v) { return Point{x + (u * c - v * sn) * s, y + (u * sn + v * c) * s}; };
        return std::vector<Point>{at(0, 0), at(90, 0), at(96, 6), at(96, 96), at(0, 96)};
    };
    Image back(kSideWidth, rows(8), {0, 0, 0, 0});
    polygon(back, body(118, 10, 0.82f, 0.28f), rgb(0x8A2A3A));
    polygon(back, body(120, 12, 0.78f, 0.28f), rgb(0xB03848));
    Image front(kSideWidth, rows(8), {0, 0, 0, 0});
    const float x = 62, y = 10;
    polygon(front, body(x, y, 1.0f, 0.0f), rgb(0x1C2238));
    polygon(front, {{x + 2, y + 2}, {x + 89, y + 2}, {x + 94, y + 7}, {x + 94, y + 94}, {x + 2, y + 94}}, rgb(0x36426A));
    // Light from the upper left across the plastic.
    for (int r = 2; r < 95; ++r)
        for (int k = 2; k < 95; ++k) {
            Rgba& p = front.at(static_cast<int>(x) + k, static_cast<int>(y) + r);
            if (p.a == 0) continue;
            p = scale(p, 1.18f - (r + k) / 380.0f);
        }
    front.fill_rect(static_cast<int>(x) + 2, static_cast<int>(y) + 2, 86, 1, rgb(0x7080B0));
    front.fill_rect(static_cast<int>(x) + 2, static_cast<int>(y) + 2, 1, 92, rgb(0x5A6898));
    // The metal shutter, brushed, with its window.
    vertical_gradient(front, static_cast<int>(x) + 24, static_cast<int>(y) + 2, 50, 30,
                      {{0.0f, rgb(0xE8ECF2)}, {0.5f, rgb(0xA8B0BC)}, {1.0f, rgb(0xC8CED8)}});
    for (int k = 1; k < 50; k += 2)
        for (int r = 2; r < 32; ++r)
            front.blend_pixel(static_cast<int>(x) + 24 + k, static_cast<int>(y) + r, rgb(k % 4 == 1 ? 0xFFFFFF : 0x000000, 28));
    front.fill_rect(static_cast<int>(x) + 54, static_cast<int>(y) + 7, 12, 21, rgb(0x141822));
    front.fill_rect(static_cast<int>(x) + 55, static_cast<int>(y) + 8, 10, 2, rgb(0x384050));
    // The label, ruled and written on.
    rounded_box(front, x + 12, y + 42, 72, 50, 3, rgb(0xF6F4EC));
    front.fill_rect(static_cast<int>(x) + 12, static_cast<int>(y) + 42, 72, 7, rgb(0xD83050));
    for (int k = 0; k < 4; ++k) front.fill_rect(static_cast<int>(x) + 16, static_cast<int>(y) + 60 + k * 8, 64, 1, rgb(0xA8B4D0));
    text(front, static_cast<int>(x) + 17, static_cast<int>(y) + 66, "TALMORA #2", rgb(0x283070), 9, "DejaVuSansCondensed-BoldOblique.ttf");
    text(front, static_cast<int>(x) + 17, static_cast<int>(y) + 82, "disk 1 of 1", rgb(0x506090), 9, "DejaVuSans-Oblique.ttf");
    front.fill_rect(static_cast<int>(x) + 5, static_cast<int>(y) + 86, 5, 5, rgb(0x0A0C14));  // write protect
    img.blit(soft_shadow(back, 4, {0, 0, 10, 170}), 3, 4);
    img.blit(back, 0, 0);
    img.blit(soft_shadow(front, 4, {0, 0, 10, 200}), 4, 5);
    img.blit(front, 0, 0);
    text_centred(img, 118, 124, "a double-density 3.5-inch disk", ink::kDim, 9);
    return img;
}

Image picture_machines() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    // A wall lit from above and a desk that reflects a little.
    vertical_gradient(img, 2, 2, kFullVisible - 4, 118, {{0.0f, rgb(0x101838)}, {1.0f, rgb(0x24305C)}});
    vertical_gradient(img, 2, 120, kFullVisible - 4, 38, {{0.0f, rgb(0x3A3450)}, {1.0f, rgb(0x16142A)}});
    img.fill_rect(2, 120, kFullVisible - 4, 1, rgb(0x6A6490));
    // Each shadow stays inside the frame.
    for (float cx : {76.0f, 227.0f, 372.0f}) floor_shadow(img, cx, 124, std::min(74.0f, kFullVisible - 4 - cx), 7, 170);

    // An 8-bit computer: keyboard and machine in one brown case, a TV above.
    polygon(img, {{22, 96}, {130, 96}, {140, 118}, {12, 118}}, rgb(0x7A6A50));
    vertical_gradient(img, 20, 97, 112, 4, {{0.0f, rgb(0xB0A080)}, {1.0f, rgb(0x7A6A50)}});
    polygon(img, {{12, 118}, {140, 118}, {140, 125}, {12, 125}}, rgb(0x3E3428));
    keys(img, 26, 101, 11, 4, 7, 3, 2, rgb(0x3A3028));
    img.fill_rect(124, 101, 6, 15, rgb(0xC8B890));  // function keys
    rounded_box(img, 34, 24, 86, 66, 6, rgb(0x2A2620));
    vertical_gradient(img, 36, 26, 82, 62, {{0.0f, rgb(0x5A5248)}, {1.0f, rgb(0x2E2A24)}});
    img.fill_rect(42, 32, 64, 48, rgb(0x3040A8));
    img.fill_rect(48, 38, 52, 36, rgb(0x5868D8));
    text(img, 50, 48, "READY.", rgb(0xA8B4FF), 8, kMono);
    copper_bar(img, 48, 54, 52, 7, ink::kRed);
    copper_bar(img, 48, 63, 52, 7, ink::kYellow);
    glass(img, 42, 32, 64, 48);
    img.fill_rect(110, 40, 4, 4, rgb(0xC04020));  // the TV's knobs
    img.fill_rect(110, 50, 4, 4, rgb(0x807060));
    floor_shadow(img, 77, 93, 36, 3, 120);

    // A 16-bit computer: a wedge with its disk drive, and a monitor with a
    // chequered ball on it.
    polygon(img, {{168, 92}, {286, 92}, {294, 117}, {160, 117}}, rgb(0xDCD8CA));
    vertical_gradient(img, 166, 93, 122, 3, {{0.0f, rgb(0xFFFFF4)}, {1.0f, rgb(0xDCD8CA)}});
    polygon(img, {{160, 117}, {294, 117}, {294, 125}, {160, 125}}, rgb(0x9A9688));
    keys(img, 172, 97, 12, 4, 6, 3, 2, rgb(0xEEEAE0));
    img.fill_rect(276, 119, 14, 2, rgb(0x303030));
    img.fill_rect(170, 119, 4, 2, rgb(0x30C040));  // the power light
    rounded_box(img, 184, 18, 88, 68, 4, rgb(0xC8C4B4));
    vertical_gradient(img, 186, 20, 84, 64, {{0.0f, rgb(0xECE8DA)}, {1.0f, rgb(0xB0AC9C)}});
    img.fill_rect(192, 25, 72, 50, rgb(0x6A7890));
    vertical_gradient(img, 192, 25, 72, 50, {{0.0f, rgb(0x9AA8C0)}, {1.0f, rgb(0x505C78)}});
    for (int k = 0; k <= 6; ++k) {
        img.fill_rect(192 + k * 12, 25, 1, 50, rgb(0xA040C0, 160));
        if (k < 5) img.fill_rect(192, 25 + k * 12, 72, 1, rgb(0xA040C0, 160));
    }
    floor_shadow(img, 232, 69, 15, 3, 150);
    chequered_ball(img, 228, 48, 16);
    glass(img, 192, 25, 72, 50);
    polygon(img, {{216, 86}, {240, 86}, {244, 92}, {212, 92}}, rgb(0xA8A494));

    // A PC: a CRT monitor, a tower and a flat keyboard.
    rounded_box(img, 314, 30, 80, 66, 4, rgb(0xB8B4A8));
    vertical_gradient(img, 316, 32, 76, 62, {{0.0f, rgb(0xE4E0D4)}, {1.0f, rgb(0xA8A498)}});
    plasma(img, 322, 38, 64, 48, 0.12f, 2.4f, {{0.0f, rgb(0x0A1030)}, {0.5f, rgb(0x3070E0)}, {1.0f, rgb(0x0A1030)}}, 1.0f);
    img.fill_rect(322, 78, 64, 8, rgb(0x000000));
    text(img, 324, 85, "C:\\>", rgb(0xC0C0C0), 8, kMono);
    glass(img, 322, 38, 64, 48);
    polygon(img, {{342, 96}, {366, 96}, {372, 106}, {336, 106}}, rgb(0x9C9888));
    polygon(img, {{318, 110}, {392, 110}, {398, 120}, {312, 120}}, rgb(0xC8C4B8));
    keys(img, 318, 111, 16, 2, 3, 2, 1, rgb(0x8A8678));
    rounded_box(img, 402, 36, 30, 86, 2, rgb(0xB0AC9E));
    horizontal_gradient(img, 404, 38, 26, 82, {{0.0f, rgb(0xE8E4D8)}, {1.0f, rgb(0xB0AC9E)}});
    for (int k = 0; k < 2; ++k) {
        img.fill_rect(407, 46 + k * 10, 20, 6, rgb(0x8A8678));
        img.fill_rect(409, 48 + k * 10, 16, 1, rgb(0x202020));
    }
    img.fill_rect(408, 108, 3, 3, rgb(0x40E040));
    img.fill_rect(414, 108, 3, 3, rgb(0xF0A020));

    text_centred(img, 76, 142, "8-bit home computers", ink::kText, 10, kBold);
    text_centred(img, 76, 155, "C64, Spectrum, CPC", ink::kDim, 9);
    text_centred(img, 227, 142, "16-bit home computers", ink::kText, 10, kBold);
    text_centred(img, 227, 155, "Amiga, Atari ST", ink::kDim, 9);
    text_centred(img, 372, 142, "PC", ink::kText, 10, kBold);
    text_centred(img, 372, 155, "DOS, then Windows", ink::kDim, 9);
    return img;
}

Image picture_party_hall() {
    const int h = rows(16), w = kFullVisible;
    Image img(kFullWidth, h, {0, 0, 0, 0});
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x04060E)}, {0.4f, rgb(0x0C1230)}, {1.0f, rgb(0x140E24)}});
    const float cx = 220;
    // The floor: lines running to the screen.
    for (int k = -8; k <= 8; ++k) line(img, {cx + k * 8.0f, 104}, {cx + k * 70.0f, static_cast<float>(h)}, rgb(0x2A2448, 120), 1.0f);
    // The truss under the ceiling and its lamps' beams through the haze.
    img.fill_rect(0, 4, w, 3, rgb(0x4A5068));
    img.fill_rect(0, 12, w, 2, rgb(0x3A4058));
    for (int k = 0; k < 44; ++k) line(img, {k * 10.0f, 6}, {k * 10.0f + 5, 13}, rgb(0x4A5068), 1.0f);
    const Rgba beams[5] = {ink::kCyan, ink::kViolet, rgb(0xFF50A0), ink::kViolet, ink::kCyan};
    for (int k = 0; k < 5; ++k) {
        const float lx = 30.0f + k * 95.0f, tx = lx + (k - 2) * -38.0f;
        polygon(img, {{lx - 3, 14}, {lx + 3, 14}, {tx + 46, static_cast<float>(h)}, {tx - 46, static_cast<float>(h)}}, tint(beams[k], 16));
        polygon(img, {{lx - 2, 14}, {lx + 2, 14}, {tx + 16, static_cast<float>(h)}, {tx - 16, static_cast<float>(h)}}, tint(beams[k], 18));
        disc(img, {lx, 16}, 4, mix(beams[k], rgb(0xFFFFFF), 0.5f));
    }
    // Speaker stacks on each side of the stage.
    for (float sx : {cx - 156, cx + 120}) {
        for (int k = 0; k < 2; ++k) {
            const float sy = 40.0f + k * 32;
            rounded_box(img, sx, sy, 36, 30, 2, rgb(0x14141C));
            disc(img, {sx + 18, sy + 15}, 11, rgb(0x262630));
            ring(img, {sx + 18, sy + 15}, 11, 1.5f, rgb(0x50506A));
            disc(img, {sx + 18, sy + 15}, 4, rgb(0x3A3A48));
        }
    }
    // The big screen with the projector's light, and a demo on it.
    polygon(img, {{cx - 10, h - 6.0f}, {cx + 10, h - 6.0f}, {cx + 100, 92}, {cx - 100, 92}}, rgb(0xA0C0FF, 22));
    img.fill_rect(static_cast<int>(cx - 104), 24, 208, 76, rgb(0x202434));
    plasma(img, static_cast<int>(cx - 100), 28, 200, 68, 0.07f, 1.9f,
           {{0.0f, rgb(0x081040)}, {0.4f, rgb(0x2060E0)}, {0.7f, rgb(0xC0D8FF)}, {1.0f, rgb(0x081040)}}, 1.0f);
    for (int k = 0; k < 3; ++k) copper_bar(img, static_cast<int>(cx - 100), 70 + k * 8, 200, 7, k == 1 ? ink::kYellow : ink::kOrange);
    chrome_text(img, kBold, 22, static_cast<int>(cx) - measure_text(kBold, 22, "DEMO") / 2, 58, "DEMO", chrome_stops(), 2);
    bevel(img, static_cast<int>(cx - 104), 24, 208, 76, 2, false, 0.9f);
    // Rows of tables with glowing monitors and the people at them, seen from
    // the back of the hall: smaller and dimmer towards the screen.
    for (int row = 0; row < 5; ++row) {
        const float y = 118.0f + row * row * 4.0f + row * 16.0f;
        const float half = 70 + row * 40.0f, size = 1.0f + row * 0.32f;
        const float fade = 0.55f + row * 0.11f;
        polygon(img, {{cx - half, y}, {cx + half, y}, {cx + half + 10, y + 5 * size}, {cx - half - 10, y + 5 * size}},
                scale(rgb(0x4A4058), fade));
        img.fill_rect(static_cast<int>(cx - half - 10), static_cast<int>(y + 5 * size), static_cast<int>(2 * half + 20), 2,
                      scale(rgb(0x1A1624), fade));
        const int seats = 5 + row * 2;
        for (int s = 0; s < seats; ++s) {
            const float sx = cx - half + (s + 0.5f) * (2 * half) / seats;
            const Rgba glow = (s * 7 + row) % 3 == 0 ? ink::kCyan : (s * 7 + row) % 3 == 1 ? ink::kGreen : ink::kViolet;
            const float mw = 7 * size, mh = 6 * size;
            disc(img, {sx, y - mh * 0.6f}, mh * 1.1f, tint(glow, 24));  // the glow over the table
            img.fill_rect(static_cast<int>(sx - mw / 2), static_cast<int>(y - mh - 1), static_cast<int>(mw), static_cast<int>(mh),
                          scale(glow, 0.9f * fade));
            // Most seats are taken: a visitor with their back to us, in front
            // of the monitor, its light on the edge of the head.
            if ((s * 5 + row * 3) % 4 == 3) continue;
            const Point head{sx + (s % 2 ? 2.0f : -2.0f) * size, y - mh * 0.35f};
            disc(img, {head.x, head.y - 0.6f}, 3.7f * size, tint(mix(glow, rgb(0xFFFFFF), 0.3f), 150));
            disc(img, head, 3.3f * size, rgb(0x06060C));
            rounded_box(img, head.x - 6.5f * size, head.y + 2.4f * size, 13 * size, 9 * size, 3.5f * size, rgb(0x06060C));
        }
    }
    return img;
}

Image picture_star_alpha() {
    Image img(kSideWidth, rows(7), {0, 0, 0, 0});
    // A faceted five-pointed star on transparent ground: each point has a
    // lit side and a shaded one, with a glow hardened to one bit of alpha.
    const Point c = {118, 58};
    std::vector<Point> star;
    for (int k = 0; k < 10; ++k) {
        const float a = -kPi / 2 + k * kPi / 5;
        const float r = k % 2 ? 21.0f : 50.0f;
        star.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    Image glow(kSideWidth, rows(7), {0, 0, 0, 0});
    polygon(glow, star, ink::kOrange);
    img.blit(soft_shadow(glow, 5, {255, 170, 60, 190}), 0, 0);
    for (int k = 0; k < 10; ++k) {
        const Point a = star[static_cast<std::size_t>(k)], b = star[static_cast<std::size_t>((k + 1) % 10)];
        // Facets facing the upper left catch the light.
        const float mx = (a.x + b.x) / 2 - c.x, my = (a.y + b.y) / 2 - c.y;
        const float facing = (-mx - my) / std::sqrt(mx * mx + my * my);
        const Rgba colour = mix(rgb(0xC86A10), rgb(0xFFF0A0), 0.5f + 0.5f * facing);
        polygon(img, {c, a, b}, colour);
    }
    for (int k = 0; k < 10; ++k)
        line(img, star[static_cast<std::size_t>(k)], star[static_cast<std::size_t>((k + 1) % 10)], rgb(0x7A3A08), 1.0f);
    disc(img, {c.x - 6, c.y - 8}, 3, rgb(0xFFFFF0, 200));
    const Point sparkles[4] = {{40, 22}, {200, 30}, {60, 96}, {192, 92}};
    for (int k = 0; k < 4; ++k) {
        const Point s = sparkles[k];
        const float r = k % 2 ? 7.0f : 9.0f;
        polygon(img, {{s.x, s.y - r}, {s.x + 2, s.y - 2}, {s.x + r, s.y}, {s.x + 2, s.y + 2}, {s.x, s.y + r}, {s.x - 2, s.y + 2},
                      {s.x - r, s.y}, {s.x - 2, s.y - 2}},
                rgb(0xE8F0FF));
    }
    return img;
}

}  // namespace issue::articles
