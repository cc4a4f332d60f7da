// The article font against the layout's width table: every glyph inside the
// ten copied rows and its advance, lit texels recolourable, blanks blank, and
// coloured text (which draws only texels whose high byte is 0xFF) showing
// the same letters as plain text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "pictures/font.h"
#include "text/widths.h"

using namespace issue;

namespace {

std::uint16_t texel(const std::vector<std::uint8_t>& font, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * 256 + x) * 2;
    return static_cast<std::uint16_t>(font[i] << 8 | font[i + 1]);
}

// A glyph cell as the layout copies it: rows 4..13, the columns of its advance.
struct Cell {
    const std::vector<std::uint8_t>& font;
    int byte;
    std::uint16_t at(int x, int row) const {
        const int n = byte - 32;
        return texel(font, (n % 16) * 16 + x, (n / 16) * 16 + 4 + row);
    }
    // What plain text shows at half brightness or more.
    bool bright(int x, int row) const {
        const std::uint16_t t = at(x, row);
        const int r = t >> 10 & 31, g = t >> 5 & 31, b = t & 31;
        return (t & 0x8000) && std::max({r, g, b}) >= 16;
    }
    // What a colour tag draws.
    bool coloured(int x, int row) const { return (at(x, row) >> 8) == 0xFF; }
};

bool printable(int b) { return (b >= 33 && b <= 126 && b != '~') || b >= 161; }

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

// Colour mode draws only texels whose high byte is 0xFF: every texel that
// plain text shows brightly, and every column with any ink, must be among
// them, or a coloured "k" reads as "<".
TEST(Font, ColouredTextKeepsEveryBrightTexelAndEveryColumn) {
    const std::vector<std::uint8_t> font = make_font();
    for (int b = 33; b <= 255; ++b) {
        if (!printable(b)) continue;
        const Cell cell{font, b};
        std::string lost;
        for (int x = 0; x < 16; ++x) {
            bool inked = false, coloured = false;
            for (int row = 0; row < 10; ++row) {
                if (cell.bright(x, row) && !cell.coloured(x, row))
                    lost += " texel " + std::to_string(x) + "," + std::to_string(row);
                inked |= cell.at(x, row) != 0;
                coloured |= cell.coloured(x, row);
            }
            if (inked && !coloured) lost += " column " + std::to_string(x);
        }
        EXPECT_TRUE(lost.empty()) << "byte " << b << " '" << static_cast<char>(b) << "' loses in colour:" << lost;
    }
}

// The ink of every glyph sits inside its advance with at least one column of
// spacing on the right, and the blank columns on its two sides differ by at
// most one once that spacing column is set aside: letters look evenly spaced.
TEST(Font, InkIsCentredInItsAdvance) {
    const std::vector<std::uint8_t> font = make_font();
    for (int b = 33; b <= 255; ++b) {
        if (!printable(b)) continue;
        const Cell cell{font, b};
        const int advance = font_advance(static_cast<unsigned char>(b));
        int left = 99, right = -1;
        for (int x = 0; x < 16; ++x)
            for (int row = 0; row < 10; ++row)
                if (cell.coloured(x, row)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        if (right < 0) continue;  // a few Latin-1 signs have no ink at this size
        const int right_bearing = advance - 1 - right;
        EXPECT_GE(right_bearing, 1) << "byte " << b << " '" << static_cast<char>(b) << "' touches its neighbour";
        EXPECT_LE(std::abs(left - (right_bearing - 1)), 1)
            << "byte " << b << " '" << static_cast<char>(b) << "' sits off centre: " << left << " blank columns left, "
            << right_bearing << " right";
    }
}

// Letters with a stem keep it whole in colour, from the capital height down
// to the baseline: "k" is not "<", "B" not "8", "D" not "O".
TEST(Font, StemsRunUnbrokenInColour) {
    const std::vector<std::uint8_t> font = make_font();
    int cap_top = 99, baseline = -1;
    const Cell h{font, 'H'};
    for (int row = 0; row < 10; ++row)
        if (h.coloured(0, row)) {
            cap_top = std::min(cap_top, row);
            baseline = std::max(baseline, row);
        }
    ASSERT_LT(cap_top, baseline);
    for (char c : std::string("bdhklBDEFHKLNPRbIl1[]|")) {
        const Cell cell{font, static_cast<unsigned char>(c)};
        bool stem = false;
        for (int x = 0; x < 16 && !stem; ++x) {
            bool whole = true;
            for (int row = cap_top; row <= baseline; ++row) whole &= cell.coloured(x, row);
            stem = whole;
        }
        EXPECT_TRUE(stem) << "'" << c << "' has no stem from row " << cap_top << " to " << baseline << " in colour";
    }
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
