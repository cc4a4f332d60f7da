// The RGBA canvas and the reader's raw picture formats.
#include "image.h"

#include <algorithm>

#include "builder.h"

namespace issue {

Image::Image(int w, int h, Rgba fill) : width(w), height(h) {
    // Negative sizes are refused; a zero width or height gives an empty picture.
    if (w < 0 || h < 0) throw BuildError{"negative image size"};
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
}

void Image::fill_rect(int x, int y, int w, int h, Rgba colour) {
    // Clipping to the image leaves an empty range for a rectangle wholly outside it, which then
    // draws nothing.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) at(xx, yy) = colour;
}

void Image::blend_pixel(int x, int y, Rgba c) {
    // Pixels outside the image or fully transparent leave the canvas untouched; fully opaque ones
    // replace it with no arithmetic.
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = at(x, y);
    if (c.a == 255) {
        d = c;
        return;
    }
    // Porter-Duff "over" in straight (non-premultiplied) alpha, rounded.
    const int sa = c.a, da = d.a;
    // Example: source alpha 128 over destination alpha 255 gives 128*255 + 255*127 = 65025 =
    // 255*255, which becomes alpha 255 below.
    const int out_a255 = sa * 255 + da * (255 - sa);  // alpha scaled by 255
    if (out_a255 == 0) {
        d = {0, 0, 0, 0};
        return;
    }
    auto mix = [&](int s, int dd) {
        const int num = s * sa * 255 + dd * da * (255 - sa);
        // Adding out_a255 / 2 before the integer division rounds to nearest instead of down.
        return static_cast<std::uint8_t>((num + out_a255 / 2) / out_a255);
    };
    d.r = mix(c.r, d.r);
    d.g = mix(c.g, d.g);
    d.b = mix(c.b, d.b);
    // Adding 127 before dividing by 255 rounds the scaled alpha back into 0..255.
    d.a = static_cast<std::uint8_t>((out_a255 + 127) / 255);
}

void Image::blit(const Image& src, int x, int y) {
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) blend_pixel(x + sx, y + sy, src.at(sx, sy));
}

Image Image::crop(int x, int y, int w, int h) const {
    // Pixels of the crop area that fall outside the source stay transparent black.
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (inside(x + xx, y + yy)) out.at(xx, yy) = at(x + xx, y + yy);
    return out;
}

namespace {

// 8-bit to 5/6-bit with rounding, and back by bit replication, so that a
// picture converted to raw and back is stable under a second conversion.
std::uint16_t to5(std::uint8_t v) { return static_cast<std::uint16_t>((v * 31 + 127) / 255); }
std::uint16_t to6(std::uint8_t v) { return static_cast<std::uint16_t>((v * 63 + 127) / 255); }
// Bit replication maps 31 to 248 | 7 = 255, so full intensity survives. 128 becomes 16 and then
// 132, and 132 becomes 16 again, which is what makes a second conversion stable.
std::uint8_t from5(unsigned v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); }
std::uint8_t from6(unsigned v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); }

std::size_t bytes_per_pixel(RawFormat format) { return format == RawFormat::RGB24 ? 3 : 2; }

}  // namespace

std::vector<std::uint8_t> to_raw(const Image& image, RawFormat format) {
    std::vector<std::uint8_t> out;
    out.reserve(image.pixels.size() * bytes_per_pixel(format));
    for (const Rgba& p : image.pixels) {
        switch (format) {
            case RawFormat::R5G6B5: {
                const std::uint16_t v = static_cast<std::uint16_t>((to5(p.r) << 11) | (to6(p.g) << 5) | to5(p.b));
                out.push_back(static_cast<std::uint8_t>(v >> 8));
                out.push_back(static_cast<std::uint8_t>(v & 0xFF));
                break;
            }
            case RawFormat::A1R5G5B5: {
                // A transparent texel keeps its colour bits so that a raw file
                // survives the trip through PNG byte for byte.
                std::uint16_t v = static_cast<std::uint16_t>((to5(p.r) << 10) | (to5(p.g) << 5) | to5(p.b));
                // The opaque bit depends on alpha alone; the colour bits are written whatever the
                // alpha.
                if (p.a >= 128) v |= 0x8000;
                out.push_back(static_cast<std::uint8_t>(v >> 8));
                out.push_back(static_cast<std::uint8_t>(v & 0xFF));
                break;
            }
            case RawFormat::RGB24:
                out.push_back(p.r);
                out.push_back(p.g);
                out.push_back(p.b);
                break;
        }
    }
    return out;
}

Image from_raw(const std::vector<std::uint8_t>& bytes, int width, int height, RawFormat format) {
    Image image(width, height);
    const std::size_t bpp = bytes_per_pixel(format);
    // Too few bytes throws before any pixel is read; trailing bytes beyond width x height pixels
    // are ignored.
    if (bytes.size() < image.pixels.size() * bpp)
        throw BuildError{"raw picture too short: " + std::to_string(bytes.size()) + " bytes for " +
                         std::to_string(width) + "x" + std::to_string(height)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint8_t* b = &bytes[i * bpp];
        Rgba& p = image.pixels[i];
        if (format == RawFormat::RGB24) {
            p = {b[0], b[1], b[2], 255};
            continue;
        }
        // The high byte comes first, matching the order to_raw writes.
        const unsigned v = (static_cast<unsigned>(b[0]) << 8) | b[1];
        if (format == RawFormat::R5G6B5) {
            p = {from5((v >> 11) & 31), from6((v >> 5) & 63), from5(v & 31), 255};
        } else {
            // Alpha comes back as only 0 or 255, so partial alpha does not survive a trip through
            // A1R5G5B5.
            const bool opaque = (v & 0x8000) != 0;
            p = {from5((v >> 10) & 31), from5((v >> 5) & 31), from5(v & 31),
                 static_cast<std::uint8_t>(opaque ? 255 : 0)};
        }
    }
    return image;
}

}  // namespace issue
