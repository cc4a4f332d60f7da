/*
 * Builds and tears down the reading-view fixture. SetUp resets the headless display and the 3D
 * recorder and points the program directory at a fresh temporary directory. It writes solid bar
 * and font files there, opens the display in window mode, allocates the six navigation tiles from
 * solid R5G6B5 buffers kept in tiles_, then builds the bar and the font. Only after that does it
 * empty the presentation record and install present_observer, so set-up presentations are not
 * counted. open_article writes a run of blank lines ending in the end mark, lays it out, sets the
 * scroll speeds and places the view. TearDown frees the article, bar, font and tiles before
 * releasing the display and removing the directory.
 */
#include "reader/reader_fixture.h"

#include <cstdlib>
#include <fstream>

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "reader/bar.h"
#include "startup/startup.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/pictures.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/startup.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"

namespace readertest {

namespace {

// R5G6B5 words of the six tiles and what they widen to on screen.
const UWORD TILE_WORDS[6] = {0x001F, 0x07E0, 0x001F | 0x07E0, 0x8010, 0x0410, 0x8410};

// Missing parent directories are created first, since the program directory starts empty. The
// stream is a temporary, so the file is written and closed within the one statement.
void write_file(const std::filesystem::path& file, const std::vector<UBYTE>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each texel is stored high byte first, so 0xF800 becomes the pair F8 00. The buffer holds 2 *
// texels bytes.
std::vector<UBYTE> solid(int texels, UWORD word) {
    std::vector<UBYTE> bytes(static_cast<std::size_t>(texels) * 2);
    for (int i = 0; i < texels; ++i) {
        bytes[2 * i] = static_cast<UBYTE>(word >> 8);
        bytes[2 * i + 1] = static_cast<UBYTE>(word & 0xFF);
    }
    return bytes;
}

// Widens each 5- or 6-bit channel to 8 bits by repeating its top bits in the low ones, so a full
// channel becomes 0xFF. For 0x8410: r = 16 gives 128 | 4 = 0x84, g = 32 gives 128 | 2 = 0x82 and b
// = 16 gives 0x84, so the result is 0x848284.
std::uint32_t widen(UWORD word) {
    const std::uint32_t r = word >> 11, g = (word >> 5) & 63, b = word & 31;
    return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Addresses of the global tile slots, in the same order as TILE_WORDS and the widths in SetUp, so
// one loop can fill them and another can free and null them.
W3D_Texture** const TILES[6] = {&mag::pictures.texa,  &mag::pictures.texa2, &mag::pictures.texa3,
                                &mag::pictures.texa4, &mag::pictures.texa5, &mag::pictures.texa6};

}  // namespace

// There is no range check, so t must be 0..5.
std::uint32_t tile_rgb(int t) { return widen(TILE_WORDS[t]); }

// A function-local static, so that the capture-less lambda installed as present_observer can reach
// it. It outlives each test and is emptied in SetUp and open_article.
std::vector<const W3D_Scissor*>& ReaderTest::presented() {
    static std::vector<const W3D_Scissor*> seen;
    return seen;
}

void ReaderTest::SetUp() {
    W3DTestReset();
    HeadlessResetRecord();
    HeadlessClearCloseRequest();
    // mkdtemp rewrites the X's in place, so the template must be a writable array.
    char name[] = "/tmp/mag_reader_XXXXXX";
    root_ = mkdtemp(name);
    SetProgDir(root_.string());
    SetConsoleEcho(false);
    ClearConsoleText();

    mag::settings.window_mode = 1;
    mag::settings.fullscreen_mode = 0;
    mag::settings.ahi = mag::settings.ahi_fx_only = 0;
    mag::startup.alp_val = 0.99f;
    mag::sections.flag_article_inside = 1;
    mag::sections.flag_we_are_in_intro = mag::sections.flag_we_are_in_scene = mag::sections.flag_we_are_in_coding = 0;
    mag::loop.diff_y = 0;

    // Both files must exist before the display, bar and font calls below look in the program
    // directory. 0xF800 is full red only, which widen turns into BAR_RGB, 0xFF0000.
    write_file(root_ / "data/full_picts/bar.raw", solid(256, 0xF800));
    write_file(root_ / "data/16bit-tex_font.raw", solid(65536, 0xFFFF));
    // A fatal assertion here ends SetUp, and the test body is then not run.
    ASSERT_EQ(mag::open_display(), 1);
    mag::set_drawing_state();
    // Tiles 2 and 5 are 128 texels wide and the rest 256; every tile is 256 rows tall.
    const int widths[6] = {256, 256, 128, 256, 256, 128};
    for (int t = 0; t < 6; ++t) {
        // The pixel buffers are kept in tiles_ for the whole test, because each texture is given a
        // pointer into its buffer.
        tiles_.push_back(solid(widths[t] * 256, TILE_WORDS[t]));
        *TILES[t] = W3D_AllocTexObj(mag::display.context, nullptr,
                                    {{W3D_ATO_IMAGE, tiles_.back().data()},
                                     {W3D_ATO_FORMAT, W3D_R5G6B5},
                                     {W3D_ATO_WIDTH, widths[t]},
                                     {W3D_ATO_HEIGHT, 256}});
    }
    ASSERT_EQ(mag::made_a_bar(), 1);
    ASSERT_EQ(mag::load_font(), 1);
    // Console text and presentations from loading are dropped, so tests see only what they cause
    // themselves.
    ClearConsoleText();
    presented().clear();
    mag::present_observer = [](const W3D_Scissor* rectangle) { presented().push_back(rectangle); };
}

void ReaderTest::TearDown() {
    // The observer is removed first, so nothing that happens after the test body is recorded.
    mag::present_observer = nullptr;
    mag::free_article_data();
    mag::free_bar();
    mag::free_font();
    // Every slot is nulled, so the next SetUp starts with empty slots.
    for (W3D_Texture** tile : TILES) {
        if (*tile) W3D_FreeTexObj(mag::display.context, *tile);
        *tile = nullptr;
    }
    mag::release_display();
    HeadlessResetRecord();
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

void ReaderTest::open_article(int pairs, int end_line) {
    // There are 16 lines to a pair, so (pairs - 2) * 16 + end_line newlines put the end mark on
    // line end_line of pair pairs - 2. For pairs = 10 and end_line = 5 that is 8 * 16 + 5 = 133
    // newlines.
    std::string text(static_cast<std::size_t>((pairs - 2) * 16 + end_line), '\n');
    text += "\xA4";
    write_file(root_ / "data/articles/test.txt", std::vector<UBYTE>(text.begin(), text.end()));
    ASSERT_EQ(mag::render_text("PROGDIR:data/articles/test.txt"), 1);
    ASSERT_EQ(mag::text.cnt_save, pairs);
    mag::scroll.arrow_keys_y = 0.5f;
    mag::scroll.page_keys_y = 34.0f;
    mag::scroll.scroll_value = 5.6f;
    place(50, 0.0f);
    // Presentations made while laying out and placing the article are dropped.
    presented().clear();
}

// y_of_bar and bar_offset get the same value, so a step starts with its recorded start equal to
// the bar's position.
void ReaderTest::place(LONG text_y, float bar) {
    mag::scroll.y = text_y;
    mag::scroll.y_of_bar = bar;
    mag::scroll.bar_offset = bar;
}

std::uint32_t ReaderTest::shown(int x, int y) const {
    // The visible picture is row-major with 640 pixels to a row. The top byte is masked off.
    return HeadlessVisiblePicture()[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFF;
}

int ReaderTest::first_bar_row(int top) const {
    // Only column 635 is scanned. If top is 480 or more, or no row qualifies, the result is -1.
    for (int row = top; row < 480; ++row) {
        const std::uint32_t c = shown(635, row);
        // The bar is drawn at 0.99 over the background: mostly red.
        if (((c >> 16) & 0xFF) > 0xF0 && ((c >> 8) & 0xFF) < 0x10) return row;
    }
    return -1;
}

}  // namespace readertest
