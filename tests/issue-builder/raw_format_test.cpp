// The raw picture formats and their trip through PNG: a raw file exported
// for an artist and converted back must come out byte for byte.
#include <gtest/gtest.h>

#include "art.h"
#include "builder.h"
#include "image.h"
#include "picture_table.h"
#include "pictures_helpers.h"

using namespace issue;

namespace {

// One row of the texel table: the raw bytes of a single pixel in one format, and the colour those
// bytes must decode to.
struct KnownTexel {
    RawFormat format;
    std::vector<std::uint8_t> bytes;
    Rgba expected;
};

// Each case decodes a 1x1 image, checks all four channels, then encodes it again, so both
// directions are pinned for these values. For example, the R5G6B5 bytes 0xF8,0x00, read most
// significant byte first, form 0xF800, which must decode to pure red.
TEST(RawFormat, KnownTexelsDecodeToTheirColours) {
    const KnownTexel cases[] = {
        {RawFormat::R5G6B5, {0xF8, 0x00}, {255, 0, 0, 255}},
        {RawFormat::R5G6B5, {0x07, 0xE0}, {0, 255, 0, 255}},
        {RawFormat::R5G6B5, {0x00, 0x1F}, {0, 0, 255, 255}},
        {RawFormat::A1R5G5B5, {0x80, 0x1F}, {0, 0, 255, 255}},
        {RawFormat::A1R5G5B5, {0xFC, 0x00}, {255, 0, 0, 255}},
        {RawFormat::A1R5G5B5, {0x00, 0x1F}, {0, 0, 255, 0}},  // alpha bit clear: transparent
        {RawFormat::RGB24, {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56, 255}},
    };
    for (const KnownTexel& c : cases) {
        const Image image = from_raw(c.bytes, 1, 1, c.format);
        const Rgba p = image.at(0, 0);
        EXPECT_EQ(p.r, c.expected.r);
        EXPECT_EQ(p.g, c.expected.g);
        EXPECT_EQ(p.b, c.expected.b);
        EXPECT_EQ(p.a, c.expected.a);
        EXPECT_EQ(to_raw(image, c.format), c.bytes);
    }
}

TEST(RawFormat, OpaqueColoursEncodeMostSignificantByteFirst) {
    Image image(2, 1);
    image.at(0, 0) = {255, 255, 255, 255};
    image.at(1, 0) = {255, 255, 255, 100};  // below half alpha: transparent texel
    // Both white pixels encode to 0xFFFF in R5G6B5, which has no alpha. In A1R5G5B5 the second
    // pixel's alpha of 100 is under half, so its top bit clears and its first byte turns from 0xFF
    // into 0x7F.
    EXPECT_EQ(to_raw(image, RawFormat::R5G6B5), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(to_raw(image, RawFormat::A1R5G5B5), (std::vector<std::uint8_t>{0xFF, 0xFF, 0x7F, 0xFF}));
}

TEST(RawFormat, ShortRawFileIsRefused) {
    // A 2x2 image at two bytes per texel needs 8 bytes, so 7 is one short and from_raw throws
    // BuildError.
    EXPECT_THROW(from_raw(std::vector<std::uint8_t>(7), 2, 2, RawFormat::R5G6B5), BuildError);
}

struct Trip {
    RawFormat format;
    int width, height;
};

// A 256x256 image of a 16-bit format holds 65536 texels, one for each 16-bit value, so every
// encoding is checked. RGB24 has too many values for that, so it uses pseudo-random bytes at an
// odd size instead.
TEST(RawFormat, EveryRawValueSurvivesTheTripThroughPng) {
    const Trip trips[] = {{RawFormat::R5G6B5, 256, 256}, {RawFormat::A1R5G5B5, 256, 256}, {RawFormat::RGB24, 97, 31}};
    issue_test::TempDir dir;
    for (const Trip& t : trips) {
        // Bytes per texel: 3 for RGB24, 2 for both 16-bit formats.
        const std::size_t bpp = t.format == RawFormat::RGB24 ? 3 : 2;
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(t.width) * t.height * bpp);
        if (bpp == 2) {
            // Every 16-bit value once.
            for (std::size_t i = 0; i < raw.size() / 2; ++i) {
                // Texel i stores i most significant byte first, the byte order the tests above
                // fix.
                raw[2 * i] = static_cast<std::uint8_t>(i >> 8);
                raw[2 * i + 1] = static_cast<std::uint8_t>(i);
            }
        } else {
            // The fixed seed gives the same data on every run, so a failure reproduces.
            Prng rng(77);
            for (auto& b : raw) b = static_cast<std::uint8_t>(rng.next());
        }
        const std::string png = (dir.path / "trip.png").string();
        write_png(from_raw(raw, t.width, t.height, t.format), png);
        const Image back = read_png(png);
        ASSERT_EQ(back.width, t.width);
        ASSERT_EQ(back.height, t.height);
        // The comparison is on raw bytes, so any value the trip through PNG fails to carry back
        // exactly shows up as a mismatch.
        EXPECT_EQ(to_raw(back, t.format), raw) << "format " << static_cast<int>(t.format);
    }
}

TEST(RawFormat, ConverterCommandsRoundTripABuiltPicture) {
    issue_test::TempDir dir;
    issue_test::build_pictures(dir.path);
    // Looks up a converter by name in the commands() table; a name with no entry yields a null
    // Command, which the two ASSERT_NE lines below stop on before any call is made.
    auto command = [](const char* name) {
        for (const CommandEntry& entry : commands())
            if (std::string(entry.name) == name) return entry.command;
        return static_cast<Command>(nullptr);
    };
    ASSERT_NE(command("raw2png"), nullptr);
    ASSERT_NE(command("png2raw"), nullptr);
    const std::string raw = (dir.path / "full_picts/scene_text.raw").string();
    const std::string png = (dir.path / "scene_text.png").string(), back = (dir.path / "back.raw").string();
    // Arguments are input, output, format name, width and height; 0 means success.
    ASSERT_EQ(command("raw2png")({raw, png, "a1r5g5b5", "256", "256"}), 0);
    ASSERT_EQ(command("png2raw")({png, back, "a1r5g5b5"}), 0);
    EXPECT_EQ(read_bytes(back), read_bytes(raw));
    // An unknown format name and a zero width are both refused with BuildError.
    EXPECT_THROW(command("png2raw")({png, back, "rgb16"}), BuildError);
    EXPECT_THROW(command("raw2png")({raw, png, "a1r5g5b5", "0", "256"}), BuildError);
}

// A wrong file signature and a missing file are both refused with the same BuildError.
TEST(Png, FileThatIsNotAPngIsRefused) {
    issue_test::TempDir dir;
    const std::string path = (dir.path / "fake.png").string();
    write_bytes(path, {'n', 'o', 't', ' ', 'p', 'n', 'g', '!', 0, 0});
    EXPECT_THROW(read_png(path), BuildError);
    EXPECT_THROW(read_png((dir.path / "missing.png").string()), BuildError);
}

TEST(Image, BlendingIsClippedAndComposites) {
    Image image(2, 2, {0, 0, 0, 255});
    image.blend_pixel(-1, 0, {255, 255, 255, 255});  // outside: ignored
    image.blend_pixel(5, 5, {255, 255, 255, 255});
    // Half-opaque white over opaque black lands near mid grey, and the tolerance of 1 allows
    // either rounding. Alpha stays 255 because the destination was already opaque.
    image.blend_pixel(0, 0, {255, 255, 255, 128});
    EXPECT_NEAR(image.at(0, 0).r, 128, 1);
    EXPECT_EQ(image.at(0, 0).a, 255);
    EXPECT_EQ(image.at(1, 1).r, 0);
    // Made without a colour, this pixel counts as nothing underneath: blending onto it must keep
    // the source colour and the source alpha unchanged.
    Image empty(1, 1);
    empty.blend_pixel(0, 0, {10, 20, 30, 64});
    EXPECT_EQ(empty.at(0, 0).r, 10);  // over nothing the colour stays itself
    EXPECT_EQ(empty.at(0, 0).a, 64);
}

}  // namespace
