/*
 * Builds fixtures for the rasteriser tests: a 32-bit target whose pixel vector carries 64 guard
 * words after its last row, 16-bit big-endian images, and images whose every texel holds its own
 * column and row. draw_quad turns a Quad into a four-vertex triangle strip, and reader_context
 * opens a context that draws into a Target's bitmap. A test draws through that context into
 * Target::pixels, then checks guards_intact and maps drawn pixels back to texels with texel_of.
 */
#include "w3d/w3d_helpers.h"

#include <algorithm>

namespace w3dtest {

namespace {
constexpr int kGuardWords = 64;
constexpr std::uint32_t kGuard = 0xDEADBEEF;
}  // namespace

Target::Target(int width, int height, std::uint32_t fill)
    : pixels(static_cast<std::size_t>(width) * height + kGuardWords, fill) {
    // The bitmap below covers only width*height pixels, so any write past the last row lands on a
    // guard word and makes guards_intact fail.
    std::fill(pixels.end() - kGuardWords, pixels.end(), kGuard);
    bitmap.pixels = pixels.data();
    bitmap.width = width;
    bitmap.height = height;
    // Four bytes per row pixel, matching the 32-bit depth set next.
    bitmap.BytesPerRow = static_cast<UWORD>(width * 4);
    bitmap.Rows = static_cast<UWORD>(height);
    bitmap.Depth = 32;
}

bool Target::guards_intact() const {
    for (auto it = pixels.end() - kGuardWords; it != pixels.end(); ++it) {
        if (*it != kGuard) return false;
    }
    return true;
}

Image::Image(int w, int h, std::uint16_t fill) : width(w), height(h), bytes(static_cast<std::size_t>(w) * h * 2) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) set(x, y, fill);
    }
}

void Image::set(int x, int y, std::uint16_t word) {
    // Two bytes per texel, row-major, high byte first: set(1, 0, 0x1234) on a 4-wide image writes
    // 0x12 at byte 2 and 0x34 at byte 3.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 2;
    bytes[at] = static_cast<UBYTE>(word >> 8);
    bytes[at + 1] = static_cast<UBYTE>(word & 0xFF);
}

// Row in the high byte, column in the low byte, so (3, 2) gives 0x0203; the pair is only unique
// while both are below 256.
std::uint16_t coordinate_word(int column, int row) { return static_cast<std::uint16_t>((row << 8) | column); }

// Rebuilds the R5G6B5 word by dropping each channel's low bits, then splits it as coordinate_word
// packed it: green 64 and blue 24 give g6 16 and b5 3, word 0x0203, column 3, row 2.
TexelPos texel_of(std::uint32_t pixel) {
    const std::uint32_t r5 = ((pixel >> 16) & 0xFF) >> 3;
    const std::uint32_t g6 = ((pixel >> 8) & 0xFF) >> 2;
    const std::uint32_t b5 = (pixel & 0xFF) >> 3;
    const std::uint32_t word = (r5 << 11) | (g6 << 5) | b5;
    return TexelPos{static_cast<int>(word & 0xFF), static_cast<int>(word >> 8)};
}

Image coordinate_image(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.set(x, y, coordinate_word(x, y));
    }
    return image;
}

ULONG draw_quad(W3D_Context* context, W3D_Texture* texture, const Quad& q) {
    // The vertices go top-left, top-right, bottom-left, bottom-right, so the strip's two triangles
    // share the diagonal and cover the quad once.
    W3D_Vertex v[4]{};
    const float xs[4] = {q.x0, q.x1, q.x0, q.x1};
    const float ys[4] = {q.y0, q.y0, q.y1, q.y1};
    const float us[4] = {q.u0, q.u1, q.u0, q.u1};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = ys[k];
        v[k].w = 1.0f;
        v[k].u = us[k];
        v[k].v = vs[k];
        v[k].color = q.color;
    }
    W3D_Triangles strip{4, v, texture, nullptr};
    // Returns the driver's result code unchanged for the test to check.
    return W3D_DrawTriStrip(context, &strip);
}

W3D_Context* reader_context(Target& target) {
    // Nonzero to start with; the value is never read after the call.
    ULONG error = 1;
    W3D_Context* context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &target.bitmap},
                                                          {W3D_CC_YOFFSET, 0},
                                                          {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                          {W3D_CC_FAST, 1}});
    // A failed create gives the caller nullptr, and no state is set.
    if (!context) return nullptr;
    // These states and the blend mode are set once here, so every draw on this context uses them.
    W3D_SetState(context, W3D_TEXMAPPING | W3D_GOURAUD | W3D_SCISSOR | W3D_BLENDING, W3D_ENABLE);
    W3D_SetBlendMode(context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
    return context;
}

}  // namespace w3dtest
