// Pictures in the builder: an RGBA canvas with the drawing the magazine's art
// needs, and conversion to and from the reader's raw formats and PNG.
//
// Raw formats (headerless, rows top to bottom, 2 bytes per pixel, most
// significant byte first):
//   R5G6B5    red 15-11, green 10-5, blue 4-0 (opaque pictures)
//   A1R5G5B5  alpha 15 (1 = opaque), red 14-10, green 9-5, blue 4-0
//   RGB24     3 bytes per pixel (the options window's background)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace issue {

struct Rgba {
    std::uint8_t r, g, b, a;
};

enum class RawFormat { R5G6B5, A1R5G5B5, RGB24 };

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // width * height, row-major

    Image() = default;
    Image(int w, int h, Rgba fill = {0, 0, 0, 0});
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Drawing primitives (clipped to the image). `blend` composites by alpha.
    void fill_rect(int x, int y, int w, int h, Rgba colour);
    void blend_pixel(int x, int y, Rgba colour);
    void blit(const Image& src, int x, int y);  // alpha-composited
    Image crop(int x, int y, int w, int h) const;
};

// Conversions. Alpha below 128 becomes a transparent texel in A1R5G5B5;
// R5G6B5 and RGB24 ignore alpha.
std::vector<std::uint8_t> to_raw(const Image& image, RawFormat format);
Image from_raw(const std::vector<std::uint8_t>& bytes, int width, int height, RawFormat format);

// PNG files (8-bit RGBA). Both throw BuildError on failure.
Image read_png(const std::string& path);
void write_png(const Image& image, const std::string& path);

// Text drawn with FreeType from a font of Debian's fonts-dejavu (found under
// /usr/share/fonts/truetype/dejavu/). Returns the advance in pixels.
// `font` is a file name such as "DejaVuSans-Bold.ttf".
int draw_text(Image& image, const std::string& font, int pixel_size, int x, int baseline,
              const std::string& text, Rgba colour);
int measure_text(const std::string& font, int pixel_size, const std::string& text);

}  // namespace issue
