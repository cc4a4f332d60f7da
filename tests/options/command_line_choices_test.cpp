// Choices given on the command line: the options window is not shown, the
// settings and lines are the window's for the same choices, and the choices
// not given are the window's first ones.
#include <string>
#include <vector>

#include "options/options_fixture.h"
#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "startup/command_line.h"
#include "state/settings.h"

namespace {

using options_fixture::OptionsTest;

// command_line is global, so it is reset after each test to keep choices from leaking into the
// tests that follow.
struct CommandLineChoices : OptionsTest {
    void TearDown() override {
        mag::command_line = mag::CommandLine{};
        OptionsTest::TearDown();
    }
};

// -1 means the choice is not given, and it then takes the window's first position. Indices follow
// the window's cycle order, so sound 3 is nosound and quality 2 gives 11025/8/0. Without the
// window there is no "load engine" line.
TEST_F(CommandLineChoices, SkipTheWindowAndSetTheWindowsSettings) {
    const struct {
        int display, sound, quality;
        std::vector<std::string> lines;
        UWORD window_mode, fullscreen_mode, ahi, music_only, fx_only;
        ULONG freq, bit_depth, ahi_type;
    } cases[] = {
        {1, -1, -1, {"system: windowed mode", "sound: ahi(music+fx)"}, 1, 0, 1, 0, 0, 48000, 16, 3},
        {-1, 3, -1, {"system: full screen mode", "sound: nosound"}, 0, 1, 0, 0, 0, 48000, 16, 3},
        {-1, -1, 2, {"system: full screen mode", "sound: ahi(music+fx)"}, 0, 1, 1, 0, 0, 11025, 8, 0},
        {1, 1, 1, {"system: windowed mode", "sound: ahi(music only)"}, 1, 0, 0, 1, 0, 22050, 16, 1},
        {0, 2, 0, {"system: full screen mode", "sound: ahi(fx only)"}, 0, 1, 0, 0, 1, 48000, 16, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.display) + " " + std::to_string(c.sound) + " " + std::to_string(c.quality));
        // Settings are zeroed before each case so that a value left over from the previous case
        // cannot pass the checks.
        mag::settings.window_mode = mag::settings.fullscreen_mode = mag::settings.ahi = mag::settings.ahi_music_only =
            mag::settings.ahi_fx_only = 0;
        mag::settings.freq = mag::settings.bit_depth = mag::settings.ahi_type = 0;
        mag::command_line = mag::CommandLine{};
        mag::command_line.display = c.display;
        mag::command_line.sound = c.sound;
        mag::command_line.quality = c.quality;
        // Clears the recorded presentations and console text so the checks below see only this
        // run.
        HeadlessResetRecord();
        ClearConsoleText();
        const options_fixture::Outcome outcome = run();
        EXPECT_FALSE(outcome.ended);
        EXPECT_TRUE(HeadlessPresentations().empty()) << "the options window was shown";
        EXPECT_EQ(lines_after_ok(), c.lines);
        EXPECT_EQ(mag::settings.window_mode, c.window_mode);
        EXPECT_EQ(mag::settings.fullscreen_mode, c.fullscreen_mode);
        EXPECT_EQ(mag::settings.ahi, c.ahi);
        EXPECT_EQ(mag::settings.ahi_music_only, c.music_only);
        EXPECT_EQ(mag::settings.ahi_fx_only, c.fx_only);
        EXPECT_EQ(mag::settings.freq, c.freq);
        EXPECT_EQ(mag::settings.bit_depth, c.bit_depth);
        EXPECT_EQ(mag::settings.ahi_type, c.ahi_type);
    }
}

// An article name alone is not a window choice, so the window is still presented and Return gives
// the default lines, starting with "load engine".
TEST_F(CommandLineChoices, WithoutChoicesTheWindowComesFirstAsBefore) {
    mag::command_line = mag::CommandLine{};
    mag::command_line.article = "scene3";  // not a window choice
    script({[] { options_fixture::key(13); }});
    const options_fixture::Outcome outcome = run();
    EXPECT_FALSE(outcome.ended);
    EXPECT_FALSE(HeadlessPresentations().empty());
    const std::vector<std::string> expected = {"load engine", "system: full screen mode", "sound: ahi(music+fx)"};
    EXPECT_EQ(lines_after_ok(), expected);
}

}  // namespace
