// Replacing picture textures by single-colour ones, and counting the frames
// an animation presents, for the animation tests.
#pragma once

#include <deque>
#include <vector>

#include "display/present.h"
#include "platform/w3d/w3d.h"

namespace solid {

// Colours of R5G6B5 words as the rasteriser widens them.
constexpr UWORD kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF;

// Owns the images of the textures it makes until the test ends.
class Textures {
public:
    // Frees *slot and puts a texture of one colour (R5G6B5, or A1R5G5B5 when
    // `alpha_format`) there.
    void replace(W3D_Context* context, W3D_Texture** slot, int width, int height, UWORD colour,
                 bool alpha_format = false) {
        if (*slot) W3D_FreeTexObj(context, *slot);
        std::vector<UWORD>& image = images_.emplace_back(static_cast<std::size_t>(width) * height);
        for (UWORD& texel : image) texel = static_cast<UWORD>((colour >> 8) | ((colour & 0xFF) << 8));
        *slot = W3D_AllocTexObj(context, nullptr,
                                {{W3D_ATO_IMAGE, image.data()},
                                 {W3D_ATO_FORMAT, alpha_format ? W3D_A1R5G5B5 : W3D_R5G6B5},
                                 {W3D_ATO_WIDTH, width},
                                 {W3D_ATO_HEIGHT, height}});
    }

private:
    std::deque<std::vector<UWORD>> images_;
};

// The rectangles left in force by each presentation since start().
inline std::vector<const W3D_Scissor*>& presented() {
    static std::vector<const W3D_Scissor*> list;
    return list;
}
inline void start_counting() {
    presented().clear();
    mag::present_observer = [](const W3D_Scissor* rectangle) { presented().push_back(rectangle); };
}
inline int count_with(const W3D_Scissor* rectangle) {
    int n = 0;
    for (const W3D_Scissor* r : presented()) n += r == rectangle;
    return n;
}

// Which of the solid colours a target pixel shows (dominant channel).
inline char colour_of(std::uint32_t pixel) {
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    if (r > 200 && g > 200 && b > 200) return 'W';
    if (r > 200 && g < 60 && b < 60) return 'R';
    if (g > 200 && r < 60 && b < 60) return 'G';
    if (b > 200 && r < 60 && g < 60) return 'B';
    return '?';
}

}  // namespace solid
