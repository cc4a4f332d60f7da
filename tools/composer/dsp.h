// Building blocks of the instrument synthesis: a fixed-seed random source,
// partial-based tones, filters, envelopes and the step from floating-point
// sound to an 8-bit module sample. Everything is deterministic: the same
// calls give the same bytes on every build.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "protracker.h"

namespace composer {

using Wave = std::vector<float>;

inline constexpr double kPi = 3.14159265358979323846;

// xorshift64*: small, fast and the same everywhere. Each track and each
// instrument seeds its own, so changing one never shifts another.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    float noise() { return static_cast<float>(uniform() * 2.0 - 1.0); }                          // [-1, 1)
    int below(int n) { return static_cast<int>(uniform() * n); }                                 // [0, n)
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
};

double midi_hz(double midi);

// One partial of a tone: frequency ratio to the fundamental, amplitude, and
// exponential decay rate in 1/s (0 holds it).
struct Partial {
    double ratio;
    double amp;
    double decay = 0.0;
};

// Harmonic partials 1..count with amplitude 1/h^tilt, rolled off above
// `bright` times the fundamental, every other one dropped when odd_only;
// decay rises with the partial number so that tones mellow as they ring.
std::vector<Partial> harmonics(int count, double tilt, double bright, bool odd_only, double decay_base,
                               double decay_per_partial);

// Adds a tone at `hz` from `start` seconds for `seconds` (to the wave's end
// when 0): partials above 0.45 x rate are left out, so nothing aliases.
// The tone starts with a linear attack of `attack` seconds.
void add_tone(Wave& w, double rate, double hz, std::span<const Partial> partials, double start = 0.0,
              double attack = 0.002, double gain = 1.0);

// The state-variable filter (trapezoidal form): stable at every setting,
// cheap to retune every sample.
class Svf {
public:
    void set(double cutoff, double q, double rate);
    struct Out {
        float low, band, high;
    };
    Out run(float x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1, ic1_ = 0, ic2_ = 0;
};

// Envelopes multiplied into a wave.
void fade_out(Wave& w, double rate, double seconds);
void drive(Wave& w, double amount);  // soft saturation, tanh
void normalise(Wave& w, double peak);

// Frequencies snapped so that every partial fits a whole number of cycles into
// `loop` samples: a wave made from them repeats exactly after `loop` samples.
double snap_to_loop(double hz, double rate, std::size_t loop);

// The even loop length in [lo, hi] samples that keeps the snapped tones
// closest (in cents) to the wanted frequencies.
std::size_t best_loop(std::span<const double> hz, double rate, std::size_t lo, std::size_t hi);

// The finished module sample: scaled so that its largest value is `peak` x 127,
// even length, first word zero (the original players idle on it).
// A loop_length of 0 makes a sample that plays once.
Sample to_sample(const Wave& w, const std::string& name, double peak, int volume, std::size_t loop_start = 0,
                 std::size_t loop_length = 0);

}  // namespace composer
