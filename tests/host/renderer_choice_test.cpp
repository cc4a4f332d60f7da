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

// GL_RENDERER strings as drivers report them: older Mesa put "Gallium 0.4
// on" before the rasteriser's name, zink puts the Vulkan device's name in
// brackets after its own. Wherever the CPU rasteriser is named, frames go
// through the software renderer.
TEST(SoftwareRasteriser, IsFoundWhereverTheStringNamesIt) {
    const struct {
        const char* gl_renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on llvmpipe (LLVM 3.4, 128 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Gallium 0.4 on SWR", true},
        {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", true},
        {"Mesa DRI Intel(R) HD Graphics 520 (Skylake GT2)", false},
        {"Gallium 0.4 on AMD TAHITI (DRM 2.50.0, LLVM 3.9.1)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareRasteriser(c.gl_renderer), c.software) << c.gl_renderer;
        const RendererFacts facts{false, true, false, c.gl_renderer};
        EXPECT_EQ(ChooseRenderer(facts), c.software ? RendererChoice::software : RendererChoice::keep) << c.gl_renderer;
    }
}

TEST(SoftwareRasteriser, IsToldByItsName) {
    EXPECT_TRUE(IsSoftwareRasteriser(kLlvmpipe));
    EXPECT_TRUE(IsSoftwareRasteriser("Software Rasterizer"));
    EXPECT_FALSE(IsSoftwareRasteriser(kIntel));
    EXPECT_FALSE(IsSoftwareRasteriser("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"));
    EXPECT_FALSE(IsSoftwareRasteriser(""));
    EXPECT_FALSE(IsSoftwareRasteriser(nullptr));
}

}  // namespace
