// The two sound effects: headerless signed 8-bit mono at 8000 Hz, so their
// byte count is their length in samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "composer/sfx.h"

namespace {

struct Effect {
    const char* name;
    std::vector<std::uint8_t> (*make)();
    double min_seconds, max_seconds;
};

const Effect kEffects[] = {
    {"click", composer::click_sound, 0.02, 0.04},
    {"flip_page", composer::flip_page_sound, 0.2, 0.3},
};

int value(std::uint8_t b) {
    return static_cast<std::int8_t>(b);
}

class SoundEffect : public ::testing::TestWithParam<Effect> {};

TEST_P(SoundEffect, HasItsLengthAtEightThousandHertz) {
    std::vector<std::uint8_t> s = GetParam().make();
    double seconds = static_cast<double>(s.size()) / composer::kEffectRate;
    EXPECT_GE(seconds, GetParam().min_seconds);
    EXPECT_LE(seconds, GetParam().max_seconds);
}

TEST_P(SoundEffect, IsAudibleSignedAndEndsWithoutAClick) {
    std::vector<std::uint8_t> s = GetParam().make();
    ASSERT_FALSE(s.empty());
    int peak = 0;
    int negative = 0;
    for (std::uint8_t b : s) {
        peak = std::max(peak, std::abs(value(b)));
        negative += value(b) < 0;
    }
    // About half of full scale: at full scale the page turn sounded louder
    // than every track; 6 dB down it sits under the music.
    EXPECT_GT(peak, 48) << "too quiet";
    EXPECT_LE(peak, 64) << "louder than half of full scale";
    // Signed data swings both ways around zero; unsigned data would sit
    // above it (or all "negative" once read as signed).
    EXPECT_GT(negative, static_cast<int>(s.size()) / 5);
    EXPECT_LT(negative, static_cast<int>(s.size()) * 4 / 5);
    EXPECT_LE(std::abs(value(s.back())), 4) << "the sample stops on a step";
    EXPECT_LE(std::abs(value(s.front())), 40);
}

TEST(SoundEffects, ThePageTurnSwellsRatherThanSnaps) {
    // The click spends its energy at once; the page turn carries it through
    // the middle of its quarter second.
    auto energy = [](const std::vector<std::uint8_t>& s, std::size_t from, std::size_t to) {
        double sum = 0.0;
        for (std::size_t i = from; i < to && i < s.size(); ++i) sum += value(s[i]) * value(s[i]);
        return sum;
    };
    std::vector<std::uint8_t> flip = composer::flip_page_sound();
    double all = energy(flip, 0, flip.size());
    EXPECT_GT(energy(flip, flip.size() / 4, flip.size() * 3 / 4) / all, 0.5);
    std::vector<std::uint8_t> click = composer::click_sound();
    EXPECT_GT(energy(click, 0, 80) / energy(click, 0, click.size()), 0.9);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundEffect, ::testing::ValuesIn(kEffects),
                         [](const ::testing::TestParamInfo<Effect>& row) { return std::string(row.param.name); });

}  // namespace
