// The audio steps of the common shutdown: a shutdown reached while the music
// plays stops the player first, and the samples are freed only after the
// effects still playing them have ended.
#include <gtest/gtest.h>

#include "audio/audio_helpers.h"
#include "audio/module.h"
#include "audio/module_maker.h"
#include "audio/sound.h"
#include "platform/host/headless.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "startup/shutdown.h"
#include "state/effects.h"
#include "state/music.h"
#include "state/startup.h"

namespace {

using ShutdownTest = audio_helpers::AudioTest;

TEST_F(ShutdownTest, StopsTheMusicAndWaitsForEffectsBeforeReleasingThem) {
    folder.write("data/sounds/click.raw", std::vector<std::uint8_t>(8000, 20));
    folder.write("data/sounds/flip_page.raw", std::vector<std::uint8_t>(8000, 30));
    std::string tune = folder.write("data/music/tune.mod", module_maker::tiny_tune());
    mag::load_all_sounds();
    mag::startup.PtPlayBase = OpenLibrary("libs:ptplay.library", 0);
    ASSERT_EQ(mag::play_any_module(tune.c_str()), 1);
    mag::play_sound(1);  // a second of page turn, only 10 ticks of it heard yet
    ClearConsoleText();
    mag::shut_down();
    EXPECT_EQ(ConsoleLines().front(), "Closing down...");
    EXPECT_EQ(mag::music.player, nullptr);
    EXPECT_EQ(mag::music.modbuf, nullptr);
    EXPECT_EQ(mag::startup.PtPlayBase, nullptr);
    EXPECT_EQ(mag::effects.snd_buffer[1], nullptr);
    EXPECT_EQ(RunningProcessCount(), 0);
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
}

}  // namespace
