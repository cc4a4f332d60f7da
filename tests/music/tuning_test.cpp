// Instruments are in tune: a note written at a MIDI pitch sounds at that
// pitch when libopenmpt plays the module. This ties the synthesis rate, the
// period table and the voice's keyboard mapping together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>

#include "composer/dsp.h"
#include "composer/song.h"

namespace {

using namespace composer;

struct Case {
    const char* name;
    Tone tone;
    int base;
    int midi;
};

const Case kCases[] = {
    {"SubBassA1", Tone::kSubBass, 24, 33},   {"SubBassA2", Tone::kSubBass, 24, 45},
    {"HumBassE1", Tone::kHumBass, 24, 28},   {"FluteA4", Tone::kFlute, 48, 69},
    {"FluteA5", Tone::kFlute, 48, 81},       {"FluteC4", Tone::kFlute, 48, 60},
    {"GlassPadA3", Tone::kGlassPad, 36, 57}, {"WarmBassA1", Tone::kWarmBass, 24, 33},
    {"EPianoA3", Tone::kEPiano, 36, 57},     {"PluckA4", Tone::kPluck, 50, 69},
};

// Frequency from the autocorrelation: the shortest lag whose correlation
// comes close to the best one is the period (longer lags that fit whole
// multiples of it score as well, and a chorus of detuned voices fools a
// count of zero crossings).
double measure(const std::vector<float>& pcm, int rate, double expected) {
    std::size_t from = pcm.size() / 4, span = pcm.size() / 2;
    std::size_t lo = static_cast<std::size_t>(rate / (expected * 2.5));
    std::size_t hi = static_cast<std::size_t>(rate / (expected / 2.5));
    std::vector<double> score(hi + 2, 0.0);
    double best = 0.0;
    for (std::size_t lag = lo; lag <= hi + 1; ++lag) {
        double sum = 0.0, a2 = 0.0, b2 = 0.0;
        for (std::size_t i = from; i < from + span; ++i) {
            sum += pcm[i] * pcm[i + lag];
            a2 += pcm[i] * pcm[i];
            b2 += pcm[i + lag] * pcm[i + lag];
        }
        score[lag] = sum / std::sqrt(a2 * b2 + 1e-30);
        best = std::max(best, score[lag]);
    }
    for (std::size_t lag = lo + 1; lag <= hi; ++lag) {
        if (score[lag] < 0.9 * best || score[lag] < score[lag - 1] || score[lag] < score[lag + 1]) continue;
        // Parabolic interpolation between the neighbouring lags.
        double a = score[lag - 1], b = score[lag], c = score[lag + 1];
        double shift = 0.5 * (a - c) / (a - 2.0 * b + c);
        return rate / (static_cast<double>(lag) + shift);
    }
    return 0.0;
}

class Tuning : public ::testing::TestWithParam<Case> {};

TEST_P(Tuning, ANoteSoundsAtItsPitch) {
    Song song("Tuning", 6, 125);
    Voice v = song.add(make_tone(GetParam().tone, GetParam().base, "tone"));
    int p = song.add_pattern();
    song.note(p, 0, 0, v, GetParam().midi);
    song.play(p);
    openmpt::module mod(write_mod(song.finish()));
    const int rate = 44100;
    std::vector<float> pcm(rate);
    ASSERT_EQ(mod.read(rate, pcm.size(), pcm.data()), pcm.size());
    double want = midi_hz(GetParam().midi);
    double got = measure(pcm, rate, want);
    EXPECT_NEAR(1200.0 * std::log2(got / want), 0.0, 10.0) << "wanted " << want << " Hz, heard " << got << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Music, Tuning, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
