// The span loop in AVX2: eight pixels a step, and the last few of a span
// through masked loads and stores, so no pixel takes a branch of its own.
// Compiled for AVX2 whatever the build's flags; shade_span() calls it only
// on processors that run it. Its integers are those of the SSE2 loop and of
// shade_one() in w3d_span.cpp, texel for texel.
#include "platform/w3d/w3d_internal.h"

#if W3D_HAS_AVX2_SPAN
#include <immintrin.h>

namespace w3d {

namespace {

#define W3D_AVX2 __attribute__((target("avx2")))

// The constants of one span.
struct Consts {
    __m256i zero, q, half, a, ia, by257, alpha_bits, rgb_bits;
};

W3D_AVX2 inline Consts consts_of(const SpanShade& p) {
    const auto qb = static_cast<short>(p.q_b);
    const auto qg = static_cast<short>(p.q_g);
    const auto qr = static_cast<short>(p.q_r);
    return Consts{_mm256_setzero_si256(),
                  _mm256_setr_epi16(qb, qg, qr, 0, qb, qg, qr, 0, qb, qg, qr, 0, qb, qg, qr, 0),
                  _mm256_set1_epi16(128),
                  _mm256_set1_epi16(static_cast<short>(p.alpha)),
                  _mm256_set1_epi16(static_cast<short>(255 - p.alpha)),
                  _mm256_set1_epi16(257),
                  _mm256_set1_epi32(static_cast<int>(0xFF000000u)),
                  _mm256_set1_epi32(0x00FFFFFF)};
}

// Eight texels t shaded over the eight target pixels d.
template <bool Blend, bool Keyed>
W3D_AVX2 inline __m256i shade8(__m256i t, __m256i d, const Consts& c) {
    // Unpacking works within each 128-bit half and packing undoes it the
    // same way, so pixel order survives. modulate(t, q) = (t * q + 128) >> 8
    // is what the rounding multiply gives for t << 7 times q:
    // (t * q * 128 + 2^14) >> 15.
    __m256i lo = _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_unpacklo_epi8(t, c.zero), 7), c.q);
    __m256i hi = _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_unpackhi_epi8(t, c.zero), 7), c.q);
    if constexpr (Blend) {
        // s * a + d * (255 - a) + 128 stays below 65536; div255() of it is
        // then y * 257 >> 16 with y = x + 128, which rounds like
        // (y + (y >> 8)) >> 8 for every integer y.
        const __m256i dlo = _mm256_unpacklo_epi8(d, c.zero);
        const __m256i dhi = _mm256_unpackhi_epi8(d, c.zero);
        lo = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, c.a), _mm256_mullo_epi16(dlo, c.ia)), c.half);
        hi = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, c.a), _mm256_mullo_epi16(dhi, c.ia)), c.half);
        lo = _mm256_mulhi_epu16(lo, c.by257);
        hi = _mm256_mulhi_epu16(hi, c.by257);
    }
    __m256i out = _mm256_and_si256(_mm256_packus_epi16(lo, hi), c.rgb_bits);
    if constexpr (Keyed) {
        const __m256i hole = _mm256_cmpeq_epi32(_mm256_and_si256(t, c.alpha_bits), c.zero);
        out = _mm256_blendv_epi8(out, d, hole);
    }
    return out;
}

template <bool Blend, bool Keyed>
W3D_AVX2 void shade_avx2(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    const Consts c = consts_of(p);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* out = reinterpret_cast<__m256i*>(dst + i);
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i d = (Blend || Keyed) ? _mm256_loadu_si256(out) : c.zero;
        _mm256_storeu_si256(out, shade8<Blend, Keyed>(t, d, c));
    }
    if (i < n) {
        // Masked-off lanes are neither read nor written, so the span's
        // neighbours in memory are left alone.
        const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        auto* out = reinterpret_cast<int*>(dst + i);
        const __m256i t = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
        const __m256i d = (Blend || Keyed) ? _mm256_maskload_epi32(out, mask) : c.zero;
        _mm256_maskstore_epi32(out, mask, shade8<Blend, Keyed>(t, d, c));
    }
}

#undef W3D_AVX2

}  // namespace

void shade_span_avx2(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    if (p.blend) {
        p.keyed ? shade_avx2<true, true>(dst, src, n, p) : shade_avx2<true, false>(dst, src, n, p);
    } else {
        p.keyed ? shade_avx2<false, true>(dst, src, n, p) : shade_avx2<false, false>(dst, src, n, p);
    }
}

}  // namespace w3d

#endif
