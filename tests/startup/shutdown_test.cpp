// Every way out of the start-up goes through the one shutdown: its last line
// is "Closing down...", the exit status is 0, and nothing is left open.
#include <gtest/gtest.h>

#include "platform/exec/exec.h"
#include "startup/command_line.h"
#include "startup/reader_run.h"
#include "state/settings.h"

namespace {

using readerrun::Issue;
using readerrun::run_reader;

// One row of the parameterized shutdown test: a label, a function that makes one start-up stage
// fail, and the console lines the run must end with.
struct Failure {
    const char* name;
    // Takes the run's Issue so that a row can remove or replace one of its data files; the rows
    // that break the display, screen, window, driver or library ignore it.
    void (*arrange)(const Issue&);
    // Compared only with the tail of the console, so the earlier start-up lines may vary from row
    // to row; every row ends with "Closing down...".
    std::vector<std::string> last_lines;
};

// The two upload rows differ only in how many allocations succeed first: 0 fails the very first
// upload, while 20 lets some through and fails a later one, which the console names as Menu.
const Failure kFailures[] = {
    {"display mode", [](const Issue&) { W3DTestSetRequestModeFails(true); },
     {"make sure that you have correctly installed warp3d by warptest binary from w3d distrib",
      "or just 'chancel' was ?:)", "Closing down..."}},
    {"own screen", [](const Issue&) { HeadlessFailScreens(true); },
     {"Unable to open screen. Reason: Error code 1", "Closing down..."}},
    {"reader window", [](const Issue&) { HeadlessFailWindowsTitled("Talmora #2"); },
     {"Unable to open window", "Closing down..."}},
    {"context", [](const Issue&) { W3DTestFailCreateContext(W3D_NOMEMORY); }, {"no memory", "Closing down..."}},
    {"first upload", [](const Issue&) { W3DTestFailAllocAfter(0, W3D_NOMEMORY); },
     {"can't upload textures to video memory", "Closing down..."}},
    {"a later upload", [](const Issue&) { W3DTestFailAllocAfter(20, W3D_NOMEMORY); },
     {"can't upload Menu to video memory", "Closing down..."}},
    {"bar", [](const Issue& issue) { issue.remove("full_picts/bar.raw"); },
     {"can't open file bar.raw", "cat't construct a progress bar data", "Closing down..."}},
    {"font", [](const Issue& issue) { issue.remove("16bit-tex_font.raw"); },
     {"can't open file PROGDIR:data/16bit-tex_font.raw", "can't upload font for text to video memory",
      "Closing down..."}},
    {"module library", [](const Issue&) { RemLibrary("libs:ptplay.library"); },
     {"open ptplay.library (ahi) ...Error opening libs:ptplay.library", "Closing down..."}},
    {"first module", [](const Issue& issue) { issue.put("music/01-ephemere_by_Brenlo.mod", "no module here"); },
     {"this module suck!", "some think going wrong whyle trying to crate mod_player process!", "play_module_false!",
      "Closing down..."}},
    // The tag at 1080 passes the module test, but the renderer refuses a song
    // of no positions whose samples all have impossible volumes and tunings.
    {"first module refused by the renderer",
     [](const Issue& issue) {
         // A zero-filled module of 2108 bytes (1084 header bytes plus 1024 more), so the only
         // non-zero bytes are the four-byte tag and the pairs written by the loop below.
         std::string bytes(1084 + 1024, '\0');
         bytes.replace(1080, 4, "M.K.");
         // For each of the 31 samples, two bytes at 20 + 30 * sample + 24 become FF FF: bytes
         // 44-45 for sample 0 and bytes 944-945 for sample 30.
         for (int sample = 0; sample < 31; ++sample) bytes.replace(20 + sample * 30 + 24, 2, "\xFF\xFF");
         issue.put("music/01-ephemere_by_Brenlo.mod", bytes);
     },
     {"open ptplay.library (ahi) ...ok!", "load graphics data......ok!", "load sounds over ahi...ok!",
      "create Warp3D context success!", "all textures upload to the video memory!",
      "some think going wrong whyle trying to crate mod_player process!", "play_module_false!", "Closing down..."}},
    {"introduction", [](const Issue& issue) { issue.remove("articles/intro.txt"); },
     {"can't open file PROGDIR:data/articles/intro.txt", "can't render text", "Closing down..."}},
};

// Holds no state of its own; every row of kFailures becomes one instance through ValuesIn.
class ShutdownTest : public ::testing::TestWithParam<Failure> {};

TEST_P(ShutdownTest, EndsThroughTheShutdownWithNothingLeft) {
    const Failure& failure = GetParam();
    // Opened before the row breaks anything, so the test holds a handle to the library; the
    // "module library" row removes it, and the end of the test adds it back through this handle.
    Library* const ptplay = OpenLibrary("libs:ptplay.library", 0);
    ASSERT_NE(ptplay, nullptr);
    // Built before arrange because arrange edits this issue's files, and it stays alive for the
    // whole run.
    Issue issue;
    // Clears driver failures left by an earlier test, so that only the failure this row sets is
    // active.
    W3DTestReset();
    failure.arrange(issue);
    const int status = run_reader();
    // Every failing stage must still exit with status 0.
    EXPECT_EQ(status, 0);
    const std::vector<std::string> lines = ConsoleLines();
    // Guards the iterator arithmetic below: with fewer lines than expected, lines.end() - n would
    // reach before begin().
    ASSERT_GE(lines.size(), failure.last_lines.size()) << ConsoleText();
    // Compares only the tail: with 10 console lines and 3 expected ones, lines[7..9] are checked.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(failure.last_lines.size()), lines.end()),
              failure.last_lines)
        << ConsoleText();
    // The shutdown must have released every texture and context and closed every window, whichever
    // stage failed.
    EXPECT_EQ(W3DTestLiveTextures(), 0);
    EXPECT_EQ(W3DTestLiveContexts(), 0);
    EXPECT_TRUE(HeadlessWindows().empty());
    // Undoes this row's failure for the next row: the driver is reset, screens are allowed again,
    // and the library is re-added only if it can no longer be opened.
    W3DTestReset();
    HeadlessFailScreens(false);
    if (!OpenLibrary("libs:ptplay.library", 0)) AddLibrary(ptplay);
}

// Turns each row's label into a test name by replacing spaces with underscores, so "first upload"
// becomes "first_upload"; googletest accepts only letters, digits and underscores in parameter
// names.
INSTANTIATE_TEST_SUITE_P(Stages, ShutdownTest, ::testing::ValuesIn(kFailures), [](const auto& row) {
    std::string label = row.param.name;
    for (char& c : label)
        if (c == ' ') c = '_';
    return label;
});

TEST(ReaderRunTest, AFullRunEndsOnACloseRequestWithStatusZero) {
    Issue issue;
    W3DTestReset();
    // Nothing is broken here, so the run goes through every stage before closing.
    EXPECT_EQ(run_reader(3), 0);
    const std::string console = ConsoleText();
    // The "\n" makes the search match the whole line, not a longer line that begins with it.
    EXPECT_NE(console.find("all textures upload to the video memory!\n"), std::string::npos) << console;
    EXPECT_EQ(ConsoleLines().back(), "Closing down...") << console;
    EXPECT_EQ(W3DTestLiveTextures(), 0);
    EXPECT_TRUE(HeadlessWindows().empty());
}

}  // namespace

namespace {

// Without a display the reader says so once, with the host's reason, goes
// through its shutdown and ends with a status a script can see; also when
// the command line's choices skip the options window.
TEST(ReaderRunTest, WithoutADisplayItSaysWhyClosesDownAndFails) {
    // Runs twice: -1 leaves the display choice to the options window, and 1 makes it come from the
    // command line.
    for (const int display_choice : {-1, 1}) {
        SCOPED_TRACE(display_choice < 0 ? "options window" : "choices on the command line");
        Issue issue;
        W3DTestReset();
        HeadlessSetNoDisplay("x11 not available (DISPLAY is not set)");
        // Nothing chosen yet, as in a program that has just started.
        mag::settings.window_mode = mag::settings.fullscreen_mode = 0;
        mag::settings.ahi = mag::settings.ahi_music_only = mag::settings.ahi_fx_only = 0;
        mag::command_line = mag::CommandLine{};
        mag::command_line.display = display_choice;
        const int status = run_reader();
        // The headless display and the command line are restored before the checks, so the next
        // test starts with a display and no command-line choice.
        HeadlessSetNoDisplay("");
        mag::command_line = mag::CommandLine{};
        // Unlike the failing stages in ShutdownTest, which exit with 0, a missing display must
        // exit with 1.
        EXPECT_EQ(status, 1);
        // The whole console is compared, not just its tail: exactly three lines, so the reason is
        // printed once and nothing is printed after "Closing down...".
        EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{"warp3d.library init ..ok",
                                                            "No display could be opened: x11 not available "
                                                            "(DISPLAY is not set)",
                                                            "Closing down..."}))
            << ConsoleText();
        EXPECT_TRUE(HeadlessWindows().empty());
        EXPECT_EQ(W3DTestLiveContexts(), 0);
    }
}

}  // namespace
