// What a successful start prints, line by line, in both display modes and
// with and without sound, and what a start without sound leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/module.h"
#include "audio/sound.h"
#include "platform/exec/exec.h"
#include "startup/reader_run.h"
#include "state/effects.h"
#include "state/music.h"

namespace {

using readerrun::Issue;
using readerrun::run_reader;
using Lines = std::vector<std::string>;

// One start to check: the gadget clicks given to run_reader, whether the sound files are removed
// first, and the whole console the run must print.
struct StartCase {
    const char* name;
    std::vector<int> clicks;
    bool remove_sound_files;  // the run must not need them
    Lines lines;
};

TEST(StartLines, ASuccessfulStartPrintsItsStagesInOrder) {
    // Short names for the gadgets clicked; as the expected lines show, one SND click gives music
    // only and three give no sound.
    const int SYS = mag::GADGET_SYSTEM, SND = mag::GADGET_SOUND;
    // An empty click list keeps the first choices: full screen with music and effects.
    const StartCase cases[] = {
        {"full screen, music and effects", {}, false,
         {"warp3d.library init ..ok", "load engine", "system: full screen mode", "sound: ahi(music+fx)",
          "open ptplay.library (ahi) ...ok!", "load graphics data......ok!", "load sounds over ahi...ok!",
          "create Warp3D context success!", "all textures upload to the video memory!", "Closing down..."}},
        {"window, music only", {SYS, SND}, false,
         {"warp3d.library init ..ok", "load engine", "system: windowed mode", "sound: ahi(music only)",
          "open ptplay.library (ahi) ...ok!", "load graphics data......ok!", "create Warp3D context success!",
          "all textures upload to the video memory!", "Closing down..."}},
        {"window, no sound, without module or samples", {SYS, SND, SND, SND}, true,
         {"warp3d.library init ..ok", "load engine", "system: windowed mode", "sound: nosound",
          "load graphics data......ok!", "create Warp3D context success!", "all textures upload to the video memory!",
          "Closing down..."}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Issue issue;
        // Removing the module and both samples shows that a start without sound never opens them,
        // because the run must still print only its usual lines.
        if (c.remove_sound_files) {
            issue.remove("music/01-ephemere_by_Brenlo.mod");
            issue.remove("sounds/click.raw");
            issue.remove("sounds/flip_page.raw");
        }
        W3DTestReset();
        // The whole console is compared, so any missing, extra or reordered stage fails the case.
        EXPECT_EQ(run_reader(3, c.clicks), 0);
        EXPECT_EQ(ConsoleLines(), c.lines);
        // Whatever the sound mode, after the run no player, module buffer, sample buffer or
        // process is left.
        EXPECT_EQ(mag::music.player, nullptr);
        EXPECT_EQ(mag::music.modbuf, nullptr);
        for (int n = 0; n < 5; ++n) EXPECT_EQ(mag::effects.snd_buffer[n], nullptr);
        EXPECT_EQ(RunningProcessCount(), 0);
    }
}

}  // namespace
