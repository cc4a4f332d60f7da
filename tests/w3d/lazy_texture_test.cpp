// Textures convert a texel row the first time a draw samples it: which rows
// that reads, and that the order in which rows get converted never changes a
// pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "w3d/w3d_helpers.h"

using namespace w3dtest;

namespace {

// Colour with every channel just under 1, alpha included, used by most quads here; the case with
// alpha 0 instead draws and converts nothing.
constexpr W3D_Color kReading{0.99f, 0.99f, 0.99f, 0.99f};

// Records each context and texture it makes, so TearDown frees every texture before it destroys
// the contexts.
class LazyTextureTest : public ::testing::Test {
protected:
    void SetUp() override { W3DTestReset(); }
    void TearDown() override {
        for (auto& [context, texture] : textures_) W3D_FreeTexObj(context, texture);
        for (W3D_Context* context : contexts_) W3D_DestroyContext(context);
        W3DTestReset();
    }

    W3D_Context* context_for(Target& target) {
        W3D_Context* context = reader_context(target);
        EXPECT_NE(context, nullptr);
        contexts_.push_back(context);
        return context;
    }

    W3D_Texture* texture_of(W3D_Context* context, const Image& image, ULONG format) {
        // Preset to 1, so a successful allocation has to write W3D_SUCCESS.
        ULONG error = 1;
        W3D_Texture* texture = W3D_AllocTexObj(context, &error, {{W3D_ATO_IMAGE, image.bytes.data()},
                                                                 {W3D_ATO_FORMAT, format},
                                                                 {W3D_ATO_WIDTH, image.width},
                                                                 {W3D_ATO_HEIGHT, image.height}});
        EXPECT_EQ(error, W3D_SUCCESS);
        textures_.emplace_back(context, texture);
        return texture;
    }

    std::vector<W3D_Context*> contexts_;
    std::vector<std::pair<W3D_Context*, W3D_Texture*>> textures_;
};

// Half of a text pair: lines of 16 rows with glyph runs on rows 3..12; the
// rows between are transparent but not zero, so their colour would show if
// it were ever taken. Row 40 is opaque throughout, row 70 has one opaque
// texel at its right end.
Image text_image() {
    // Rows outside the glyph runs keep 0x7FFF, with the top bit clear; within the runs only lit
    // texels and row 40 get that bit.
    Image image(256, 256, 0x7FFF);
    std::uint32_t seed = 99;
    for (int y = 0; y < 256; ++y) {
        const int in_line = y % 16;
        for (int x = 0; x < 256; ++x) {
            // The seed is fixed, so each call builds the same image.
            seed = seed * 1103515245u + 12345u;
            const auto word = static_cast<std::uint16_t>(seed >> 16);
            // Lit texels lie on diagonal stripes, where (x / 3 + y) mod 5 is 0 or 1.
            const bool lit = in_line >= 3 && in_line <= 12 && (x / 3 + y) % 5 < 2;
            if (lit || y == 40) image.set(x, y, word | 0x8000);
            else if (in_line >= 3 && in_line <= 12) image.set(x, y, word & 0x7FFF);
        }
    }
    image.set(255, 70, 0xFFFF);
    return image;
}

// --- what a draw converts ---------------------------------------------------------

struct CountCase {
    const char* name;
    bool rectangle_path;
    std::optional<Quad> first, second;
    int rows;  // texel rows converted, of 256 texels each
};

// Worked counts: the quad cut by the bottom starts at screen row 400 of 480, one texel row per
// pixel, so 80 rows show; the overlapping bands read texel rows 0..31 and 16..63, 64 rows in all;
// the wrap reads 240..255 and 0..15, 32 rows; a line drawn twice is converted once.
const CountCase kCounts[] = {
    {"made, never drawn", true, std::nullopt, std::nullopt, 0},
    {"whole texture", true, Quad{0, 0, 256, 256, 0, 0, 256, 256, kReading}, std::nullopt, 256},
    {"upper line of 16 rows", true, Quad{0, 0, 256, 16, 0, 0, 256, 16, kReading}, std::nullopt, 16},
    {"the same line twice", true, Quad{0, 0, 256, 16, 0, 0, 256, 16, kReading},
     Quad{300, 200, 556, 216, 0, 0, 256, 16, kReading}, 16},
    {"two overlapping bands", true, Quad{0, 0, 256, 32, 0, 0, 256, 32, kReading},
     Quad{0, 100, 256, 148, 0, 16, 256, 64, kReading}, 64},
    {"cut by the bottom of the target", true, Quad{0, 400, 256, 656, 0, 0, 256, 256, kReading}, std::nullopt, 80},
    {"wholly outside the target", true, Quad{700, 0, 956, 256, 0, 0, 256, 256, kReading}, std::nullopt, 0},
    {"squeezed two rows to one", true, Quad{0, 0, 256, 128, 0, 0, 256, 256, kReading}, std::nullopt, 128},
    {"faded out to nothing", true, Quad{0, 0, 256, 256, 0, 0, 256, 256, {0.99f, 0.99f, 0.99f, 0}}, std::nullopt,
     0},
    {"texel rows 240..271 wrap to 0..15", true, Quad{0, 0, 256, 32, 0, 240, 256, 272, kReading}, std::nullopt, 32},
    {"triangle path, upper line", false, Quad{0, 0, 256, 16, 0, 0, 256, 16, kReading}, std::nullopt, 16},
    {"triangle path, a corner", false, Quad{10, 10, 20, 20, 0, 0, 10, 10, kReading}, std::nullopt, 10},
};

TEST_F(LazyTextureTest, ConvertsOnlyTheRowsADrawSamples) {
    const Image text = text_image();
    const Image picture = coordinate_image(256, 256);
    for (const CountCase& c : kCounts) {
        for (ULONG format : {W3D_A1R5G5B5, W3D_R5G6B5}) {
            SCOPED_TRACE(std::string(c.name) + (format == W3D_R5G6B5 ? ", R5G6B5" : ", A1R5G5B5"));
            Target target(640, 480, 0);
            W3D_Context* context = context_for(target);
            // Picks the rectangle path or the triangle path for the draws that follow.
            W3DTestSetFastPath(c.rectangle_path);
            // The converted-texel counter is never cleared inside the test, so each case measures
            // a difference.
            const long before = W3DTestTexelsConverted();
            // R5G6B5 uses the coordinate picture, A1R5G5B5 the text image with its transparent
            // rows.
            W3D_Texture* texture = texture_of(context, format == W3D_R5G6B5 ? picture : text, format);
            EXPECT_EQ(W3DTestTexelsConverted(), before) << "making a texture converts nothing";
            for (const std::optional<Quad>& quad : {c.first, c.second}) {
                if (quad) draw_quad(context, texture, *quad);
            }
            EXPECT_EQ(W3DTestTexelsConverted() - before, c.rows * 256L);
        }
    }
}

// --- converting late changes nothing ---------------------------------------------

struct SequenceCase {
    const char* name;
    std::vector<Quad> partial;  // drawn first, converting some rows
    bool partial_by_rectangle;
    Quad whole;  // then this, reading rows converted earlier and the rest
    bool whole_by_rectangle;
};

// Built once, on first use, and kept for the whole run.
const std::vector<SequenceCase>& sequences() {
    static const std::vector<SequenceCase> cases = {
        {"upper line, then the whole texture", {{0, 0, 256, 16, 0, 0, 256, 16, kReading}}, true,
         {100, 50, 356, 306, 0, 0, 256, 256, kReading}, true},
        {"scattered bands, then the whole texture mirrored",
         {{0, 0, 256, 20, 0, 30, 256, 50, kReading}, {0, 300, 256, 310, 0, 200, 256, 210, kReading}},
         true,
         {300, 100, 556, 356, 256, 0, 0, 256, kReading},
         true},
        {"odd rows, then the whole texture through triangles", {{0, 0, 256, 128, 0, 0, 256, 256, kReading}}, true,
         {10, 200, 266, 456, 0, 0, 256, 256, kReading}, false},
        {"a corner through triangles, then the whole texture", {{0, 0, 20, 50, 30, 35, 50, 85, kReading}}, false,
         {384, 0, 640, 256, 0, 0, 256, 256, kReading}, true},
        {"lower half, then squeezed three columns to one",
         {{0, 240, 256, 368, 0, 128, 256, 256, kReading}},
         true,
         {5, 5, 90, 261, 0, 0, 256, 256, {0.6f, 0.8f, 1.0f, 0.7f}},
         true},
    };
    return cases;
}

// Fills a target with noise from a fixed seed, so two targets of one size start out identical;
// seed >> 8 keeps 24 bits per pixel.
void fill_noise(Target& target) {
    std::uint32_t seed = 4242;
    for (int i = 0; i < target.bitmap.width * target.bitmap.height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        target.pixels[i] = seed >> 8;
    }
}

// The same draws from a texture whose every row was converted before them.
TEST_F(LazyTextureTest, RowsConvertedLateDrawLikeRowsConvertedFirst) {
    const Image text = text_image();
    const Image picture = coordinate_image(256, 256);
    for (const SequenceCase& c : sequences()) {
        for (ULONG format : {W3D_A1R5G5B5, W3D_R5G6B5}) {
            SCOPED_TRACE(std::string(c.name) + (format == W3D_R5G6B5 ? ", R5G6B5" : ", A1R5G5B5"));
            const Image& image = format == W3D_R5G6B5 ? picture : text;
            Target late(640, 480, 0);
            Target early(640, 480, 0);
            // Exactly the texture's size, so one quad drawn 1:1 samples every texel row.
            Target scratch(256, 256, 0);
            fill_noise(late);
            fill_noise(early);
            W3D_Context* late_context = context_for(late);
            W3D_Context* early_context = context_for(early);
            W3D_Texture* lazy = texture_of(late_context, image, format);
            W3D_Texture* ready = texture_of(early_context, image, format);
            W3D_Context* scratch_context = context_for(scratch);
            // Converts every row of ready before the compared draws, so the early context reads
            // only rows converted in advance.
            draw_quad(scratch_context, ready, {0, 0, 256, 256, 0, 0, 256, 256});
            // Read after that warm-up, so only the lazy texture's conversions are counted from
            // here.
            const long converted = W3DTestTexelsConverted();
            // Both contexts get the same draws with the same path choices: the partial draws
            // first, then the whole quad.
            for (auto [context, texture] : {std::pair{late_context, lazy}, std::pair{early_context, ready}}) {
                W3DTestSetFastPath(c.partial_by_rectangle);
                for (const Quad& quad : c.partial) draw_quad(context, texture, quad);
                W3DTestSetFastPath(c.whole_by_rectangle);
                draw_quad(context, texture, c.whole);
            }
            // Every row of the lazy texture is converted exactly once, however the partial draws
            // split the rows up.
            EXPECT_EQ(W3DTestTexelsConverted() - converted, 256L * 256) << "the lazy texture, every row once";
            // Both targets must match pixel for pixel across their whole pixel vectors.
            ASSERT_EQ(late.pixels, early.pixels);
        }
    }
}

}  // namespace
