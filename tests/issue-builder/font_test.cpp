// The article font against the layout's width table: every glyph inside the
// ten copied rows and its advance, lit texels recolourable, blanks blank.
#include <gtest/gtest.h>

#include "pictures/font.h"
#include "text/widths.h"

using namespace issue;

namespace {

std::uint16_t texel(const std::vector<std::uint8_t>& font, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 256 + x) * 2;
    return static_cast<std::uint16_t>(font[i] << 8 | font[i + 1]);
}

struct Advance {
    unsigned char byte;
    int width;
};

TEST(Font, AdvanceWidthsFollowTheLayoutTable) {
    const Advance table[] = {{'~', 1}, {'i', 2}, {'!', 2},  {',', 2},  {'j', 3},  {':', 3},  {'f', 4}, {'1', 4},
                             {'/', 4}, {'k', 5}, {'J', 5},  {' ', 6},  {'a', 6},  {'0', 6},  {0xE9, 6}, {'B', 7},
                             {'&', 7}, {'m', 8}, {'Q', 8},  {'w', 10}, {'%', 10}, {'@', 11}, {'W', 12}, {'\t', 15}};
    for (const Advance& a : table) EXPECT_EQ(font_advance(a.byte), a.width) << static_cast<int>(a.byte);
}

// The reader lays text out with its own table and the builder draws each
// glyph inside its own: the two must agree for every byte the layout places.
TEST(Font, AdvanceWidthsAreTheReadersForEveryByte) {
    EXPECT_EQ(font_advance('\t'), mag::glyph_widths['\t']);
    for (int b = 32; b <= 255; ++b)
        EXPECT_EQ(font_advance(static_cast<unsigned char>(b)), mag::glyph_widths[b]) << "byte " << b;
}

TEST(Font, EveryGlyphLiesInsideItsRowsAndAdvance) {
    const std::vector<std::uint8_t> font = make_font();
    ASSERT_EQ(font.size(), 131072u);
    for (int n = 0; n < 256; ++n) {
        const int b = n + 32;
        const int width = b <= 255 ? font_advance(static_cast<unsigned char>(b)) : 0;
        // Glyphs keep a blank column on their right, except the one-column ones.
        const int ink_columns = width > 1 ? width - 1 : width;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const std::uint16_t t = texel(font, (n % 16) * 16 + x, (n / 16) * 16 + y);
                if (t == 0) continue;
                EXPECT_TRUE(y >= 4 && y <= 13 && x < ink_columns) << "byte " << b << " texel " << x << "," << y;
                EXPECT_TRUE(t & 0x8000) << "byte " << b << ": a drawn texel must be opaque";
                if ((t >> 8) == 0xFF) {
                    EXPECT_EQ(t, kFontInk);
                }
            }
    }
}

TEST(Font, PrintableGlyphsHaveLitInkAndBlanksStayBlank) {
    const std::vector<std::uint8_t> font = make_font();
    auto lit = [&](int b) {
        const int n = b - 32;
        int count = 0;
        for (int y = 4; y <= 13; ++y)
            for (int x = 0; x < 16; ++x) count += texel(font, (n % 16) * 16 + x, (n / 16) * 16 + y) == kFontInk;
        return count;
    };
    auto any = [&](int b) {
        const int n = b - 32;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (texel(font, (n % 16) * 16 + x, (n / 16) * 16 + y)) return true;
        return false;
    };
    for (int b = 33; b <= 126; ++b)
        if (b != '~') {
            EXPECT_GT(lit(b), 0) << "byte " << b << " has no lit texel";
        }
    EXPECT_FALSE(any(' ')) << "the space cell doubles as the TAB blank";
    for (int b : {0xA4, 0xB0, 0xB6, 0xBE, 0xE1, 0xE5}) EXPECT_FALSE(any(b)) << "markup byte " << b;
    // Cell rows 14 and 15 are never read; they stay empty.
    for (int y = 224; y < 256; ++y)
        for (int x = 0; x < 256; ++x) EXPECT_EQ(texel(font, x, y), 0);
}

// The ten copied rows hold ascenders and descenders: a capital reaches up to
// the second row, a descender down to the last two.
TEST(Font, AscendersAndDescendersUseTheirRows) {
    const std::vector<std::uint8_t> font = make_font();
    auto rows_of = [&](int b, int& top, int& bottom) {
        const int n = b - 32;
        top = 99;
        bottom = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (texel(font, (n % 16) * 16 + x, (n / 16) * 16 + y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
    };
    int top, bottom, base_top, base_bottom;
    rows_of('x', base_top, base_bottom);
    rows_of('H', top, bottom);
    EXPECT_EQ(bottom, base_bottom) << "capitals and small letters share the baseline";
    EXPECT_LE(top, 6);
    rows_of('g', top, bottom);
    EXPECT_GT(bottom, base_bottom) << "descenders go below the baseline";
    EXPECT_LE(bottom, 13);
}

}  // namespace
