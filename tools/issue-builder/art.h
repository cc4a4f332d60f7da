// The magazine's shared art: the few effects every screen is built from, so
// that the logo, the navigation frame, the menus and the section pictures
// share one look (deep blue, copper bars, chrome lettering with shadows).
// Everything is deterministic: randomness comes from Prng with a fixed seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace issue {

// xorshift32: the same seed gives the same picture on every machine.
struct Prng {
    std::uint32_t state;
    explicit Prng(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next();
    int range(int lo, int hi);  // lo..hi inclusive
    float unit();               // 0 <= u < 1
};

Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255);
Rgba mix(Rgba a, Rgba b, float t);  // t = 0 gives a
Rgba scale(Rgba c, float factor);   // brightness, alpha kept

struct Stop {
    float at;  // 0..1
    Rgba colour;
};
Rgba gradient_at(const std::vector<Stop>& stops, float t);

// The house palettes.
const std::vector<Stop>& chrome_stops();  // sky, horizon line, ground
const std::vector<Stop>& gold_stops();
const std::vector<Stop>& night_stops();  // the calm backdrop of text areas

void vertical_gradient(Image& image, int x, int y, int w, int h, const std::vector<Stop>& stops);
void horizontal_gradient(Image& image, int x, int y, int w, int h, const std::vector<Stop>& stops);

// A copper bar: h rows from dark edges to a bright core, stepped row by row.
void copper_bar(Image& image, int x, int y, int w, int h, Rgba core, float alpha = 1.0f);

// Classic sine plasma through a palette, blended with the given opacity.
void plasma(Image& image, int x, int y, int w, int h, float scale, float phase, const std::vector<Stop>& palette,
            float opacity);

// Stars in three depths (dim, mid, bright with a cross).
void starfield(Image& image, int x, int y, int w, int h, int count, std::uint32_t seed);

// A bevelled box: light top-left edges, dark bottom-right (swapped if sunken).
void bevel(Image& image, int x, int y, int w, int h, int thickness, bool sunken, float strength = 1.0f);
void darken(Image& image, int x, int y, int w, int h, float factor);

// Text as a coverage mask: white pixels with alpha = coverage, sized to the
// text's advance and the font's line; `baseline` is the mask row of the base.
struct TextMask {
    Image image;
    int baseline = 0;
};
TextMask text_mask(const std::string& font, int pixel_size, const std::string& text);

// The mask filled with a vertical gradient over its ink rows.
Image fill_mask(const TextMask& mask, const std::vector<Stop>& stops);
// Alpha blurred with a box filter of the radius, coloured; used for shadows and glows.
Image soft_shadow(const Image& sprite, int radius, Rgba colour);
// Outline: every transparent pixel next to ink becomes the colour.
Image outline(const Image& sprite, Rgba colour, int thickness);

// Chrome lettering with outline and drop shadow, placed with its baseline at
// (x, baseline); returns the width drawn.
int chrome_text(Image& image, const std::string& font, int pixel_size, int x, int baseline, const std::string& text,
                const std::vector<Stop>& stops, int shadow_offset = 3);
// Plain text with a one-pixel dark shadow (small print).
int shadow_text(Image& image, const std::string& font, int pixel_size, int x, int baseline, const std::string& text,
                Rgba colour, Rgba shadow = {0, 0, 16, 220});

// For pictures stored with one alpha bit: partly covered pixels are mixed
// with `matte` and made opaque when their alpha reaches the threshold,
// transparent otherwise.
void harden_alpha(Image& image, Rgba matte, int threshold);

}  // namespace issue
