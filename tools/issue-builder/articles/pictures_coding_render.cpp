// Figures of the coding articles on drawing: the split quad, texture
// mapping, perspective, blending and fades, and the texture font.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_coding.h"
#include "pictures/font.h"

namespace issue::articles {

namespace {

// Keeps the red, green and blue of c and replaces only its alpha, so a palette colour can be
// handed to blend_rect or line as a translucent one.
Rgba with_alpha(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

// Composites a rectangle of a translucent colour (fill_rect replaces).
void blend_rect(Image& img, int x, int y, int w, int h, Rgba colour) {
    // Covers rows y to y + h - 1 and columns x to x + w - 1; a zero or negative w or h draws
    // nothing.
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) img.blend_pixel(xx, yy, colour);
}

std::uint8_t clamp8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Edge function of the article: > 0 right of a->b with y growing down.
float edge(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// The reader's own font, decoded once.
const Image& font_sheet() {
    // The function-local static is built on the first call only; later calls return the same 256 x
    // 256 sheet.
    static const Image sheet = from_raw(make_font(), 256, 256, RawFormat::A1R5G5B5);
    return sheet;
}

// Draws byte b of the font at (x, y), `zoom` pixels per texel, only the
// glyph's advance columns; returns the advance in texels.
int put_glyph(Image& image, int x, int y, unsigned char b, int zoom = 1) {
    // The advance is fetched before the early return, so blanks and skipped bytes still move the
    // pen.
    const int advance = font_advance(b);
    // Bytes below 33 and '~' have no cell drawn, only their advance.
    if (b < 33 || b == '~') return advance;
    // The sheet is 16 cells across, each 16 x 16 texels, with byte 32 in cell 0. For 'A' (65): n =
    // 33, cx = 1 * 16 = 16, cy = 2 * 16 = 32.
    const int n = b - 32, cx = (n % 16) * 16, cy = (n / 16) * 16;
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < advance; ++c) {
            const Rgba t = font_sheet().at(cx + c, cy + r);
            // Only texels with alpha of 128 or more are painted, as zoom x zoom squares; the rest
            // leave the image untouched, so the background shows through.
            if (t.a >= 128) image.fill_rect(x + c * zoom, y + r * zoom, zoom, zoom, t);
        }
    return advance;
}

}  // namespace

// Fills an 8 x 6 grid of 15-pixel cells by which side of the top-right to bottom-left diagonal
// each cell centre falls on, then overlays the quad outline, that diagonal, the corner numbers and
// a legend.
Image picture_coding_quad_split() {
    Image img = card(kFullWidth, rows(9), kFullVisible);
    const int ox = 40, oy = 26, cell = 15, w = 8, h = 6;
    const Rgba a_fill = rgb(0x2C4C9C), b_fill = rgb(0x8A4A1C);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // The centre in 0..1 quad units lies in triangle A when u + v < 1. For cell (0, 0):
            // 0.0625 + 0.083 < 1, so A; for cell (7, 5): 0.94 + 0.92 > 1, so B. With w = 8 and h =
            // 6, a centre on the line would need 6i + 8j = 41, which has no integer solution, so
            // every cell gets exactly one fill.
            const bool first = (i + 0.5f) / w + (j + 0.5f) / h < 1.0f;
            img.fill_rect(ox + i * cell, oy + j * cell, cell, cell, first ? a_fill : b_fill);
        }
    // Runs to i == w and j == h to draw the closing right and bottom lines. The extra pixel of
    // length meets the far corner.
    for (int i = 0; i <= w; ++i) img.fill_rect(ox + i * cell, oy, 1, h * cell + 1, rgb(0x101830));
    for (int j = 0; j <= h; ++j) img.fill_rect(ox, oy + j * cell, w * cell + 1, 1, rgb(0x101830));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) disc(img, {ox + (i + 0.5f) * cell, oy + (j + 0.5f) * cell}, 1.6f, ink::kText);
    const float x0 = ox, y0 = oy, x1 = ox + w * cell, y1 = oy + h * cell;
    line(img, {x0, y0}, {x1, y0}, ink::kYellow, 2);
    line(img, {x0, y1}, {x1, y1}, ink::kYellow, 2);
    line(img, {x0, y0}, {x0, y1}, ink::kYellow, 2);
    line(img, {x1, y0}, {x1, y1}, ink::kYellow, 2);
    // The diagonal from corner 1 to corner 2 is the edge the two triangles share.
    line(img, {x1, y0}, {x0, y1}, ink::kYellow, 2);
    for (const Point p : {Point{x0, y0}, Point{x1, y0}, Point{x0, y1}, Point{x1, y1}}) disc(img, p, 3.5f, ink::kYellow);
    text_right(img, ox - 6, oy - 4, "0 TL", ink::kText, 11, kBold);
    text(img, static_cast<int>(x1) + 6, oy - 4, "1 TR", ink::kText, 11, kBold);
    text_right(img, ox - 6, static_cast<int>(y1) + 12, "2 BL", ink::kText, 11, kBold);
    text(img, static_cast<int>(x1) + 6, static_cast<int>(y1) + 12, "3 BR", ink::kText, 11, kBold);

    // The legend starts at x 222, right of the quad, which ends at 40 + 8 * 15 = 160 plus its
    // labels. base steps down one text line at a time.
    const int tx = 222;
    int base = 26;
    text(img, tx, base, "Strip order: 0 TL, 1 TR, 2 BL, 3 BR", ink::kText, 11, kBold);
    base += 20;
    img.fill_rect(tx, base - 10, 12, 12, a_fill);
    text(img, tx + 18, base, "triangle A: corners 0, 1, 2", ink::kText);
    base += 18;
    img.fill_rect(tx, base - 10, 12, 12, b_fill);
    text(img, tx + 18, base, "triangle B: corners 2, 1, 3", ink::kText);
    base += 18;
    line(img, {static_cast<float>(tx), base - 4.0f}, {tx + 12.0f, base - 4.0f}, ink::kYellow, 2);
    text(img, tx + 18, base, "shared edge: from 1 to 2", ink::kText);
    base += 18;
    disc(img, {tx + 6.0f, base - 4.0f}, 1.6f, ink::kText);
    text(img, tx + 18, base, "pixel centre (x + 0.5, y + 0.5)", ink::kText);
    base += 20;
    text(img, tx, base, "A pixel is drawn by the triangle", ink::kDim);
    text(img, tx, base + 14, "that holds its centre.", ink::kDim);
    return img;
}

// Draws a 4 x 4 texture and an 8 x 8 quad mapped onto it, with a dot at each pixel's sample point.
Image picture_coding_uv_map() {
    Image img = card(kSideWidth, rows(9), 248);
    // Neighbouring texels differ: the hue cycles with (u + v) % 4, and (u * 4 + v) % 3 lightens
    // each texel toward white by 0, 0.18 or 0.36.
    auto texel_colour = [](int u, int v) {
        static const Rgba colours[4] = {rgb(0xE05050), rgb(0xE0B040), rgb(0x50C070), rgb(0x5080E0)};
        return mix(colours[(u + v) % 4], rgb(0xFFFFFF), (u * 4 + v) % 3 * 0.18f);
    };
    const int tx = 14, ty = 46, ts = 12;
    text(img, tx, 30, "texture", ink::kText, 11, kBold);
    text(img, tx, 42, "4 x 4", ink::kDim, 10);
    for (int v = 0; v < 4; ++v)
        for (int u = 0; u < 4; ++u) img.fill_rect(tx + u * ts, ty + v * ts, ts - 1, ts - 1, texel_colour(u, v));
    arrow(img, {tx + 54.0f, ty + 24.0f}, {tx + 80.0f, ty + 24.0f}, ink::kYellow, 2);
    const int qx = 104, qy = 18, ps = 12;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Samples at pixel centres with du = 0.5. x = 0 gives 0.25 and x = 1 gives 0.75, both
            // texel 0; x = 2 gives 1.25, texel 1. So each texel covers two pixels, which matches
            // the "u = 0.25" label.
            const int u = static_cast<int>((x + 0.5f) * 0.5f), v = static_cast<int>((y + 0.5f) * 0.5f);
            img.fill_rect(qx + x * ps, qy + y * ps, ps - 1, ps - 1, texel_colour(u, v));
            // The cell is ps - 1 = 11 pixels wide, so +5.5 puts the dot at its centre, the point
            // the sample was taken from.
            disc(img, {qx + x * ps + 5.5f, qy + y * ps + 5.5f}, 1.3f, rgb(0x101830));
        }
    frame(img, qx - 2, qy - 2, 8 * ps + 3, 8 * ps + 3, ink::kYellow);
    text(img, qx, 134, "quad 8 x 8, du = 0.5", ink::kText, 11);
    text(img, tx, 110, "pixel 0:", ink::kDim, 10);
    text(img, tx, 122, "u = 0.25", ink::kDim, 10);
    return img;
}

// Renders the same floor quad twice with 3 x 3 supersampling, once with u and v interpolated
// linearly on screen and once perspective-correct, so the checker shows the difference.
Image picture_coding_affine_persp() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    struct V {
        float x, y, u, v, z;
    };
    const int pw = 200, ph = 128;
    for (int panel = 0; panel < 2; ++panel) {
        const int px = panel == 0 ? 14 : 226, py = 8;
        img.fill_rect(px, py, pw, ph, rgb(0x0A1028));
        // f is the focal length, and hy puts the horizon 30 pixels above the panel.
        const float f = 140, cx = px + pw / 2.0f, hy = py - 30;
        // Screen x is x * f / z and screen y is f / z below the horizon. The far edge (z 3.5)
        // lands at py + 10, 28 pixels either side of centre; the near edge (z 1) lands at py +
        // 110, 98 either side.
        auto project = [&](float x, float z, float u, float v) { return V{cx + x * f / z, hy + f / z, u, v, z}; };
        const V fl = project(-0.7f, 3.5f, 0, 8), fr = project(0.7f, 3.5f, 8, 8), nl = project(-0.7f, 1, 0, 0),
                nr = project(0.7f, 1, 8, 0);
        // The quad is split along the fr to nl diagonal, into triangles that share that edge.
        const V tris[2][3] = {{fl, fr, nl}, {nl, fr, nr}};
        for (int y = py; y < py + ph; ++y)
            for (int x = px; x < px + pw; ++x) {
                float r = 0, g = 0, b = 0;
                int hits = 0;
                // Nine subsamples sit on a 3 x 3 grid inside the pixel, at offsets 1/6, 1/2 and
                // 5/6.
                for (int s = 0; s < 9; ++s) {
                    const Point p = {x + (s % 3 + 0.5f) / 3, y + (s / 3 + 0.5f) / 3};
                    for (const auto& t : tris) {
                        const Point a = {t[0].x, t[0].y}, bb = {t[1].x, t[1].y}, c = {t[2].x, t[2].y};
                        const float area = edge(a, bb, c);
                        // Dividing by the signed area makes all three weights non-negative inside
                        // the triangle whatever its winding, and they sum to 1.
                        const float wa = edge(bb, c, p) / area, wb = edge(c, a, p) / area, wc = edge(a, bb, p) / area;
                        if (wa < 0 || wb < 0 || wc < 0) continue;
                        float u, v;
                        if (panel == 0) {
                            u = wa * t[0].u + wb * t[1].u + wc * t[2].u;
                            v = wa * t[0].v + wb * t[1].v + wc * t[2].v;
                        } else {
                            // Interpolates 1/z, u/z and v/z linearly, which is what stays linear
                            // on screen, then divides by the interpolated 1/z to recover u and v.
                            const float iz = wa / t[0].z + wb / t[1].z + wc / t[2].z;
                            u = (wa * t[0].u / t[0].z + wb * t[1].u / t[1].z + wc * t[2].u / t[2].z) / iz;
                            v = (wa * t[0].v / t[0].z + wb * t[1].v / t[1].z + wc * t[2].v / t[2].z) / iz;
                        }
                        // u and v run 0..8, so floor parity gives an 8 x 8 checker.
                        const bool light = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
                        const Rgba c2 = light ? rgb(0xE8DCC0) : rgb(0x3A58A8);
                        r += c2.r;
                        g += c2.g;
                        b += c2.b;
                        ++hits;
                        // A subsample on the shared edge passes both tests; break counts it once.
                        break;
                    }
                }
                if (hits == 0) continue;
                const Rgba under = img.at(x, y);
                // r / 9 already weights the sample colours by coverage. The uncovered share 1 - k
                // of the existing pixel is added back, so three light hits give 3 * 232 / 9 + two
                // thirds of the background.
                const float k = hits / 9.0f;
                img.at(x, y) = {clamp8(r / 9 + under.r * (1 - k)), clamp8(g / 9 + under.g * (1 - k)),
                                clamp8(b / 9 + under.b * (1 - k)), 255};
            }
        // The diagonal is marked only in the affine panel, where the texture bends across it.
        if (panel == 0) line(img, {fr.x, fr.y}, {nl.x, nl.y}, with_alpha(ink::kYellow, 150), 1);
        text_centred(img, px + pw / 2, 152, panel == 0 ? "affine: a kink at the diagonal" : "perspective-correct",
                     ink::kText, 11, kBold);
    }
    return img;
}

// Draws three 420-pixel strips: a colour fading in over a checkerboard, a grey ramp quantised to
// eight levels, and the same ramp quantised with a 4 x 4 ordered dither.
Image picture_coding_alpha_ramp() {
    Image img = card(kFullWidth, rows(7), kFullVisible);
    const int x0 = 10, w = 420;
    // Thresholds 0..15 of a 4 x 4 Bayer matrix, tiled through the x & 3 and y & 3 indexing.
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const Rgba orange = {255, 150, 40, 255}, grey = {255, 255, 255, 255};
    text(img, x0, 13, "orange over a checkerboard, alpha 0 on the left to 1 on the right", ink::kText, 10);
    text(img, x0, 49, "a grey ramp rounded to three bits per channel: bands", ink::kText, 10);
    text(img, x0, 85, "the same ramp at three bits with a 4 x 4 ordered dither", ink::kText, 10);
    for (int x = 0; x < w; ++x) {
        const float t = x / static_cast<float>(w - 1);
        for (int y = 0; y < 20; ++y) {
            const bool check = ((x / 8) + (y / 8)) % 2 == 0;
            const Rgba under = check ? Rgba{40, 70, 140, 255} : Rgba{120, 120, 130, 255};
            img.at(x0 + x, 16 + y) = mix(under, orange, t);
        }
        // The channels then run from 0 to 191.25.
        const float level = t * 0.75f;  // black to a mid grey
        for (int y = 0; y < 20; ++y) {
            const float c[3] = {grey.r * level, grey.g * level, grey.b * level};
            std::uint8_t banded[3], dithered[3];
            for (int k = 0; k < 3; ++k) {
                // Rounds to the nearest of 8 levels and scales back. For c = 100: 100 * 7 / 255 =
                // 2.745, plus 0.5 floors to 3, which becomes 109.
                banded[k] = clamp8(std::floor(c[k] * 7 / 255 + 0.5f) * 255 / 7);
                // The per-pixel threshold (bayer + 0.5) / 16 replaces the fixed 0.5. For c = 100
                // the fraction 0.745 rounds up wherever bayer >= 4: 12 of 16 pixels take level 3
                // and 4 take level 2, averaging 2.75.
                const float q = std::floor(c[k] * 7 / 255 + (bayer[y & 3][x & 3] + 0.5f) / 16);
                // min keeps the top level at 7.
                dithered[k] = clamp8(std::min(q, 7.0f) * 255 / 7);
            }
            img.at(x0 + x, 52 + y) = {banded[0], banded[1], banded[2], 255};
            img.at(x0 + x, 88 + y) = {dithered[0], dithered[1], dithered[2], 255};
        }
    }
    return img;
}

// Plots linear and smooth level curves over an 8-frame fade, with a dot at each whole frame.
Image picture_coding_fade_curve() {
    Image img = card(kSideWidth, rows(10), kRightVisible);
    // 144 pixels over 8 frames gives 18 pixels a frame. The 104-pixel height spans level 0 to 1,
    // with y growing down from ay.
    const int ax = 30, ay = 132, aw = 144, ah = 104;
    for (int k = 0; k <= 4; ++k) img.fill_rect(ax, ay - k * ah / 4, aw, 1, rgb(0x26345E));
    img.fill_rect(ax, ay - ah, 1, ah + 1, ink::kLine);
    img.fill_rect(ax, ay, aw + 1, 1, ink::kLine);
    text_right(img, ax - 4, ay + 4, "0", ink::kDim, 10);
    text_right(img, ax - 4, ay - ah + 4, "1", ink::kDim, 10);
    for (int f = 0; f <= 8; f += 4) text_centred(img, ax + f * aw / 8, ay + 14, std::to_string(f), ink::kDim, 10);
    text(img, ax + aw / 2 + 14, ay + 14, "frame", ink::kDim, 10);
    auto at = [&](float f, float level) { return Point{ax + f * aw / 8, ay - level * ah}; };
    // 3t^2 - 2t^3 starts and ends with zero slope. At frame 2, t = 0.25, it gives 0.156 against
    // 0.25 for linear.
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    // 64 segments of an eighth of a frame each approximate the curve.
    for (int s = 0; s < 64; ++s) {
        const float a = s / 8.0f, b = (s + 1) / 8.0f;
        line(img, at(a, smooth(a / 8)), at(b, smooth(b / 8)), ink::kOrange, 2);
    }
    line(img, at(0, 0), at(8, 1), ink::kCyan, 2);
    for (int f = 0; f <= 8; ++f) {
        disc(img, at(static_cast<float>(f), f / 8.0f), 2.5f, ink::kCyan);
        disc(img, at(static_cast<float>(f), smooth(f / 8.0f)), 2.5f, ink::kOrange);
    }
    text(img, 10, 16, "level", ink::kText, 11, kBold);
    text(img, 70, 16, "linear", ink::kCyan, 11, kBold);
    text(img, 120, 16, "smooth", ink::kOrange, 11, kBold);
    return img;
}

// Draws three panels of three overlapping discs: alpha-blended, added, and multiplied on white.
// Each is supersampled 4 x 4 per pixel.
Image picture_coding_blend_modes() {
    Image img = card(kFullWidth, rows(8), kFullVisible);
    const int pw = 136, ph = 100, py = 6;
    const char* labels[3] = {"alpha blending", "additive", "multiply on white"};
    for (int panel = 0; panel < 3; ++panel) {
        const int px = 10 + panel * 146;
        // The three disc centres sit 17 pixels from the panel centre, so discs of radius 27
        // overlap in pairs and all three together.
        const float cx = px + pw / 2.0f, cy = py + ph / 2.0f + 2, r = 27;
        const Point centres[3] = {{cx - 17, cy - 11}, {cx + 17, cy - 11}, {cx, cy + 17}};
        const float rgb_discs[3][3] = {{1, 0.15f, 0.15f}, {0.15f, 1, 0.15f}, {0.2f, 0.3f, 1}};
        const float cmy_discs[3][3] = {{0.1f, 0.95f, 0.95f}, {0.95f, 0.1f, 0.95f}, {0.95f, 0.95f, 0.1f}};
        const float bg = panel == 2 ? 0.96f : 0.06f;
        for (int y = py; y < py + ph; ++y)
            for (int x = px; x < px + pw; ++x) {
                float sum[3] = {0, 0, 0};
                for (int s = 0; s < 16; ++s) {
                    const float sx = x + (s % 4 + 0.5f) / 4, sy = y + (s / 4 + 0.5f) / 4;
                    float c[3] = {bg, bg, bg};
                    for (int d = 0; d < 3; ++d) {
                        const float dx = sx - centres[d].x, dy = sy - centres[d].y;
                        if (dx * dx + dy * dy > r * r) continue;
                        for (int k = 0; k < 3; ++k) {
                            // Alpha 0.75 over what is there, so the disc drawn later (d = 2 last)
                            // lies on top and the result depends on order.
                            if (panel == 0) c[k] = c[k] * 0.25f + rgb_discs[d][k] * 0.75f;
                            // Adding can exceed 1, so each channel is capped.
                            if (panel == 1) c[k] = std::min(1.0f, c[k] + rgb_discs[d][k]);
                            // Multiplication is independent of order. Where cyan, magenta and
                            // yellow all overlap, red becomes 0.96 * 0.1 * 0.95 * 0.95, about
                            // 0.087.
                            if (panel == 2) c[k] = c[k] * cmy_discs[d][k];
                        }
                    }
                    for (int k = 0; k < 3; ++k) sum[k] += c[k];
                }
                // The 16 sample sums are averaged and then scaled to a byte.
                img.at(x, y) = {clamp8(sum[0] / 16 * 255), clamp8(sum[1] / 16 * 255), clamp8(sum[2] / 16 * 255), 255};
            }
        frame(img, px - 1, py - 1, pw + 2, ph + 2, ink::kLine);
        text_centred(img, px + pw / 2, 121, labels[panel], ink::kText, 11, kBold);
    }
    return img;
}

// Shows seven font cells at double size on a grid, then the A at six times its size with the
// copied rows and the advance marked.
Image picture_coding_font_grid() {
    Image img = card(kSideWidth, rows(12), 248);
    // Cells 32..38 of the sheet at twice their size, with the cell grid.
    const int gx = 12, gy = 24, z = 2;
    text(img, gx, 16, "cells 32 to 38 of the font sheet", ink::kText, 11, kBold);
    img.fill_rect(gx, gy, 7 * 16 * z, 16 * z, rgb(0x070B1E));
    // '@' is byte 64, which put_glyph places in cell 32, so k = 0..6 covers cells 32 to 38.
    for (int k = 0; k < 7; ++k) put_glyph(img, gx + k * 16 * z, gy, static_cast<unsigned char>('@' + k), z);
    for (int k = 0; k <= 7; ++k) img.fill_rect(gx + k * 16 * z, gy, 1, 16 * z, ink::kLine);
    img.fill_rect(gx, gy, 7 * 16 * z, 1, ink::kLine);
    img.fill_rect(gx, gy + 16 * z, 7 * 16 * z + 1, 1, ink::kLine);

    // The A at six times its size: the copied rows and the advance.
    const int ax = 12, ay = 74, az = 6;
    img.fill_rect(ax, ay, 16 * az, 16 * az, rgb(0x070B1E));
    // The lighter band marks rows 4 to 13 of the cell.
    img.fill_rect(ax, ay + 4 * az, 16 * az, 10 * az, rgb(0x1C2A58));
    put_glyph(img, ax, ay, 'A', az);
    for (int k = 0; k <= 16; ++k) {
        // The grid is blended after the glyph, so its lines cross over the lit texels without
        // hiding them.
        blend_rect(img, ax + k * az, ay, 1, 16 * az, with_alpha(rgb(0x34467C), 110));
        blend_rect(img, ax, ay + k * az, 16 * az, 1, with_alpha(rgb(0x34467C), 110));
    }
    frame(img, ax, ay + 4 * az, 16 * az + 1, 10 * az + 1, ink::kYellow);
    // The orange bar stands eight texels in, at the advance the label states.
    img.fill_rect(ax + 8 * az, ay - 4, 2, 16 * az + 8, ink::kOrange);
    const int tx = ax + 16 * az + 12;
    int base = ay + 10;
    text(img, tx, base, "cell 33: A", ink::kText, 11, kBold);
    base += 18;
    text(img, tx, base, "rows 4 to 13", ink::kYellow, 11);
    text(img, tx, base + 13, "are copied", ink::kYellow, 11);
    base += 33;
    text(img, tx, base, "advance: 8", ink::kOrange, 11);
    base += 20;
    text(img, tx, base, "byte offset", ink::kDim, 10);
    // Matches (32 * 256 + 16) * 2, the first texel of cell 33 at row 32 and column 16, two bytes a
    // texel.
    text(img, tx, base + 12, "16416", ink::kDim, 10);
    return img;
}

// Sets a line of font text across a 256-pixel and a 176-pixel ground so that a W starts at pixel
// 250, then enlarges the seam.
Image picture_coding_seam() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    // A line of the article font laid out so that a W starts at pixel 250.
    const std::string before = "A line of text runs across two textures: a ";
    const std::string after = " splits at the seam and the line goes on to the right.";
    std::string prefix;
    int x = 0;
    for (char c : before) {
        const int a = font_advance(static_cast<unsigned char>(c));
        // Keeps only the characters that end by pixel 250.
        if (x + a > 250) break;
        prefix += c;
        x += a;
    }
    // Spread the pixels short of 250 over the spaces, as a justified line
    // would, so that the W starts exactly there.
    int pad = 250 - x;
    std::vector<int> extra(prefix.size(), 0);
    // Hands one pixel per space per pass, round robin, until pad is used up.
    while (pad > 0) {
        bool any = false;
        for (std::size_t k = 0; k < prefix.size() && pad > 0; ++k)
            if (prefix[k] == ' ') {
                ++extra[k];
                --pad;
                any = true;
            }
        // With no spaces, pad is left over and is added before the W at the line below, so w_at =
        // x + extras + pad is 250 either way.
        if (!any) break;
    }
    const int lx = 4, ly = 10;
    img.fill_rect(lx, ly, 256, 16, rgb(0x16265A));
    // 256 + 176 = 432, the limit the text after the W is held to.
    img.fill_rect(lx + 256, ly, 184 - 8, 16, rgb(0x4A2A16));
    int pen = 0;
    for (std::size_t k = 0; k < prefix.size(); ++k)
        pen += put_glyph(img, lx + pen, ly, static_cast<unsigned char>(prefix[k])) + extra[k];
    pen += pad;
    const int w_at = pen;
    pen += put_glyph(img, lx + pen, ly, 'W');
    for (char c : after) {
        const int a = font_advance(static_cast<unsigned char>(c));
        // Stops at the first character that would pass 432, so the text stays inside the right
        // ground.
        if (pen + a > 432) break;
        pen += put_glyph(img, lx + pen, ly, static_cast<unsigned char>(c));
    }
    // The seam four times enlarged: columns 240..271, glyph rows 4..13.
    const int zx = 150, zy = 50, z = 4, c0 = 240;
    // Columns 240..271 and glyph rows 4..13 of the line are copied as 4 x 4 blocks.
    for (int c = 0; c < 32; ++c)
        for (int r = 0; r < 10; ++r) {
            const Rgba ground = c0 + c < 256 ? rgb(0x16265A) : rgb(0x4A2A16);
            Rgba p = img.at(lx + c0 + c, ly + 4 + r);
            // A pixel whose colour matches the ground is redrawn as the ground colour itself,
            // alpha included.
            if (p.r == ground.r && p.g == ground.g && p.b == ground.b) p = ground;
            img.fill_rect(zx + c * z, zy + r * z, z, z, p);
        }
    img.fill_rect(lx + 256, ly - 4, 1, 24, ink::kYellow);
    text_centred(img, lx + 256, ly + 30, "pixel 256", ink::kYellow, 10);
    text(img, lx + 4, ly + 30, "left texture: pixels 0 to 255", ink::kCyan, 10);
    text_right(img, lx + 430, ly + 30, "right texture: 256 to 439", ink::kOrange, 10);
    // (256 - 240) * 4 = 64 pixels into the zoom is the seam column.
    img.fill_rect(zx + (256 - c0) * z, zy - 4, 2, 10 * z + 8, ink::kYellow);
    frame(img, zx - 1, zy - 1, 32 * z + 2, 10 * z + 2, ink::kLine);
    text_right(img, zx - 8, zy + 16, "W at " + std::to_string(w_at) + ":", ink::kText, 11, kBold);
    text_right(img, zx - 8, zy + 30, "6 columns left", ink::kCyan, 10);
    text(img, zx + 32 * z + 8, zy + 16, "6 columns right,", ink::kOrange, 10);
    text(img, zx + 32 * z + 8, zy + 30, "pen at 6 of the right", ink::kOrange, 10);
    return img;
}

}  // namespace issue::articles
