// The module player: gap-free playback in every quality, stopping, and the
// ways a start can fail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/audio_helpers.h"
#include "audio/module.h"
#include "audio/module_maker.h"
#include "platform/host/headless.h"
#include "platform/dos/dos.h"
#include "platform/ptplay/ptplay.h"
#include "platform/timer/timer.h"
#include "state/music.h"
#include "state/settings.h"

namespace {

using audio_helpers::kQualities;
using audio_helpers::Quality;
using audio_helpers::wait_until;

// The second of the two console lines that every failed start prints, after the reason; it is
// compared verbatim.
constexpr const char* kFailureLine = "some think going wrong whyle trying to crate mod_player process!";
// One tick in nanoseconds: 20 ms, so 50 ticks make a second. It is used as slack on the time a
// stop may take.
constexpr std::uint64_t kTickNs = 20000000;

class PlayerTest : public audio_helpers::AudioTest {
protected:
    // Each test gets the tiny tune written under data/music, and the path returned by the folder
    // is what play_module is given.
    void SetUp() override {
        AudioTest::SetUp();
        tune = module_maker::tiny_tune();
        path = folder.write("data/music/tune.mod", tune);
    }
    // True only when the player, the module buffer and its pointer are all cleared and the done
    // flag is back at zero. This is the state a full stop or a failed start must leave.
    static bool idle() {
        return mag::music.player == nullptr && mag::music.modbuf == nullptr && mag::music.modptr == nullptr &&
               mag::music.player_done == 0;
    }
    std::vector<std::uint8_t> tune;
    std::string path;
};

// The length of one buffer: size_of_block frames at freq Hz, multiplied before dividing in 64
// bits. For example, 4800 frames at 48000 Hz give 100,000,000 ns.
std::uint64_t buffer_ns(const Quality& q) { return 1000000000ull * q.size_of_block / q.freq; }

// The first `blocks` buffers of the tune as the device must put them out:
// rendered in the player's layout, then read back as output frames.
std::vector<std::int16_t> expected_output(const std::vector<std::uint8_t>& tune, const Quality& q, int blocks) {
    // A fresh module at the same rate starts from the same song position as the player, so its
    // buffers match the player's one for one.
    APTR module = PtInit(tune.data(), static_cast<LONG>(tune.size()), static_cast<LONG>(q.freq), PT_MOD_31);
    // num_of_blocks serves as the byte stride between frames, so this product is the size of one
    // buffer in bytes.
    const std::size_t block_bytes = q.num_of_blocks * q.size_of_block;
    std::vector<std::uint8_t> buffer(block_bytes);
    std::vector<std::int16_t> out;
    for (int b = 0; b < blocks; ++b) {
        auto* at = reinterpret_cast<BYTE*>(buffer.data());
        // The left channel goes to `at` and the right to `at + offset_byte`. The one buffer is
        // reused for each block because it is read out before the next render.
        PtRender(module, at, at + q.offset_byte, static_cast<LONG>(q.num_of_blocks), static_cast<LONG>(q.size_of_block),
                 1, static_cast<LONG>(q.bit_depth), static_cast<LONG>(q.num_channels));
        for (std::size_t i = 0; i < q.size_of_block; ++i) {
            // Frame i starts num_of_blocks bytes after frame i-1.
            const std::uint8_t* frame = buffer.data() + i * q.num_of_blocks;
            std::int16_t left, right;
            if (q.bit_depth == 8) {
                // 8-bit samples are signed bytes, scaled by 256 to the device's 16-bit range and
                // copied to both sides. For example, byte 0xF0 is -16 and becomes -4096.
                left = right = static_cast<std::int16_t>(static_cast<std::int8_t>(frame[0]) * 256);
            } else {
                // memcpy reads the 16-bit sample without an aligned access. For mono, right keeps
                // the copy of left.
                std::memcpy(&left, frame, 2);
                right = left;
                if (q.num_channels == 2) std::memcpy(&right, frame + q.offset_byte, 2);
            }
            // Interleaved left/right pairs, the layout HeadlessAhiRecorded returns.
            out.push_back(left);
            out.push_back(right);
        }
    }
    PtCleanup(module);
    return out;
}

// Each quality in turn must produce the reference output sample for sample across eight buffers,
// with no gap where the player refills.
TEST_F(PlayerTest, PlaysBufferAfterBufferWithoutAGapInEveryQuality) {
    constexpr int kBlocks = 8;
    for (const Quality& q : kQualities) {
        SCOPED_TRACE(q.label);
        audio_helpers::use_quality(q);
        // At the module's own rate the device copies frames unchanged.
        HeadlessAhiSetRate(q.freq);
        // With the clock off, output advances only through HeadlessAhiPull, so the test decides
        // when each buffer is consumed. Clock-driven output is switched back on before the stop.
        HeadlessAhiSetClockDriven(false);
        HeadlessAhiRecord(true);
        ASSERT_EQ(mag::play_module(path.c_str()), 1);
        // The player queues two requests before any pull. Waiting for both means the first pull
        // starts at the first buffer.
        ASSERT_TRUE(wait_until([] { return HeadlessAhiQueuedRequests() == 2; })) << "both buffers queued at the start";
        // Small pulls that never line up with the buffers: the player has
        // to refill in between.
        std::size_t pulled = 0;
        // Whole pulls of 300 frames until at least kBlocks buffers are taken. With 1024-frame
        // blocks, 8192 frames need 28 pulls, or 8400 frames, so the last pull ends mid-buffer.
        while (pulled < kBlocks * q.size_of_block) {
            HeadlessAhiPull(300);
            pulled += 300;
        }
        std::vector<std::int16_t> got = HeadlessAhiRecorded();
        std::vector<std::int16_t> want = expected_output(tune, q, kBlocks);
        // The last pull overshoots, so the extra recording is cut off. A short recording is padded
        // with zeros, which then fail the comparison.
        got.resize(want.size());
        std::size_t first_difference = 0;
        while (first_difference < want.size() && got[first_difference] == want[first_difference]) ++first_difference;
        // Two samples per frame, so the index of the first differing sample is halved to give the
        // frame.
        EXPECT_EQ(first_difference, want.size()) << "output differs from frame " << first_difference / 2 << ": "
                                                 << (first_difference < want.size() ? got[first_difference] : 0) << " != "
                                                 << (first_difference < want.size() ? want[first_difference] : 0);
        // Without this, two silent outputs would match trivially: more than a quarter of the
        // expected samples must be nonzero.
        int loud = 0;
        for (std::int16_t s : want) loud += s != 0;
        EXPECT_GT(loud, static_cast<int>(want.size() / 4));

        HeadlessAhiSetClockDriven(true);
        mag::stop_module();
        // The player must be fully idle before the next quality starts it again.
        EXPECT_TRUE(idle());
    }
}

// A stop must return within two buffer times plus one tick, and must leave no process, voice or
// queued request behind.
TEST_F(PlayerTest, StoppingEndsWithinTwoBufferTimesAndReleasesEverything) {
    struct Case {
        const char* name;
        LONG ticks_played;
    };
    // Zero ticks stops before any buffer has played; 50 ticks is one second.
    const Case cases[] = {{"right after the start", 0}, {"after a second of music", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessAhiRecord(true);
        ASSERT_EQ(mag::play_module(path.c_str()), 1);
        Delay(c.ticks_played);
        std::uint64_t start = TimerNowNs();
        mag::stop_module();
        // No quality is chosen in this test, and the bound uses the buffer time of kQualities[0].
        EXPECT_LE(TimerNowNs() - start, 2 * buffer_ns(kQualities[0]) + kTickNs);
        EXPECT_TRUE(idle());
        // Processes that are ending finish here, before they are counted.
        WaitForAllProcesses();
        EXPECT_EQ(RunningProcessCount(), 0);
        EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
        EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
        // Only the case that played for a second can check what was heard.
        if (c.ticks_played) {
            std::vector<std::int16_t> heard = HeadlessAhiRecorded();
            int loud = 0;
            for (std::int16_t s : heard) loud += s != 0;
            // More than 24,000 nonzero samples must have been recorded during that second.
            EXPECT_GT(loud, 48000 / 2) << "the music was not heard while it played";
        }
    }
}

// Each bad input must print its reason and the failure line, return 0, and leave nothing to stop.
TEST_F(PlayerTest, AFailedStartSaysWhyAndLeavesNoPlayer) {
    struct Case {
        const char* name;
        const char* file;  // null: no file at all
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // This is doubled below until at least 1500 bytes: 34, 68, …, 1088, 2176. The file is then
    // refused for its content, unlike the 700-byte case.
    std::string text = "This is an article, not a module.\n";
    while (text.size() < 1500) text += text;
    // Only the missing file fails at opening. The others open and are refused by the module test.
    // The 700-byte cut ends before the format tag at byte 1080.
    const Case cases[] = {
        {"missing file", nullptr, {}, "can't open module"},
        {"text file", "data/music/text.mod", {text.begin(), text.end()}, "this module suck!"},
        {"empty file", "data/music/empty.mod", {}, "this module suck!"},
        {"shorter than the test", "data/music/short.mod", {tune.begin(), tune.begin() + 700}, "this module suck!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearConsoleText();
        // The missing-file case uses a path that is never written.
        std::string where = c.file ? folder.write(c.file, c.bytes) : "PROGDIR:data/music/none.mod";
        EXPECT_EQ(mag::play_module(where.c_str()), 0);
        // Exactly two lines: the reason, then the failure line.
        EXPECT_EQ(ConsoleLines(), (std::vector<std::string>{c.reason, kFailureLine}));
        EXPECT_TRUE(idle());
        EXPECT_EQ(RunningProcessCount(), 0);
        // An unchanged timer shows that stop_any_module neither delayed nor waited when no player
        // exists.
        std::uint64_t start = TimerNowNs();
        mag::stop_any_module();
        EXPECT_EQ(TimerNowNs(), start) << "nothing to stop, nothing to wait for";
    }
}

// The start still succeeds, because the player process is created. The process then fails to open
// the device, prints why, and sets player_done by itself.
TEST_F(PlayerTest, WithoutAnAudioDeviceThePlayerEndsByItself) {
    HeadlessAhiSetAvailable(false);
    ASSERT_EQ(mag::play_module(path.c_str()), 1);
    ASSERT_TRUE(wait_until([] { return mag::music.player_done.load() == 1; }));
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"Unable to open ahi.device/0 version 4"});
    std::uint64_t start = TimerNowNs();
    mag::stop_module();
    // Once the player has ended on its own, stopping it takes no time.
    EXPECT_EQ(TimerNowNs(), start) << "stopping an ended player waits for nothing";
    EXPECT_TRUE(idle());
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
}

TEST_F(PlayerTest, MusicOffPlaysAndStopsNothing) {
    // With music off, play_any_module returns 1 even for a missing file, starts nothing and prints
    // nothing.
    for (const char* choice : {"fx", "none"}) {
        SCOPED_TRACE(choice);
        audio_helpers::use_sound(choice);
        EXPECT_EQ(mag::play_any_module("PROGDIR:data/music/none.mod"), 1);
        EXPECT_EQ(mag::play_any_module(path.c_str()), 1);
        EXPECT_TRUE(idle());
        mag::stop_any_module();
        EXPECT_TRUE(ConsoleText().empty());
    }
    // With music on, the player's own answer comes back.
    audio_helpers::use_sound("music");
    // With music on, the missing file gives play_module's 0 and the real tune gives 1.
    EXPECT_EQ(mag::play_any_module("PROGDIR:data/music/none.mod"), 0);
    EXPECT_EQ(mag::play_any_module(path.c_str()), 1);
    mag::stop_any_module();
    EXPECT_TRUE(idle());
}

}  // namespace
