// Texture objects: which requests are refused with which code, and how the
// program's 16-bit texels come out on the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "w3d/w3d_helpers.h"

using namespace w3dtest;

namespace {

// One context on a 4x4 target serves the whole test. The live-texture count is taken in SetUp, and
// TearDown requires it to return to that value after freeing everything make returned.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        W3DTestReset();
        live_before_ = W3DTestLiveTextures();
        context_ = reader_context(target_);
        ASSERT_NE(context_, nullptr);
    }
    void TearDown() override {
        // Only non-null results were recorded, so refused requests are never freed.
        for (W3D_Texture* texture : made_) W3D_FreeTexObj(context_, texture);
        EXPECT_EQ(W3DTestLiveTextures(), live_before_);
        W3D_DestroyContext(context_);
        W3DTestReset();
    }

    // The palette attribute is always passed, and is null unless given. error may be null.
    W3D_Texture* make(ULONG* error, const void* image, ULONG format, long width, long height,
                      const void* palette = nullptr) {
        W3D_Texture* texture = W3D_AllocTexObj(context_, error, {{W3D_ATO_IMAGE, image},
                                                                 {W3D_ATO_FORMAT, format},
                                                                 {W3D_ATO_WIDTH, width},
                                                                 {W3D_ATO_HEIGHT, height},
                                                                 {W3D_ATO_PALETTE, palette}});
        if (texture) made_.push_back(texture);
        return texture;
    }

    Target target_{4, 4, 0};
    W3D_Context* context_ = nullptr;
    long live_before_ = 0;
    std::vector<W3D_Texture*> made_;
};

struct AllocCase {
    const char* name;
    bool with_image;
    ULONG format;
    long width, height;
    bool with_palette;
    ULONG error;
};

// Accepted sizes here are powers of two from 16 to 256 per side, and the sides may differ. Of the
// listed formats only R5G6B5 and A1R5G5B5 are accepted. CHUNKY reports a missing palette first,
// and is unsupported even with one.
const AllocCase kAllocs[] = {
    {"16x16 scroll bar", true, W3D_R5G6B5, 16, 16, false, W3D_SUCCESS},
    {"32x32 cursor", true, W3D_A1R5G5B5, 32, 32, false, W3D_SUCCESS},
    {"256x128 menu panel", true, W3D_R5G6B5, 256, 128, false, W3D_SUCCESS},
    {"128x256 picture column", true, W3D_R5G6B5, 128, 256, false, W3D_SUCCESS},
    {"16x256", true, W3D_A1R5G5B5, 16, 256, false, W3D_SUCCESS},
    {"no image", false, W3D_R5G6B5, 256, 256, false, W3D_ILLEGALINPUT},
    {"too small", true, W3D_R5G6B5, 8, 16, false, W3D_UNSUPPORTEDTEXSIZE},
    {"too large", true, W3D_R5G6B5, 256, 512, false, W3D_UNSUPPORTEDTEXSIZE},
    {"not a power of two", true, W3D_R5G6B5, 48, 64, false, W3D_UNSUPPORTEDTEXSIZE},
    {"no size", true, W3D_R5G6B5, 0, 0, false, W3D_UNSUPPORTEDTEXSIZE},
    {"negative size", true, W3D_R5G6B5, -256, 256, false, W3D_UNSUPPORTEDTEXSIZE},
    {"no format", true, 0, 64, 64, false, W3D_UNSUPPORTEDTEXFMT},
    {"24-bit format", true, W3D_R8G8B8, 64, 64, false, W3D_UNSUPPORTEDTEXFMT},
    {"4-bit format", true, W3D_A4R4G4B4, 64, 64, false, W3D_UNSUPPORTEDTEXFMT},
    {"chunky without palette", true, W3D_CHUNKY, 64, 64, false, W3D_NOPALETTE},
    {"chunky with palette", true, W3D_CHUNKY, 64, 64, true, W3D_UNSUPPORTEDTEXFMT},
};

TEST_F(TextureTest, AllocationReportsWhyItFails) {
    const std::vector<UBYTE> image(256 * 256 * 2, 0);
    const std::uint32_t palette[256] = {};
    for (const AllocCase& c : kAllocs) {
        SCOPED_TRACE(c.name);
        ULONG error = 12345;
        W3D_Texture* texture = make(&error, c.with_image ? image.data() : nullptr, c.format, c.width, c.height,
                                    c.with_palette ? palette : nullptr);
        // The call must overwrite the seeded value with the case's code.
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(texture != nullptr, c.error == W3D_SUCCESS);
    }
    // Five rows of the table succeed, and their textures stay live until TearDown.
    EXPECT_EQ(W3DTestLiveTextures() - live_before_, 5);
    // The error out-parameter may be left out.
    EXPECT_EQ(make(nullptr, nullptr, W3D_R5G6B5, 16, 16), nullptr);
    EXPECT_NE(make(nullptr, image.data(), W3D_R5G6B5, 16, 16), nullptr);
    ULONG error = 0;
    // A null context is refused with W3D_ILLEGALINPUT.
    EXPECT_EQ(W3D_AllocTexObj(nullptr, &error, {{W3D_ATO_IMAGE, image.data()}, {W3D_ATO_FORMAT, W3D_R5G6B5},
                                                {W3D_ATO_WIDTH, 16}, {W3D_ATO_HEIGHT, 16}}),
              nullptr);
    EXPECT_EQ(error, W3D_ILLEGALINPUT);
}

TEST_F(TextureTest, InjectedFailureStrikesAfterTheGivenNumberOfTextures) {
    const std::vector<UBYTE> image(64 * 64 * 2, 0);
    // Two more allocations may succeed before each later one fails with W3D_NOMEMORY.
    W3DTestFailAllocAfter(2, W3D_NOMEMORY);
    ULONG error = 1;
    EXPECT_NE(make(&error, image.data(), W3D_R5G6B5, 64, 64), nullptr);
    // A refused request does not use up one of the successes.
    EXPECT_EQ(make(&error, image.data(), W3D_R5G6B5, 48, 64), nullptr);
    EXPECT_EQ(error, W3D_UNSUPPORTEDTEXSIZE);
    EXPECT_NE(make(&error, image.data(), W3D_R5G6B5, 64, 64), nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(make(&error, image.data(), W3D_R5G6B5, 64, 64), nullptr);
        EXPECT_EQ(error, W3D_NOMEMORY);
    }
    // -1 turns the injected failure off.
    W3DTestFailAllocAfter(-1, W3D_NOMEMORY);
    EXPECT_NE(make(&error, image.data(), W3D_R5G6B5, 64, 64), nullptr);
    EXPECT_EQ(error, W3D_SUCCESS);
    // Two textures from before the failures, plus one after.
    EXPECT_EQ(W3DTestLiveTextures() - live_before_, 3);
}

struct TexelCase {
    const char* name;
    UBYTE high, low;  // the two bytes as stored, most significant first
    ULONG format;
    std::uint32_t pixel;  // drawn at full colour over kUnderneath
};

// Transparent texels leave this colour showing.
constexpr std::uint32_t kUnderneath = 0x5A5A5A;

// 84 10 is word 0x8410, with red and blue 16 of 31 and green 32 of 63. Widened, 16 gives 0x80 |
// 0x04 = 0x84, and 32 of 6 bits gives 0x80 | 0x02 = 0x82.
const TexelCase kTexels[] = {
    {"R5G6B5 F8 00 is pure red", 0xF8, 0x00, W3D_R5G6B5, 0xFF0000},
    {"R5G6B5 07 E0 is pure green", 0x07, 0xE0, W3D_R5G6B5, 0x00FF00},
    {"R5G6B5 00 1F is pure blue", 0x00, 0x1F, W3D_R5G6B5, 0x0000FF},
    {"R5G6B5 middle values repeat their top bits", 0x84, 0x10, W3D_R5G6B5, 0x848284},
    {"R5G6B5 lowest step of each channel", 0x08, 0x21, W3D_R5G6B5, 0x080408},
    {"R5G6B5 black is opaque", 0x00, 0x00, W3D_R5G6B5, 0x000000},
    {"A1R5G5B5 80 1F is opaque pure blue", 0x80, 0x1F, W3D_A1R5G5B5, 0x0000FF},
    {"A1R5G5B5 FC 00 is opaque pure red", 0xFC, 0x00, W3D_A1R5G5B5, 0xFF0000},
    {"A1R5G5B5 83 E0 is opaque pure green", 0x83, 0xE0, W3D_A1R5G5B5, 0x00FF00},
    {"A1R5G5B5 C2 10 is opaque middle grey", 0xC2, 0x10, W3D_A1R5G5B5, 0x848484},
    {"A1R5G5B5 00 1F is transparent", 0x00, 0x1F, W3D_A1R5G5B5, kUnderneath},
    {"A1R5G5B5 7F FF is transparent", 0x7F, 0xFF, W3D_A1R5G5B5, kUnderneath},
};

TEST_F(TextureTest, TexelsAreReadBigEndianAndWidenedToEightBits) {
    for (const TexelCase& c : kTexels) {
        SCOPED_TRACE(c.name);
        std::vector<UBYTE> image(16 * 16 * 2);
        // Bytes are stored most significant first, so the pair reads as one big-endian word.
        for (std::size_t i = 0; i < image.size(); i += 2) {
            image[i] = c.high;
            image[i + 1] = c.low;
        }
        // The first 16 pixels are the whole 4x4 target. target_ is shared by every case, so it is
        // reset each time.
        std::fill(target_.pixels.begin(), target_.pixels.begin() + 16, kUnderneath);
        W3D_Texture* texture = make(nullptr, image.data(), c.format, 16, 16);
        ASSERT_NE(texture, nullptr);
        // Pixels and texels map one to one. The 4x4 target shows texel 2,2 at pixel 2,2.
        draw_quad(context_, texture, {0, 0, 4, 4, 0, 0, 4, 4});
        EXPECT_EQ(target_.at(2, 2), c.pixel);
    }
}

// The image is read when a draw first samples it, like an upload delayed to
// first use, and not again: a second draw converts nothing and shows what
// the first one read.
TEST_F(TextureTest, TheImageIsReadOnceWhenFirstDrawn) {
    Image image(16, 16, 0xF800);
    W3D_Texture* texture = make(nullptr, image.bytes.data(), W3D_R5G6B5, 16, 16);
    EXPECT_EQ(W3DTestTexelsConverted(), 0);
    draw_quad(context_, texture, {0, 0, 4, 4, 0, 0, 4, 4});
    // The quad samples only a 4x4 corner, yet 64 texels are converted on this first draw.
    EXPECT_EQ(W3DTestTexelsConverted(), 4 * 16);
    // The bytes change after the first draw. The next draw must still show the red that was read
    // before.
    image.set(1, 1, 0x001F);
    draw_quad(context_, texture, {0, 0, 4, 4, 0, 0, 4, 4});
    EXPECT_EQ(target_.at(1, 1), 0xFF0000u);
    EXPECT_EQ(W3DTestTexelsConverted(), 4 * 16);
}

// Every one of the 65536 words, drawn one texel to one pixel at full colour
// without blending: the widening rule, and the alpha bit of A1R5G5B5.
TEST_F(TextureTest, EveryWordWidensByRepeatingItsTopBits) {
    // Widening shifts left and fills the new low bits with the channel's top bits, so 31 of 5 bits
    // becomes 248 | 7 = 255.
    auto widen = [](std::uint32_t c, int bits) { return bits == 5 ? (c << 3) | (c >> 2) : (c << 2) | (c >> 4); };
    Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        // Texel x,y holds word y * 256 + x, so each 16-bit word appears exactly once.
        for (int x = 0; x < 256; ++x) image.set(x, y, static_cast<std::uint16_t>(y * 256 + x));
    }
    for (ULONG format : {W3D_R5G6B5, W3D_A1R5G5B5}) {
        SCOPED_TRACE(format == W3D_R5G6B5 ? "R5G6B5" : "A1R5G5B5");
        Target target(256, 256, kUnderneath);
        W3D_Context* context = reader_context(target);
        W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
        // These textures bypass make, so they are freed below on their own context.
        W3D_Texture* texture = W3D_AllocTexObj(context, nullptr, {{W3D_ATO_IMAGE, image.bytes.data()},
                                                                  {W3D_ATO_FORMAT, format},
                                                                  {W3D_ATO_WIDTH, 256},
                                                                  {W3D_ATO_HEIGHT, 256}});
        draw_quad(context, texture, {0, 0, 256, 256, 0, 0, 256, 256});
        for (std::uint32_t word = 0; word < 65536; ++word) {
            std::uint32_t want = 0;
            if (format == W3D_R5G6B5) {
                want = (widen(word >> 11, 5) << 16) | (widen((word >> 5) & 63, 6) << 8) | widen(word & 31, 5);
            } else if (word & 0x8000) {
                want = (widen((word >> 10) & 31, 5) << 16) | (widen((word >> 5) & 31, 5) << 8) | widen(word & 31, 5);
            } else {
                want = kUnderneath;
            }
            // Word w lands on pixel (w & 255, w >> 8).
            ASSERT_EQ(target.at(static_cast<int>(word & 255), static_cast<int>(word >> 8)), want) << "word " << word;
        }
        // Freed here so that TearDown finds the live count back where it was.
        W3D_FreeTexObj(context, texture);
        W3D_DestroyContext(context);
    }
}

}  // namespace
