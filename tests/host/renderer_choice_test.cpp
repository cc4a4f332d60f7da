// Which renderer presents a window: the GPU's, unless OpenGL turns out to be
// a CPU rasteriser that does not pace frames by the display, on X11, and the
// user named no renderer.
#include <gtest/gtest.h>

#include "platform/intuition/renderer_choice.h"

namespace {

constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kIntel = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

struct ChoiceCase {
    const char* name;
    RendererFacts facts;
    RendererChoice want;
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, IsMade) { EXPECT_EQ(ChooseRenderer(GetParam().facts), GetParam().want); }

INSTANTIATE_TEST_SUITE_P(
    Renderers, Choice,
    ::testing::Values(
        // Xvfb, or a desktop without a GPU driver.
        ChoiceCase{"LlvmpipeWithoutSync", {false, true, false, kLlvmpipe}, RendererChoice::software},
        ChoiceCase{"SoftpipeWithoutSync", {false, true, false, "softpipe"}, RendererChoice::software},
        // Verified vertical sync is worth the CPU.
        ChoiceCase{"LlvmpipeWithSync", {false, true, true, kLlvmpipe}, RendererChoice::keep},
        ChoiceCase{"GpuWithoutSync", {false, true, false, kIntel}, RendererChoice::keep},
        ChoiceCase{"NamedByTheUser", {true, true, false, kLlvmpipe}, RendererChoice::keep},
        // Only X11 has the shared images the software renderer would use.
        ChoiceCase{"Wayland", {false, false, false, kLlvmpipe}, RendererChoice::keep},
        ChoiceCase{"NotOpenGl", {false, true, false, nullptr}, RendererChoice::keep}),
    [](const ::testing::TestParamInfo<ChoiceCase>& row) { return row.param.name; });

TEST(SoftwareRasteriser, IsToldByItsName) {
    EXPECT_TRUE(IsSoftwareRasteriser(kLlvmpipe));
    EXPECT_TRUE(IsSoftwareRasteriser("Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareRasteriser(kIntel));
    EXPECT_FALSE(IsSoftwareRasteriser("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(IsSoftwareRasteriser(""));
    EXPECT_FALSE(IsSoftwareRasteriser(nullptr));
}

}  // namespace
