// Small targets, images and quads for the rasteriser tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/w3d/w3d.h"

namespace w3dtest {

// A bitmap over a vector of pixels, with guard words after the last row that
// must never be written.
struct Target {
    Target(int width, int height, std::uint32_t fill);
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * bitmap.width + x]; }
    bool guards_intact() const;
    std::vector<std::uint32_t> pixels;
    BitMap bitmap{};
};

// A 16-bit big-endian image as the program keeps it.
struct Image {
    Image(int width, int height, std::uint16_t fill = 0);
    void set(int x, int y, std::uint16_t word);
    int width, height;
    std::vector<UBYTE> bytes;
};

// An R5G6B5 word that names its own texel: row in the high byte, column in
// the low byte; texel_of() reads them back from a pixel drawn at full colour.
std::uint16_t coordinate_word(int column, int row);
struct TexelPos {
    int column, row;
    bool operator==(const TexelPos&) const = default;
};
TexelPos texel_of(std::uint32_t pixel);
Image coordinate_image(int width, int height);

constexpr W3D_Color kFull{1.0f, 1.0f, 1.0f, 1.0f};

struct Quad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    W3D_Color color = kFull;
};

// Draws one quad (top-left, top-right, bottom-left, bottom-right) with the
// same colour at every corner.
ULONG draw_quad(W3D_Context* context, W3D_Texture* texture, const Quad& quad);

// A context on target in the reader's drawing state: texture mapping,
// Gouraud shading, scissor over the whole target, source-alpha blending.
W3D_Context* reader_context(Target& target);

}  // namespace w3dtest
