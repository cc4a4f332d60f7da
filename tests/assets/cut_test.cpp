// Cutting the picture files into tile buffers, before any display exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "assets/expected_tiles.h"
#include "assets/picture_fixture.h"
#include "assets/pictures.h"
#include "assets/stages.h"
#include "assets/tiles.h"
#include "state/pictures.h"

namespace {

using namespace picture_fixture;

// The first pixel of the tile that differs from the file (zero where the
// picture has no pixel), or "" when the whole buffer matches.
std::string first_difference(const ExpectedTile& tile, const PixelSource& file_pixel) {
    // Looks up the file's real size, because a tile's texture size can reach past the picture's
    // edge.
    const RawPicture& picture = raw_picture(tile.file);
    for (int r = 0; r < tile.height; ++r) {
        for (int c = 0; c < tile.width; ++c) {
            const int x = tile.left + c, y = tile.top + r;
            // Texels outside the picture must be zero. For example, tex4 starts at row 256 of the
            // 480-row logo, so its rows 224..255 lie below the file.
            const UWORD want = (x < picture.width && y < picture.height) ? file_pixel(x, y) : 0;
            // word_at reads the two bytes in file order, so a tile stored with its bytes swapped
            // counts as a difference.
            const UWORD got = word_at(*tile.buffer, r * tile.width + c);
            if (got != want) {
                std::ostringstream text;
                text << tile.name << " texel " << c << "," << r << ": 0x" << std::hex << got
                     << " instead of 0x" << want;
                return text.str();
            }
        }
    }
    return "";
}

// The pixel source for a complete file, matching what ProgramFolder::write_all puts there.
PixelSource patterned(const std::string& file) {
    return [file](int x, int y) { return pattern(file, x, y); };
}

// The pattern of a file cut off after `bytes` bytes: the last pixel keeps its
// high byte only, the pixels after it are zero.
PixelSource cut_off(const std::string& file, long bytes) {
    const int width = raw_picture(file).width;
    return [file, width, bytes](int x, int y) -> UWORD {
        // Pixels are numbered row by row, and each takes two bytes.
        const long index = static_cast<long>(y) * width + x;
        // The pixel is whole when both of its bytes lie within the file. With 1001 bytes, pixel
        // 499 ends at byte 1000 and is whole, while pixel 500 has only its high byte at offset
        // 1000.
        if (2 * index + 2 <= bytes) return pattern(file, x, y);
        if (2 * index + 1 == bytes) return pattern(file, x, y) & 0xFF00;
        // Filler past the picture's end never reaches this function: for a long file, every pixel
        // passes the first test.
        return 0;
    };
}

// Set before each run: the allocation with this number, counted from 1, fails.
int calls_before_failure = 0;
void* failing_malloc(std::size_t bytes) {
    // Only the call that brings the counter to zero returns null. Later calls drive it below zero
    // and go to malloc.
    if (--calls_before_failure == 0) return nullptr;
    return std::malloc(bytes);
}

class CutTest : public ::testing::Test {
protected:
    // The shutdown's release must cope with whatever a run left behind.
    void TearDown() override {
        // Restored first, so that nothing done during release draws on a counting allocator that a
        // failed test might have left in place.
        mag::picture_malloc = std::malloc;
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        // Every buffer and texture pointer in the table must be null again after release, for any
        // run.
        for (const ExpectedTile& tile : expected_tiles()) {
            EXPECT_EQ(*tile.buffer, nullptr) << tile.name << " left after release";
            EXPECT_EQ(*tile.texture, nullptr) << tile.name << " left after release";
        }
    }

    // A fresh folder for each test; while it lives, PROGDIR: points at it, the console is cleared
    // and echo is off.
    ProgramFolder folder;
};

TEST_F(CutTest, EveryTileHoldsItsRectangleOfItsFile) {
    folder.write_all();
    // A result of 1 means every file was cut; the console then holds only the single ok line.
    ASSERT_EQ(mag::cut_all_pictures(), 1);
    EXPECT_EQ(ConsoleText(), "load graphics data......ok!\n");
    for (const ExpectedTile& tile : expected_tiles()) {
        // The three list-text pictures are recognised by file name; their buffers must stay null
        // until upload.
        if (is_list_text(tile)) {
            EXPECT_EQ(*tile.buffer, nullptr) << tile.name << " is cut only when uploaded";
            continue;
        }
        ASSERT_NE(*tile.buffer, nullptr) << tile.name;
        // Each tile is compared with the pattern of its own file, so a rectangle taken from the
        // wrong place or the wrong file shows up.
        EXPECT_EQ(first_difference(tile, patterned(tile.file)), "");
    }
}

TEST_F(CutTest, ShortFilesLeaveZeroAndLongFilesAreReadOnlyAsFarAsThePicture) {
    struct Case {
        std::string file;
        long bytes;
    };
    const Case cases[] = {
        {"full_picts/16bit-logo.raw", 1001},                      // ends inside a pixel of row 0
        {"full_picts/16bit-navig.raw", 640 * 300 * 2},            // ends inside the lower band
        {"full_picts/scene.raw", 512 * 256 * 2},                  // no lower band at all
        {"menu_picts/02-options.raw", 0},                         // empty
        {"full_picts/mouse_cursor.raw", 32 * 32 * 2 + 4096},      // long
        {"full_picts/16bit-logo.raw", 640 * 480 * 2 + 1},         // long by one byte
    };
    // Each case rewrites the whole folder and then replaces one file, so only that file's tiles
    // differ from the full pattern.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " of " + std::to_string(c.bytes) + " bytes");
        folder.write_all();
        // A byte count larger than the picture pads the file with filler; these bytes must not
        // reach any tile.
        folder.write(raw_picture(c.file), patterned(c.file), c.bytes);
        ASSERT_EQ(mag::cut_all_pictures(), 1);
        for (const ExpectedTile& tile : expected_tiles()) {
            if (tile.file == c.file) {
                // Other tiles of the same file are compared too; the empty options clip, for
                // example, must give all-zero texels in both of its tiles.
                EXPECT_EQ(first_difference(tile, cut_off(c.file, c.bytes)), "");
            }
        }
        // Buffers are released between cases so that each run starts from null pointers.
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
    }
}

TEST_F(CutTest, MissingFileStopsAtItsCuttingFunction) {
    struct Case {
        std::string missing;
        std::string lines[2];
        UWORD** cut;      // a buffer the earlier files filled (or null)
        UWORD** not_cut;  // a buffer the run never reached
    };
    using namespace mag;
    const Case cases[] = {
        {"full_picts/16bit-logo.raw",
         {"load graphics data......can't open file 16bit-logo", "can't do decompres logo"},
         nullptr,
         &pictures._1st},
        {"full_picts/16bit-navig.raw",
         {"load graphics data......can't open file 16bit-navig.raw", "can't do decompres navigation"},
         &pictures._6st,
         &pictures._1sta},
        {"menu_picts/03-scene.raw",
         {"load graphics data......can't open file 03-scene.raw", "can't do decompres clips"},
         &pictures.clip3_2,
         &pictures.clip4_1},  // a clip's buffers exist before its file is opened
        {"menu_panel/unpressed.raw",
         {"load graphics data......can't open file unpressed.raw", "can't do decompres menu"},
         &pictures.menu1buf,
         &pictures.menu2buf},
        {"menu_panel/pressed.raw",
         {"load graphics data......can't open file pressed.raw", "can't do decompres menu"},
         &pictures.menu2buf,
         &pictures.opt_1st},
        {"options/options.raw",
         {"load graphics data......can't open file options.raw", "can't do decompres options"},
         &pictures.menu2buf,
         &pictures.opt_1st},
        {"options/options_sprite10.raw",
         {"load graphics data......can't open file options_sprite10.raw", "can't do decompres Options Sprites"},
         &pictures.opt_sprite_2st[8],
         &pictures.opt_sprite_1st[9]},
        {"full_picts/article_names.raw",
         {"load graphics data......can't open file article_names.raw", "can't do decompres article names"},
         &pictures.opt_sprite_2st[9],
         &pictures.article_names_1st},
        {"full_picts/scene.raw",
         {"load graphics data......can't open file scene.raw", "can't do decompres pict_scene"},
         &pictures.article_names_2st,
         &pictures.s_1st},
        {"full_picts/coding.raw",
         {"load graphics data......can't open file coding.raw", "can't do decompres pict_coding"},
         &pictures.s_4st,
         &pictures.c_1st},
        {"full_picts/mouse_cursor.raw",
         {"load graphics data......can't open file mouse_cursor.raw", "can't do decompres Mouse Cursor"},
         &pictures.c_4st,
         &pictures.mct_st},
        {"full_picts/down_panel_buttons.raw",
         {"load graphics data......can't open file down_panel_buttons.raw", "can't do decompres pressed buttons"},
         &pictures.mct_st,
         &pictures.but_press_st},
    };
    // Cases follow the order in which files are read, so removing one file leaves the files before
    // it cut and the ones after it untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        folder.write_all();
        // Only the file under test is missing; all the others are whole and patterned.
        folder.remove(c.missing);
        // Cleared so that only this run's two lines are compared.
        ClearConsoleText();
        EXPECT_EQ(mag::cut_all_pictures(), 0);
        EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{c.lines[0], c.lines[1]}));
        // The logo is read first, so nothing has been cut before it and its case gives no buffer
        // to check.
        if (c.cut) {
            EXPECT_NE(*c.cut, nullptr);
        }
        // The run must stop at the first failing cutting function rather than go on to later
        // files.
        EXPECT_EQ(*c.not_cut, nullptr);
        // Released so that the next case's not_cut buffer starts out null.
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
    }
}

// Only a regular file is read as a picture: a folder in its place is a
// missing file, with the missing file's line.
TEST_F(CutTest, AFolderInPlaceOfAPictureIsAMissingFile) {
    folder.write_all();
    folder.remove("full_picts/16bit-logo.raw");
    // A directory at the file's path must give the same two lines and the same failed result as a
    // missing logo.
    std::filesystem::create_directory(folder.data("full_picts/16bit-logo.raw"));
    EXPECT_EQ(mag::cut_all_pictures(), 0);
    EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"load graphics data......can't open file 16bit-logo",
                                                        "can't do decompres logo"}));
}

TEST_F(CutTest, FailedAllocationStopsWithItsMessage) {
    // Allocations of a run, counted from 1: the logo's whole-file buffer, its
    // six tiles, the navigation's seven, three per clip (26 so far); then the
    // menu: menu1buf, a whole-file buffer, menu2buf.
    struct Case {
        int failing_call;
        std::string lines[2];
    };
    const Case cases[] = {
        {1, {"load graphics data......sorry, can't malloc", "can't do decompres logo"}},
        {5, {"load graphics data......sorry, can't malloc", "can't do decompres logo"}},
        {9, {"load graphics data......sorry, can't malloc", "can't do decompres navigation"}},
        {27, {"load graphics data......sorry, can't malloc for menu1", "can't do decompres menu"}},
        {28, {"load graphics data......sorry, can't malloc", "can't do decompres menu"}},
        {29, {"load graphics data......sorry, can't malloc for menu2", "can't do decompres menu"}},
    };
    // Written once, since no case changes a file; each run reads the same folder.
    folder.write_all();
    // Case 5 is the logo's fourth tile; the navigation's seven allocations are 8..14, so case 9 is
    // its second.
    for (const Case& c : cases) {
        SCOPED_TRACE("allocation " + std::to_string(c.failing_call));
        ClearConsoleText();
        // The counter has to be reset for each case, because the previous run left it below zero.
        calls_before_failure = c.failing_call;
        mag::picture_malloc = failing_malloc;
        EXPECT_EQ(mag::cut_all_pictures(), 0);
        // Put back before the console is checked and buffers are released, so that only the run
        // itself uses the counting allocator.
        mag::picture_malloc = std::malloc;
        EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{c.lines[0], c.lines[1]}));
        // Whatever the run allocated before failing is released here, and TearDown later checks
        // that nothing is left.
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
    }
}

}  // namespace
