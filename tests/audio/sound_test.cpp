// Sound effects: loading, the caller's pause, overlapping effects and a
// missing device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_helpers.h"
#include "audio/sound.h"
#include "platform/host/headless.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "platform/timer/timer.h"
#include "state/effects.h"

namespace {

using audio_helpers::wait_until;

// The sound tests write both effect samples themselves before loading them.
class SoundTest : public audio_helpers::AudioTest {
protected:
    // One second at 8000 Hz of a constant level, so that the output shows
    // which effects sound at each moment.
    void write_sounds(std::int8_t click_level, std::int8_t page_level, std::size_t bytes = 8000) {
        // Levels are stored as their byte patterns, so a negative level stays a signed sample.
        folder.write("data/sounds/click.raw", std::vector<std::uint8_t>(bytes, static_cast<std::uint8_t>(click_level)));
        folder.write("data/sounds/flip_page.raw",
                     std::vector<std::uint8_t>(bytes, static_cast<std::uint8_t>(page_level)));
    }
};

// Samples are loaded, and the line printed, only for choices that include effects. free_sounds
// must empty the slots every time.
TEST_F(SoundTest, SamplesAreLoadedOnlyWhenEffectsAreOn) {
    write_sounds(1, 2, 240);
    struct Case {
        const char* choice;
        bool loaded;
    };
    // Every choice is loaded and freed in turn.
    for (const Case& c : {Case{"music+fx", true}, Case{"fx", true}, Case{"music", false}, Case{"none", false}}) {
        SCOPED_TRACE(c.choice);
        ClearConsoleText();
        audio_helpers::use_sound(c.choice);
        mag::load_all_sounds();
        if (c.loaded) {
            EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"load sounds over ahi...ok!"});
            ASSERT_NE(mag::effects.snd_buffer[0], nullptr);
            ASSERT_NE(mag::effects.snd_buffer[1], nullptr);
            // 240 bytes were written, and the last byte of the second sample holds its level, 2.
            EXPECT_EQ(mag::effects.sound_file_size[0], 240);
            EXPECT_EQ(mag::effects.snd_buffer[1][239], 2);
        } else {
            EXPECT_TRUE(ConsoleText().empty());
            // All five slots stay empty.
            for (int n = 0; n < 5; ++n) EXPECT_EQ(mag::effects.snd_buffer[n], nullptr);
        }
        mag::free_sounds();
        EXPECT_EQ(mag::effects.snd_buffer[0], nullptr);
    }
}

// load_sound ends the program through DosExit with status 0, after printing the reason.
TEST_F(SoundTest, AMissingSampleEndsTheProgram) {
    write_sounds(1, 2, 240);
    try {
        mag::load_sound("PROGDIR:data/sounds/none.raw", 1);
        // This is reached only if load_sound returned instead of ending the program.
        ADD_FAILURE() << "the program went on";
    } catch (const DosExit& exit) {
        EXPECT_EQ(exit.status, 0);
    }
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"can't open sound file"});
}

// A second effect started during the first must be mixed with it, not replace it.
TEST_F(SoundTest, TwoOverlappingEffectsAreBothHeard) {
    write_sounds(20, 30);
    mag::load_all_sounds();
    HeadlessAhiRecord(true);
    std::uint64_t start = TimerNowNs();
    // play_sound returns only after its 10-tick pause, 200 ms.
    mag::play_sound(0);
    EXPECT_GE(TimerNowNs() - start, 200000000u) << "the caller pauses 10 ticks";
    mag::play_sound(1);
    mag::free_sounds();  // waits until both have played
    EXPECT_EQ(RunningProcessCount(), 0);

    // Click alone for the 10 ticks, then both, then the page turn alone.
    std::vector<std::int16_t> out = HeadlessAhiRecorded();
    int click = 0, both = 0, page = 0, other = 0;
    // The step of 2 looks at the left channel only.
    for (std::size_t i = 0; i < out.size(); i += 2) {
        switch (out[i]) {
            // Levels are scaled by 256 in the output, and the overlap sums the two levels: 20 + 30
            // = 50.
            case 20 * 256: ++click; break;
            case 50 * 256: ++both; break;
            case 30 * 256: ++page; break;
            case 0: break;
            default: ++other;
        }
    }
    // One second of either sample is 48,000 output frames. The 200 ms pause is 9,600 frames of
    // click alone, 38,400 frames overlap, and the page runs 9,600 frames past the click.
    EXPECT_NEAR(click, 9600, 10);
    EXPECT_NEAR(both, 48000 - 9600, 10);
    EXPECT_NEAR(page, 9600, 10);
    EXPECT_EQ(other, 0);
    const std::int16_t first = out[0];
    EXPECT_EQ(first, 20 * 256) << "the first effect played the first sample";
}

// Without a device the caller still pauses, the failure is printed once, and the output stays
// silent.
TEST_F(SoundTest, WithoutAnAudioDeviceEffectsAreSilent) {
    write_sounds(20, 30, 240);
    mag::load_all_sounds();
    ClearConsoleText();
    HeadlessAhiSetAvailable(false);
    HeadlessAhiRecord(true);
    std::uint64_t start = TimerNowNs();
    mag::play_sound(1);
    EXPECT_GE(TimerNowNs() - start, 200000000u);
    WaitForAllProcesses();
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"Unable to open ahi.device/0 version 4"});
    // The output ran on for the caller's 10 ticks and stayed silent.
    const std::vector<std::int16_t> out = HeadlessAhiRecorded();
    // This covers at least the caller's 10 ticks: 9,600 frames of two samples each.
    EXPECT_GE(out.size(), 2u * 9600u);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "sample " << i;
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
    EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
}

}  // namespace
