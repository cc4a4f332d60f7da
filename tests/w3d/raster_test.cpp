// Drawing rules of the rasteriser: which pixels a quad covers, which texel
// each pixel shows, and what colour lands in the target.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "w3d/w3d_helpers.h"

using namespace w3dtest;

namespace {

// Targets start out in this colour, so any pixel a test expects a draw to leave alone must still
// hold it afterwards.
constexpr std::uint32_t kBackground = 0x123456;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Every context and texture that a test makes through the helpers below is recorded. TearDown
// frees them all, and the test state is reset both before and after each test.
class RasterTest : public ::testing::Test {
protected:
    void SetUp() override { W3DTestReset(); }
    void TearDown() override {
        // Textures go first, and on context_, because texture_of allocates each of them against
        // that first context.
        for (W3D_Texture* texture : textures_) W3D_FreeTexObj(context_, texture);
        for (W3D_Context* context : contexts_) W3D_DestroyContext(context);
        W3DTestReset();
    }

    // The first context made becomes context_, which owns every texture from texture_of. A test
    // must therefore call this before texture_of. Later contexts are kept only so that TearDown
    // can destroy them.
    W3D_Context* context_for(Target& target) {
        W3D_Context* context = reader_context(target);
        EXPECT_NE(context, nullptr);
        contexts_.push_back(context);
        if (!context_) context_ = context;
        return context;
    }

    // The texture reads its image when drawn, so the fixture keeps a copy
    // alive until the texture is freed (the caller's may be a temporary).
    W3D_Texture* texture_of(const Image& image_in, ULONG format) {
        // A deque keeps references to earlier elements valid when a new one is added, so the
        // pointer to each earlier image's bytes stays good for its texture.
        const Image& image = images_.emplace_back(image_in);
        ULONG error = 1;
        W3D_Texture* texture = W3D_AllocTexObj(context_, &error, {{W3D_ATO_IMAGE, image.bytes.data()},
                                                                  {W3D_ATO_FORMAT, format},
                                                                  {W3D_ATO_WIDTH, image.width},
                                                                  {W3D_ATO_HEIGHT, image.height}});
        EXPECT_EQ(error, W3D_SUCCESS);
        textures_.push_back(texture);
        return texture;
    }

    W3D_Context* context_ = nullptr;
    std::vector<W3D_Context*> contexts_;
    std::vector<W3D_Texture*> textures_;
    std::deque<Image> images_;  // destroyed with the fixture, after TearDown freed the textures
};

// --- coverage ------------------------------------------------------------------

struct CoverageCase {
    const char* name;
    // x0,y0 and x1,y1 are opposite corners in pixels. The four ints give the inclusive range of
    // columns and rows expected to turn white.
    float x0, y0, x1, y1;
    int first_col, last_col, first_row, last_row;  // last < first: nothing
};

const CoverageCase kCoverage[] = {
    {"integer corners", 2, 3, 6, 5, 2, 5, 3, 4},
    {"corners on pixel centres", 2.5f, 3.5f, 6.5f, 5.5f, 2, 5, 3, 4},
    {"corners just before centres", 2.4f, 3.4f, 6.6f, 5.6f, 2, 6, 3, 5},
    {"corners just after centres", 2.6f, 3.6f, 6.4f, 5.4f, 3, 5, 4, 4},
    {"thin quad around one centre", 3.2f, 1.2f, 3.7f, 1.7f, 3, 3, 1, 1},
    {"thin quad between centres", 3.6f, 1.0f, 4.4f, 9.0f, 0, -1, 0, -1},
    {"negative corner", -5, -5, 3, 2, 0, 2, 0, 1},
    {"beyond the right and bottom", 40, 20, 70, 40, 40, 47, 20, 31},
    {"wholly outside", 50, 0, 60, 10, 0, -1, 0, -1},
};

// The bool parameter picks the drawing path. True selects what the instance names call the
// rectangle path, and false the triangle path.
class CoverageTest : public RasterTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CoverageTest, CoversPixelsWhoseCentreIsInside) {
    W3DTestSetFastPath(GetParam());
    Image white(16, 16, 0xFFFF);
    for (const CoverageCase& c : kCoverage) {
        SCOPED_TRACE(c.name);
        // Each case gets a new target and context. They all live until TearDown, so texture_of
        // keeps allocating on the first case's context.
        Target target(48, 32, kBackground);
        W3D_Context* context = context_for(target);
        // With blending off, a covered pixel takes the texel colour outright, so coverage reads as
        // exactly kWhite or kBackground.
        W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
        // Every texel of the image is the same white, so which texel a pixel samples cannot affect
        // the result. Only coverage is tested.
        draw_quad(context, texture_of(white, W3D_R5G6B5), {c.x0, c.y0, c.x1, c.y1, 0, 0, 16, 16});
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 48; ++x) {
                const bool inside = x >= c.first_col && x <= c.last_col && y >= c.first_row && y <= c.last_row;
                // ASSERT returns from the whole test at the first wrong pixel, which skips the
                // remaining cases rather than flooding the log.
                ASSERT_EQ(target.at(x, y), inside ? kWhite : kBackground) << "pixel " << x << "," << y;
            }
        }
        // This is checked for every case, including those whose corners reach past the target's
        // edges.
        EXPECT_TRUE(target.guards_intact());
    }
}

// Names the two instances after the path that their parameter selects.
INSTANTIATE_TEST_SUITE_P(BothPaths, CoverageTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "RectanglePath" : "TrianglePath"; });

// A strip of six triangles with slanted shared edges over 0..31 x 0..13.5,
// drawn additively: every pixel centre belongs to exactly one triangle.
TEST_F(RasterTest, StripTrianglesShareEdgesWithoutGapsOrOverlaps) {
    Target target(40, 20, 0);
    W3D_Context* context = context_for(target);
    // With texture mapping off, each triangle draws only its vertex colour. With scissoring off,
    // the target alone limits drawing.
    W3D_SetState(context, W3D_TEXMAPPING | W3D_SCISSOR, W3D_DISABLE);
    // Drawing is additive, so a pixel drawn twice would show 0x202020 and a missed one would stay
    // 0.
    W3D_SetBlendMode(context, W3D_ONE, W3D_ONE);
    // Top and bottom x differ at the inner joins, so the shared edges slant.
    const float top[4] = {0, 10.3f, 20.7f, 31};
    const float bottom[4] = {0, 9.6f, 21.2f, 31};
    W3D_Vertex v[8]{};
    for (int k = 0; k < 4; ++k) {
        v[2 * k].x = top[k];
        v[2 * k].y = 0;
        v[2 * k + 1].x = bottom[k];
        v[2 * k + 1].y = 13.5f;
    }
    // 0.0625 is one sixteenth of full, which lands as 0x10 in each channel.
    for (W3D_Vertex& vertex : v) vertex.color = {0.0625f, 0.0625f, 0.0625f, 1.0f};
    W3D_Triangles strip{8, v, nullptr, nullptr};
    ASSERT_EQ(W3D_DrawTriStrip(context, &strip), W3D_SUCCESS);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Right edge 31 leaves centre 30.5 as the last column inside. Bottom 13.5 leaves
            // centre 12.5 as the last row, because 13.5 itself is excluded.
            const bool inside = x <= 30 && y <= 12;
            ASSERT_EQ(target.at(x, y), inside ? 0x101010u : 0u) << "pixel " << x << "," << y;
        }
    }
}

// --- sampling ------------------------------------------------------------------

// Exact nearest texel at a pixel centre for integer corners:
// u0 + floor((px + 0.5 - x0) * (u1 - u0) / (x1 - x0)).
int expected_texel(int pixel, int p0, int p1, int t0, int t1) {
    // Doubling both terms removes the half: (pixel + 0.5 - p0) / (p1 - p0) becomes (2(pixel - p0)
    // + 1) / (2(p1 - p0)).
    const long num = static_cast<long>(2 * (pixel - p0) + 1) * (t1 - t0);
    const long den = 2L * (p1 - p0);
    // Integer division truncates toward zero. Rounding a negative numerator up in magnitude gives
    // the floor instead: num -3 with den 2 gives -2. For the menu roll's first row, num = 1 * 14
    // and den = 12 give 1, so row 377 shows texel row 33.
    return t0 + static_cast<int>(num >= 0 ? num / den : -((-num + den - 1) / den));
}

struct SamplingCase {
    const char* name;
    int texture_width, texture_height;
    int x0, y0, x1, y1, u0, v0, u1, v1;
};

// Integer corners and texel ranges, covering squeezed, magnified, one-to-one and partially used
// textures.
const SamplingCase kSampling[] = {
    // Menu roll: item 2 (texel rows 32..46) squeezed into 6 rows, then the rest into 8.
    {"menu roll upper quad", 256, 128, 10, 377, 175, 383, 0, 32, 165, 46},
    {"menu roll lower quad", 256, 128, 10, 383, 175, 391, 0, 32, 165, 46},
    {"highlight bar squeezed to 176", 256, 256, 320, 290, 496, 310, 0, 220, 256, 240},
    {"highlight bar squeezed by 13", 256, 256, 293, 290, 523, 310, 0, 220, 256, 240},
    {"magnified", 256, 256, 0, 0, 300, 100, 10, 40, 20, 45},
    {"text area repaint, offset texels", 256, 256, 180, 0, 256, 256, 180, 0, 256, 256},
    {"lower band of a 640x480 picture", 128, 256, 512, 256, 640, 480, 0, 0, 128, 224},
};

TEST_F(RasterTest, SamplesNearestTexelAtPixelCentres) {
    for (const SamplingCase& c : kSampling) {
        SCOPED_TRACE(c.name);
        Target target(640, 480, kBackground);
        W3D_Context* context = context_for(target);
        W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
        // coordinate_image gives each texel a colour from which texel_of reads its position back.
        // A pixel can then be checked for which texel it shows.
        W3D_Texture* texture = texture_of(coordinate_image(c.texture_width, c.texture_height), W3D_R5G6B5);
        draw_quad(context, texture, {float(c.x0), float(c.y0), float(c.x1), float(c.y1), float(c.u0), float(c.v0),
                                     float(c.u1), float(c.v1)});
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // With integer corners, the centre rule reduces to x0 <= x < x1, and likewise for
                // rows.
                if (x < c.x0 || x >= c.x1 || y < c.y0 || y >= c.y1) {
                    ASSERT_EQ(target.at(x, y), kBackground) << "pixel " << x << "," << y;
                    continue;
                }
                const TexelPos want{expected_texel(x, c.x0, c.x1, c.u0, c.u1),
                                    expected_texel(y, c.y0, c.y1, c.v0, c.v1)};
                ASSERT_EQ(texel_of(target.at(x, y)), want) << "pixel " << x << "," << y;
            }
        }
    }
}

// The scroll bar: 11 columns of a 16x16 picture, v 0..368 repeating every 16 rows.
TEST_F(RasterTest, RepeatsTextureDownTheScrollBar) {
    Target target(640, 480, kBackground);
    W3D_Context* context = context_for(target);
    W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
    // The quad reaches column 643 on a 640-wide target. Eleven texel columns fall on eleven
    // pixels, and the 368 texel rows span the 16-row texture 23 times.
    draw_quad(context, texture_of(coordinate_image(16, 16), W3D_R5G6B5), {632, 50, 643, 418, 0, 0, 11, 368});
    for (int y = 0; y < 480; ++y) {
        // Only the columns near the right edge are checked, because the quad starts at 632.
        for (int x = 600; x < 640; ++x) {
            if (x < 632 || y < 50 || y >= 418) {
                ASSERT_EQ(target.at(x, y), kBackground) << "pixel " << x << "," << y;
            } else {
                ASSERT_EQ(texel_of(target.at(x, y)), (TexelPos{x - 632, (y - 50) % 16})) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(RasterTest, WrapsNegativeAndLargeTexelCoordinates) {
    Target target(8, 1, kBackground);
    W3D_Context* context = context_for(target);
    W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
    W3D_Texture* texture = texture_of(coordinate_image(16, 16), W3D_R5G6B5);
    // Pixel 0's centre maps to u -3.5, which floors to -4 and wraps to column 12. The single row's
    // centre maps to v -0.5, which floors to -1 and wraps to 15.
    draw_quad(context, texture, {0, 0, 8, 1, -4, -1, 4, 0});
    const int columns[8] = {12, 13, 14, 15, 0, 1, 2, 3};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(texel_of(target.at(x, 0)), (TexelPos{columns[x], 15})) << x;
    // v 33..34 samples at 33.5, which floors to 33 and wraps to row 1.
    draw_quad(context, texture, {0, 0, 8, 1, 1000, 33, 1008, 34});
    for (int x = 0; x < 8; ++x) EXPECT_EQ(texel_of(target.at(x, 0)), (TexelPos{(1000 + x) % 16, 1})) << x;
}

// --- colour --------------------------------------------------------------------

struct ColourCase {
    const char* name;
    std::uint16_t texel;
    ULONG format;
    W3D_Color color;
    bool blending;
    std::uint32_t before, after;
};

// The expected words are exact, so they fix the rounding as well as the formula. For fade 0.5,
// 0xBE is 190: half of 0x80 (64) plus half of 252, the white tinted by 0.99. Transparent A1R5G5B5
// texels leave the target alone whether blending is on or off.
const ColourCase kColours[] = {
    {"tint 0 at alpha 0.99 is nearly black", 0xFFFF, W3D_R5G6B5, {0, 0, 0, 0.99f}, true, 0x808080, 0x020202},
    {"fade 0 leaves the target", 0xFFFF, W3D_R5G6B5, {0.99f, 0.99f, 0.99f, 0}, true, 0x808080, 0x808080},
    {"full colour and alpha replace", 0xFFFF, W3D_R5G6B5, {1, 1, 1, 1}, true, 0x808080, 0xFFFFFF},
    {"fade 0.5", 0xFFFF, W3D_R5G6B5, {0.99f, 0.99f, 0.99f, 0.5f}, true, 0x808080, 0xBEBEBE},
    {"tint 0.5", 0xFFFF, W3D_R5G6B5, {0.5f, 0.5f, 0.5f, 0.99f}, true, 0x000000, 0x7E7E7E},
    {"red at the full level over black", 0xF800, W3D_R5G6B5, {0.99f, 0.99f, 0.99f, 0.99f}, true, 0x000000, 0xF90000},
    {"red at the full level over cyan", 0xF800, W3D_R5G6B5, {0.99f, 0.99f, 0.99f, 0.99f}, true, 0x00FFFF, 0xF90303},
    {"separate channels", 0xFFFF, W3D_R5G6B5, {0.3f, 0.6f, 0.9f, 0.7f}, true, 0x204060, 0x3F7EBD},
    {"fade 0.02 over black", 0xFFFF, W3D_R5G6B5, {0.99f, 0.99f, 0.99f, 0.02f}, true, 0x000000, 0x050505},
    {"blending off replaces whatever the alpha", 0xFFFF, W3D_R5G6B5, {1, 1, 1, 0.5f}, false, 0x808080, 0xFFFFFF},
    {"opaque A1R5G5B5 texel", 0x801F, W3D_A1R5G5B5, {1, 1, 1, 1}, true, 0x808080, 0x0000FF},
    {"transparent texel, blending on", 0x001F, W3D_A1R5G5B5, {1, 1, 1, 1}, true, 0x808080, 0x808080},
    {"transparent texel, blending off", 0x001F, W3D_A1R5G5B5, {1, 1, 1, 1}, false, 0x808080, 0x808080},
    {"transparent white texel at full tint", 0x7FFF, W3D_A1R5G5B5, {0.99f, 0.99f, 0.99f, 0.99f}, true, 0, 0},
};

TEST_F(RasterTest, ColourIsTexelTimesVertexBlendedBySourceAlpha) {
    for (const ColourCase& c : kColours) {
        SCOPED_TRACE(c.name);
        // Each case is drawn once by each path. The switch is set before the context and draw.
        for (bool fast : {true, false}) {
            W3DTestSetFastPath(fast);
            Target target(4, 4, c.before);
            W3D_Context* context = context_for(target);
            W3D_SetState(context, W3D_BLENDING, c.blending ? W3D_ENABLE : W3D_DISABLE);
            // Corners 1..3 cover pixels 1 and 2 on each axis. Every texel of the image is c.texel,
            // so the sampled position does not matter.
            draw_quad(context, texture_of(Image(16, 16, c.texel), c.format), {1, 1, 3, 3, 0, 0, 2, 2, c.color});
            EXPECT_EQ(target.at(1, 1), c.after) << (fast ? "rectangle path" : "triangle path");
            EXPECT_EQ(target.at(2, 2), c.after);
            // Pixel 0,0 lies outside the quad and must keep the starting colour.
            EXPECT_EQ(target.at(0, 0), c.before);
        }
    }
}

TEST_F(RasterTest, WithoutTextureMappingDrawsTheVertexColour) {
    Target target(4, 4, kBackground);
    W3D_Context* context = context_for(target);
    W3D_SetState(context, W3D_TEXMAPPING | W3D_BLENDING, W3D_DISABLE);
    // With texture mapping off, a null texture is accepted. In this test the colour's 0.5 lands as
    // 0x80.
    draw_quad(context, nullptr, {0, 0, 4, 4, 0, 0, 0, 0, {1.0f, 0.5f, 0.0f, 1.0f}});
    EXPECT_EQ(target.at(3, 3), 0xFF8000u);
}

// Red runs from 0 at the left edge to 1 at the right: at the centre of
// column x the level is x + 0.5 of 256, rounded up to x + 1.
TEST_F(RasterTest, InterpolatesDifferingVertexColours) {
    Target target(256, 2, 0);
    W3D_Context* context = context_for(target);
    W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
    W3D_Vertex v[4]{};
    const float xs[4] = {0, 256, 0, 256};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = k < 2 ? 0.0f : 2.0f;
        // u runs 0..16 across 256 pixels, so the white 16x16 texture spans the quad once.
        v[k].u = xs[k] / 16;
        // Red follows x from 0 at the left edge to 1 at the right. Green and blue stay full, so
        // pixels read 0xFFFF in their low bytes.
        v[k].color = {xs[k] / 256, 1, 1, 1};
    }
    W3D_Triangles strip{4, v, texture_of(Image(16, 16, 0xFFFF), W3D_R5G6B5), nullptr};
    W3D_DrawTriStrip(context, &strip);
    // Each pair is a column and the red level expected there in both rows.
    const std::pair<int, std::uint32_t> red_at[] = {{0, 1}, {1, 2}, {127, 128}, {200, 200}, {255, 255}};
    for (auto [x, red] : red_at) {
        EXPECT_EQ(target.at(x, 0), (red << 16) | 0xFFFF) << "column " << x;
        EXPECT_EQ(target.at(x, 1), (red << 16) | 0xFFFF) << "column " << x;
    }
    // Without Gouraud shading each triangle takes its last vertex's colour:
    // the upper-left one the left edge's 0, the lower-right one the right edge's 1.
    W3D_SetState(context, W3D_GOURAUD, W3D_DISABLE);
    W3D_DrawTriStrip(context, &strip);
    // Column 0 lies in the upper-left triangle, whose last vertex sits on the left edge with red
    // 0.
    EXPECT_EQ(target.at(0, 0), 0x00FFFFu);
    EXPECT_EQ(target.at(255, 1), 0xFFFFFFu);
}

// --- clipping ------------------------------------------------------------------

struct ScissorCase {
    const char* name;
    W3D_Scissor scissor;
    int first_col, last_col, first_row, last_row;
};

// A scissor is left, top, width, height. The menu clip is {16, 36, 152, 300}, which gives columns
// 16..167 and rows 36..335. Parts reaching past the target are cut to it, for example {-10, -20,
// 30, 40} leaves 0..19 each way. A zero width, or a left edge at or past 640, leaves nothing.
const ScissorCase kScissors[] = {
    {"whole target", {0, 0, 640, 480}, 0, 639, 0, 479},
    {"text area", {0, 36, 640, 380}, 0, 639, 36, 415},
    {"menu clip", {16, 36, 152, 300}, 16, 167, 36, 335},
    {"lower panel reaching below the target", {0, 432, 639, 480}, 0, 638, 432, 479},
    {"exit button reaching below the target", {0, 340, 180, 430}, 0, 179, 340, 479},
    {"starting left of and above the target", {-10, -20, 30, 40}, 0, 19, 0, 19},
    {"outside the target", {700, 0, 10, 10}, 0, -1, 0, -1},
    {"empty", {100, 100, 0, 50}, 0, -1, 0, -1},
};

TEST_F(RasterTest, ScissorClipsToItsRectangleWithinTheTarget) {
    Image white(16, 16, 0xFFFF);
    for (const ScissorCase& c : kScissors) {
        SCOPED_TRACE(c.name);
        Target target(640, 480, kBackground);
        W3D_Context* context = context_for(target);
        W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
        W3D_SetScissor(context, &c.scissor);
        // The quad covers the whole target with margin, so only the scissor and the target's edges
        // decide what is drawn.
        draw_quad(context, texture_of(white, W3D_R5G6B5), {-50, -50, 700, 600, 0, 0, 16, 16});
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= c.first_col && x <= c.last_col && y >= c.first_row && y <= c.last_row;
                ASSERT_EQ(target.at(x, y), inside ? kWhite : kBackground) << "pixel " << x << "," << y;
            }
        }
        EXPECT_TRUE(target.guards_intact());
        // With the scissor test off only the target clips.
        W3D_SetState(context, W3D_SCISSOR, W3D_DISABLE);
        // Opaque black over the whole quad, so both far corners turn 0 even where the scissor kept
        // them at kBackground before.
        draw_quad(context, texture_of(white, W3D_R5G6B5), {-50, -50, 700, 600, 0, 0, 16, 16, {0, 0, 0, 1}});
        EXPECT_EQ(target.at(0, 0), 0u);
        EXPECT_EQ(target.at(639, 479), 0u);
        EXPECT_TRUE(target.guards_intact());
    }
}

// The section picture overhangs the right edge (437..693).
TEST_F(RasterTest, QuadsBeyondTheRightEdgeAreCut) {
    Target target(640, 480, kBackground);
    W3D_Context* context = context_for(target);
    W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
    draw_quad(context, texture_of(coordinate_image(256, 256), W3D_R5G6B5), {437, 28, 693, 284, 0, 0, 256, 256});
    EXPECT_EQ(texel_of(target.at(437, 28)), (TexelPos{0, 0}));
    // Column 639 is 202 pixels into the quad. Row 283 is its 256th row, texel row 255.
    EXPECT_EQ(texel_of(target.at(639, 283)), (TexelPos{202, 255}));
    // Row 284 is the first past the quad's bottom edge.
    EXPECT_EQ(target.at(639, 284), kBackground);
    EXPECT_EQ(target.at(0, 29), kBackground);  // the next row's start must not catch the overhang
    EXPECT_TRUE(target.guards_intact());
}

// --- the rectangle path against the triangle path -------------------------------

struct PathCase {
    const char* name;
    int texture;  // 0: 256x256 coordinates, 1: 64x32 with holes, 2: 16x16 coordinates, 3: one lit texel
    Quad quad;
};

// The cases mix fractional and negative corners, mirrored texel ranges (u 256..0) and partial
// alphas. "Narrower than a pixel" spans 5.2..5.4, which contains no centre, so both paths must
// draw nothing at all.
const PathCase kPaths[] = {
    {"navigation tile at the full level", 0, {0, 0, 256, 256, 0, 0, 256, 256, {0.99f, 0.99f, 0.99f, 0.99f}}},
    {"text area repaint", 0, {180, 256, 256, 480, 180, 0, 256, 224, {0.99f, 0.99f, 0.99f, 0.99f}}},
    {"menu roll squeezed", 0, {10, 377, 175, 383, 0, 32, 165, 46, {0.99f, 0.99f, 0.99f, 0.99f}}},
    {"highlight over text", 1, {320, 210, 496, 230, 0, 0, 64, 32, {0.5f, 0.5f, 0.5f, 0.99f}}},
    {"text pair half", 1, {448, 50, 632, 306, 0, 0, 46, 256, {0.99f, 0.99f, 0.99f, 0.55f}}},
    {"section picture overhanging", 0, {437, 28, 693, 284, 0, 0, 256, 256, {1, 1, 1, 1}}},
    {"negative corner", 0, {-30.25f, -10.5f, 100.75f, 40.5f, 0, 0, 256, 64, {0.3f, 0.6f, 0.9f, 0.7f}}},
    {"fractional everything", 0, {10.3f, 5.5f, 50.8f, 9.49f, 3.7f, 1.25f, 100.2f, 9.9f, {0.99f, 0.5f, 0.25f, 0.8f}}},
    {"magnified to the screen", 2, {0, 0, 640, 480, 0, 0, 16, 16, {0.99f, 0.99f, 0.99f, 0.01f}}},
    {"scroll bar", 2, {632, 50, 643, 418, 0, 0, 11, 368, {0.99f, 0.99f, 0.99f, 0.99f}}},
    {"mirrored texels", 0, {100, 100, 200, 150, 256, 50, 0, 0, {1, 1, 1, 0.5f}}},
    {"texels squeezed three to one", 1, {5, 5, 26, 16, 0, 0, 63, 33, {1, 1, 1, 1}}},
    {"fully faded", 0, {0, 0, 64, 64, 0, 0, 64, 64, {0.99f, 0.99f, 0.99f, 0}}},
    {"black tint", 0, {0, 0, 64, 64, 0, 0, 64, 64, {0, 0, 0, 0.99f}}},
    {"narrower than a pixel", 0, {5.2f, 5, 5.4f, 60, 0, 0, 1, 1, {1, 1, 1, 1}}},
    {"a row with one lit texel", 3, {0, 0, 64, 64, 0, 0, 16, 16, {1, 1, 1, 0.99f}}},
};

// A fixed seed makes every call return the same 64x32 image. In A1R5G5B5, words with bit 15 clear
// are holes, and here those are the ones where word % 3 is nonzero or the row is 8..11.
Image holes_image() {
    Image image(64, 32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1103515245u + 12345u;
            const auto word = static_cast<std::uint16_t>(seed >> 16);
            // About a third lit; rows 8..11 wholly transparent.
            image.set(x, y, (y >= 8 && y < 12) || (word % 3) ? (word & 0x7FFF) : (word | 0x8000));
        }
    }
    return image;
}

// Both targets get the same seed, so they start identical. Noise rather than a flat colour makes
// blending differences and stray writes show up in the comparison.
void fill_noise(Target& target) {
    std::uint32_t seed = 777;
    for (int i = 0; i < target.bitmap.width * target.bitmap.height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        target.pixels[i] = seed >> 8;
    }
}

TEST_F(RasterTest, RectanglePathDrawsExactlyWhatTheTrianglePathDraws) {
    // Every texel is a transparent white hole except the opaque one at 5,7.
    Image lit(16, 16, 0x7FFF);
    lit.set(5, 7, 0xFFFF);
    const Image images[4] = {coordinate_image(256, 256), holes_image(), coordinate_image(16, 16), lit};
    const ULONG formats[4] = {W3D_R5G6B5, W3D_A1R5G5B5, W3D_R5G6B5, W3D_A1R5G5B5};
    for (const PathCase& c : kPaths) {
        for (bool blending : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (blending ? ", blending" : ", replacing"));
            Target fast(640, 480, 0);
            Target general(640, 480, 0);
            fill_noise(fast);
            fill_noise(general);
            for (Target* target : {&fast, &general}) {
                W3D_Context* context = context_for(*target);
                W3D_SetState(context, W3D_BLENDING, blending ? W3D_ENABLE : W3D_DISABLE);
                W3D_Texture* texture = texture_of(images[c.texture], formats[c.texture]);
                // The fast target is drawn by the rectangle path and the other by the triangle
                // path. The path switch is set before each draw.
                const bool rectangle_path = target == &fast;
                W3DTestSetFastPath(rectangle_path);
                const long before = W3DTestFastPathDraws();
                draw_quad(context, texture, c.quad);
                // The counter proves each path really ran, so the pixel comparison cannot be one
                // path against itself.
                EXPECT_EQ(W3DTestFastPathDraws() - before, rectangle_path ? 1 : 0);
            }
            // Every pixel must match, including those either path left untouched.
            ASSERT_EQ(fast.pixels, general.pixels);
        }
    }
}

// --- strips and arguments ------------------------------------------------------------

TEST_F(RasterTest, RefusesStripsItCannotDraw) {
    Target target(4, 4, kBackground);
    W3D_Context* context = context_for(target);
    W3D_Vertex v[4]{};
    W3D_Triangles no_texture{4, v, nullptr, nullptr};
    // Texture mapping was not turned off on this context, so a strip without a texture is refused.
    // Compare the test that disables it and passes null.
    EXPECT_EQ(W3D_DrawTriStrip(context, &no_texture), W3D_ILLEGALINPUT);
    W3D_Texture* texture = texture_of(Image(16, 16), W3D_R5G6B5);
    W3D_Triangles no_vertices{4, nullptr, texture, nullptr};
    EXPECT_EQ(W3D_DrawTriStrip(context, &no_vertices), W3D_ILLEGALINPUT);
    W3D_Triangles two_vertices{2, v, texture, nullptr};
    // Fewer than three vertices make no triangle and are refused.
    EXPECT_EQ(W3D_DrawTriStrip(context, &two_vertices), W3D_ILLEGALINPUT);
    EXPECT_EQ(W3D_DrawTriStrip(nullptr, &two_vertices), W3D_ILLEGALINPUT);
    // None of the refused calls counts as a drawn strip.
    EXPECT_EQ(W3DTestStripsDrawn(), 0);
    // Corners that are not numbers draw nothing rather than anything.
    Quad bad{0, 0, 4, 4, 0, 0, 16, 16};
    bad.x1 = std::numeric_limits<float>::quiet_NaN();
    // The NaN corner is not reported as an error, but nothing reaches the target.
    EXPECT_EQ(draw_quad(context, texture, bad), W3D_SUCCESS);
    EXPECT_EQ(target.at(0, 0), kBackground);
}

}  // namespace
