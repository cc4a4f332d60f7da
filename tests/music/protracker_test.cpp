// The module writer: the bytes of the format, checked by offset and read
// back by libopenmpt, and the compositions it refuses to write.
#include "composer/protracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <libopenmpt/libopenmpt.hpp>
#include <stdexcept>

namespace {

using namespace composer;

// Sample 1 has 100 bytes at volume 40 and no loop. Sample 2 has 300 bytes, finetune -1, and a loop
// from 100 lasting 200 bytes. There are two patterns, played in the order 0,1,0. The tests below
// read every one of these values back at fixed offsets.
Module small_module() {
    Module m;
    m.title = "Test Tune";
    Sample once{"once", std::vector<std::int8_t>(100, 10), 40, 0, 0, 0};
    Sample looped{"looped", std::vector<std::int8_t>(300, -5), 64, -1, 100, 200};
    m.samples = {once, looped};
    m.patterns.resize(2);
    m.patterns[0].rows[0][1] = {12, 2, kSetVolume, 0x20};  // C-2, sample 2, C20
    m.patterns[0].rows[5][3] = {35, 1, 0, 0};              // B-3, sample 1
    m.patterns[1].rows[63][0] = {-1, 0, kPositionJump, 0};
    m.order = {0, 1, 0};
    return m;
}

// Reads a big-endian 16-bit word, the order the format stores lengths and periods in.
unsigned word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}

TEST(ProTracker, WritesTheHeaderFieldsWhereThePlayersLook) {
    std::vector<std::uint8_t> b = write_mod(small_module());
    // 1084 header bytes, then two patterns of 1024 bytes (64 rows of 4 channels at 4 bytes per
    // cell), then 100 + 300 sample bytes.
    ASSERT_EQ(b.size(), 1084u + 2 * 1024u + 400u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 9), "Test Tune");
    EXPECT_EQ(b[9], 0);
    // Sample 1: name, length in words, finetune, volume, "no loop" (0, 1).
    EXPECT_EQ(std::string(b.begin() + 20, b.begin() + 24), "once");
    // Lengths are stored in words: 100 bytes is 50.
    EXPECT_EQ(word(b, 42), 50u);
    EXPECT_EQ(b[44], 0);
    EXPECT_EQ(b[45], 40);
    EXPECT_EQ(word(b, 46), 0u);
    EXPECT_EQ(word(b, 48), 1u);
    // Sample 2: the loop in words, finetune -1 as a nibble.
    EXPECT_EQ(word(b, 72), 150u);
    EXPECT_EQ(b[74], 0x0F);
    EXPECT_EQ(word(b, 76), 50u);
    EXPECT_EQ(word(b, 78), 100u);
    // Unused sample slots are empty with the "no loop" mark.
    EXPECT_EQ(word(b, 20 + 30 * 30 + 22), 0u);
    EXPECT_EQ(word(b, 20 + 30 * 30 + 28), 1u);
    // Byte 950 holds the number of orders (3) and byte 951 holds 127; the order entries 0,1,0
    // start at byte 952.
    EXPECT_EQ(b[950], 3);
    EXPECT_EQ(b[951], 127);
    EXPECT_EQ(b[952], 0);
    EXPECT_EQ(b[953], 1);
    EXPECT_EQ(b[954], 0);
    EXPECT_EQ(std::string(b.begin() + 1080, b.begin() + 1084), "M.K.");
    // Pattern 0, row 0, channel 1: sample 2, period 428, effect C20.
    std::size_t cell = 1084 + 4;
    EXPECT_EQ(b[cell], 0x01);
    EXPECT_EQ(b[cell + 1], 0xAC);
    EXPECT_EQ(b[cell + 2], 0x2C);
    EXPECT_EQ(b[cell + 3], 0x20);
    // Sample data follows the patterns, sample 1 first.
    EXPECT_EQ(static_cast<std::int8_t>(b[1084 + 2048]), 10);
    EXPECT_EQ(static_cast<std::int8_t>(b[1084 + 2048 + 100]), -5);
}

TEST(ProTracker, LibopenmptReadsBackWhatWasWritten) {
    openmpt::module mod(write_mod(small_module()));
    EXPECT_EQ(mod.get_metadata("title"), "Test Tune");
    EXPECT_EQ(mod.get_num_orders(), 3);
    EXPECT_EQ(mod.get_num_patterns(), 2);
    std::vector<std::string> names = mod.get_sample_names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "once");
    EXPECT_EQ(names[1], "looped");
    EXPECT_EQ(mod.get_pattern_row_channel_command(0, 0, 1, openmpt::module::command_instrument), 2);
    EXPECT_EQ(mod.get_pattern_row_channel_command(0, 5, 3, openmpt::module::command_instrument), 1);
    // B-3 is 23 semitones above C-2, whatever octave numbering the reader uses.
    int c2 = mod.get_pattern_row_channel_command(0, 0, 1, openmpt::module::command_note);
    int b3 = mod.get_pattern_row_channel_command(0, 5, 3, openmpt::module::command_note);
    // Comparing a difference makes the check independent of the reader's note numbering: 35 - 12 =
    // 23.
    EXPECT_EQ(b3 - c2, 23);
    EXPECT_EQ(mod.get_pattern_row_channel_command(0, 0, 1, openmpt::module::command_parameter), 0x20);
}

// The period halves every 12 notes (856, 428, 214). Valid notes run from 0 to 35, so 36 and -1
// throw.
TEST(ProTracker, PeriodsFollowTheAmigaTable) {
    EXPECT_EQ(period_of(0), 856);
    EXPECT_EQ(period_of(12), 428);
    EXPECT_EQ(period_of(24), 214);
    EXPECT_EQ(period_of(35), 113);
    EXPECT_NEAR(rate_of(12), 8287.1, 0.1);
    EXPECT_THROW(period_of(36), std::invalid_argument);
    EXPECT_THROW(period_of(-1), std::invalid_argument);
}

TEST(ProTracker, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* what;
        std::function<void(Module&)> spoil;
    };
    const Case cases[] = {
        {"odd sample length", [](Module& m) { m.samples[0].data.push_back(0); }},
        {"sample past 128 KB", [](Module& m) { m.samples[0].data.resize(131072); }},
        {"loop past the end", [](Module& m) { m.samples[1].loop_length = 400; }},
        {"odd loop start", [](Module& m) { m.samples[1].loop_start = 101; }},
        {"volume above 64", [](Module& m) { m.samples[0].volume = 65; }},
        {"note past B-3", [](Module& m) { m.patterns[0].rows[1][0].note = 36; }},
        {"missing sample", [](Module& m) { m.patterns[0].rows[1][0].sample = 3; }},
        {"order to a missing pattern", [](Module& m) { m.order.push_back(2); }},
        {"empty order", [](Module& m) { m.order.clear(); }},
        {"129 orders", [](Module& m) { m.order.assign(129, 0); }},
        {"title past 20 characters", [](Module& m) { m.title = "A Title Far Too Long For It"; }},
        {"32 samples", [](Module& m) { m.samples.resize(32); }},
        {"65 patterns", [](Module& m) { m.patterns.resize(65); }},
    };
    // Each case starts from a fresh module and breaks just one limit, so the exception comes from
    // that limit alone. Notes: 131072 is even, so that case tests size alone; a 400-byte loop from
    // 100 runs past 300 bytes; there are 31 sample slots and at most 64 patterns.
    for (const Case& c : cases) {
        Module m = small_module();
        c.spoil(m);
        EXPECT_THROW(write_mod(m), std::invalid_argument) << c.what;
    }
}

}  // namespace
