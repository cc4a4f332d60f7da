// The module renderer: which files it takes, and the byte layout of what it
// renders for each audio quality.
#include <gtest/gtest.h>

#include <libopenmpt/libopenmpt.h>

#include <cstring>
#include <string>
#include <vector>

#include "audio/audio_helpers.h"
#include "audio/module_maker.h"
#include "platform/ptplay/ptplay.h"

namespace {

using audio_helpers::kQualities;
using audio_helpers::Quality;
using module_maker::make_module;

// A sentence is repeated past 1400 bytes, so all 1200 bytes offered are plain text.
std::vector<std::uint8_t> text_file() {
    std::string text;
    while (text.size() < 1400) text += "Not a module at all, only a few words of an article. ";
    return {text.begin(), text.end()};
}

// One file for PtTest, the number of bytes of it to offer, and the type PtTest must return.
struct TestCase {
    const char* name;
    std::vector<std::uint8_t> data;
    LONG size;  // bytes offered; -1 for all of them
    // The PT_MOD_* value PtTest must give for these bytes.
    LONG expected;
};

std::vector<TestCase> test_cases() {
    // Sample headers begin at byte 20, and byte 25 of a header is its volume. This sets the first
    // sample's volume to 65, one over the largest allowed, 64.
    auto bad_volume = module_maker::fifteen_sample_module();
    bad_volume[20 + 25] = 65;
    // Kept in a variable because the cut-off case reuses the same bytes.
    auto mk = make_module("M.K.", {});
    return {
        {"M.K.", mk, 1200, PT_MOD_31},
        {"M!K!", make_module("M!K!", {}), 1200, PT_MOD_31},
        {"FLT4", make_module("FLT4", {}), 1200, PT_MOD_31},
        {"4CHN", make_module("4CHN", {}), 1200, PT_MOD_31},
        {"6CHN", make_module("6CHN", {}), 1200, PT_MOD_MULTI},
        {"8CHN", make_module("8CHN", {}), 1200, PT_MOD_MULTI},
        {"FLT8", make_module("FLT8", {}), 1200, PT_MOD_MULTI},
        {"16CH", make_module("16CH", {}), 1200, PT_MOD_MULTI},
        {"0CHN", make_module("0CHN", {}), 1200, PT_MOD_NONE},
        {"unknown tag", make_module("WAV ", {}), 1200, PT_MOD_NONE},
        {"tag beyond the bytes offered", mk, 1083, PT_MOD_NONE},
        {"15 samples", module_maker::fifteen_sample_module(), 1200, PT_MOD_15},
        {"15 samples, volume over 64", bad_volume, 1200, PT_MOD_NONE},
        {"text", text_file(), 1200, PT_MOD_NONE},
        {"zeros", std::vector<std::uint8_t>(1200, 0), 1200, PT_MOD_NONE},
        {"empty", {}, 0, PT_MOD_NONE},
    };
}

// For each case, PtTest gets exactly the bytes offered and must return the expected type.
TEST(PtTestTest, TellsModulesFromOtherFiles) {
    for (TestCase& c : test_cases()) {
        // Offer exactly `size` bytes, so that reading past them is caught.
        LONG size = c.size < 0 ? static_cast<LONG>(c.data.size()) : c.size;
        // The min keeps the copy inside the data when size is larger. The 1083-byte case ends one
        // byte into the 4-byte tag at bytes 1080 to 1083.
        std::vector<std::uint8_t> offered(c.data.begin(), c.data.begin() + std::min<std::size_t>(size, c.data.size()));
        EXPECT_EQ(PtTest("test.mod", offered.data(), static_cast<LONG>(offered.size())), c.expected) << c.name;
    }
}

// Null data, an unplayable type and a zero rate each give null. The tune at 11025 Hz is accepted
// and then released.
TEST(PtInitTest, RefusesWhatItCannotPlay) {
    auto tune = module_maker::tiny_tune();
    const LONG size = static_cast<LONG>(tune.size());
    EXPECT_EQ(PtInit(nullptr, size, 48000, PT_MOD_31), nullptr);
    EXPECT_EQ(PtInit(tune.data(), size, 48000, PT_MOD_NONE), nullptr);
    EXPECT_EQ(PtInit(tune.data(), size, 0, PT_MOD_31), nullptr);
    APTR module = PtInit(tune.data(), size, 11025, PT_MOD_31);
    EXPECT_NE(module, nullptr);
    PtCleanup(module);
}

// What libopenmpt makes of the tune in one go, at the quality's rate and
// channels: the renderer's output must lay out exactly these samples.
std::vector<std::int16_t> reference(const std::vector<std::uint8_t>& tune, const Quality& q, std::size_t frames) {
    // Dithering off keeps libopenmpt's output free of added noise, so it can be compared sample
    // for sample.
    const openmpt_module_initial_ctl ctls[] = {{"dither", "0"}, {nullptr, nullptr}};
    openmpt_module* mod = openmpt_module_create_from_memory2(tune.data(), tune.size(), openmpt_log_func_silent, nullptr,
                                                             openmpt_error_func_ignore, nullptr, nullptr, nullptr, ctls);
    // A repeat count of -1 makes the reference loop forever, as the renderer does at the song's
    // end.
    openmpt_module_set_repeat_count(mod, -1);
    // Interleaved stereo, or one sample per frame for mono.
    std::vector<std::int16_t> out(frames * q.num_channels);
    const auto rate = static_cast<std::int32_t>(q.freq);
    if (q.num_channels == 2)
        openmpt_module_read_interleaved_stereo(mod, rate, frames, out.data());
    else
        openmpt_module_read_mono(mod, rate, frames, out.data());
    openmpt_module_destroy(mod);
    return out;
}

// Several blocks are rendered back to back for each quality, and every byte is checked against
// libopenmpt's output in that quality's layout.
TEST(PtRenderTest, EachQualityGetsItsByteLayoutAcrossBlocks) {
    auto tune = module_maker::tiny_tune();
    constexpr int kBlocks = 4;
    // The 16 bytes past the last block keep this value unless the renderer writes beyond its
    // blocks.
    constexpr std::uint8_t kCanary = 0x5A;
    for (const Quality& q : kQualities) {
        SCOPED_TRACE(q.label);
        APTR module = PtInit(tune.data(), static_cast<LONG>(tune.size()), static_cast<LONG>(q.freq), PT_MOD_31);
        ASSERT_NE(module, nullptr);
        const std::size_t block_bytes = q.num_of_blocks * q.size_of_block;
        std::vector<std::uint8_t> out(kBlocks * block_bytes + 16, kCanary);
        for (int b = 0; b < kBlocks; ++b) {
            // Blocks are contiguous, each starting block_bytes after the previous one.
            auto* at = reinterpret_cast<BYTE*>(out.data() + b * block_bytes);
            PtRender(module, at, at + q.offset_byte, static_cast<LONG>(q.num_of_blocks),
                     static_cast<LONG>(q.size_of_block), 1, static_cast<LONG>(q.bit_depth),
                     static_cast<LONG>(q.num_channels));
        }
        PtCleanup(module);

        const std::size_t frames = kBlocks * q.size_of_block;
        std::vector<std::int16_t> want = reference(tune, q, frames);
        int loud = 0, mismatches = 0;
        for (std::size_t i = 0; i < frames; ++i) {
            for (ULONG c = 0; c < q.num_channels; ++c) {
                std::int16_t expected = want[i * q.num_channels + c];
                // The frame stride is num_of_blocks bytes, and channel c sits c × offset_byte
                // bytes into the frame.
                const std::uint8_t* at = out.data() + i * q.num_of_blocks + c * q.offset_byte;
                int got;
                if (q.bit_depth == 8) {
                    // For 8-bit, the 16-bit reference is shifted right by 8. For example, -300
                    // becomes -2.
                    got = static_cast<std::int8_t>(*at);
                    expected = static_cast<std::int16_t>(expected >> 8);
                } else {
                    std::int16_t s;
                    std::memcpy(&s, at, 2);
                    got = s;
                }
                // Every mismatch is counted, but only the first four are reported.
                if (got != expected && ++mismatches < 5)
                    ADD_FAILURE() << "frame " << i << " channel " << c << ": " << got << " != " << expected;
                if (expected != 0) ++loud;
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(loud, static_cast<int>(frames / 4)) << "the tune must be heard";
        // Anything other than the canary after the last block means the renderer wrote past the
        // end.
        for (std::size_t i = kBlocks * block_bytes; i < out.size(); ++i) ASSERT_EQ(out[i], kCanary) << "written past the end";
    }
}

TEST(PtRenderTest, TheSongLoopsAtItsEnd) {
    // The tune breaks after its eighth row, about a second in.
    auto tune = module_maker::tiny_tune();
    // This renders 8-bit mono at 11025 Hz, one byte per frame.
    APTR module = PtInit(tune.data(), static_cast<LONG>(tune.size()), 11025, PT_MOD_31);
    ASSERT_NE(module, nullptr);
    // 88 blocks of 512 frames: 45,056 bytes, just over four seconds at 11025 Hz.
    std::vector<BYTE> out(512 * 88);  // about four seconds
    for (std::size_t at = 0; at < out.size(); at += 512)
        PtRender(module, out.data() + at, out.data() + at, 1, 512, 1, 8, 1);
    PtCleanup(module);
    int loud_late = 0;
    // From the third second on there are 11,981 bytes, and more than 2,756 must be nonzero. That
    // is possible only if the song started over.
    for (std::size_t i = 11025 * 3; i < out.size(); ++i) loud_late += out[i] != 0;
    EXPECT_GT(loud_late, 11025 / 4) << "silence after the song's end: it did not loop";
}

}  // namespace
