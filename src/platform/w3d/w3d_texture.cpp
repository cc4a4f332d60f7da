// Texture objects: the program's 16-bit big-endian images, converted once,
// when the texture is made, into the 32-bit words the drawing loops read
// (the software counterpart of an upload into video memory).
#include <cstdint>
#include <new>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_internal.h"
#include "platform/w3d/w3d_testing.h"

namespace {

// Fault injection of W3D_TestFailAllocAfter: < 0 is off.
int allocs_before_failure = -1;
ULONG injected_error = W3D_NOMEMORY;

bool valid_side(std::uintptr_t side) {
    return side >= 16 && side <= 256 && (side & (side - 1)) == 0;
}

// Widening by repeating the top bits keeps black at 0 and full at 255.
inline std::uint32_t widen5(std::uint32_t c) { return (c << 3) | (c >> 2); }
inline std::uint32_t widen6(std::uint32_t c) { return (c << 2) | (c >> 4); }

std::uint32_t convert_r5g6b5(std::uint32_t word) {
    return 0xFF000000u | (widen5(word >> 11) << 16) | (widen6((word >> 5) & 0x3F) << 8) |
           widen5(word & 0x1F);
}

std::uint32_t convert_a1r5g5b5(std::uint32_t word) {
    const std::uint32_t alpha = (word & 0x8000) ? 0xFF000000u : 0;
    return alpha | (widen5((word >> 10) & 0x1F) << 16) | (widen5((word >> 5) & 0x1F) << 8) |
           widen5(word & 0x1F);
}

void set_error(ULONG* error, ULONG code) {
    if (error) *error = code;
}

}  // namespace

void W3D_TestFailAllocAfter(int successful_allocs_first, ULONG error_code) {
    allocs_before_failure = successful_allocs_first;
    injected_error = error_code;
}

long W3D_TestLiveTextures() { return w3d::live_textures; }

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
        texture->texels.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(w) * h]);
        texture->row_first.reset(new (std::nothrow) std::int16_t[h]);
        texture->row_last.reset(new (std::nothrow) std::int16_t[h]);
    }
    if (!texture || !texture->texels || !texture->row_first || !texture->row_last) {
        delete texture;
        set_error(error, W3D_NOMEMORY);
        return nullptr;
    }
    if (allocs_before_failure > 0) --allocs_before_failure;

    texture->width = w;
    texture->height = h;
    texture->format = static_cast<ULONG>(format);
    const bool with_alpha = format == W3D_A1R5G5B5;
    for (int y = 0; y < h; ++y) {
        const UBYTE* in = image + static_cast<std::size_t>(y) * w * 2;
        std::uint32_t* out = texture->texels.get() + static_cast<std::size_t>(y) * w;
        int first = w;
        int last = -1;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t word = (static_cast<std::uint32_t>(in[2 * x]) << 8) | in[2 * x + 1];
            const std::uint32_t texel = with_alpha ? convert_a1r5g5b5(word) : convert_r5g6b5(word);
            out[x] = texel;
            if (texel >> 24) {
                if (first == w) first = x;
                last = x;
            } else {
                texture->keyed = true;
            }
        }
        texture->row_first[y] = static_cast<std::int16_t>(first);
        texture->row_last[y] = static_cast<std::int16_t>(last);
    }
    ++w3d::live_textures;
    set_error(error, W3D_SUCCESS);
    return texture;
}

void W3D_FreeTexObj(W3D_Context* /*context*/, W3D_Texture* texture) {
    if (!texture) return;
    --w3d::live_textures;
    delete texture;
}
