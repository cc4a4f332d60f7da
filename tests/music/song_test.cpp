// The song builder: the commands it adds so that a track plays at its own
// speed and loops, and the notes it refuses.
#include "composer/song.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "composer/lines.h"

namespace {

using namespace composer;

// A 64-byte sample at the given volume. With base 36, a MIDI note n becomes module note n - 36, as
// the note test below traces.
Instrument tiny(int volume) {
    Instrument i;
    i.sample = {"tiny", std::vector<std::int8_t>(64, 1), volume, 0, 0, 0};
    i.native = 24;
    i.base = 36;
    return i;
}

// Counts the cells of one row that carry this effect with this parameter.
int count_effect(const Pattern& p, int row, int effect, int param) {
    int n = 0;
    for (const Cell& c : p.rows[static_cast<std::size_t>(row)]) n += c.effect == effect && c.param == param;
    return n;
}

// finish puts speed 5 and tempo 97 as two kSetSpeed commands in row 0 of the first pattern. It
// puts a jump to order 0 in row 63 of the last pattern played only. The expected length is 2
// patterns × 64 rows × 5 ticks × 2.5/97 s, which is 1600/97 ≈ 16.5 s.
TEST(Song, FinishSetsSpeedAndTempoFirstAndJumpsHomeLast) {
    Song song("Loop", 5, 97);
    song.add(tiny(64));
    int a = song.add_pattern();
    int b = song.add_pattern();
    song.play(a);
    song.play(b);
    Module m = song.finish();
    EXPECT_EQ(count_effect(m.patterns[0], 0, kSetSpeed, 5), 1);
    EXPECT_EQ(count_effect(m.patterns[0], 0, kSetSpeed, 97), 1);
    EXPECT_EQ(count_effect(m.patterns[1], 63, kPositionJump, 0), 1);
    EXPECT_EQ(count_effect(m.patterns[0], 63, kPositionJump, 0), 0);
    EXPECT_DOUBLE_EQ(song.seconds(), 2 * 64 * 5 * 2.5 / 97);
}

// Pattern b plays first and last. A jump written into its only copy would fire on the first pass
// as well, so finish copies it to pattern 2 and points the last order entry there.
TEST(Song, TheJumpHomeGetsItsOwnCopyOfARepeatedPattern) {
    Song song("Repeat", 6, 125);
    song.add(tiny(64));
    int a = song.add_pattern();
    int b = song.add_pattern();
    song.play(b);
    song.play(a);
    song.play(b);
    Module m = song.finish();
    ASSERT_EQ(m.patterns.size(), 3u);
    EXPECT_EQ(m.order, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(count_effect(m.patterns[1], 63, kPositionJump, 0), 0) << "the jump would cut the song short";
    EXPECT_EQ(count_effect(m.patterns[2], 63, kPositionJump, 0), 1);
}

// Every channel of row 0 is taken by a note, which leaves no cell for the speed and tempo
// commands, so finish throws.
TEST(Song, ABusyFirstRowIsAFault) {
    Song song("Busy", 3, 140);
    Voice v = song.add(tiny(64));
    int a = song.add_pattern();
    for (int ch = 0; ch < kChannels; ++ch) song.note(a, 0, ch, v, 60, 10);
    song.play(a);
    EXPECT_THROW(song.finish(), std::invalid_argument);
}

// MIDI note 36 maps to note 0 and 71 maps to 35. Volume 40 equals the sample's own, so no command
// is added; volume 20 differs, so kSetVolume 20 is added. Notes 35 and 72 fall outside 0..35, and
// row 64 lies past the 64 rows.
TEST(Song, NotesMapThroughTheVoiceAndSayOnlyChangedVolumes) {
    Song song("Notes", 6, 125);
    Voice v = song.add(tiny(40));
    int a = song.add_pattern();
    song.note(a, 0, 0, v, 36, 40);
    song.note(a, 1, 0, v, 71, 20);
    EXPECT_EQ(song.cell(a, 0, 0).note, 0);
    EXPECT_FALSE(song.cell(a, 0, 0).has_effect()) << "the sample's own volume needs no command";
    EXPECT_EQ(song.cell(a, 1, 0).note, 35);
    EXPECT_EQ(song.cell(a, 1, 0).effect, kSetVolume);
    EXPECT_EQ(song.cell(a, 1, 0).param, 20);
    EXPECT_THROW(song.note(a, 2, 0, v, 35), std::out_of_range);
    EXPECT_THROW(song.note(a, 2, 0, v, 72), std::out_of_range);
    EXPECT_THROW(song.note(a, 64, 0, v, 40), std::out_of_range);
}

TEST(Lines, GrooveStringsPlaceTheirDrumsAndRefuseUnknownKeys) {
    Song song("Groove", 6, 125);
    Voice kick = song.add(tiny(64));
    Voice hat = song.add(tiny(30));
    int a = song.add_pattern();
    // One character per row from row 0 in channel 2: 'k' lands on row 0, 'h' on row 2, '.' leaves
    // its row alone, and '^' on row 4 sets volume 0.
    groove(song, a, 2, "k.h.^", {{'k', kick, 64}, {'h', hat, 20}});
    EXPECT_EQ(song.cell(a, 0, 2).sample, kick.slot);
    EXPECT_EQ(song.cell(a, 2, 2).sample, hat.slot);
    EXPECT_EQ(song.cell(a, 2, 2).param, 20);
    EXPECT_EQ(song.cell(a, 4, 2).effect, kSetVolume) << "'^' silences";
    EXPECT_EQ(song.cell(a, 4, 2).param, 0);
    EXPECT_THROW(groove(song, a, 2, "q", {{'k', kick, 64}}), std::invalid_argument);
    // An unmapped key and a 65-step string (one more than the 64 rows) are both refused.
    EXPECT_THROW(groove(song, a, 2, std::string(65, '.'), {}), std::invalid_argument);
}

TEST(Lines, MelodiesKeepToTheirRangeAndEndOnARestingTone) {
    const Progression prog = {bar(pc::D, ChordKind::kMinor), bar(pc::Bb, ChordKind::kMajor),
                              bar(pc::G, ChordKind::kMinor), bar(pc::A, ChordKind::kDom7)};
    MelodyStyle style{{pc::D, scale::kHarmonicMinor}, 62, 81, 69};
    // Twenty seeds vary the random choices; each melody must stay within MIDI notes 62 to 81, and
    // rests (midi below 0) are skipped.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Rng rng(seed);
        Line line = melody(prog, bars("x.x.x-x.x...x.x.", 4), style, rng);
        int last = -1;
        for (const Event& e : line) {
            if (e.midi < 0) continue;
            EXPECT_GE(e.midi, 62);
            EXPECT_LE(e.midi, 81);
            last = e.midi;
        }
        // A7 is the last chord: its root (A) or third (C#).
        int pc = last % 12;
        // The pitch class is last % 12, where 9 is A and 1 is C#.
        EXPECT_TRUE(pc == 9 || pc == 1) << "seed " << seed << " ends on " << last;
    }
}

}  // namespace
