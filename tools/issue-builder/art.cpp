/*
 * Drawing primitives for the magazine screens. Colours come from rgb, mix and scale, and gradients
 * are piecewise linear over Stop lists. The fill and effect functions blend their results pixel by
 * pixel into an Image. Lettering follows a pipeline: text_mask draws white coverage, fill_mask
 * recolours it with a gradient, outline dilates it, soft_shadow blurs it, and chrome_text places
 * the shadow and then the letters. Randomness comes only from the seeded xorshift Prng, so the
 * same seeds redraw the same pixels.
 */
#include "art.h"

#include <algorithm>
#include <cmath>

#include "builder.h"

namespace issue {

std::uint32_t Prng::next() {
    // The shifts 13, 17 and 5 are the standard xorshift32 triple. A zero state would stay zero,
    // which the constructor prevents.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Modulo of hi - lo + 1. For example, range(0, 9) takes next() % 10 and returns 0 to 9.
int Prng::range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }

// Keeps the top 24 bits and divides by 2^24, so the result is at most 16777215/16777216 and never
// reaches 1.
float Prng::unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }

Rgba rgb(std::uint32_t hex, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex),
            alpha};
}

namespace {
// Rounds to the nearest integer, then clamps, so values from mixing or brightening past 255
// saturate instead of wrapping.
std::uint8_t clamp8(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

// Linear per channel, alpha included. For example, t = 0.5 between 0 and 255 gives lround(127.5) =
// 128.
Rgba mix(Rgba a, Rgba b, float t) {
    return {clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t),
            clamp8(a.a + (b.a - a.a) * t)};
}

Rgba scale(Rgba c, float f) { return {clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a}; }

// With chrome_stops and t = 0.4, the first stop at or above t is 0.50. The fraction is (0.4 -
// 0.30) / 0.20 = 0.5 between its colour and the 0.30 stop's. Two stops at the same position give
// fraction 1, the later colour, and t past the last stop gives the last colour.
Rgba gradient_at(const std::vector<Stop>& stops, float t) {
    if (stops.empty()) return {0, 0, 0, 0};
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            return mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().colour;
}

const std::vector<Stop>& chrome_stops() {
    // The 0.50 and 0.53 stops are only 0.03 apart, giving a sharp dark-to-white band.
    static const std::vector<Stop> s = {{0.0f, rgb(0xF4FAFF)}, {0.30f, rgb(0x9CC8F0)}, {0.50f, rgb(0x2A4A8C)},
                                        {0.53f, rgb(0xFFFFFF)}, {0.62f, rgb(0xD8B070)}, {1.0f, rgb(0x704020)}};
    return s;
}

const std::vector<Stop>& gold_stops() {
    static const std::vector<Stop> s = {{0.0f, rgb(0xFFF6C0)}, {0.45f, rgb(0xFFC838)}, {0.55f, rgb(0xC87810)},
                                        {1.0f, rgb(0xFFE080)}};
    return s;
}

const std::vector<Stop>& night_stops() {
    static const std::vector<Stop> s = {{0.0f, rgb(0x0C1430)}, {0.5f, rgb(0x0A1028)}, {1.0f, rgb(0x120C2C)}};
    return s;
}

void vertical_gradient(Image& image, int x, int y, int w, int h, const std::vector<Stop>& stops) {
    for (int r = 0; r < h; ++r) {
        // The first row gets the 0 stop and the last row the 1 stop. A one-row strip uses t = 0.
        const Rgba c = gradient_at(stops, h > 1 ? static_cast<float>(r) / static_cast<float>(h - 1) : 0.0f);
        for (int col = 0; col < w; ++col) image.blend_pixel(x + col, y + r, c);
    }
}

void horizontal_gradient(Image& image, int x, int y, int w, int h, const std::vector<Stop>& stops) {
    for (int col = 0; col < w; ++col) {
        const Rgba c = gradient_at(stops, w > 1 ? static_cast<float>(col) / static_cast<float>(w - 1) : 0.0f);
        for (int r = 0; r < h; ++r) image.blend_pixel(x + col, y + r, c);
    }
}

// For h = 5, rows 0 and 4 have d = 1 and get 0.15 of the core. Rows 1 and 3 have d = 0.5 and get
// 0.8625. Row 2 has d = 0 and gets 1.1, then is mixed halfway toward white.
void copper_bar(Image& image, int x, int y, int w, int h, Rgba core, float alpha) {
    for (int r = 0; r < h; ++r) {
        // Distance from the centre row, 0 at the core, 1 at the edges.
        const float d = h > 1 ? std::fabs((static_cast<float>(r) - (h - 1) / 2.0f) / ((h - 1) / 2.0f)) : 0.0f;
        const float light = 1.0f - d * d;
        Rgba c = scale(core, 0.15f + 0.95f * light);
        if (d < 0.2f) c = mix(c, rgb(0xFFFFFF), (0.2f - d) * 2.5f);  // white-hot core
        // The alpha argument replaces the core's own alpha for every row.
        c.a = clamp8(255.0f * alpha);
        for (int col = 0; col < w; ++col) image.blend_pixel(x + col, y + r, c);
    }
}

void plasma(Image& image, int x, int y, int w, int h, float scale_, float phase, const std::vector<Stop>& palette,
            float opacity) {
    for (int r = 0; r < h; ++r) {
        for (int col = 0; col < w; ++col) {
            const float fx = static_cast<float>(col) * scale_, fy = static_cast<float>(r) * scale_;
            float v = std::sin(fx + phase) + std::sin(fy * 1.3f - phase * 0.7f) + std::sin((fx + fy) * 0.7f + phase) +
                      std::sin(std::sqrt(fx * fx * 0.8f + fy * fy) * 1.1f);
            // Four sines sum to between -4 and 4, which this maps to 0 to 1. The fractional part
            // on the next line sends exactly 1 back to the palette's start.
            v = (v + 4.0f) / 8.0f;
            Rgba c = gradient_at(palette, v - std::floor(v));
            c.a = clamp8(c.a * opacity);
            image.blend_pixel(x + col, y + r, c);
        }
    }
}

void starfield(Image& image, int x, int y, int w, int h, int count, std::uint32_t seed) {
    Prng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each star draws x, y, depth and tint in that order, so changing the order or adding a
        // draw moves every following star.
        const int sx = x + rng.range(0, w - 1), sy = y + rng.range(0, h - 1);
        const int depth = rng.range(0, 9);
        const Rgba tint = mix(rgb(0xA0C0FF), rgb(0xFFF0D0), rng.unit());
        // Depths 0 to 5 (six in ten) are single dim pixels at 0.35 to 0.75 brightness. Depths 6 to
        // 8 add a dimmer right neighbour. Depth 9 gets a white centre and a cross.
        if (depth < 6) {
            image.blend_pixel(sx, sy, scale(tint, 0.35f + 0.08f * depth));
        } else if (depth < 9) {
            image.blend_pixel(sx, sy, tint);
            image.blend_pixel(sx + 1, sy, scale(tint, 0.4f));
        } else {
            image.blend_pixel(sx, sy, rgb(0xFFFFFF));
            for (int k = 1; k <= 2; ++k) {
                // Arm pixels at distance 1 have alpha 200, and those at distance 2 have alpha 90.
                const Rgba arm = {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(k == 1 ? 200 : 90)};
                image.blend_pixel(sx + k, sy, arm);
                image.blend_pixel(sx - k, sy, arm);
                image.blend_pixel(sx, sy + k, arm);
                image.blend_pixel(sx, sy - k, arm);
            }
        }
    }
}

void bevel(Image& image, int x, int y, int w, int h, int thickness, bool sunken, float strength) {
    const Rgba light = rgb(0xFFFFFF, clamp8(110 * strength)), dark = rgb(0x000000, clamp8(150 * strength));
    const Rgba top = sunken ? dark : light, bottom = sunken ? light : dark;
    // Ring t is inset by t on every side. The side columns stop short of that ring's top and
    // bottom rows, so corner pixels are blended only once.
    for (int t = 0; t < thickness; ++t) {
        for (int i = t; i < w - t; ++i) {
            image.blend_pixel(x + i, y + t, top);
            image.blend_pixel(x + i, y + h - 1 - t, bottom);
        }
        for (int i = t + 1; i < h - t - 1; ++i) {
            image.blend_pixel(x + t, y + i, top);
            image.blend_pixel(x + w - 1 - t, y + i, bottom);
        }
    }
}

void darken(Image& image, int x, int y, int w, int h, float factor) {
    // Clipped to the image. It overwrites pixels rather than blending, and scale keeps each
    // pixel's alpha.
    for (int r = std::max(y, 0); r < std::min(y + h, image.height); ++r)
        for (int c = std::max(x, 0); c < std::min(x + w, image.width); ++c) image.at(c, r) = scale(image.at(c, r), factor);
}

TextMask text_mask(const std::string& font, int pixel_size, const std::string& text) {
    // Adds half a pixel size plus 2 columns of slack so glyph overhang is not cut. The text is
    // drawn from column 1, which chrome_text undoes with x - 1.
    const int width = measure_text(font, pixel_size, text) + pixel_size / 2 + 2;
    TextMask mask;
    mask.baseline = pixel_size + 1;
    mask.image = Image(width, pixel_size * 3 / 2 + 3);
    draw_text(mask.image, font, pixel_size, 1, mask.baseline, text, rgb(0xFFFFFF));
    return mask;
}

Image fill_mask(const TextMask& mask, const std::vector<Stop>& stops) {
    Image out = mask.image;
    int top = out.height, bottom = -1;
    for (int r = 0; r < out.height; ++r)
        for (int c = 0; c < out.width; ++c)
            if (out.at(c, r).a) {
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
    // A mask with no ink (bottom still -1) is returned unchanged.
    if (bottom < top) return out;
    for (int r = top; r <= bottom; ++r) {
        // The gradient spans only the inked rows, so the stops line up with the letters, not with
        // the mask's empty margins.
        const Rgba colour = gradient_at(stops, bottom > top ? static_cast<float>(r - top) / (bottom - top) : 0.0f);
        for (int c = 0; c < out.width; ++c) {
            Rgba& p = out.at(c, r);
            p = {colour.r, colour.g, colour.b, p.a};
        }
    }
    return out;
}

Image soft_shadow(const Image& sprite, int radius, Rgba colour) {
    // The output is widened by the radius on each side so the blur can spread past the sprite's
    // edges.
    const int pad = radius;
    Image out(sprite.width + 2 * pad, sprite.height + 2 * pad);
    std::vector<float> a(out.pixels.size(), 0.0f), tmp(out.pixels.size(), 0.0f);
    for (int r = 0; r < sprite.height; ++r)
        for (int c = 0; c < sprite.width; ++c)
            a[static_cast<std::size_t>(r + pad) * out.width + c + pad] = sprite.at(c, r).a / 255.0f;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    // A separable box blur: horizontal into tmp, then vertical into the output, each pass divided
    // by 2 × radius + 1. With radius 1, a lone opaque pixel becomes a 3 × 3 square at colour.a /
    // 9, for example 200 / 9 → 22.
    for (int r = 0; r < out.height; ++r)
        for (int c = 0; c < out.width; ++c) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int cc = c + k;
                if (cc >= 0 && cc < out.width) sum += a[static_cast<std::size_t>(r) * out.width + cc];
            }
            tmp[static_cast<std::size_t>(r) * out.width + c] = sum * norm;
        }
    for (int r = 0; r < out.height; ++r)
        for (int c = 0; c < out.width; ++c) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int rr = r + k;
                if (rr >= 0 && rr < out.height) sum += tmp[static_cast<std::size_t>(rr) * out.width + c];
            }
            out.at(c, r) = {colour.r, colour.g, colour.b, clamp8(colour.a * sum * norm)};
        }
    return out;  // note: offset by -radius relative to the sprite
}

Image outline(const Image& sprite, Rgba colour, int thickness) {
    Image out(sprite.width, sprite.height);
    for (int r = 0; r < sprite.height; ++r)
        for (int c = 0; c < sprite.width; ++c) {
            int best = 0;
            for (int dy = -thickness; dy <= thickness; ++dy)
                for (int dx = -thickness; dx <= thickness; ++dx)
                    if (sprite.inside(c + dx, r + dy)) best = std::max<int>(best, sprite.at(c + dx, r + dy).a);
            // The alpha is the largest sprite alpha within a square of side 2 × thickness + 1,
            // scaled by the colour's alpha. The sprite itself is then drawn over it.
            out.at(c, r) = {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(best * colour.a / 255)};
        }
    out.blit(sprite, 0, 0);
    return out;
}

int chrome_text(Image& image, const std::string& font, int pixel_size, int x, int baseline, const std::string& text,
                const std::vector<Stop>& stops, int shadow_offset) {
    const TextMask mask = text_mask(font, pixel_size, text);
    // The outline is 1 pixel for sizes below 56 and grows by 1 for every further 28 pixels of
    // size.
    const Image filled = outline(fill_mask(mask, stops), rgb(0x060818), std::max(1, pixel_size / 28));
    const int radius = std::max(1, pixel_size / 16);
    const Image shadow = soft_shadow(filled, radius, rgb(0x000000, 200));
    const int left = x - 1, top = baseline - mask.baseline;
    // Subtracting the radius cancels the padding soft_shadow adds, so the shadow sits exactly
    // shadow_offset pixels down and right of the letters.
    image.blit(shadow, left + shadow_offset - radius, top + shadow_offset - radius);
    image.blit(filled, left, top);
    // The mask width includes the slack added in text_mask, not only the glyph advance.
    return mask.image.width;
}

int shadow_text(Image& image, const std::string& font, int pixel_size, int x, int baseline, const std::string& text,
                Rgba colour, Rgba shadow) {
    // The shadow is drawn first, one pixel down and right, so the text covers it. The returned
    // value is that of the main draw only.
    draw_text(image, font, pixel_size, x + 1, baseline + 1, text, shadow);
    return draw_text(image, font, pixel_size, x, baseline, text, colour);
}

void harden_alpha(Image& image, Rgba matte, int threshold) {
    for (Rgba& p : image.pixels) {
        // With a threshold of 128, a pixel of alpha 200 becomes matte mixed 200/255 toward its own
        // colour and fully opaque. A pixel of alpha 100 becomes fully transparent black.
        if (p.a >= threshold) {
            const Rgba solid = mix(matte, {p.r, p.g, p.b, 255}, p.a / 255.0f);
            p = {solid.r, solid.g, solid.b, 255};
        } else {
            p = {0, 0, 0, 0};
        }
    }
}

}  // namespace issue
