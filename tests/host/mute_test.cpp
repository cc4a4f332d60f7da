// Muting the music: silence while the song goes on underneath, so it comes
// back where a song never muted would be.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio/module_maker.h"
#include "platform/dos/dos.h"
#include "platform/intuition/host_keys.h"
#include "platform/ptplay/ptplay.h"

namespace {

// Frames rendered per block; each frame takes four bytes of the buffer.
constexpr LONG kFrames = 2048;

class Mute : public ::testing::Test {
protected:
    void SetUp() override {
        tune_ = module_maker::tiny_tune();
        const LONG size = static_cast<LONG>(tune_.size());
        const LONG type = PtTest("tiny", tune_.data(), size);
        ASSERT_NE(type, PT_MOD_NONE);
        // Two handles on the same tune at the same rate. plain_ serves as the reference for where
        // the song has got to.
        muted_ = PtInit(tune_.data(), size, 48000, type);
        plain_ = PtInit(tune_.data(), size, 48000, type);
        ASSERT_TRUE(muted_ && plain_);
    }
    void TearDown() override {
        // Mute is a program-wide setting, so it is cleared even when a test stops partway.
        PtSetMuted(false);
        PtCleanup(muted_);
        PtCleanup(plain_);
    }
    static std::vector<BYTE> block(APTR module) {
        std::vector<BYTE> out(kFrames * 4);
        // Left and right samples share one buffer with a 4-byte stride, the second channel
        // starting 2 bytes in, so the kFrames * 4 bytes are filled exactly.
        PtRender(module, out.data(), out.data() + 2, 4, kFrames, 1, 16, 2);
        return out;
    }
    static bool silent(const std::vector<BYTE>& samples) {
        return std::all_of(samples.begin(), samples.end(), [](BYTE b) { return b == 0; });
    }
    std::vector<std::uint8_t> tune_;
    APTR muted_ = nullptr;
    APTR plain_ = nullptr;
};

TEST_F(Mute, SilenceWhileMutedThenTheSongWhereItHasGotTo) {
    // Before any muting, both handles render identical blocks.
    EXPECT_EQ(block(muted_), block(plain_));
    PtSetMuted(true);
    std::vector<BYTE> quiet[3];
    for (std::vector<BYTE>& b : quiet) b = block(muted_);
    PtSetMuted(false);
    bool plain_has_sound = false;
    // The plain handle renders the same three blocks' worth of song; at least one must carry
    // sound, or the silence seen while muted would prove nothing.
    for (int i = 0; i < 3; ++i) plain_has_sound |= !silent(block(plain_));
    for (const std::vector<BYTE>& b : quiet) EXPECT_TRUE(silent(b));
    ASSERT_TRUE(plain_has_sound) << "the tune is silent there: the test shows nothing";
    // Both handles have rendered the same number of frames: same samples.
    const std::vector<BYTE> back = block(muted_);
    EXPECT_FALSE(silent(back));
    // By now each handle has rendered four blocks before this one, which is why the samples must
    // match.
    EXPECT_EQ(back, block(plain_));
}

TEST_F(Mute, TheKeyTogglesAndSaysSo) {
    ClearConsoleText();
    SetConsoleEcho(false);
    HostToggleMute();
    EXPECT_TRUE(PtMuted());
    // muted_ renders silence because the mute is shared, although nothing was set on that handle
    // itself.
    EXPECT_TRUE(silent(block(muted_)));
    HostToggleMute();
    EXPECT_FALSE(PtMuted());
    const std::vector<std::string> lines = ConsoleLines();
    ASSERT_EQ(lines.size(), 2u);
    // Each toggle prints one line, so the two lines come in the order of the toggles.
    EXPECT_EQ(lines[0], "music: muted");
    EXPECT_EQ(lines[1], "music: on");
    SetConsoleEcho(true);
}

}  // namespace
