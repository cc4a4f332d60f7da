// Texture objects: the program's 16-bit big-endian images, converted into
// the 32-bit words the drawing loops read one texel row at a time, when a
// draw first samples the row (the software counterpart of an upload into
// video memory, paid only for what is shown). Eight texels per step in SSE2
// (part of every x86-64), one at a time elsewhere; both give the same words.
#include <cstdint>
#include <new>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_internal.h"
#include "platform/w3d/w3d_testing.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Fault injection of W3DTestFailAllocAfter: < 0 is off.
int allocs_before_failure = -1;
ULONG injected_error = W3D_NOMEMORY;

bool valid_side(std::uintptr_t side) {
    return side >= 16 && side <= 256 && (side & (side - 1)) == 0;
}

// Widening by repeating the top bits keeps black at 0 and full at 255.
inline std::uint32_t widen5(std::uint32_t c) { return (c << 3) | (c >> 2); }
inline std::uint32_t widen6(std::uint32_t c) { return (c << 2) | (c >> 4); }

inline std::uint32_t word_at(const std::uint8_t* in, int x) {
    return (static_cast<std::uint32_t>(in[2 * x]) << 8) | in[2 * x + 1];
}

std::uint32_t convert_r5g6b5(std::uint32_t word) {
    return 0xFF000000u | (widen5(word >> 11) << 16) | (widen6((word >> 5) & 0x3F) << 8) |
           widen5(word & 0x1F);
}

std::uint32_t convert_a1r5g5b5(std::uint32_t word) {
    const std::uint32_t alpha = (word & 0x8000) ? 0xFF000000u : 0;
    return alpha | (widen5((word >> 10) & 0x1F) << 16) | (widen5((word >> 5) & 0x1F) << 8) |
           widen5(word & 0x1F);
}

#if defined(__SSE2__)
// Eight big-endian words to eight 0xAARRGGBB words. A channel c masked in
// place at bit p, times 33 * 2^(14-p) (5 bits) or 65 * 2^(12-p) (6 bits) with
// the high 16 bits kept, is c * 33 / 4 or c * 65 / 16 rounded down: exactly
// the widening above.
template <bool Alpha>
inline void convert8(const std::uint8_t* in, std::uint32_t* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i w = _mm_or_si128(_mm_slli_epi16(bytes, 8), _mm_srli_epi16(bytes, 8));
    __m128i r, g, top;
    if constexpr (Alpha) {
        r = _mm_mulhi_epu16(_mm_and_si128(w, _mm_set1_epi16(0x7C00)), _mm_set1_epi16(0x0210));
        g = _mm_mulhi_epu16(_mm_and_si128(w, _mm_set1_epi16(0x03E0)), _mm_set1_epi16(0x4200));
        top = _mm_and_si128(_mm_srai_epi16(w, 15), _mm_set1_epi16(static_cast<short>(0xFF00)));
    } else {
        r = _mm_mulhi_epu16(_mm_and_si128(w, _mm_set1_epi16(static_cast<short>(0xF800))), _mm_set1_epi16(0x0108));
        g = _mm_mulhi_epu16(_mm_and_si128(w, _mm_set1_epi16(0x07E0)), _mm_set1_epi16(0x2080));
        top = _mm_set1_epi16(static_cast<short>(0xFF00));
    }
    const __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(w, 11), _mm_set1_epi16(0x0108));
    const __m128i low = _mm_or_si128(_mm_slli_epi16(g, 8), b);  // G << 8 | B
    const __m128i high = _mm_or_si128(top, r);                   // A << 8 | R
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(low, high));
}
#endif

template <bool Alpha>
void convert_texels(const std::uint8_t* in, std::uint32_t* out, int n) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 8 <= n; x += 8) convert8<Alpha>(in + 2 * x, out + x);
#endif
    for (; x < n; ++x) out[x] = Alpha ? convert_a1r5g5b5(word_at(in, x)) : convert_r5g6b5(word_at(in, x));
}

// Where a row's opaque texels lie: first and last column whose alpha bit is
// set (first > last: none), and whether every texel of the row is opaque.
struct Extent {
    int first, last;
    bool all_opaque;
};

Extent opaque_extent(const std::uint8_t* in, int n) {
    Extent e{n, -1, true};
    int x = 0;
#if defined(__SSE2__)
    for (; x + 8 <= n; x += 8) {
        // The alpha bit is the top bit of each word's first byte.
        const auto bits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * x))) & 0x5555);
        if (bits != 0x5555) e.all_opaque = false;
        if (bits == 0) continue;
        if (e.first == n) e.first = x + __builtin_ctz(bits) / 2;
        e.last = x + (31 - __builtin_clz(bits)) / 2;
    }
#endif
    for (; x < n; ++x) {
        if (!(in[2 * x] & 0x80)) {
            e.all_opaque = false;
            continue;
        }
        if (e.first == n) e.first = x;
        e.last = x;
    }
    return e;
}

void set_error(ULONG* error, ULONG code) {
    if (error) *error = code;
}

}  // namespace

void W3DTestFailAllocAfter(int successful_allocs_first, ULONG error_code) {
    allocs_before_failure = successful_allocs_first;
    injected_error = error_code;
}

long W3DTestLiveTextures() { return w3d::live_textures; }
long W3DTestTexelsConverted() { return w3d::texels_converted; }

namespace w3d {

bool texel_storage(W3D_Texture& texture) {
    if (!texture.texels) {
        texture.texels.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(texture.width) * texture.height]);
    }
    return texture.texels != nullptr;
}

void convert_row(W3D_Texture& texture, int row) {
    const int w = texture.width;
    const std::uint8_t* in = texture.image + static_cast<std::size_t>(row) * w * 2;
    std::uint32_t* out = texture.texels.get() + static_cast<std::size_t>(row) * w;
    W3D_TexRow& info = texture.rows[row];
    texels_converted += w;
    if (texture.format == W3D_R5G6B5) {
        convert_texels<false>(in, out, w);
        info.first = 0;
        info.last = static_cast<std::int16_t>(w - 1);
        info.keyed = false;
    } else {
        const Extent extent = opaque_extent(in, w);
        // A row without an opaque texel is never read: nothing to store.
        if (extent.first <= extent.last) convert_texels<true>(in, out, w);
        info.first = static_cast<std::int16_t>(extent.first);
        info.last = static_cast<std::int16_t>(extent.last);
        info.keyed = !extent.all_opaque;
    }
    info.converted = true;
}

}  // namespace w3d

W3D_Texture* W3D_AllocTexObj(W3D_Context* context, ULONG* error, std::initializer_list<TagItem> tags) {
    const TagItem* list = tags.begin();
    const std::size_t count = tags.size();
    const auto* image = reinterpret_cast<const UBYTE*>(GetTagData(W3D_ATO_IMAGE, 0, list, count));
    const std::uintptr_t format = GetTagData(W3D_ATO_FORMAT, 0, list, count);
    const std::uintptr_t width = GetTagData(W3D_ATO_WIDTH, 0, list, count);
    const std::uintptr_t height = GetTagData(W3D_ATO_HEIGHT, 0, list, count);
    const std::uintptr_t palette = GetTagData(W3D_ATO_PALETTE, 0, list, count);

    if (!context || !image) {
        set_error(error, W3D_ILLEGALINPUT);
        return nullptr;
    }
    if (!valid_side(width) || !valid_side(height)) {
        set_error(error, W3D_UNSUPPORTEDTEXSIZE);
        return nullptr;
    }
    if (format == W3D_CHUNKY && palette == 0) {
        set_error(error, W3D_NOPALETTE);
        return nullptr;
    }
    if (format != W3D_A1R5G5B5 && format != W3D_R5G6B5) {
        set_error(error, W3D_UNSUPPORTEDTEXFMT);
        return nullptr;
    }
    if (allocs_before_failure == 0) {
        set_error(error, injected_error);
        return nullptr;
    }

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    auto* texture = new (std::nothrow) W3D_Texture;
    if (texture) {
        texture->rows.reset(new (std::nothrow) W3D_TexRow[h]);
    }
    if (!texture || !texture->rows) {
        delete texture;
        set_error(error, W3D_NOMEMORY);
        return nullptr;
    }
    if (allocs_before_failure > 0) --allocs_before_failure;

    texture->width = w;
    texture->height = h;
    texture->format = static_cast<ULONG>(format);
    texture->image = image;
    ++w3d::live_textures;
    set_error(error, W3D_SUCCESS);
    return texture;
}

void W3D_FreeTexObj(W3D_Context* /*context*/, W3D_Texture* texture) {
    if (!texture) return;
    --w3d::live_textures;
    delete texture;
}
