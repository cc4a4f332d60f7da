// Turning the tile buffers into textures, and giving them back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "assets/expected_tiles.h"
#include "assets/picture_fixture.h"
#include "assets/pictures.h"
#include "assets/stages.h"
#include "assets/tiles.h"
#include "display/display.h"
#include "platform/w3d/w3d_testing.h"
#include "state/display.h"
#include "state/pictures.h"

namespace {

using namespace picture_fixture;

// Each fake slot appends one entry here, so the test can check both the order of the calls and
// what already existed when each ran. SetUp clears it for every test.
std::vector<std::string> slot_calls;
// These are the values fake_bar and fake_font return. SetUp resets both to true, and the failure
// test turns one of them off per case to make that step fail.
bool bar_result = true;
bool font_result = true;

// The two slots record what existed when they ran.
int fake_bar() {
    // The suffixes show which textures were already non-null when the bar slot ran. "bar after
    // cursor" without " after buttons" means the bar runs after the cursor texture is made and
    // before the pressed buttons texture.
    slot_calls.push_back(std::string("bar") + (mag::pictures.mct_tex ? " after cursor" : "") +
                         (mag::pictures.but_press_tex ? " after buttons" : ""));
    return bar_result;
}
int fake_font() {
    slot_calls.push_back("font");
    return font_result;
}

// Each test starts from a reset W3D with the display context pointing at the target. TearDown
// checks that freeing both picture groups leaves no tile texture, no tile buffer and no live W3D
// texture behind.
class UploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        W3DTestReset();
        slot_calls.clear();
        bar_result = font_result = true;
        // Uploads need a display context. TearDown sets it back to null so that no later test sees
        // this target.
        mag::display.context = target.context();
    }
    void TearDown() override {
        // Both free calls are needed: the failure test's last case shows that
        // free_pictures_up_to_cursor leaves but_press_tex behind, so free_pressed_buttons must run
        // too.
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        for (const ExpectedTile& tile : expected_tiles()) {
            EXPECT_EQ(*tile.texture, nullptr) << tile.name << " left after release";
            EXPECT_EQ(*tile.buffer, nullptr) << tile.name << " left after release";
        }
        EXPECT_EQ(W3DTestLiveTextures(), 0);
        mag::display.context = nullptr;
    }

    // Fills every picture file with the same 16-bit value, cuts it into tiles and clears the
    // console. Later checks of ConsoleLines then see only what the upload printed.
    void cut(UWORD value) {
        folder.write_all(value);
        ASSERT_EQ(mag::cut_all_pictures(), 1);
        ClearConsoleText();
    }

    ProgramFolder folder;
    Target target;
};

TEST_F(UploadTest, EveryTileBecomesATextureWithTheSlotsBeforeThePressedButtons) {
    cut(0x1234);
    EXPECT_EQ(mag::upload_all_pictures(fake_bar, fake_font), 1);
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"all textures upload to the video memory!"});
    // fake_font is recorded only once, right after the bar, and nothing follows it before the
    // pressed buttons texture.
    EXPECT_EQ(slot_calls, (std::vector<std::string>{"bar after cursor", "font"}));
    for (const ExpectedTile& tile : expected_tiles()) {
        EXPECT_NE(*tile.texture, nullptr) << tile.name;
        EXPECT_NE(*tile.buffer, nullptr) << tile.name;
    }
}

// Pixel 0x001F is opaque blue as R5G6B5 but a transparent texel as A1R5G5B5,
// so drawing each texture over red shows which format it was given.
TEST_F(UploadTest, EachTextureHasTheFormatOfItsPicture) {
    // Every pixel of every picture holds 0x001F, so a tile's format alone decides whether its
    // centre shows red or blue.
    cut(0x001F);
    ASSERT_EQ(mag::upload_all_pictures(nullptr, nullptr), 1);
    for (const ExpectedTile& tile : expected_tiles()) {
        SCOPED_TRACE(tile.name);
        target.fill(0xFF0000);
        // The drawn height is capped at 128 rows. The sampled point (half the width, row 10)
        // always lies inside what was drawn.
        target.draw(*tile.texture, 0, 0, tile.width, std::min(tile.height, 128));
        const std::uint32_t seen = target.pixel(tile.width / 2, 10);
        if (tile.transparent) {
            EXPECT_EQ(seen, 0xFF0000u);
        } else {
            EXPECT_LT(red(seen), 0x10);
            EXPECT_GT(blue(seen), 0xF0);
        }
    }
}

TEST_F(UploadTest, PixelBytesKeepTheirMeaning) {
    struct Case {
        const char* file;
        UWORD stored;  // the file's two bytes, most significant first
        W3D_Texture** texture;
        std::uint32_t background;
        int want_red, want_green, want_blue;  // -1: the background must stay
    };
    // 0x801F and 0x001F differ only in the top bit, which is the alpha bit in A1R5G5B5. The same
    // options text file therefore gives one opaque case and one transparent case.
    const Case cases[] = {
        {"full_picts/16bit-navig.raw", 0xF800, &mag::pictures.texa, 0x000000, 0xF0, 0, 0},     // pure red
        {"options/options_text.raw", 0x801F, &mag::pictures.otext_tex, 0x000000, 0, 0, 0xF0},  // opaque blue
        {"options/options_text.raw", 0x001F, &mag::pictures.otext_tex, 0x203040, -1, -1, -1},  // transparent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " holding " + std::to_string(c.stored));
        // All files are zeroed first, then one file is rewritten so that every pixel holds the
        // case's value. Only that picture carries the value under test.
        folder.write_all(0x0000);
        folder.write(raw_picture(c.file), [&c](int, int) { return c.stored; });
        ASSERT_EQ(mag::cut_all_pictures(), 1);
        ASSERT_EQ(mag::upload_all_pictures(nullptr, nullptr), 1);
        target.fill(c.background);
        target.draw(*c.texture, 0, 0, 64, 64);
        const std::uint32_t seen = target.pixel(32, 32);
        if (c.want_red < 0) {
            EXPECT_EQ(seen, c.background);
        } else {
            // Full channels come out at least 0xF0 (the level is 0.99), others stay dark.
            EXPECT_EQ(red(seen) >= 0xF0, c.want_red == 0xF0) << std::hex << seen;
            EXPECT_EQ(green(seen) >= 0xF0, c.want_green == 0xF0) << std::hex << seen;
            EXPECT_EQ(blue(seen) >= 0xF0, c.want_blue == 0xF0) << std::hex << seen;
            // At least one channel must stay near black. This rules out a washed-out grey that
            // would pass the three threshold checks.
            EXPECT_LE(std::min({red(seen), green(seen), blue(seen)}), 0x08) << std::hex << seen;
        }
        // Freeing between cases lets the next cut and upload start with no textures or buffers
        // left from this one.
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
    }
}

TEST_F(UploadTest, FailedUploadStopsWithItsMessage) {
    // Textures made before each step: logo 6, navigation 6, clips 8, menu 2,
    // options 2, options text 1, sprites 20, names 2, scene 4, scene text 1,
    // coding 4, coding text 1, cursor 1, pressed buttons 1.
    struct Case {
        std::string what;
        int textures_made;          // the rasteriser refuses the next one (-1: it never does)
        const char* missing_file;   // removed after cutting (or null)
        bool bar_fails, font_fails;
        std::vector<std::string> lines;
        W3D_Texture** not_made;     // a texture of a later step (or null)
    };
    using namespace mag;
    // textures_made is one less than the running total at the end of the failing step. For
    // navigation, 11 lets all 6 logo textures and the first 5 navigation textures through, and the
    // sixth navigation texture is refused. For options text, 24 is exactly the total before it, so
    // its single texture is the one refused.
    const Case cases[] = {
        {"logo", 5, nullptr, false, false, {"can't upload textures to video memory"}, &pictures.texa},
        {"navigation", 11, nullptr, false, false, {"can't upload textures2 to video memory"}, &pictures.clip1_1tex},
        {"clips", 19, nullptr, false, false, {"can't upload Clips to video memory"}, &pictures.menu1tex},
        {"menu", 21, nullptr, false, false, {"can't upload Menu to video memory"}, &pictures.opt_tex1},
        {"options", 23, nullptr, false, false, {"can't upload options to video memory"}, &pictures.otext_tex},
        {"options text texture",
         24,
         nullptr,
         false,
         false,
         {"can't do loadoptionstext"},
         &pictures.opt_tex_sprite_1[0]},
        {"options text file",
         -1,
         "options/options_text.raw",
         false,
         false,
         {"can't open file options_text.raw", "can't do loadoptionstext"},
         &pictures.opt_tex_sprite_1[0]},
        {"sprites", 44, nullptr, false, false, {"can't upload options to video memory"}, &pictures.article_names_tex1},
        {"article names", 46, nullptr, false, false, {"can't do loadArticleNames"}, &pictures.s_tex},
        {"scene", 50, nullptr, false, false, {"can't upload pict_scene to video memory"}, &pictures.stext_tex},
        {"scene text file",
         -1,
         "full_picts/scene_text.raw",
         false,
         false,
         {"can't open file scene_text.raw", "can't do loadscenetext"},
         &pictures.c_tex},
        {"coding", 55, nullptr, false, false, {"can't upload pict_coding to video memory"}, &pictures.ctext_tex},
        {"coding text file",
         -1,
         "full_picts/coding_text.raw",
         false,
         false,
         {"can't open file coding_text.raw", "can't do loadcodingtext"},
         &pictures.mct_tex},
        {"cursor", 57, nullptr, false, false, {"can't upload mouse cursor to video memory"}, &pictures.but_press_tex},
        {"bar", -1, nullptr, true, false, {"cat't construct a progress bar data"}, &pictures.but_press_tex},
        {"font", -1, nullptr, false, true, {"can't upload font for text to video memory"}, &pictures.but_press_tex},
        {"pressed buttons",
         58,
         nullptr,
         false,
         false,
         {"can't upload Pressed Buttons for Down Menu to video memory"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cut(0x1234);
        // The file is removed after cutting, so only the upload's own open of it fails.
        if (c.missing_file) folder.remove(c.missing_file);
        bar_result = !c.bar_fails;
        font_result = !c.font_fails;
        W3DTestFailAllocAfter(c.textures_made, W3D_NOMEMORY);
        EXPECT_EQ(mag::upload_all_pictures(fake_bar, fake_font), 0);
        // The refusal is disarmed before the checks and frees. A failed expectation therefore
        // cannot leave later cases or TearDown with textures being refused.
        W3DTestFailAllocAfter(-1, W3D_NOMEMORY);
        EXPECT_EQ(ConsoleLines(), c.lines);
        // The later step's texture must still be null, which shows the upload stopped at the
        // failing step rather than going on.
        if (c.not_made) {
            EXPECT_EQ(*c.not_made, nullptr);
        }
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        EXPECT_EQ(W3DTestLiveTextures(), 0);
    }
}

TEST_F(UploadTest, ListTextWithoutMemoryIsReported) {
    cut(0x1234);
    // Only the picture allocator is replaced. It is restored straight after the one call, so
    // TearDown and later tests allocate normally.
    mag::picture_malloc = [](std::size_t) -> void* { return nullptr; };
    EXPECT_EQ(mag::LoadOptionsText(), 0);
    mag::picture_malloc = std::malloc;
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"sorry, can't malloc"});
    EXPECT_EQ(mag::pictures.otext_tex, nullptr);
}

TEST_F(UploadTest, LogoGoesFirstAndTheRestStayUntilShutdown) {
    cut(0x1234);
    ASSERT_EQ(mag::upload_all_pictures(nullptr, nullptr), 1);
    // Freeing the logo must null exactly the tiles cut from the logo file, both texture and
    // buffer, and leave every other tile in place.
    mag::free_logo_pictures();
    for (const ExpectedTile& tile : expected_tiles()) {
        const bool logo = tile.file == "full_picts/16bit-logo.raw";
        EXPECT_EQ(*tile.texture == nullptr, logo) << tile.name;
        EXPECT_EQ(*tile.buffer == nullptr, logo) << tile.name;
    }
    mag::free_pictures_up_to_cursor();  // the logo is gone already
    for (const ExpectedTile& tile : expected_tiles()) {
        // but_press_tex outlives free_pictures_up_to_cursor. TearDown's free_pressed_buttons is
        // what finally releases it.
        const bool kept = tile.name == "but_press_tex";  // freed after the scroll bar
        EXPECT_EQ(*tile.texture != nullptr, kept) << tile.name;
        EXPECT_EQ(*tile.buffer != nullptr, kept) << tile.name;
    }
}

}  // namespace
