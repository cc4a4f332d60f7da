// The synthesised instruments: sizes the format holds, and loops that wrap
// without a step (a step at the seam buzzes at the loop's rate).
#include "composer/instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using composer::Drum;
using composer::Instrument;
using composer::Tone;

// One instrument under test: the name used to label the test, the tone to synthesise, and whether
// its sample must loop (held) or ring out once.
struct ToneCase {
    const char* name;
    Tone tone;
    bool held;
};

const ToneCase kTones[] = {
    {"FunkBass", Tone::kFunkBass, false},
    {"UprightBass", Tone::kUprightBass, false},
    {"WarmBass", Tone::kWarmBass, false},
    {"DriveBass", Tone::kDriveBass, false},
    {"SubBass", Tone::kSubBass, true},
    {"HumBass", Tone::kHumBass, true},
    {"EPiano", Tone::kEPiano, false},
    {"Nylon", Tone::kNylon, false},
    {"Bell", Tone::kBell, false},
    {"Pluck", Tone::kPluck, false},
    {"Marimba", Tone::kMarimba, false},
    {"Clav", Tone::kClav, false},
    {"Brass", Tone::kBrass, false},
    {"Power", Tone::kPower, false},
    {"Pad", Tone::kPad, true},
    {"GlassPad", Tone::kGlassPad, true},
    {"SquareLead", Tone::kSquareLead, true},
    {"SawLead", Tone::kSawLead, true},
    {"Flute", Tone::kFlute, true},
};

// Largest step between neighbouring samples inside the loop, and the step
// the player takes when it wraps from the loop's end to its start.
struct Steps {
    int inside = 0;
    int seam = 0;
};

// Only meaningful when loop_length is above zero. The inside step is the largest difference
// between neighbours within the loop; the seam step compares the loop's first and last samples.
// For example, loop data 0,3,5,2 gives an inside step of 3 (from 0 to 3 and from 5 to 2) and a
// seam step of 2.
Steps loop_steps(const composer::Sample& s) {
    Steps out;
    for (std::size_t i = s.loop_start + 1; i < s.loop_start + s.loop_length; ++i)
        out.inside = std::max(out.inside, std::abs(s.data[i] - s.data[i - 1]));
    out.seam = std::abs(s.data[s.loop_start] - s.data[s.loop_start + s.loop_length - 1]);
    return out;
}

class ToneSample : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ToneSample, FitsTheFormatAndLoopsOnlyWhenHeld) {
    // Each tone is built twice, once through the overload that takes this offset list and once
    // without it, and both builds must meet the same limits.
    static constexpr int kChord[] = {0, 7, 10, 15};
    for (bool chord : {false, true}) {
        Instrument inst = chord ? composer::make_tone(GetParam().tone, kChord, 36, "x")
                                : composer::make_tone(GetParam().tone, 36, "x");
        const composer::Sample& s = inst.sample;
        // The length must be even, because the module writer refuses odd sample lengths.
        EXPECT_EQ(s.data.size() % 2, 0u);
        EXPECT_GT(s.data.size(), 1000u);
        EXPECT_LT(s.data.size(), 40000u) << "keeps modules small";
        EXPECT_EQ(s.loop_length > 0, GetParam().held);
        if (!GetParam().held) {
            // A one-shot tone starts exactly at zero and ends within 2 of it, so neither end of
            // the sample steps.
            EXPECT_EQ(s.data[0], 0);
            EXPECT_LE(std::abs(s.data.back()), 2) << "rings out to silence";
            continue;
        }
        Steps steps = loop_steps(s);
        EXPECT_GT(steps.inside, 0);
        EXPECT_LE(steps.seam, steps.inside) << "the loop seam steps further than the wave ever does";
        // The loop must run to the last sample, so the player wraps at the end of the data.
        EXPECT_EQ(s.loop_start + s.loop_length, s.data.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, ToneSample, ::testing::ValuesIn(kTones),
                         [](const ::testing::TestParamInfo<ToneCase>& row) { return std::string(row.param.name); });

TEST(DrumSamples, EveryDrumIsAShortOneShot) {
    // Walks every Drum value from 0 through kTimbale as consecutive integers.
    for (int d = 0; d <= static_cast<int>(Drum::kTimbale); ++d) {
        Instrument inst = composer::make_drum(static_cast<Drum>(d), "drum");
        const composer::Sample& s = inst.sample;
        EXPECT_EQ(s.loop_length, 0u) << d;
        EXPECT_EQ(s.data.size() % 2, 0u) << d;
        EXPECT_GT(s.data.size(), 500u) << d;
        EXPECT_LT(s.data.size(), 30000u) << d;
        int peak = 0;
        // The peak is taken over all samples; over 100 out of a maximum of 127 counts as
        // normalised.
        for (std::int8_t v : s.data) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 100) << d << " is normalised";
        EXPECT_LE(std::abs(s.data.back()), 2) << d << " fades to silence";
    }
}

}  // namespace
