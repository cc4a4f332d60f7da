// What the rasteriser's files share: the texture and context records, the
// fixed-point grid and the colour arithmetic both drawing paths must agree on
// bit for bit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/w3d/w3d.h"

// A texture keeps pointing at the program's image and converts it lazily,
// one texel row at a time, the first time a draw samples that row: making a
// texture costs no conversion and no texel memory, and rows never shown are
// never converted.
// A converted row holds 0xAARRGGBB words (AA is 0 or 255) plus its first and
// last opaque column, so that rows of transparent texels (the blank lines of
// a text texture) cost nothing; such rows keep no texels at all.
struct W3D_TexRow {
    std::int16_t first = 0;  // first > last: no opaque texel, and no texels stored
    std::int16_t last = -1;
    bool converted = false;
    bool keyed = false;  // some texel of the row has alpha 0 and must leave the target alone
};

struct W3D_Texture {
    int width = 0;
    int height = 0;
    ULONG format = 0;
    const std::uint8_t* image = nullptr;  // the program's, 16-bit big-endian, unchanged while we live
    std::unique_ptr<std::uint32_t[]> texels;  // width x height, from the first draw on
    std::unique_ptr<W3D_TexRow[]> rows;
};

struct W3D_Context {
    BitMap* bitmap = nullptr;
    LONG yoffset = 0;
    W3D_Scissor scissor{};
    ULONG states = 0;
    ULONG blend_src = W3D_ONE;
    ULONG blend_dst = W3D_ZERO;
    int locks = 0;
    // Scratch space of the quad path, kept to avoid an allocation per quad.
    std::vector<std::int32_t> column_map;
    std::vector<std::uint32_t> gathered;
};

namespace w3d {

// Vertex positions are snapped to 1/kSubPixel pixel, texel coordinates to
// 1/kSubTexel texel; everything after the snap is exact integer arithmetic,
// which is what lets the rectangle path match the triangle path exactly.
constexpr std::int64_t kSubPixel = 256;
constexpr std::int64_t kSubTexel = 65536;
// Far beyond any target; keeps every product inside 128-bit integers.
constexpr double kCoordLimit = 1 << 20;

// A colour or alpha in 0..1 as a multiplier in 0..256 (256 = 1.0 exactly).
inline int quantise(float c) {
    if (!(c > 0.0f)) return 0;  // also NaN
    if (c >= 1.0f) return 256;
    return static_cast<int>(static_cast<double>(c) * 256.0 + 0.5);
}

// Texel channel (0..255) times a multiplier (0..256), rounded.
constexpr std::uint32_t modulate(std::uint32_t t, std::uint32_t q) { return (t * q + 128) >> 8; }

// round(x / 255) for 0 <= x <= 255 * 255, halves up; the form the vector
// code computes in 16-bit lanes.
constexpr std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// round(x / 255), halves up, for any x of the blend equation.
constexpr std::uint32_t div255_exact(std::uint32_t x) { return (2 * x + 255) / 510; }

// How the quad path shades one span: every texel is modulated by q_r, q_g,
// q_b; with `blend` the result is mixed over the target with `alpha`
// (the fragment alpha of an opaque texel), else it replaces the target.
// With `keyed`, texels of alpha 0 leave the target untouched.
struct SpanShade {
    std::uint16_t q_r, q_g, q_b;
    std::uint16_t alpha;
    bool blend;
    bool keyed;
};

// dst[i] = shade(src[i], dst[i]) for i in 0..n-1, by the widest loop of
// SpanLoop the processor runs (picked on the first call).
void shade_span(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade);

// The span loops, all giving the same words: one pixel at a time (every
// build), SSE2 (x86-64, and the browser build through its SSE2 emulation),
// AVX2 (x86 builds, on processors that have it), WebAssembly SIMD (the
// browser build).
enum class SpanLoop { portable, sse2, avx2, wasm };

// Whether this build has the loop and this processor runs it.
bool span_loop_available(SpanLoop loop);

// The loop shade_span() uses: the widest available one.
SpanLoop chosen_span_loop();

// shade_span() by the given loop, which span_loop_available() has granted;
// tests hold the loops against each other with it.
void shade_span_by(SpanLoop loop, std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade);

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__) && !defined(__EMSCRIPTEN__)
#define W3D_HAS_AVX2_SPAN 1
// The AVX2 loop (w3d_span_avx2.cpp); only for processors that run AVX2.
void shade_span_avx2(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade);
#else
#define W3D_HAS_AVX2_SPAN 0
#endif

#if defined(__wasm_simd128__)
#define W3D_HAS_WASM_SPAN 1
// The WebAssembly SIMD loop (w3d_span_wasm.cpp); every browser that runs the
// build runs it.
void shade_span_wasm(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade);
#else
#define W3D_HAS_WASM_SPAN 0
#endif

// Memory for the converted rows, allocated when the texture is first drawn
// (w3d_texture.cpp); false when there is none to be had.
bool texel_storage(W3D_Texture& texture);

// Converts texel row `row` of the texture from its image; texel_storage()
// has succeeded (w3d_texture.cpp).
void convert_row(W3D_Texture& texture, int row);

// Row `row`, converted first if no draw has sampled it yet.
inline const W3D_TexRow& ready_row(W3D_Texture& texture, int row) {
    const W3D_TexRow& info = texture.rows[row];
    if (!info.converted) convert_row(texture, row);
    return info;
}

// Test switches and counters, owned by w3d_soft.cpp.
extern bool fast_path_enabled;
extern long fast_path_draws;
extern long strips_drawn;
extern long live_textures;
extern long live_contexts;
extern long texels_converted;

}  // namespace w3d
