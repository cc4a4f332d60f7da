// The options window's test fixture.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "options/options_fixture.h"
#include "platform/dos/dos.h"
#include "platform/gadtools/font8.h"
#include "platform/gadtools/gadtools_testing.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/options.h"
#include "startup/options_window.h"
#include "state/options_window.h"
#include "state/reset.h"
#include "state/settings.h"
#include "state/startup.h"

namespace options_fixture {

namespace {

// Shared by script(), play_step() and SetUp: the steps to play and the index of the next one.
std::vector<std::function<void()>> g_steps;
std::size_t g_next_step = 0;
int g_idle_ticks = 0;
// Virtual time of the last step, used to keep steps at least a tick apart.
std::uint64_t g_last_step_ns = 0;
// One fiftieth of a second, 20,000,000 ns.
constexpr std::uint64_t kTickNs = 1000000000ull / 50;

// Runs whenever the virtual clock moves (a tick's wait moves it in slices);
// one step a tick.
void play_step(std::uint64_t now) {
    // Nothing plays before the window is open. After that, a step plays only once a full tick has
    // passed: with the last step at 0, a call at 5,000,000 returns and a call at 20,000,000 plays.
    if (!mag::options_window.Project0Wnd || now - g_last_step_ns < kTickNs) return;
    g_last_step_ns = now;
    if (g_next_step < g_steps.size()) {
        // The step is copied out and the index advanced before it runs, so the callable survives
        // even if the step replaces g_steps through script().
        auto step = g_steps[g_next_step++];
        step();
        return;
    }
    // A script that ran dry must not leave the test waiting for ever.
    if (++g_idle_ticks == 500) HeadlessRequestClose();
}

void reset_settings() {
    mag::reset(mag::settings);
    mag::reset(mag::options_window);
}

}  // namespace

// Red is (7x + y) & 0xFF, green y & 0xFF and blue x ^ y; for example, (1, 2) gives 0x090203.
std::uint32_t picture_pixel(int x, int y) {
    return static_cast<std::uint32_t>((x * 7 + y) & 0xFF) << 16 | static_cast<std::uint32_t>(y & 0xFF) << 8 |
           static_cast<std::uint32_t>((x ^ y) & 0xFF);
}

void OptionsTest::SetUp() {
    // mkdtemp replaces the XXXXXX and creates a fresh folder, so tests do not share files.
    char name[] = "/tmp/mag-options.XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    std::filesystem::create_directories(folder / "data");
    // The code under test resolves PROGDIR: to this folder.
    SetProgDir(folder.string());
    write_background();
    // The handle is kept so TearDown can put the library back if a test removed it.
    warp3d = OpenLibrary("Warp3D.library", 2);
    ASSERT_NE(warp3d, nullptr);
    W3DTestReset();
    GadToolsTestReset();
    HeadlessResetRecord();
    HeadlessClearCloseRequest();
    HeadlessSetDesktop(1920, 1080, 0);
    HeadlessFailWindows(false);
    reset_settings();
    // Clearing the base makes check_options open the library itself.
    mag::startup.Warp3DBase = nullptr;
    g_steps.clear();
    g_next_step = 0;
    g_idle_ticks = 0;
    g_last_step_ns = 0;
    // Installed after all the state is reset, so the first step sees a clean start.
    HeadlessSetClockListener(play_step);
    SetConsoleEcho(false);
    ClearConsoleText();
}

void OptionsTest::TearDown() {
    // Removed first so that no step runs while cleaning up.
    HeadlessSetClockListener(nullptr);
    // Every way out releases the window, its gadgets and the screen.
    EXPECT_EQ(mag::options_window.Project0Wnd, nullptr);
    EXPECT_EQ(mag::options_window.Scr, nullptr);
    EXPECT_EQ(mag::options_window.dragbar, nullptr);
    EXPECT_EQ(mag::options_window.buffer_for_screen, nullptr);
    EXPECT_TRUE(HeadlessWindows().empty());
    EXPECT_EQ(GadToolsTestLiveGadgets(), 0);
    EXPECT_EQ(GadToolsTestLiveVisualInfos(), 0);
    mag::CloseProject0Window();
    mag::CloseDownScreen();
    // If the library can no longer be opened, a test removed it, so the kept handle is added back.
    if (!OpenLibrary("Warp3D.library", 0)) AddLibrary(warp3d);
    mag::startup.Warp3DBase = nullptr;
    W3DTestReset();
    GadToolsTestReset();
    HeadlessFailWindows(false);
    HeadlessSetDesktop(1920, 1080, 0);
    HeadlessResetRecord();
    HeadlessClearCloseRequest();
    reset_settings();
    SetConsoleEcho(true);
    std::filesystem::remove_all(folder);
}

// The default writes the full picture of 290 × 220 × 3 = 191,400 bytes; a shorter count leaves a
// truncated file.
void OptionsTest::write_background(long bytes) {
    const auto path = folder / "data" / "background.rgb";
    if (bytes < 0) {
        std::filesystem::remove(path);
        return;
    }
    std::ofstream out(path, std::ios::binary);
    for (long i = 0; i < bytes; ++i) {
        // Byte i belongs to pixel i / 3, and i % 3 picks shift 16, 8 or 0 for red, green or blue.
        // With bytes = 4, pixel 0's three channels and pixel 1's red are written.
        const long pixel = i / 3;
        const std::uint32_t rgb = picture_pixel(static_cast<int>(pixel % kWidth), static_cast<int>(pixel / kWidth));
        out.put(static_cast<char>(rgb >> (16 - 8 * (i % 3))));
    }
}

void OptionsTest::script(std::vector<std::function<void()>> steps) {
    // Playback restarts at step 0, but g_last_step_ns is kept, so the next step still waits out
    // the current tick.
    g_steps = std::move(steps);
    g_next_step = 0;
}

Outcome OptionsTest::run() {
    Outcome outcome;
    try {
        // A DosExit thrown from here means the program was ended; its status is recorded.
        mag::check_options();
    } catch (const DosExit& exit) {
        outcome.ended = true;
        outcome.status = exit.status;
    }
    return outcome;
}

std::vector<std::string> OptionsTest::lines_after_ok() {
    std::vector<std::string> lines = ConsoleLines();
    // When the first line is not the library's, the failure is recorded and all the lines are
    // returned untrimmed.
    if (lines.empty() || lines.front() != "warp3d.library init ..ok") {
        ADD_FAILURE() << "the first line is not the library's: " << ConsoleText();
        return lines;
    }
    lines.erase(lines.begin());
    return lines;
}

Shape colour_shape(const BitMap* bitmap, int x, int y, int w, int h, std::uint32_t colour) {
    std::vector<std::pair<int, int>> found;
    // The minimums start above any bitmap coordinate. When nothing matches they are never used,
    // and the shape is empty.
    int min_x = 1 << 30, min_y = 1 << 30;
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) {
            // Parts of the rectangle outside the bitmap are skipped, so partly off-screen areas
            // can be scanned.
            if (col < 0 || row < 0 || col >= bitmap->width || row >= bitmap->height) continue;
            if (bitmap->pixels[static_cast<std::size_t>(row) * bitmap->width + col] != colour) continue;
            found.emplace_back(col, row);
            min_x = std::min(min_x, col);
            min_y = std::min(min_y, row);
        }
    Shape shape;
    // Offsets from the top-left of the bounding box make the shape independent of where the text
    // was drawn.
    for (auto [col, row] : found) shape.emplace(col - min_x, row - min_y);
    return shape;
}

Shape text_shape(const char* text) {
    // One pixel of margin on every side, with the text drawn at (1, 1), keeps every glyph pixel
    // inside the scratch bitmap.
    const int w = font8_width(text) + 2;
    BitMap* scratch = AllocBitMap(static_cast<ULONG>(w), FONT8_SIZE + 2, 32, BMF_CLEAR, nullptr);
    font8_draw(scratch, 1, 1, text, 0xFFFFFF);
    Shape shape = colour_shape(scratch, 0, 0, w, FONT8_SIZE + 2, 0xFFFFFF);
    FreeBitMap(scratch);
    return shape;
}

void click_at(WORD x, WORD y, UWORD qualifier) {
    HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTDOWN, qualifier, x, y);
    HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTUP, qualifier, x, y);
}

void click(int gadget, UWORD qualifier) {
    const Gadget* g = mag::options_window.Project0Gadgets[gadget];
    ASSERT_NE(g, nullptr);
    // Clicks the gadget's centre: a gadget at (40, 10) that is 100 by 20 is clicked at (90, 20).
    click_at(static_cast<WORD>(g->LeftEdge + g->Width / 2), static_cast<WORD>(g->TopEdge + g->Height / 2), qualifier);
}

void key(UWORD character) { HeadlessPostVanillaKey(mag::options_window.Project0Wnd, character); }

}  // namespace options_fixture
