/*
 * Synthesises waves from lists of partials, filters and reshapes them, and turns the result into
 * an 8-bit Sample. harmonics builds the partial list and add_tone sums it into a wave. fade_out,
 * drive and normalise then rescale that wave in place. best_loop scores each candidate loop length
 * through snap_to_loop. to_sample comes last: it quantises the wave, pads it to even length, and
 * checks the loop against that padded length.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace composer {

// Equal temperament with MIDI 69 at 440 Hz, where every 12 steps doubles the frequency: 57 gives
// 220 Hz and 81 gives 880 Hz.
double midi_hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::vector<Partial> harmonics(int count, double tilt, double bright, bool odd_only, double decay_base,
                               double decay_per_partial) {
    std::vector<Partial> out;
    for (int h = 1; h <= count; ++h) {
        if (odd_only && h % 2 == 0) continue;
        // With tilt 1, bright 4 and h 6, the amplitude is 1/6 times exp(-(6-4)/4*2) = e^-1, about
        // 0.061. Decay grows linearly, so partial 1 gets exactly decay_base.
        double amp = 1.0 / std::pow(h, tilt);
        if (h > bright) amp *= std::exp(-(h - bright) / std::max(bright, 1.0) * 2.0);
        out.push_back({static_cast<double>(h), amp, decay_base + decay_per_partial * (h - 1)});
    }
    return out;
}

void add_tone(Wave& w, double rate, double hz, std::span<const Partial> partials, double start, double attack,
              double gain) {
    // start and attack are truncated to whole samples. The attack is at least one sample, so the
    // ramp never divides by zero; an attack of 0 gives a first sample of 0 and full level from the
    // next.
    std::size_t first = static_cast<std::size_t>(start * rate);
    std::size_t attack_n = std::max<std::size_t>(1, static_cast<std::size_t>(attack * rate));
    for (const Partial& p : partials) {
        double f = hz * p.ratio;
        // Partials above 0.45 x rate are skipped; at rate 8000 that is anything over 3600 Hz.
        if (f <= 0.0 || f > 0.45 * rate) continue;
        double step = 2.0 * kPi * f / rate;
        // Per-sample factor that makes the amplitude follow exp(-decay*t). A decay of 0 gives a
        // factor of 1, and the partial runs to the wave's end.
        double fall = std::exp(-p.decay / rate);
        double amp = p.amp * gain;
        // n counts samples from the tone's start, so every partial begins at sine phase zero with
        // its own attack ramp.
        for (std::size_t i = first, n = 0; i < w.size(); ++i, ++n) {
            double a = amp * (n < attack_n ? static_cast<double>(n) / static_cast<double>(attack_n) : 1.0);
            w[i] += static_cast<float>(a * std::sin(step * static_cast<double>(n)));
            amp *= fall;
            // A partial stops once its envelope falls below a millionth of the gain. Partials that
            // start that quiet are dropped after their first sample.
            if (amp < 1e-6 * gain) break;
        }
    }
}

void Svf::set(double cutoff, double q, double rate) {
    // Cutoff is clamped to 10 Hz .. 0.49 x rate so tan stays finite. g is the prewarped integrator
    // gain and k the damping 1/q, so q must be nonzero.
    cutoff = std::clamp(cutoff, 10.0, 0.49 * rate);
    double g = std::tan(kPi * cutoff / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::run(float x) {
    // One trapezoidal step: v1 is the band output and v2 the low output. Both integrator states
    // update as 2v - ic and persist across calls, so set can retune without clearing them. High is
    // the input minus k*band minus low.
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

void fade_out(Wave& w, double rate, double seconds) {
    // Fades the last seconds x rate samples, capped at the wave length. i counts back from the
    // end, so the final sample becomes 0.
    std::size_t n = std::min(w.size(), static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void drive(Wave& w, double amount) {
    // Normalising to peak 1 first makes `amount` independent of the input level: amount 2.5 maps
    // the peak to tanh(2.5), about 0.987.
    normalise(w, 1.0);
    for (float& v : w) v = static_cast<float>(std::tanh(amount * v));
}

void normalise(Wave& w, double peak) {
    float top = 0.0f;
    for (float v : w) top = std::max(top, std::fabs(v));
    // An empty or silent wave is left as it is rather than divided by zero.
    if (top <= 0.0f) return;
    float scale = static_cast<float>(peak) / top;
    for (float& v : w) v *= scale;
}

double snap_to_loop(double hz, double rate, std::size_t loop) {
    // Rounds to the nearest whole number of cycles in `loop` samples, at least one. For 110 Hz at
    // rate 8000 with loop 1000, 13.75 cycles round to 14, giving 112 Hz.
    double cycles = std::max(1.0, std::round(hz * static_cast<double>(loop) / rate));
    return cycles * rate / static_cast<double>(loop);
}

std::size_t best_loop(std::span<const double> hz, double rate, std::size_t lo, std::size_t hi) {
    // Tries even lengths from lo (rounded down) to hi and scores each by its worst cents error.
    // The first lowest score wins because the comparison is strict. If lo exceeds hi, lo rounded
    // down is returned unscored.
    std::size_t best = lo & ~std::size_t{1};
    double best_error = 1e9;
    for (std::size_t n = best; n <= hi; n += 2) {
        double worst = 0.0;
        for (double f : hz) worst = std::max(worst, std::fabs(1200.0 * std::log2(snap_to_loop(f, rate, n) / f)));
        if (worst < best_error) {
            best_error = worst;
            best = n;
        }
    }
    return best;
}

Sample to_sample(const Wave& w, const std::string& name, double peak, int volume, std::size_t loop_start,
                 std::size_t loop_length) {
    if (loop_start % 2 != 0 || loop_length % 2 != 0) throw std::invalid_argument("odd loop in " + name);
    float top = 0.0f;
    for (float v : w) top = std::max(top, std::fabs(v));
    // Maps the largest magnitude to peak x 127. A silent wave gets scale 0, so its data is all
    // zero.
    double scale = top > 0.0f ? peak * 127.0 / top : 0.0;
    Sample s;
    s.name = name;
    s.volume = volume;
    // Odd lengths gain one trailing zero byte. Values are rounded and clamped to +-127, so -128
    // never appears.
    s.data.resize(w.size() + (w.size() % 2));
    for (std::size_t i = 0; i < w.size(); ++i)
        s.data[i] = static_cast<std::int8_t>(std::clamp(std::lround(w[i] * scale), -127L, 127L));
    // Only one-shot samples get their first two bytes zeroed; looped samples keep their data
    // intact.
    if (loop_length == 0 && s.data.size() >= 2) s.data[0] = s.data[1] = 0;
    // The loop is checked against the padded length, so a loop may end on the pad byte.
    if (loop_length > 0 && loop_start + loop_length > s.data.size())
        throw std::invalid_argument("loop past end in " + name);
    s.loop_start = loop_start;
    s.loop_length = loop_length;
    return s;
}

}  // namespace composer
