/*
 * Synthesises the two effect sounds as float waves at kEffectRate. Each mixes sine bursts with
 * Svf-filtered noise from an Rng on its own fixed seed, then fades the tail and converts the
 * result with to_bytes.
 */
#include "sfx.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace composer {
namespace {

// Scales so the loudest sample reaches peak × 127; a peak of 0.45 puts it at 57. A silent wave
// gives scale 0 and all-zero bytes, and clamping to ±127 keeps -128 out.
std::vector<std::uint8_t> to_bytes(const Wave& w, double peak) {
    float top = 0.0f;
    for (float v : w) top = std::max(top, std::fabs(v));
    double scale = top > 0.0f ? peak * 127.0 / top : 0.0;
    std::vector<std::uint8_t> out;
    for (float v : w) {
        long s = std::clamp(std::lround(v * scale), -127L, 127L);
        out.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(s)));
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> click_sound() {
    const double rate = kEffectRate;
    // 0.03 s at 8000 Hz gives 240 samples.
    Wave w(static_cast<std::size_t>(0.03 * rate), 0.0f);
    Rng rng(0xC11C);
    Svf hp;
    hp.set(1500.0, 0.8, rate);
    for (std::size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // A bright tick: a damped 2.2 kHz ring over a burst of high noise.
        double ring = std::sin(2.0 * kPi * 2200.0 * t) * std::exp(-t / 0.004);
        double body = 0.5 * std::sin(2.0 * kPi * 900.0 * t) * std::exp(-t / 0.007);
        double noise = hp.run(rng.noise()).high * std::exp(-t / 0.0015);
        w[i] = static_cast<float>(ring + body + 0.8 * noise);
    }
    fade_out(w, rate, 0.005);
    return to_bytes(w, 0.45);
}

std::vector<std::uint8_t> flip_page_sound() {
    const double rate = kEffectRate;
    Wave w(static_cast<std::size_t>(0.25 * rate), 0.0f);
    Rng rng(0xF11B);
    Svf band;
    for (std::size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // x runs from 0 to 1 across the 2000 samples.
        double x = t / 0.25;
        // The sheet sweeps through the air (band rising, then falling back)
        // and lands with a soft flap near the end.
        band.set(700.0 + 2300.0 * std::sin(kPi * std::min(1.0, x * 1.2)), 1.1, rate);
        // Reaches zero at x ≈ 0.87 and stays there, leaving only the flap's high band at the end.
        double swoosh = std::pow(std::sin(kPi * std::min(1.0, x * 1.15)), 1.5);
        double flutter = 0.75 + 0.25 * std::sin(2.0 * kPi * 34.0 * t);
        double flap = x > 0.72 ? std::exp(-(x - 0.72) / 0.05) * 0.9 : 0.0;
        float n = rng.noise();
        Svf::Out o = band.run(n);
        w[i] = static_cast<float>(o.band * swoosh * flutter + 0.35 * o.high * flap);
    }
    fade_out(w, rate, 0.02);
    return to_bytes(w, 0.425);
}

}  // namespace composer
