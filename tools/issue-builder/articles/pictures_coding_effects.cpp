// Figures of the coding articles on classic effects: copper bars, the
// plasma and its palette, star projection, a starfield and a sine scroller.
// The plasma, the palette and the scroller use the very integer code the
// articles print, so the pictures show what that code draws.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_coding.h"

namespace issue::articles {

namespace {

// Returns colour c with only its alpha replaced, so one ink can be drawn translucent.
Rgba with_alpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// The articles' sine table: 256 entries in 2.14, angles in 256ths of a turn.
int SIN(int angle) {
    // Built once, on the first call: entry i is 16384 times the sine of i/256 of a turn, rounded,
    // so entry 0 is 0 and entry 64 is 16384.
    static const auto table = [] {
        std::array<int, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = static_cast<int>(std::lround(16384.0 * std::sin(i * 6.283185307 / 256)));
        return t;
    }();
    // Masking with 255 wraps every angle, negative ones too: -20 reads entry 236, and 320 reads
    // entry 64.
    return table[static_cast<unsigned>(angle) & 255u];
}

// Floor of the square root, found two bits of n at a time with no multiplication; for n = 10, bit
// runs 4 then 1, root becomes 4 then 3, and 3 is returned.
std::uint32_t isqrt(std::uint32_t n) {
    std::uint32_t root = 0, bit = 1u << 30;
    while (bit > n) bit >>= 2;
    while (bit) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// Four sines are summed, the last of them of the distance to a moving centre, and the sum is
// folded into a palette index 0..255.
int plasma_index(int x, int y, int t) {
    // The centre wanders up to 64 pixels across and 32 down from (96, 64), since SIN never exceeds
    // 16384 in size.
    const int cx = 96 + (SIN(t) >> 8);
    const int cy = 64 + (SIN(t * 3 + 64) >> 9);
    const int dx = x - cx, dy = y - cy;
    const int r = static_cast<int>(isqrt(static_cast<std::uint32_t>(dx * dx + dy * dy)));
    const int v = SIN(x * 2 + t) + SIN(y * 3 - t * 2) + SIN(x + y + t * 3) + SIN(r * 4 - t * 4);
    // v lies in -65536..65536, so v >> 9 lies in -128..128; after adding 128, the mask turns the
    // top value 256 back into 0.
    return ((v >> 9) + 128) & 255;
}

// Each channel swings 128 plus or minus 127, giving 1..255; green and blue are the red wave
// shifted by 85 and 171 steps, about a third and two thirds of a turn.
Rgba palette_entry(int i) {
    return {static_cast<std::uint8_t>(128 + (127 * SIN(i)) / 16384),
            static_cast<std::uint8_t>(128 + (127 * SIN(i + 85)) / 16384),
            static_cast<std::uint8_t>(128 + (127 * SIN(i + 171)) / 16384), 255};
}

// A 12-bit Amiga colour ($0RGB) as a picture colour.
Rgba amiga(int r4, int g4, int b4) {
    // Multiplying by 17 spreads 0..15 evenly over 0..255: 15 gives 255 and 8 gives 136.
    return {static_cast<std::uint8_t>(r4 * 17), static_cast<std::uint8_t>(g4 * 17), static_cast<std::uint8_t>(b4 * 17),
            255};
}

// Component c (0..15) of a bar colour at level 1..8.
int bar_level(int c, int level) { return (c * level * 2 + 8) / 16; }

}  // namespace

// Draws five bars on a black screen, each covering 15 display lines and brightest in the middle,
// with a later bar overwriting an earlier one where they overlap; beside them, the red bar's 15
// values as swatches and hex.
Image picture_coding_copper_bars() {
    Image img = card(kSideWidth, rows(12), 248);
    const int px = 8, py = 8, pw = 142, lines = 88;  // two picture rows per display line
    img.fill_rect(px, py, pw, lines * 2, rgb(0x000000));
    const int hues[5][3] = {{15, 0, 0}, {15, 9, 0}, {15, 15, 2}, {2, 14, 4}, {4, 10, 15}};
    const int t = -20;  // the bars where the sine is steepest, well apart
    for (int b = 0; b < 5; ++b) {
        const int y = lines / 2 + ((SIN(t * 2 + b * 20) * (lines / 3)) >> 14);
        for (int k = -7; k <= 7; ++k) {
            // Level runs from 1 at k = ±7 up to 8 at the centre; bar_level(15, 8) is 248 / 16 = 15
            // and bar_level(15, 1) is 38 / 16 = 2.
            const int line = y + k, level = 8 - std::abs(k);
            // Lines outside the 88-line screen are skipped, so a bar near an edge is cut off.
            if (line < 0 || line >= lines) continue;
            const Rgba c = amiga(bar_level(hues[b][0], level), bar_level(hues[b][1], level), bar_level(hues[b][2], level));
            img.fill_rect(px, py + line * 2, pw, 2, c);
        }
    }
    frame(img, px - 1, py - 1, pw + 2, lines * 2 + 2, ink::kLine);
    // The red bar line by line: the values its copper list writes.
    const int lx = 160;
    text(img, lx, 14, "one bar:", ink::kText, 10, kBold);
    for (int k = -7; k <= 7; ++k) {
        const int level = 8 - std::abs(k), y = 20 + (k + 7) * 11;
        const int r4 = bar_level(15, level);
        img.fill_rect(lx, y, 14, 10, amiga(r4, 0, 0));
        char hex[8];
        // The red nibble is printed as a hex colour with zero green and blue, so the centre line,
        // level 8, gives $F00.
        std::snprintf(hex, sizeof hex, "$%X00", r4);
        text(img, lx + 20, y + 9, hex, ink::kText, 10);
    }
    return img;
}

// Every pixel gets the palette colour of its plasma index, all at time 40.
Image picture_coding_plasma() {
    Image img(kFullWidth, rows(16));
    const int t = 40;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.at(x, y) = palette_entry(plasma_index(x, y, t));
    return img;
}

Image picture_coding_palette() {
    Image img = card(kFullWidth, rows(2), kFullVisible);
    for (int x = 4; x < kFullVisible - 4; ++x) {
        // Spreads the 256 entries over the strip: the first column shows entry 0 and the last
        // stays below 256.
        const int i = (x - 4) * 256 / (kFullVisible - 8);
        img.fill_rect(x, 4, 1, 24, palette_entry(i));
    }
    return img;
}

// Side view: the eye, a screen at distance d and a star, with the orange eye-to-star line crossing
// the screen at the projected height.
Image picture_coding_projection() {
    Image img = card(kSideWidth, rows(8), kRightVisible);
    const Point eye = {16, 84}, star = {164, 30};
    const float d = 58, plane = eye.x + d;
    // Similar triangles: the eye height plus the star's rise scaled by d over its distance, here
    // 84 - 54 * 58 / 148, about 62.8.
    const float hit = eye.y + (star.y - eye.y) * d / (star.x - eye.x);
    line(img, {eye.x, eye.y}, {178, eye.y}, ink::kLine, 1);
    line(img, {plane, 14}, {plane, 90}, ink::kCyan, 2);
    line(img, eye, star, ink::kOrange, 1.5f);
    // Dashes 3 long every 6, from the star down to the eye's level, mark the star's height y.
    for (float y = star.y; y < eye.y; y += 6) line(img, {star.x, y}, {star.x, std::min(eye.y, y + 3)}, ink::kDim, 1);
    disc(img, eye, 4, ink::kText);
    disc(img, star, 4, ink::kYellow);
    for (int k = 0; k < 4; ++k) {
        const float a = k * 0.785f;
        line(img, {star.x - 8 * std::cos(a), star.y - 8 * std::sin(a)}, {star.x + 8 * std::cos(a), star.y + 8 * std::sin(a)},
             with_alpha(ink::kYellow, 170), 1);
    }
    disc(img, {plane, hit}, 3.5f, ink::kOrange);
    // Both distances are measured from the eye: d to the screen, z to the star.
    const auto span = [&](float to, float at, const char* name, Rgba colour) {
        line(img, {eye.x, at}, {to, at}, colour, 1);
        line(img, {eye.x, at - 4}, {eye.x, at + 4}, colour, 1);
        line(img, {to, at - 4}, {to, at + 4}, colour, 1);
        text_centred(img, static_cast<int>((eye.x + to) / 2), static_cast<int>(at) - 3, name, colour, 11, kBold);
    };
    span(plane, 102, "d", ink::kCyan);
    span(star.x, 118, "z", ink::kText);
    text(img, 4, 72, "eye", ink::kText, 10, kBold);
    text_centred(img, static_cast<int>(plane), 12, "screen", ink::kCyan, 10, kBold);
    text(img, static_cast<int>(star.x) + 4, 62, "y", ink::kText, 11, kBold);
    text(img, static_cast<int>(plane) + 6, static_cast<int>(hit) + 14, "y * d / z", ink::kOrange, 10, kBold);
    text(img, static_cast<int>(star.x) - 18, 18, "star", ink::kYellow, 10, kBold);
    return img;
}

// Projects 320 seeded random stars around the frame centre, each as a streak from where it would
// be 60 units farther away to where it is now, nearer stars brighter and thicker.
Image picture_coding_starfield() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    const int fx = 6, fy = 6, fw = 428, fh = 180;
    img.fill_rect(fx, fy, fw, fh, rgb(0x02040E));
    const float cx = fx + fw / 2.0f, cy = fy + fh / 2.0f, d = 160, trail = 60;
    Prng prng(1984);
    for (int k = 0; k < 320; ++k) {
        const float x = prng.range(-512, 511), y = prng.range(-512, 511), z = static_cast<float>(prng.range(24, 1024));
        const Point now = {cx + x * d / z, cy + y * d / z};
        // The farther point divides the same offset by a larger z, so it lies between the centre
        // and the head and the streak points outward.
        const Point before = {cx + x * d / (z + trail), cy + y * d / (z + trail)};
        // Only the head is tested, since the tail lies between it and the centre and is inside
        // whenever the head is.
        if (now.x < fx || now.x >= fx + fw || now.y < fy || now.y >= fy + fh) continue;
        const float level = std::clamp(1.0f - z / 1024.0f, 0.0f, 1.0f);
        // Squaring dims far stars faster: z = 512 gives level 0.5 and brightness 0.25.
        const float bright = level * level;
        const Rgba head = mix(rgb(0x30406A), rgb(0xFFFFFF), bright);
        const int steps = 8;
        for (int s = 0; s < steps; ++s) {
            const float a = s / static_cast<float>(steps), b = (s + 1) / static_cast<float>(steps);
            const Point p = {before.x + (now.x - before.x) * a, before.y + (now.y - before.y) * a};
            const Point q = {before.x + (now.x - before.x) * b, before.y + (now.y - before.y) * b};
            // Eight pieces whose alpha rises towards the head: 84 for the first piece, 255 for the
            // last.
            line(img, p, q, with_alpha(head, static_cast<std::uint8_t>(60 + 195 * b)), 0.8f + bright * 1.2f);
        }
        disc(img, now, 0.7f + bright * 1.6f, head);
    }
    frame(img, fx - 1, fy - 1, fw + 2, fh + 2, ink::kLine);
    return img;
}

// Draws the text column by column, shifting each column up or down by a sine of its screen x so
// the letters ride a wave.
Image picture_coding_sine_scroller() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    const TextMask mask = text_mask(kBold, 26, "TALMORA ISSUE TWO ... SINE SCROLLER ... ");
    const Image letters = fill_mask(mask, gold_stops());
    const int t = 0, base = 48 - mask.image.height / 2;
    for (int sx = 4; sx < kFullVisible - 4; ++sx) {
        const int column = sx - 4;
        // Stops once the text runs out, so a short text leaves the right of the picture blank.
        if (column >= letters.width) break;
        // At most 24 rows either way; the angle grows by 2 per column, so one wave spans 128
        // columns.
        const int dy = (SIN(sx * 2 + t * 3) * 24) >> 14;
        for (int r = 0; r < letters.height; ++r) img.blend_pixel(sx, base + dy + r, letters.at(column, r));
    }
    return img;
}

}  // namespace issue::articles
