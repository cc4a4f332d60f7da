// The span loop in WebAssembly SIMD, for the browser build: four pixels a
// vector, two vectors a step, and the last few pixels of a span through a
// vector's worth of scratch words, so no pixel takes a branch of its own.
// The SSE2 loop compiled for WebAssembly gives the same words but spends
// instructions the 128-bit instruction set does without (shifts and
// subtractions around the blend, a mask for the alpha byte, a test per
// vector for holes). Its integers are those of shade_one() in w3d_span.cpp,
// texel for texel.
#include "platform/w3d/w3d_internal.h"

#if W3D_HAS_WASM_SPAN
#include <wasm_simd128.h>

#include <cstring>

namespace w3d {

namespace {

// The constants of one span. The alpha lane of every multiplier is 0: the
// texel's alpha byte comes out of the modulation as 0 and the target's is
// weighed by 0, so the result's alpha byte is 0 without a mask.
struct Consts {
    v128_t q, half, a, ia, alpha_bits, zero;
};

inline Consts consts_of(const SpanShade& p) {
    const auto qb = static_cast<std::int16_t>(p.q_b);
    const auto qg = static_cast<std::int16_t>(p.q_g);
    const auto qr = static_cast<std::int16_t>(p.q_r);
    const auto a = static_cast<std::int16_t>(p.alpha);
    const auto ia = static_cast<std::int16_t>(255 - p.alpha);
    return Consts{wasm_i16x8_make(qb, qg, qr, 0, qb, qg, qr, 0),
                  wasm_i16x8_splat(128),
                  wasm_i16x8_make(a, a, a, 0, a, a, a, 0),
                  wasm_i16x8_make(ia, ia, ia, 0, ia, ia, ia, 0),
                  wasm_i32x4_splat(static_cast<std::int32_t>(0xFF000000u)),
                  wasm_i32x4_splat(0)};
}

// Two pixels' channels in 16-bit lanes: modulate() of the texels t, then
// with Blend div255(s * a + d * (255 - a)) over the target's d. Every
// intermediate fits (255 * 256 + 128 and 255 * 255 + 128 < 65536).
template <bool Blend>
inline v128_t shade_half(v128_t t, v128_t d, const Consts& c) {
    v128_t s = wasm_u16x8_shr(wasm_i16x8_add(wasm_i16x8_mul(t, c.q), c.half), 8);
    if constexpr (Blend) {
        const v128_t x = wasm_i16x8_add(wasm_i16x8_add(wasm_i16x8_mul(s, c.a), wasm_i16x8_mul(d, c.ia)), c.half);
        s = wasm_u16x8_shr(wasm_i16x8_add(x, wasm_u16x8_shr(x, 8)), 8);
    }
    return s;
}

// Four texels t shaded over the four target pixels d.
template <bool Blend, bool Keyed>
inline v128_t shade4(v128_t t, v128_t d, const Consts& c) {
    const v128_t lo = shade_half<Blend>(wasm_u16x8_extend_low_u8x16(t), wasm_u16x8_extend_low_u8x16(d), c);
    const v128_t hi = shade_half<Blend>(wasm_u16x8_extend_high_u8x16(t), wasm_u16x8_extend_high_u8x16(d), c);
    const v128_t out = wasm_u8x16_narrow_i16x8(lo, hi);
    if constexpr (Keyed) {
        // Texels of alpha 0 (not merely below 255) leave the target alone.
        const v128_t hole = wasm_i32x4_eq(wasm_v128_and(t, c.alpha_bits), c.zero);
        return wasm_v128_bitselect(d, out, hole);
    }
    return out;
}

template <bool Blend, bool Keyed>
void shade_wasm(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    const Consts c = consts_of(p);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const v128_t t0 = wasm_v128_load(src + i);
        const v128_t t1 = wasm_v128_load(src + i + 4);
        const v128_t d0 = (Blend || Keyed) ? wasm_v128_load(dst + i) : c.zero;
        const v128_t d1 = (Blend || Keyed) ? wasm_v128_load(dst + i + 4) : c.zero;
        wasm_v128_store(dst + i, shade4<Blend, Keyed>(t0, d0, c));
        wasm_v128_store(dst + i + 4, shade4<Blend, Keyed>(t1, d1, c));
    }
    for (; i + 4 <= n; i += 4) {
        const v128_t d = (Blend || Keyed) ? wasm_v128_load(dst + i) : c.zero;
        wasm_v128_store(dst + i, shade4<Blend, Keyed>(wasm_v128_load(src + i), d, c));
    }
    if (i < n) {
        // The span's neighbours in memory are neither read nor written: the
        // last pixels go through scratch words (zero texels past the end are
        // holes or black, and are not copied back).
        const auto bytes = static_cast<std::size_t>(n - i) * sizeof(std::uint32_t);
        std::uint32_t t[4] = {0, 0, 0, 0};
        std::uint32_t d[4] = {0, 0, 0, 0};
        std::memcpy(t, src + i, bytes);
        std::memcpy(d, dst + i, bytes);
        wasm_v128_store(d, shade4<Blend, Keyed>(wasm_v128_load(t), wasm_v128_load(d), c));
        std::memcpy(dst + i, d, bytes);
    }
}

}  // namespace

void shade_span_wasm(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    if (p.blend) {
        p.keyed ? shade_wasm<true, true>(dst, src, n, p) : shade_wasm<true, false>(dst, src, n, p);
    } else {
        p.keyed ? shade_wasm<false, true>(dst, src, n, p) : shade_wasm<false, false>(dst, src, n, p);
    }
}

}  // namespace w3d

#endif
