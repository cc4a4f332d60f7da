// The inner loop of the quad path: shading one horizontal span of texels into
// the target. Four pixels at a time in SSE2 (part of every x86-64), one at a
// time elsewhere and for the tail; both compute the same integers. Processors
// with AVX2 take the eight-pixel loop of w3d_span_avx2.cpp instead, and the
// browser build the WebAssembly loop of w3d_span_wasm.cpp.
#include <cstdint>

#include "platform/w3d/w3d_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace w3d {

namespace {

// The maths of the vector loop, one pixel: the lanes are 16 bits wide and
// every intermediate fits (255 * 256 + 128 and 255 * 255 + 128 < 65536).
inline void shade_one(std::uint32_t* dst, std::uint32_t t, const SpanShade& p) {
    if (p.keyed && (t >> 24) == 0) return;
    std::uint32_t r = modulate((t >> 16) & 0xFF, p.q_r);
    std::uint32_t g = modulate((t >> 8) & 0xFF, p.q_g);
    std::uint32_t b = modulate(t & 0xFF, p.q_b);
    if (p.blend) {
        const std::uint32_t d = *dst;
        const std::uint32_t a = p.alpha;
        const std::uint32_t ia = 255 - a;
        r = div255(r * a + ((d >> 16) & 0xFF) * ia);
        g = div255(g * a + ((d >> 8) & 0xFF) * ia);
        b = div255(b * a + (d & 0xFF) * ia);
    }
    *dst = (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Four pixels per step; Blend and Keyed are fixed per quad, so each loop is
// free of their tests.
template <bool Blend, bool Keyed>
int shade_vector(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    const __m128i zero = _mm_setzero_si128();
    const auto qb = static_cast<short>(p.q_b);
    const auto qg = static_cast<short>(p.q_g);
    const auto qr = static_cast<short>(p.q_r);
    const __m128i q = _mm_setr_epi16(qb, qg, qr, 0, qb, qg, qr, 0);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i a = _mm_set1_epi16(static_cast<short>(p.alpha));
    const __m128i alpha_bits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i rgb_bits = _mm_set1_epi32(0x00FFFFFF);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i hole = zero;
        if constexpr (Keyed) {
            hole = _mm_cmpeq_epi32(_mm_and_si128(t, alpha_bits), zero);
            if (_mm_movemask_epi8(hole) == 0xFFFF) continue;
        }
        __m128i lo = _mm_unpacklo_epi8(t, zero);
        __m128i hi = _mm_unpackhi_epi8(t, zero);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, q), half), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, q), half), 8);
        __m128i* out_ptr = reinterpret_cast<__m128i*>(dst + i);
        __m128i d = zero;
        if constexpr (Blend || Keyed) d = _mm_loadu_si128(out_ptr);
        if constexpr (Blend) {
            // s * a + d * (255 - a) as d * 255 + (s - d) * a: the sum is below
            // 65536, so 16-bit wrap-around along the way cancels out.
            const __m128i dlo = _mm_unpacklo_epi8(d, zero);
            const __m128i dhi = _mm_unpackhi_epi8(d, zero);
            lo = _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(dlo, 8), dlo), _mm_mullo_epi16(_mm_sub_epi16(lo, dlo), a));
            hi = _mm_add_epi16(_mm_sub_epi16(_mm_slli_epi16(dhi, 8), dhi), _mm_mullo_epi16(_mm_sub_epi16(hi, dhi), a));
            lo = _mm_add_epi16(lo, half);
            hi = _mm_add_epi16(hi, half);
            lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
            hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        }
        __m128i out = _mm_and_si128(_mm_packus_epi16(lo, hi), rgb_bits);
        if constexpr (Keyed) out = _mm_or_si128(_mm_and_si128(hole, d), _mm_andnot_si128(hole, out));
        _mm_storeu_si128(out_ptr, out);
    }
    return i;
}
#endif

void shade_portable(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    for (int i = 0; i < n; ++i) shade_one(dst + i, src[i], p);
}

#if defined(__SSE2__)
void shade_sse2(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& p) {
    int i = 0;
    if (p.blend) {
        i = p.keyed ? shade_vector<true, true>(dst, src, n, p) : shade_vector<true, false>(dst, src, n, p);
    } else {
        i = p.keyed ? shade_vector<false, true>(dst, src, n, p) : shade_vector<false, false>(dst, src, n, p);
    }
    for (; i < n; ++i) shade_one(dst + i, src[i], p);
}
#endif

using SpanFn = void (*)(std::uint32_t*, const std::uint32_t*, int, const SpanShade&);

SpanFn loop_fn(SpanLoop loop) {
    switch (loop) {
#if defined(__SSE2__)
        case SpanLoop::sse2: return shade_sse2;
#endif
#if W3D_HAS_AVX2_SPAN
        case SpanLoop::avx2: return shade_span_avx2;
#endif
#if W3D_HAS_WASM_SPAN
        case SpanLoop::wasm: return shade_span_wasm;
#endif
        default: return shade_portable;
    }
}

}  // namespace

bool span_loop_available(SpanLoop loop) {
    switch (loop) {
        case SpanLoop::portable: return true;
        case SpanLoop::sse2:
#if defined(__SSE2__)
            return true;
#else
            return false;
#endif
        case SpanLoop::avx2:
#if W3D_HAS_AVX2_SPAN
            // Also checks that the system saves the wide registers.
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2");
#else
            return false;
#endif
        case SpanLoop::wasm: return W3D_HAS_WASM_SPAN != 0;
    }
    return false;
}

void shade_span_by(SpanLoop loop, std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade) {
    loop_fn(loop)(dst, src, n, shade);
}

SpanLoop chosen_span_loop() {
    static const SpanLoop chosen = [] {
        for (SpanLoop loop : {SpanLoop::avx2, SpanLoop::wasm, SpanLoop::sse2}) {
            if (span_loop_available(loop)) return loop;
        }
        return SpanLoop::portable;
    }();
    return chosen;
}

void shade_span(std::uint32_t* dst, const std::uint32_t* src, int n, const SpanShade& shade) {
    static const SpanFn chosen = loop_fn(chosen_span_loop());
    chosen(dst, src, n, shade);
}

}  // namespace w3d
