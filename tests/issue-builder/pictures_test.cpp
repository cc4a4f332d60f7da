// The fixed pictures as the reader will load them: sizes and formats, the
// lower panel against its hit rectangles, text rows over transparency, the
// calm text area and a build that gives the same bytes every time.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "art.h"
#include "picture_table.h"
#include "pictures/pictures.h"
#include "pictures/track_art.h"
#include "pictures_helpers.h"
#include "titles.h"

using namespace issue;

namespace {

class BuiltPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new issue_test::TempDir;
        issue_test::build_pictures(dir_->path);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static Image load(const std::string& path) {
        const PictureFile& f = picture_file(path);
        return from_raw(read_bytes((dir_->path / path).string()), f.width, f.height, f.format);
    }
    static std::uintmax_t size_of(const std::string& path) { return std::filesystem::file_size(dir_->path / path); }
    static issue_test::TempDir* dir_;
};
issue_test::TempDir* BuiltPictures::dir_ = nullptr;

struct Expected {
    const char* path;
    std::size_t bytes;
};

TEST_F(BuiltPictures, EveryFileHasTheSizeTheReaderReads) {
    const Expected table[] = {
        {"full_picts/16bit-logo.raw", 614400},        {"full_picts/16bit-navig.raw", 614400},
        {"options/options.raw", 262144},              {"options/options_text.raw", 131072},
        {"options/options_sprite1.raw", 262144},      {"options/options_sprite10.raw", 262144},
        {"full_picts/article_names.raw", 262144},     {"full_picts/scene.raw", 393216},
        {"full_picts/scene_text.raw", 131072},        {"full_picts/coding.raw", 393216},
        {"full_picts/coding_text.raw", 131072},       {"full_picts/mouse_cursor.raw", 2048},
        {"menu_picts/01-intro.raw", 196608},          {"menu_picts/02-options.raw", 196608},
        {"menu_picts/03-scene.raw", 196608},          {"menu_picts/04-coding.raw", 196608},
        {"menu_panel/unpressed.raw", 65536},          {"menu_panel/pressed.raw", 65536},
        {"full_picts/down_panel_buttons.raw", 131072}, {"full_picts/bar.raw", 512},
        {"16bit-tex_font.raw", 131072},               {"background.rgb", 191400},
    };
    for (const Expected& e : table) {
        ASSERT_TRUE(std::filesystem::exists(dir_->path / e.path)) << e.path;
        EXPECT_EQ(size_of(e.path), e.bytes) << e.path;
        EXPECT_EQ(picture_file(e.path).bytes(), e.bytes) << e.path;
    }
    for (const PictureFile& f : picture_files()) EXPECT_EQ(size_of(f.path), f.bytes()) << f.path;
}

TEST_F(BuiltPictures, TwoBuildsGiveIdenticalBytes) {
    issue_test::TempDir again;
    issue_test::build_pictures(again.path);
    for (const PictureFile& f : picture_files())
        EXPECT_EQ(read_bytes((again.path / f.path).string()), read_bytes((dir_->path / f.path).string())) << f.path;
}

TEST_F(BuiltPictures, ReleasedPanelIsPartOfTheNavigationPicture) {
    const Image navigation = load("full_picts/16bit-navig.raw");
    const Image released = from_raw(to_raw(make_panel(0), RawFormat::R5G6B5), 107, 56, RawFormat::R5G6B5);
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 107; ++x) {
            const Rgba a = navigation.at(kPanel.x0 + x, kPanel.y0 + y), b = released.at(x, y);
            ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "panel pixel " << x << "," << y;
        }
}

// Each pressed picture, at its texel place, differs from the released panel
// of the navigation picture only inside its own button's hit rectangle, and
// does differ there.
TEST_F(BuiltPictures, PressedPanelsDifferOnlyInsideTheirButton) {
    const Image navigation = load("full_picts/16bit-navig.raw");
    const Image pressed = load("full_picts/down_panel_buttons.raw");
    const char* names[6] = {"line up", "line down", "page up", "page down", "home", "end"};
    for (int k = 0; k < 6; ++k) {
        int inside = 0, outside = 0;
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 107; ++x) {
                const Rgba a = navigation.at(kPanel.x0 + x, kPanel.y0 + y);
                const Rgba b = pressed.at(kPressedPlace[k][0] + x, kPressedPlace[k][1] + y);
                if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
                if (kPanelButtons[k].contains(kPanel.x0 + x, kPanel.y0 + y))
                    ++inside;
                else
                    ++outside;
            }
        EXPECT_EQ(outside, 0) << names[k];
        EXPECT_GT(inside, kPanelButtons[k].width() * kPanelButtons[k].height() / 3) << names[k];
    }
}

TEST(PanelGeometry, ButtonsLieInsideThePanelAndDoNotOverlapWhenDrawn) {
    for (int k = 0; k < 6; ++k) {
        const Box& b = kPanelButtons[k];
        EXPECT_GE(b.x0, kPanel.x0);
        EXPECT_LE(b.x1, kPanel.x1);
        EXPECT_GE(b.y0, kPanel.y0);
        EXPECT_LE(b.y1, kPanel.y1);
        // The pressed pictures fit their 256x256 texture without touching.
        EXPECT_LE(kPressedPlace[k][0] + 107, 256);
        EXPECT_LE(kPressedPlace[k][1] + 56, 256);
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const Box a = kPanelButtons[i], b = kPanelButtons[j];
            const bool overlap = a.x0 + 1 <= b.x1 - 1 && b.x0 + 1 <= a.x1 - 1 && a.y0 + 1 <= b.y1 - 1 &&
                                 b.y0 + 1 <= a.y1 - 1;
            EXPECT_FALSE(overlap) << i << " and " << j;
        }
}

struct TextRows {
    const char* path;
    int row_height;
    int rows;        // rows that carry text
    int bar_row;     // row of the highlight bar, or -1
    int width;
};

bool row_has_ink(const Image& image, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a) return true;
    return false;
}

// Captions, track lines and names: text in each row, a mostly opaque bar
// where one is expected, and nothing but transparency below the last row.
TEST_F(BuiltPictures, TextRowsCarryTextOverTransparency) {
    const TextRows table[] = {
        {"full_picts/scene_text.raw", 20, 11, 11, 256},
        {"full_picts/coding_text.raw", 20, 10, 10, 256},
        {"options/options_text.raw", 20, 10, -1, 256},
        {"full_picts/article_names.raw", 11, 22, -1, 512},
    };
    for (const TextRows& t : table) {
        const Image image = load(t.path);
        for (int r = 0; r < t.rows; ++r) {
            EXPECT_TRUE(row_has_ink(image, r * t.row_height, (r + 1) * t.row_height)) << t.path << " row " << r;
            int opaque = 0;
            for (int y = r * t.row_height; y < (r + 1) * t.row_height; ++y)
                for (int x = 0; x < image.width; ++x) opaque += image.at(x, y).a ? 1 : 0;
            EXPECT_LT(opaque, t.row_height * t.width / 2) << t.path << " row " << r << " is not mostly clear";
        }
        int end = t.rows * t.row_height;
        if (t.bar_row >= 0) {
            int opaque = 0;
            for (int y = t.bar_row * t.row_height; y < (t.bar_row + 1) * t.row_height; ++y)
                for (int x = 0; x < image.width; ++x) opaque += image.at(x, y).a ? 1 : 0;
            EXPECT_GT(opaque, t.row_height * t.width * 3 / 4) << t.path << " highlight bar";
            end = (t.bar_row + 1) * t.row_height;
        }
        EXPECT_FALSE(row_has_ink(image, end, image.height)) << t.path << " below the last row";
    }
}

// The text area of the navigation picture, where light text is read, stays
// dark: no pixel brighter than a quarter of full white.
TEST_F(BuiltPictures, TextAreaOfTheNavigationPictureIsDark) {
    const Image navigation = load("full_picts/16bit-navig.raw");
    for (int y = 50; y <= 415; ++y)
        for (int x = 192; x <= 631; ++x) {
            const Rgba p = navigation.at(x, y);
            ASSERT_LT(p.r * 30 + p.g * 59 + p.b * 11, 64 * 100) << "bright pixel at " << x << "," << y;
        }
}

TEST_F(BuiltPictures, CursorHasItsTipAtTheTopLeftAndTransparentSurroundings) {
    const Image cursor = load("full_picts/mouse_cursor.raw");
    EXPECT_EQ(cursor.at(1, 1).a, 255);
    EXPECT_EQ(cursor.at(31, 31).a, 0);
    EXPECT_EQ(cursor.at(0, 0).a, 0);
}

}  // namespace

// The ten track cards: each its own scene and its own line for the listener
// (not the brief the music was composed to), and no two alike.
namespace {

TEST(TrackCards, EachHasItsOwnTaglineAndArt) {
    std::vector<std::vector<float>> looks;
    for (int i = 0; i < 10; ++i) {
        const std::string tagline = track_tagline(i);
        EXPECT_NE(tagline, kTracks[i].mood) << "track " << i + 1;
        EXPECT_LE(measure_text("DejaVuSans.ttf", 11, tagline), 400) << "track " << i + 1 << " tagline too wide";
        for (int k = 0; k < i; ++k) EXPECT_NE(tagline, track_tagline(k)) << "tracks " << k + 1 << " and " << i + 1;
        // The art alone, in 8x8-pixel blocks of brightness over the part
        // the title leaves free.
        Image art(425, 160, rgb(0x000000));
        draw_track_art(art, i, 425, 160);
        std::vector<float> blocks;
        for (int by = 0; by < 160; by += 8)
            for (int bx = 200; bx < 424; bx += 8) {
                float sum = 0.0f;
                for (int y = by; y < by + 8; ++y)
                    for (int x = bx; x < bx + 8; ++x) {
                        const Rgba p = art.at(x, y);
                        sum += 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
                    }
                blocks.push_back(sum / 64.0f);
            }
        looks.push_back(blocks);
    }
    // Pearson correlation of the block brightness: a shared template
    // recoloured would correlate strongly.
    auto correlation = [](const std::vector<float>& a, const std::vector<float>& b) {
        float ma = 0, mb = 0;
        for (std::size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
        ma /= a.size(), mb /= b.size();
        float ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            ab += (a[i] - ma) * (b[i] - mb), aa += (a[i] - ma) * (a[i] - ma), bb += (b[i] - mb) * (b[i] - mb);
        return ab / std::sqrt(aa * bb + 1e-6f);
    };
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < i; ++k)
            EXPECT_LT(correlation(looks[i], looks[k]), 0.8f) << "tracks " << k + 1 << " and " << i + 1 << " look alike";
}

}  // namespace
