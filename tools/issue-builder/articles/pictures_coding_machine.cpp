// Figures of the coding articles on the machine side: the four-voice mixer,
// resampling, tearing and double buffering, the fixed-point word, dirty
// rectangles and frame timing.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_coding.h"

namespace issue::articles {

namespace {

constexpr float kPi = 3.14159265f;

// Returns colour c with only its alpha changed, for translucent strokes and fills.
Rgba with_alpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// Composites a rectangle of a translucent colour (fill_rect replaces).
void blend_rect(Image& img, int x, int y, int w, int h, Rgba colour) {
    // Sends every pixel of the rectangle through blend_pixel, so a colour with alpha 40 tints what
    // lies below instead of covering it; a width or height of zero or less draws nothing.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) img.blend_pixel(xx, yy, colour);
}

// Dashes 3 pixels long every 6, from y0 up to but not including y1; the last dash is shortened to
// fit, so with 2 rows left it is 2 long.
void dashed_vertical(Image& img, int x, int y0, int y1, Rgba colour) {
    for (int y = y0; y < y1; y += 6) img.fill_rect(x, y, 1, std::min(3, y1 - y), colour);
}

// The same dash pattern along a row, from x0 up to x1.
void dashed_horizontal(Image& img, int x0, int x1, int y, Rgba colour) {
    for (int x = x0; x < x1; x += 6) img.fill_rect(x, y, std::min(3, x1 - x), 1, colour);
}

// A bar of a timeline: a rounded box with a label that fits inside.
void segment(Image& img, float x0, float x1, int y, int h, Rgba fill, const std::string& label) {
    // Inset by a pixel on each side, so bars that meet at the same x stay visibly apart.
    rounded_box(img, x0 + 1, static_cast<float>(y), x1 - x0 - 2, static_cast<float>(h), 3, fill);
    // An empty label draws just the bar, as for the overrun in the timeline.
    if (!label.empty())
        text_centred(img, static_cast<int>((x0 + x1) / 2), y + h / 2 + 4, label, ink::kMatte, 10, kBold);
}

}  // namespace

// Four channel rows, each a sample sketch, a resample box and a volume box, send arrows to the
// left or right sum, and both sums point into buffer A, with buffer B beside it.
Image picture_coding_mixer() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    const Point left = {306, 48}, right = {306, 108};
    for (int c = 0; c < 4; ++c) {
        // Rows are 32 apart from 12, so they sit at 12, 44, 76 and 108, each 26 tall.
        const int y = 12 + c * 32;
        labelled_box(img, 10, y, 90, 26, rgb(0x1C2A58), ink::kLine, "");
        text(img, 16, y + 17, "ch " + std::to_string(c), ink::kText, 10, kBold);
        // A small wave of the voice's sample.
        Point prev = {48, y + 13.0f};
        // 46 one-pixel steps from x 48 to 94, drawn at 8 pixels per unit around the row's middle.
        for (int k = 1; k <= 46; ++k) {
            const float t = k / 46.0f;
            float v = 0;
            // Over t in 0..1, channel 0 is two sine periods, 1 three periods of square wave at
            // ±0.8, 2 five periods of triangle falling from 1 to -1 and back, and 3 a sine of four
            // and a half periods fading to 0.
            if (c == 0) v = std::sin(t * 4 * kPi);
            if (c == 1) v = (std::fmod(t * 3, 1.0f) < 0.5f ? 0.8f : -0.8f);
            if (c == 2) v = 2 * std::fabs(std::fmod(t * 5, 1.0f) - 0.5f) * 2 - 1;
            if (c == 3) v = std::sin(t * 9 * kPi) * (1 - t);
            const Point p = {48 + k * 1.0f, y + 13 - v * 8};
            line(img, prev, p, ink::kCyan, 1.2f);
            prev = p;
        }
        arrow(img, {101, y + 13.0f}, {116, y + 13.0f}, ink::kDim, 1.5f, 6);
        labelled_box(img, 118, y, 74, 26, rgb(0x1C2A58), ink::kLine, "pos += step", ink::kText, 10);
        arrow(img, {193, y + 13.0f}, {206, y + 13.0f}, ink::kDim, 1.5f, 6);
        labelled_box(img, 208, y, 52, 26, rgb(0x1C2A58), ink::kLine, "x vol", ink::kText, 10);
        // Channels 1 and 2 go to the right sum and 0 and 3 to the left, and the arrow colour
        // follows the side.
        const Point to = (c == 1 || c == 2) ? right : left;
        // The arrow ends 15 left of the disc centre, at the disc's edge, a quarter of the way from
        // that centre towards the row: row 0 into the left disc ends at y 48 + (25 - 48) * 0.25 =
        // 42.25.
        arrow(img, {261, y + 13.0f}, {to.x - 15, to.y + (y + 13 - to.y) * 0.25f}, c == 1 || c == 2 ? ink::kOrange : ink::kGreen,
              1.5f, 6);
    }
    disc(img, left, 14, ink::kGreen);
    disc(img, right, 14, ink::kOrange);
    text_centred(img, static_cast<int>(left.x), static_cast<int>(left.y) + 5, "L", ink::kMatte, 13, kBold);
    text_centred(img, static_cast<int>(right.x), static_cast<int>(right.y) + 5, "R", ink::kMatte, 13, kBold);
    arrow(img, {left.x + 15, left.y}, {346, 70}, ink::kGreen, 1.5f, 6);
    arrow(img, {right.x + 15, right.y}, {346, 86}, ink::kOrange, 1.5f, 6);
    labelled_box(img, 348, 58, 40, 40, rgb(0x2C4C9C), ink::kLine, "A", ink::kText, 13, kBold);
    labelled_box(img, 392, 58, 40, 40, rgb(0x1C2A58), ink::kLine, "B", ink::kText, 13, kBold);
    text_centred(img, 390, 50, "buffers", ink::kText, 10, kBold);
    text_centred(img, 390, 114, "A plays while", ink::kDim, 10);
    text_centred(img, 390, 126, "B is mixed", ink::kDim, 10);
    text(img, 10, 153, "samples", ink::kDim, 10);
    text(img, 124, 153, "resample", ink::kDim, 10);
    text(img, 210, 153, "volume", ink::kDim, 10);
    text(img, 280, 153, "sum per side", ink::kDim, 10);
    return img;
}

// Plots the same nine samples twice, 20 pixels apart at 16 pixels per unit: each sample held until
// the next one (nearest) above, and straight lines between them (linear) below.
Image picture_coding_resample() {
    Image img = card(kSideWidth, rows(6), kRightVisible);
    const float samples[9] = {0.0f, 0.7f, 0.95f, 0.55f, -0.2f, -0.85f, -0.9f, -0.35f, 0.3f};
    for (int plot = 0; plot < 2; ++plot) {
        const float y0 = plot == 0 ? 26.0f : 70.0f, x0 = 14, dx = 20;
        dashed_horizontal(img, 10, 176, static_cast<int>(y0), rgb(0x34467C));
        Point prev = {x0, y0 - samples[0] * 16};
        for (int k = 0; k < 8; ++k)
            for (int s = 1; s <= 4; ++s) {
                const float f = s / 4.0f;
                // Nearest keeps sample k for the first three substeps and jumps to k + 1 on the
                // fourth, which lands on the next sample's x; linear moves a quarter of the way on
                // each substep.
                const float v = plot == 0 ? (s < 4 ? samples[k] : samples[k + 1])
                                          : samples[k] + (samples[k + 1] - samples[k]) * f;
                const Point p = {x0 + (k + f) * dx, y0 - v * 16};
                // Nearest draws a flat run at the old height, then a riser that has length zero
                // except at the jump.
                if (plot == 0) line(img, prev, {p.x, prev.y}, ink::kCyan, 1.5f);
                line(img, plot == 0 ? Point{p.x, prev.y} : prev, p, ink::kCyan, 1.5f);
                prev = p;
            }
        // Dots mark the nine real samples on both plots, so each line can be read against them.
        for (int k = 0; k < 9; ++k) disc(img, {x0 + k * dx, y0 - samples[k] * 16}, 2.5f, ink::kOrange);
        text(img, 122, plot == 0 ? 12 : 56, plot == 0 ? "nearest" : "linear", ink::kText, 10, kBold);
    }
    return img;
}

// The bar is drawn at x + 40 above row 58 and at x + 72 below it, so it looks broken where
// scan-out passed from the old frame to the new.
Image picture_coding_tearing() {
    Image img = card(kSideWidth, rows(8), 248);
    const int sx = 14, sy = 12, sw = 150, sh = 104, tear = 58;
    img.fill_rect(sx, sy, sw, sh, rgb(0x070B1E));
    frame(img, sx - 1, sy - 1, sw + 2, sh + 2, ink::kLine);
    // Darker rows every 4 pixels stand for scan lines.
    for (int y = sy; y < sy + sh; y += 4) img.fill_rect(sx, y, sw, 1, rgb(0x0E1634));
    img.fill_rect(sx + 40, sy, 22, tear - sy, ink::kCyan);
    img.fill_rect(sx + 72, tear, 22, sy + sh - tear, ink::kCyan);
    dashed_horizontal(img, sx - 6, sx + sw + 6, tear, ink::kRed);
    text(img, sx + sw + 10, 34, "old frame", ink::kText, 11, kBold);
    text(img, sx + sw + 10, 62, "tear", ink::kRed, 11, kBold);
    text(img, sx + sw + 10, 92, "new frame", ink::kText, 11, kBold);
    arrow(img, {sx + sw + 30.0f, 70}, {sx + sw + 30.0f, 80}, ink::kDim, 1.5f, 5);
    text(img, sx, sy + sh + 10, "scan-out runs top to bottom", ink::kDim, 9);
    return img;
}

// Two lanes over 100 ms: what the display shows on each 20 ms refresh, and what the program draws
// into which buffer; frame 3's overrun is the red bar from 60 to 66 ms, then the wait.
Image picture_coding_flip_timeline() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    // At 3.5 pixels per ms, 100 ms spans 350 pixels and ends at x 414.
    const float x0 = 64, scale = 3.5f;  // pixels per millisecond, 0..100 ms
    auto at = [&](float ms) { return x0 + ms * scale; };
    for (int ms = 0; ms <= 100; ms += 20) {
        dashed_vertical(img, static_cast<int>(at(static_cast<float>(ms))), 18, 112, ink::kYellow);
        text_centred(img, static_cast<int>(at(static_cast<float>(ms))), 124, std::to_string(ms) + " ms", ink::kDim, 10);
    }
    text_centred(img, static_cast<int>(at(0)), 13, "vblank", ink::kYellow, 10);
    text(img, 8, 44, "display", ink::kText, 11, kBold);
    text(img, 8, 88, "program", ink::kText, 11, kBold);
    const Rgba a = rgb(0x6C9CFF), b = rgb(0xFFB060), late = ink::kRed;
    segment(img, at(0), at(20), 30, 20, a, "shows A");
    segment(img, at(20), at(40), 30, 20, b, "shows B: 1");
    segment(img, at(40), at(60), 30, 20, a, "shows A: 2");
    // A colour of its own: the refresh at 60 repeats picture 2 because frame 3 is not ready.
    segment(img, at(60), at(80), 30, 20, rgb(0xFF8070), "A: 2 again");
    segment(img, at(80), at(100), 30, 20, b, "shows B: 3");
    segment(img, at(0), at(14), 74, 20, b, "1 into B");
    segment(img, at(20), at(34), 74, 20, a, "2 into A");
    segment(img, at(40), at(60), 74, 20, b, "3 into B");
    // The 20 ms bar before plus these 6 ms make the 26 ms of the caption; at about 20 pixels wide,
    // this bar gets no label.
    segment(img, at(60), at(66), 74, 20, late, "");
    text_centred(img, static_cast<int>(at(73)), 88, "wait", ink::kDim, 10);
    text(img, 40, 140, "One refresh is 20 ms at 50 Hz. Frame 3 needs 26 ms, misses the blank at 60", ink::kText, 10);
    text(img, 40, 154, "and is shown at 80: picture 2 stays up for two refreshes.", ink::kText, 10);
    return img;
}

// Draws a 32-bit word as 32 boxes with bit 31 at the left, the sign, integer and fraction fields
// each in their own colour, set bits lightened and marked 1.
Image picture_coding_fixed_bits() {
    Image img = card(kFullWidth, rows(5), kFullVisible);
    // Bits 17, 16, 14 and 13 are set: 3 in the upper half, and 0x6000 / 65536 = 0.375 in the
    // lower.
    const std::uint32_t value = 0x00036000;
    const int y = 22, size = 11;
    auto box_x = [](int bit) {
        const int k = 31 - bit;                     // 0 = left
        // 12 pixels per bit, plus a 4-pixel gap after the sign bit and another after bit 16: bit
        // 31 sits at 24, bit 15 at 24 + 192 + 8 = 224 and bit 0 at 404.
        return 24 + k * 12 + (k >= 1 ? 4 : 0) + (k >= 16 ? 4 : 0);
    };
    for (int bit = 31; bit >= 0; --bit) {
        const bool set = (value >> bit) & 1u;
        const Rgba fill = bit == 31 ? rgb(0x7A2A2A) : bit >= 16 ? rgb(0x2C4C9C) : rgb(0x236A3A);
        const int x = box_x(bit);
        img.fill_rect(x, y, size, 16, set ? mix(fill, rgb(0xFFFFFF), 0.35f) : fill);
        text_centred(img, x + size / 2 + 1, y + 12, set ? "1" : "0", set ? ink::kYellow : ink::kDim, 10, kBold);
    }
    // Only the edges of the fields are numbered, each number centred on its box.
    for (int bit : {31, 30, 16, 15, 0}) text_centred(img, box_x(bit) + 6, 16, std::to_string(bit), ink::kDim, 9);
    text_centred(img, box_x(31) + 6, 52, "sign", ink::kRed, 10, kBold);
    text_centred(img, (box_x(30) + box_x(16) + 12) / 2, 52, "integer part: 3", ink::kCyan, 10, kBold);
    text_centred(img, (box_x(15) + box_x(0) + 12) / 2, 52, "fraction: .375 = 0.25 + 0.125", ink::kGreen, 10, kBold);
    text_centred(img, 220, 70, "0x00036000 = 221184 = 3.375 x 65536", ink::kText, 11);
    return img;
}

// Plots entries 0..63 of the sine table, rising from 0 to just under 16384, as a staircase with 88
// pixels standing for 16384.
Image picture_coding_sine_table() {
    Image img = card(kSideWidth, rows(8), kRightVisible);
    const int ax = 38, ay = 108, aw = 136, ah = 88;
    img.fill_rect(ax, ay - ah, aw, 1, rgb(0x26345E));
    img.fill_rect(ax, ay, aw + 1, 1, ink::kLine);
    img.fill_rect(ax, ay - ah, 1, ah + 1, ink::kLine);
    for (int i = 0; i < 64; ++i) {
        // The same formula as SIN in the effects pictures: 16384 times the sine of i/256 of a
        // turn, rounded.
        const long v = std::lround(16384.0 * std::sin(i * 2 * 3.14159265358979 / 256));
        const float x = ax + i * (aw / 64.0f), y = ay - v * ah / 16384.0f;
        // Each entry is a flat tread 136 / 64 = 2.125 pixels wide, and the fainter riser at its
        // left edge joins it to the entry before.
        line(img, {x, y}, {x + aw / 64.0f, y}, ink::kOrange, 1.5f);
        if (i > 0) {
            const long prev = std::lround(16384.0 * std::sin((i - 1) * 2 * 3.14159265358979 / 256));
            line(img, {x, ay - prev * ah / 16384.0f}, {x, y}, with_alpha(ink::kOrange, 140), 1);
        }
    }
    text_right(img, ax - 3, ay - ah + 4, "16384", ink::kDim, 9);
    text_right(img, ax - 3, ay + 4, "0", ink::kDim, 9);
    text_centred(img, ax, ay + 14, "0", ink::kDim, 9);
    text_centred(img, ax + aw - 2, ay + 14, "63", ink::kDim, 9);
    text(img, ax + 6, 14, "sin_tab[0..63]", ink::kText, 11, kBold);
    return img;
}

// Three sprites have moved, the old place drawn as a ring and the new as a disc; each of the two
// short moves gets one yellow rectangle around both places, the long one two orange boxes, one per
// place.
Image picture_coding_dirty_rects() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    const int sx = 10, sy = 8, sw = 420, sh = 162;
    vertical_gradient(img, sx, sy, sw, sh, {{0.0f, rgb(0x10204A)}, {0.6f, rgb(0x1E3A6A)}, {1.0f, rgb(0x2A2A3A)}});
    for (int x = sx; x < sx + sw; x += 20) blend_rect(img, x, sy, 1, sh, with_alpha(rgb(0x5070B0), 40));
    for (int y = sy; y < sy + sh; y += 20) blend_rect(img, sx, y, sw, 1, with_alpha(rgb(0x5070B0), 40));
    Prng prng(7);
    // 40 dim dots from a fixed seed, confined to the upper half of the screen.
    for (int k = 0; k < 40; ++k) disc(img, {sx + prng.unit() * sw, sy + prng.unit() * sh * 0.5f}, 0.9f, ink::kDim);
    struct Move {
        Point from, to;
        Rgba colour;
    };
    const float r = 14;
    const Move moves[3] = {{{70, 52}, {80, 60}, ink::kCyan}, {{132, 118}, {140, 108}, ink::kGreen},
                           {{262, 58}, {372, 126}, ink::kViolet}};
    // A square of side 2r around a centre, grown by grow on every side.
    auto box = [&](Point c, Rgba colour, int grow) {
        frame(img, static_cast<int>(c.x - r) - grow, static_cast<int>(c.y - r) - grow, static_cast<int>(2 * r) + 2 * grow,
              static_cast<int>(2 * r) + 2 * grow, colour, 2);
    };
    for (int k = 0; k < 3; ++k) {
        const Move& m = moves[k];
        ring(img, m.from, r - 1, 1.5f, with_alpha(m.colour, 150));
        disc(img, m.to, r - 1, m.colour);
        disc(img, {m.to.x - 4, m.to.y - 4}, 4, with_alpha(rgb(0xFFFFFF), 160));
        if (k < 2) {
            // The bounding box of both circles with a 3-pixel margin: move 0, from (70, 52) to
            // (80, 60), gives x 53..97 and y 35..77, a 44 by 42 frame.
            const int x0 = static_cast<int>(std::min(m.from.x, m.to.x) - r) - 3;
            const int y0 = static_cast<int>(std::min(m.from.y, m.to.y) - r) - 3;
            const int x1 = static_cast<int>(std::max(m.from.x, m.to.x) + r) + 3;
            const int y1 = static_cast<int>(std::max(m.from.y, m.to.y) + r) + 3;
            frame(img, x0, y0, x1 - x0, y1 - y0, ink::kYellow, 2);
        } else {
            box(m.from, ink::kOrange, 3);
            box(m.to, ink::kOrange, 3);
            arrow(img, {m.from.x + 18, m.from.y + 10}, {m.to.x - 20, m.to.y - 12}, with_alpha(ink::kText, 180), 1.2f, 6);
        }
    }
    frame(img, sx - 1, sy - 1, sw + 2, sh + 2, ink::kLine);
    // The legend runs left to right, each entry moving x on by what text returns plus a fixed gap,
    // so the next symbol starts after the previous label.
    int x = sx;
    ring(img, {x + 6.0f, 181}, 5, 1.5f, ink::kDim);
    x += 16 + text(img, x + 14, 185, "old place", ink::kText, 10);
    disc(img, {x + 6.0f, 181}, 5, ink::kDim);
    x += 24 + text(img, x + 14, 185, "new place", ink::kText, 10);
    frame(img, x, 175, 12, 12, ink::kYellow, 2);
    x += 24 + text(img, x + 18, 185, "old and new as one rectangle", ink::kText, 10);
    frame(img, x, 175, 12, 12, ink::kOrange, 2);
    text(img, x + 18, 185, "far apart: two", ink::kText, 10);
    return img;
}

// Marks every 32-pixel tile that a box touches on a 20 by 15 grid, each tile drawn 8 pixels wide
// with a 1-pixel gap, and outlines the boxes scaled by 9/32.
Image picture_coding_tile_grid() {
    Image img = card(kSideWidth, rows(9), 248);
    const int gx = 8, gy = 6, t = 9;  // one 32-pixel tile is 9 picture pixels
    // Shifting right by 5 divides by 32: pixel 100 is in tile 3 and pixel 150 in tile 4.
    auto tile_of = [](int pixel) { return pixel >> 5; };
    struct Box {
        int x0, y0, x1, y1;
    };
    // x1 and y1 lie just past a box's last pixel; all three boxes are 51 by 48 but start at
    // different offsets into a tile, so they touch 2 by 2, 3 by 3 and 2 by 3 tiles.
    const Box boxes[3] = {{100, 70, 151, 118}, {180, 180, 231, 228}, {416, 350, 467, 398}};
    // Subtracting 1 from the far edge keeps a box that ends exactly on a tile boundary from
    // marking the next tile.
    bool dirty[15][20] = {};
    for (const Box& b : boxes)
        for (int ty = tile_of(b.y0); ty <= tile_of(b.y1 - 1); ++ty)
            for (int tx = tile_of(b.x0); tx <= tile_of(b.x1 - 1); ++tx) dirty[ty][tx] = true;
    for (int ty = 0; ty < 15; ++ty)
        for (int tx = 0; tx < 20; ++tx)
            img.fill_rect(gx + tx * t, gy + ty * t, t - 1, t - 1, dirty[ty][tx] ? rgb(0xB08A2A) : rgb(0x2A3C78));
    for (const Box& b : boxes) {
        const float k = t / 32.0f;
        frame(img, gx + static_cast<int>(b.x0 * k), gy + static_cast<int>(b.y0 * k),
              static_cast<int>((b.x1 - b.x0) * k) + 1, static_cast<int>((b.y1 - b.y0) * k) + 1, ink::kCyan, 1);
    }
    const int tx = gx + 20 * t + 6;
    text(img, tx, 20, "20 x 15", ink::kText, 11, kBold);
    text(img, tx, 34, "tiles of", ink::kDim, 10);
    text(img, tx, 46, "32 x 32", ink::kDim, 10);
    text(img, tx, 74, "a 51 x 48", ink::kCyan, 10);
    text(img, tx, 86, "box: 4, 6", ink::kCyan, 10);
    text(img, tx, 98, "or 9 tiles", ink::kCyan, 10);
    return img;
}

// A 100 ms line with six 60 Hz frames above and ten 100 Hz steps below; under each frame, a
// bracket spans the steps it runs, with their count, and the fraction of a step left over is shown
// as the blend.
Image picture_coding_accumulator() {
    Image img = card(kSideWidth, rows(11), 248);
    const float x0 = 14, scale = 2.2f;  // 0..100 ms
    auto at = [&](float ms) { return x0 + ms * scale; };
    text(img, 10, 14, "frames at 60 Hz", ink::kCyan, 10, kBold);
    text(img, 10, 62, "steps at 100 Hz", ink::kOrange, 10, kBold);
    img.fill_rect(static_cast<int>(at(0)), 30, static_cast<int>(100 * scale) + 1, 1, ink::kLine);
    img.fill_rect(static_cast<int>(at(0)), 78, static_cast<int>(100 * scale) + 1, 1, ink::kLine);
    for (int s = 1; s <= 10; ++s) {
        const float x = at(s * 10.0f);
        line(img, {x, 72}, {x, 84}, ink::kOrange, 2);
    }
    // Fixed to match the timings: frame 1 at 16.7 ms runs step 1 (10 ms) and keeps 6.7 ms, .67 of
    // a step; frame 2 at 33.3 runs steps 2 and 3 and keeps .33; frame 3 at 50 runs 4 and 5 and
    // keeps nothing.
    const char* blends[6] = {".67", ".33", "0", ".67", ".33", "0"};
    const int first_step[6] = {1, 2, 4, 6, 7, 9}, last_step[6] = {1, 3, 5, 6, 8, 10};
    for (int f = 1; f <= 6; ++f) {
        const float x = at(f * 100.0f / 6);
        line(img, {x, 22}, {x, 38}, ink::kCyan, 2);
        dashed_vertical(img, static_cast<int>(x), 40, 70, with_alpha(ink::kCyan, 160));
        // The steps this frame runs, bracketed, and how many.
        const float a = at(first_step[f - 1] * 10.0f) - 3, b = at(last_step[f - 1] * 10.0f) + 3;
        // Alternating colours tell neighbouring brackets apart.
        const Rgba colour = f % 2 ? ink::kOrange : ink::kYellow;
        line(img, {a, 90}, {b, 90}, colour, 1.5f);
        line(img, {a, 86}, {a, 90}, colour, 1.5f);
        line(img, {b, 86}, {b, 90}, colour, 1.5f);
        text_centred(img, static_cast<int>((a + b) / 2), 104, std::to_string(last_step[f - 1] - first_step[f - 1] + 1),
                     ink::kText, 10, kBold);
        text_centred(img, static_cast<int>(x), 126, blends[f - 1], ink::kCyan, 10);
    }
    line(img, {at(0), 26}, {at(0), 34}, ink::kDim, 1.5f);
    text(img, 10, 144, "steps per frame, and the blend", ink::kDim, 10);
    text(img, 10, 166, "5 steps every 3 frames: 100 a second", ink::kText, 10, kBold);
    return img;
}

// Two bar charts of 40 frame times at 1.5 pixels per ms: the upper at 16.7 ms except one frame at
// 33.3, the lower 16.7 plus noise from a fixed seed, with a dashed line at 16.7 across both.
Image picture_coding_frame_pacing() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    Prng prng(20);
    for (int chart = 0; chart < 2; ++chart) {
        const int base = chart == 0 ? 64 : 134, x0 = 70;
        const float per_ms = 1.5f;
        img.fill_rect(x0, base, 360, 1, ink::kLine);
        for (int f = 0; f < 40; ++f) {
            float ms = 16.7f;
            if (chart == 0 && f == 23) ms = 33.3f;
            // prng.unit() is called only for the lower chart, so the upper chart uses no random
            // values.
            if (chart == 1) ms = 16.7f + (prng.unit() - 0.5f) * 3.2f;
            // Rounded to whole pixels: 16.7 ms gives 25 and 33.3 ms gives 50.
            const int h = static_cast<int>(ms * per_ms + 0.5f);
            img.fill_rect(x0 + f * 9, base - h, 7, h, chart == 0 ? ink::kGreen : ink::kOrange);
        }
        dashed_horizontal(img, x0 - 4, x0 + 362, base - static_cast<int>(16.7f * per_ms + 0.5f), ink::kText);
        text_right(img, x0 - 8, base - 21, "16.7", ink::kDim, 9);
        text(img, 8, base - 44, chart == 0 ? "vsync" : "limiter", ink::kText, 11, kBold);
        text(img, 8, base - 31, chart == 0 ? "at 60 Hz" : "sleeps", ink::kDim, 10);
    }
    // Placed beside bar 23 of the upper chart: x 70 + 23 * 9 + 10 = 287.
    text(img, 70 + 23 * 9 + 10, 64 - 42, "33.3: a missed blank", ink::kGreen, 10);
    text(img, 70, 154, "frame times in milliseconds over 40 frames", ink::kDim, 10);
    return img;
}

}  // namespace issue::articles
