// Keys of the reading view through GetInput, the pass guard, and the music
// tracks with music on: which module plays after each switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/module.h"
#include "audio/module_maker.h"
#include "input/reader_fixture.h"
#include "platform/exec/exec.h"
#include "reader/steps.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/music.h"
#include "state/scroll.h"
#include "state/settings.h"
#include "state/tracks.h"

namespace {

using namespace readertest;
using namespace mag;

struct KeyCase {
    const char* name;
    UWORD code, qualifier;
    LONG y_after;  // LIMIT: the bottom limit
    LONG scroll_after;  // 7: left as it was
    std::size_t frames;
};

constexpr LONG LIMIT = 1000000;
constexpr LONG MIDDLE = -300;  // where each case starts, bar at 100

TEST_F(ReaderTest, ReadingViewKeysReachTheirJumpsAndScrolls) {
    const KeyCase cases[] = {
        {"keypad 4", 0x2D, 0, 50, 7, 42},
        {"keypad 9", 0x3F, 0, 50, 7, 42},
        {"Page Up", 0x48, 0, 50, 7, 42},
        {"cursor left", 0x4F, 0, 50, 7, 42},
        {"keypad 6", 0x2F, 0, LIMIT, 7, 42},
        {"keypad 3", 0x1F, 0, LIMIT, 7, 42},
        {"Page Down", 0x49, 0, LIMIT, 7, 42},
        {"cursor right", 0x4E, 0, LIMIT, 7, 42},
        {"keypad 7", 0x3D, 0, 50, 7, 42},
        {"Home", 0x70, 0, 50, 7, 42},
        {"keypad 1", 0x1D, 0, LIMIT, 7, 42},
        {"End", 0x71, 0, LIMIT, 7, 42},
        {"left Shift with cursor up pages up", 0x4C, IEQUALIFIER_LSHIFT, 50, 7, 42},
        {"right Shift with cursor down pages down", 0x4D, IEQUALIFIER_RSHIFT, LIMIT, 7, 42},
        {"cursor up alone starts scrolling up", 0x4C, 0, MIDDLE, 1, 0},
        {"cursor down alone starts scrolling down", 0x4D, 0, MIDDLE, -1, 0},
        {"keypad 8 starts scrolling up", 0x3E, 0, MIDDLE, 1, 0},
        {"an auto-repeated Page Down does nothing", 0x49, IEQUALIFIER_REPEAT, MIDDLE, 7, 0},
        {"an auto-repeated End does nothing", 0x71, IEQUALIFIER_REPEAT, MIDDLE, 7, 0},
        {"an auto-repeated Shift+cursor up does nothing", 0x4C, IEQUALIFIER_REPEAT | IEQUALIFIER_LSHIFT, MIDDLE, 7,
         0},
        {"the release of cursor down stops scrolling", 0xCD, 0, MIDDLE, 0, 0},
        {"the release of keypad 8 stops scrolling", 0xBE, 0, MIDDLE, 0, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(state_now(), State::Intro);
        scroll.y = MIDDLE;
        scroll.y_of_bar = scroll.bar_offset = 100;
        loop.scroll = 7;  // a value no key sets
        solid_count_start();
        HeadlessPostMessage(display.window, IDCMP_RAWKEY, c.code, c.qualifier, 400, 200);
        ASSERT_EQ(GetInput(display.window), 1);
        EXPECT_EQ(scroll.y, c.y_after == LIMIT ? bottom_limit() : c.y_after);
        EXPECT_EQ(loop.scroll, c.scroll_after);
        EXPECT_EQ(frames().size(), c.frames);
    }
    loop.scroll = 0;
}

// A wheel step or a track choice makes GetInput ignore further cursor keys
// until it returns; the host's wheel messages do not.
TEST_F(ReaderTest, ThePassGuardHoldsForTheRestOfTheCallOnly) {
    // A raw wheel notch down, then Shift+cursor down in the same call.
    HeadlessPostRawKey(display.window, NM_WHEEL_DOWN);
    HeadlessPostRawKey(display.window, 0x4D, IEQUALIFIER_LSHIFT);
    ASSERT_EQ(GetInput(display.window), 1);
    EXPECT_EQ(scroll.y, 50 - 8 * 12) << "the page down was ignored";
    // The next call pages down.
    ASSERT_EQ(key(0x4D, IEQUALIFIER_LSHIFT), 1);
    EXPECT_EQ(scroll.y, 50 - 8 * 12 - 370);

    // The host's wheel sets no guard.
    scroll.y = 50;
    scroll.y_of_bar = scroll.bar_offset = 0;
    HeadlessPostWheel(display.window, 1);
    HeadlessPostRawKey(display.window, 0x4D, IEQUALIFIER_LSHIFT);
    ASSERT_EQ(GetInput(display.window), 1);
    EXPECT_EQ(scroll.y, 50 - 8 * 12 - 370);

    // A track start that fails costs that track only; the queued input is
    // dropped as after a start that works: one step, not two.
    go_to(State::Options);
    settings.ahi_music_only = 1;
    HeadlessPostRawKey(display.window, 0x4D);
    HeadlessPostRawKey(display.window, 0x4D);
    ASSERT_EQ(GetInput(display.window), 1);
    settings.ahi_music_only = 0;
    EXPECT_EQ(tracks.current_opt_pict, 1);
    EXPECT_EQ(loop.esc, 0);
}

// Music on, with ten small modules in place of the tracks; each
// carries its track number in its title.
class MusicTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        for (int k = 0; k < 10; ++k) write_track(k, "track " + std::to_string(k + 1));
        settings.freq = 22050;
        settings.size_of_block = 1024;
        settings.num_of_blocks = 2;
        settings.offset_byte = 1;
        settings.num_channels = 1;
        settings.bit_depth = 16;
        settings.ahi_type = 1;
        settings.ahi_music_only = 1;
        ASSERT_EQ(play_any_module(track_path(0)), 1);
    }
    void TearDown() override {
        stop_any_module();
        settings.ahi_music_only = 0;
        WaitForAllProcesses();
        ReaderTest::TearDown();
    }
    void write_track(int k, const std::string& title) {
        std::vector<std::uint8_t> module = module_maker::make_module("M.K.", {{0, 0, 428, 1, 0, 0}});
        std::fill(module.begin(), module.begin() + 20, 0);
        std::copy(title.begin(), title.end(), module.begin());
        const std::string path = track_path(k);
        write_file(path.substr(std::string("PROGDIR:data/").size()), std::string(module.begin(), module.end()));
    }
    // The title of the module in memory, or "" when none is loaded.
    static std::string playing() {
        if (!music.modbuf || !music.player) return "";
        return std::string(static_cast<const char*>(music.modbuf), strnlen(static_cast<const char*>(music.modbuf), 20));
    }
};

TEST_F(MusicTest, EachSwitchStopsTheOldModuleAndStartsItsTrack) {
    EXPECT_EQ(playing(), "track 1");
    struct Step {
        const char* name;
        UWORD code;
        std::string plays;
        LONG index;
    };
    // Outside the options page the digit keys switch at once.
    for (const Step& step : {Step{"key 3", 0x03, "track 3", 2}, Step{"key 0", 0x0A, "track 10", 9},
                             Step{"key 1", 0x01, "track 1", 0}}) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(key(step.code), 1);
        EXPECT_EQ(playing(), step.plays);
        EXPECT_EQ(tracks.current_opt_pict, step.index);
    }
    go_to(State::Options);
    for (const Step& step : {Step{"key 5 on the page", 0x05, "track 5", 4}, Step{"cursor down", 0x4D, "track 6", 5},
                             Step{"keypad 8", 0x3E, "track 5", 4}}) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(key(step.code), 1);
        EXPECT_EQ(playing(), step.plays);
        EXPECT_EQ(tracks.current_opt_pict, step.index);
        EXPECT_EQ(W3DTestScissor(display.context).top, clips.s.top);
    }
    // A click on row 7 chooses track 8.
    ASSERT_EQ(click(400, 360), 1);
    EXPECT_EQ(playing(), "track 8");
    // The same track again is read and started afresh.
    write_track(7, "track 8, again");
    ASSERT_EQ(click(400, 360), 1);
    EXPECT_EQ(playing(), "track 8, again");
}

// Moving between sections leaves the music alone; the exit stops it.
TEST_F(MusicTest, OnlyTheExitStopsTheMusic) {
    const APTR playing_module = music.modbuf;
    for (UWORD menu_key : {0x21, 0x33, 0x18, 0x17}) {
        SCOPED_TRACE(menu_key);
        ASSERT_EQ(key(menu_key), 1);
        EXPECT_EQ(music.modbuf, playing_module);
        EXPECT_EQ(playing(), "track 1");
    }
    ASSERT_EQ(key(0x10), 1);
    EXPECT_EQ(loop.esc, 1);
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(RunningProcessCount(), 0);
    loop.esc = 0;
}

TEST_F(MusicTest, ABrokenTrackCostsThatTrackOnly) {
    go_to(State::Options);
    write_file("music/04-clear_mind_by_Orvel.mod", "not a module at all");
    ASSERT_EQ(key(0x04), 1);
    EXPECT_EQ(loop.esc, 0);
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(RunningProcessCount(), 0);
    EXPECT_EQ(tracks.current_opt_pict, 3);
    const std::vector<std::string> lines = ConsoleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "this module suck!");
    EXPECT_EQ(lines.back(), "can't play PROGDIR:data/music/04-clear_mind_by_Orvel.mod, the track stays silent");
    // The reader reads on in its usual rectangle, and the next track plays.
    const W3D_Scissor now = W3DTestScissor(display.context);
    EXPECT_EQ(now.top, clips.s.top);
    EXPECT_EQ(now.height, clips.s.height);
    ASSERT_EQ(key(0x01), 1);
    EXPECT_EQ(loop.esc, 0);
    EXPECT_NE(playing(), "");
    loop.esc = 0;
}

}  // namespace
