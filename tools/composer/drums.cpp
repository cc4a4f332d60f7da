// The drum and percussion sounds: swept sines for the skins, filtered noise
// for the wires and cymbals, inharmonic partials for the metal.
#include <algorithm>
#include <cmath>

#include "dsp.h"
#include "instruments.h"

namespace composer {
namespace {

// native is handed to rate_of for the sample rate and copied into the instrument; seconds is the
// sound's length.
struct Kit {
    int native;
    double seconds;
};

Wave blank(const Kit& k) {
    // The length is rounded down to an even sample count: 0.12 s at 8363 Hz is 1003.56 samples,
    // halved and truncated to 501, giving 1002.
    return Wave(static_cast<std::size_t>(k.seconds * rate_of(k.native) / 2) * 2, 0.0f);
}

// A sine whose pitch falls from `from` to `to` with time constant `sweep`.
void add_swept(Wave& w, double rate, double from, double to, double sweep, double tau, double gain) {
    // The phase is summed per sample because the frequency changes every sample, which keeps the
    // wave continuous as it falls.
    double phase = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        // At t = 0 the pitch is `from`; after one `sweep` it has closed about 63% of the gap, so
        // the kick's 160 to 46 Hz reaches about 88 Hz at 35 ms.
        double f = to + (from - to) * std::exp(-t / sweep);
        phase += 2.0 * kPi * f / rate;
        // A 1 ms linear rise keeps the onset from clicking, multiplied by a decay with time
        // constant tau from the start.
        double env = std::min(1.0, t / 0.001) * std::exp(-t / tau);
        // Layers add into w, so several calls on one wave mix together.
        w[i] += static_cast<float>(gain * env * std::sin(phase));
    }
}

// Noise through a band (low and high corners in Hz), shaped by an attack and
// an exponential decay.
void add_noise(Wave& w, double rate, Rng& rng, double low, double high, double attack, double tau, double gain,
               double start = 0.0) {
    // A high-pass at `low` feeding a low-pass at `high` gives the band, both filters with the same
    // 0.7 setting.
    Svf hp, lp;
    hp.set(low, 0.7, rate);
    lp.set(high, 0.7, rate);
    for (std::size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) / rate - start;
        float x = rng.noise();
        // Noise is drawn and filtered before the `start` check, so the filters settle and the rng
        // advances from the first sample even when the layer begins later.
        float y = lp.run(hp.run(x).high).low;
        if (t < 0.0) continue;
        // A linear rise over `attack`, then decay measured from the attack's end; an attack of 0
        // decays from t = 0.
        double env = (attack > 0.0 && t < attack ? t / attack : 1.0) * std::exp(-std::max(0.0, t - attack) / tau);
        w[i] += static_cast<float>(gain * env * y);
    }
}

Instrument finish(const Kit& k, Wave& w, const std::string& name, int volume) {
    // The fade is 20 ms or a fifth of the sound, whichever is shorter: a 0.08 s hat fades over 16
    // ms.
    fade_out(w, rate_of(k.native), std::min(0.02, k.seconds / 5));
    Instrument inst;
    inst.native = k.native;
    // Every drum gets the same base note.
    inst.base = 36;
    inst.sample = to_sample(w, name, 0.97, volume);
    return inst;
}

}  // namespace

// The first switch picks each drum's native and length, the second draws its layers into a blank
// wave of that length, and finish fades it and turns it into a sample. Noise layers draw from rng
// in call order.
Instrument make_drum(Drum drum, const std::string& name, int volume, std::uint64_t seed) {
    Rng rng(seed);
    // Used only if drum matches no case below.
    Kit k{17, 0.3};
    switch (drum) {
        case Drum::kKick:
            k = {17, 0.45};
            break;
        case Drum::kSoftKick:
            k = {17, 0.4};
            break;
        case Drum::kHeavyKick:
            k = {17, 0.5};
            break;
        case Drum::kSnare:
            k = {24, 0.3};
            break;
        case Drum::kHeavySnare:
            k = {24, 0.4};
            break;
        case Drum::kRim:
            k = {24, 0.12};
            break;
        case Drum::kClap:
            k = {24, 0.3};
            break;
        case Drum::kHat:
            k = {29, 0.08};
            break;
        case Drum::kOpenHat:
            k = {29, 0.4};
            break;
        case Drum::kShaker:
            k = {29, 0.13};
            break;
        case Drum::kRide:
            k = {24, 0.8};
            break;
        case Drum::kCrash:
            k = {24, 1.1};
            break;
        case Drum::kCongaHigh:
            k = {17, 0.4};
            break;
        case Drum::kCongaLow:
            k = {17, 0.5};
            break;
        case Drum::kCongaSlap:
            k = {17, 0.2};
            break;
        case Drum::kCowbell:
            k = {24, 0.35};
            break;
        case Drum::kClave:
            k = {24, 0.12};
            break;
        case Drum::kTom:
            k = {17, 0.5};
            break;
        case Drum::kTimbale:
            k = {24, 0.4};
            break;
    }
    double rate = rate_of(k.native);
    Wave w = blank(k);
    switch (drum) {
        case Drum::kKick:
            add_swept(w, rate, 160.0, 46.0, 0.035, 0.17, 1.0);
            add_noise(w, rate, rng, 600.0, 4000.0, 0.0, 0.003, 0.5);
            break;
        case Drum::kSoftKick:
            add_swept(w, rate, 110.0, 48.0, 0.05, 0.15, 1.0);
            break;
        case Drum::kHeavyKick:
            add_swept(w, rate, 200.0, 50.0, 0.04, 0.22, 1.0);
            add_noise(w, rate, rng, 800.0, 5000.0, 0.0, 0.004, 0.7);
            // The drive comes after both layers, so it shapes their sum.
            drive(w, 2.2);
            break;
        case Drum::kSnare:
            add_tone(w, rate, 185.0, std::vector<Partial>{{1, 0.6, 28}, {1.78, 0.35, 35}}, 0.0, 0.001);
            // The body is a short two-partial tone; the rattle is 1.2 to 7 kHz noise decaying over
            // 85 ms.
            add_noise(w, rate, rng, 1200.0, 7000.0, 0.0, 0.085, 1.6);
            break;
        case Drum::kHeavySnare:
            add_tone(w, rate, 170.0, std::vector<Partial>{{1, 0.8, 20}, {1.78, 0.4, 28}}, 0.0, 0.001);
            add_noise(w, rate, rng, 900.0, 7500.0, 0.0, 0.13, 1.8);
            drive(w, 1.8);
            break;
        case Drum::kRim:
            add_tone(w, rate, 480.0, std::vector<Partial>{{1, 0.5, 60}, {3.5, 0.8, 90}}, 0.0, 0.0005);
            add_noise(w, rate, rng, 2000.0, 7000.0, 0.0, 0.006, 0.6);
            break;
        case Drum::kClap:
            // Three 6 ms bursts at 0, 11 and 22 ms, then a longer 80 ms tail from 33 ms.
            for (int burst = 0; burst < 3; ++burst)
                add_noise(w, rate, rng, 800.0, 3000.0, 0.0, 0.006, 1.6, 0.011 * burst);
            add_noise(w, rate, rng, 800.0, 3200.0, 0.0, 0.08, 1.2, 0.033);
            break;
        case Drum::kHat:
            add_noise(w, rate, rng, 7000.0, 10500.0, 0.0, 0.022, 1.0);
            break;
        case Drum::kOpenHat:
            add_noise(w, rate, rng, 6500.0, 10500.0, 0.002, 0.16, 1.0);
            break;
        case Drum::kShaker:
            add_noise(w, rate, rng, 4500.0, 9000.0, 0.018, 0.045, 1.0);
            break;
        case Drum::kRide: {
            add_noise(w, rate, rng, 5000.0, 8000.0, 0.0, 0.35, 0.35);
            std::vector<Partial> metal;
            // Inharmonic ratios for a metallic tone; each partial's third value rises with its
            // ratio, from 4.0 to 7.32.
            const double ratios[] = {1.0, 1.47, 2.09, 2.56, 3.11, 3.74, 4.32};
            for (double r : ratios) metal.push_back({r, 0.25, 3.0 + r});
            add_tone(w, rate, 1180.0, metal, 0.0, 0.001);
            break;
        }
        case Drum::kCrash:
            add_noise(w, rate, rng, 3000.0, 8000.0, 0.001, 0.45, 1.0);
            add_noise(w, rate, rng, 900.0, 3000.0, 0.0, 0.08, 0.5);
            break;
        case Drum::kCongaHigh:
            add_swept(w, rate, 400.0, 360.0, 0.02, 0.14, 1.0);
            add_tone(w, rate, 360.0, std::vector<Partial>{{1.52, 0.2, 12}}, 0.0, 0.001);
            add_noise(w, rate, rng, 1000.0, 4000.0, 0.0, 0.004, 0.3);
            break;
        case Drum::kCongaLow:
            add_swept(w, rate, 270.0, 240.0, 0.025, 0.2, 1.0);
            add_tone(w, rate, 240.0, std::vector<Partial>{{1.52, 0.2, 10}}, 0.0, 0.001);
            add_noise(w, rate, rng, 800.0, 3500.0, 0.0, 0.004, 0.3);
            break;
        case Drum::kCongaSlap:
            add_swept(w, rate, 420.0, 380.0, 0.01, 0.05, 0.7);
            add_noise(w, rate, rng, 1500.0, 5000.0, 0.0, 0.02, 1.3);
            break;
        case Drum::kCowbell: {
            // Two tones at 587 and 845 Hz share the same odd-ratio partials; the second passes an
            // extra 0.8.
            std::vector<Partial> bell = {{1, 1.0, 9}, {3, 0.3, 14}, {5, 0.12, 18}};
            add_tone(w, rate, 587.0, bell, 0.0, 0.001);
            add_tone(w, rate, 845.0, bell, 0.0, 0.001, 0.8);
            break;
        }
        case Drum::kClave:
            add_tone(w, rate, 2500.0, std::vector<Partial>{{1, 1.0, 28}}, 0.0, 0.0005);
            break;
        case Drum::kTom:
            add_swept(w, rate, 170.0, 105.0, 0.06, 0.22, 1.0);
            add_noise(w, rate, rng, 500.0, 3000.0, 0.0, 0.01, 0.3);
            break;
        case Drum::kTimbale:
            // Four partials at inharmonic ratios over a 430 Hz fundamental, with a short noise
            // layer for the stick.
            add_tone(w, rate, 430.0, std::vector<Partial>{{1, 1.0, 6}, {1.6, 0.5, 9}, {2.3, 0.3, 12}, {3.4, 0.15, 16}},
                     0.0, 0.0005);
            add_noise(w, rate, rng, 1500.0, 6000.0, 0.0, 0.012, 0.8);
            break;
    }
    return finish(k, w, name, volume);
}

}  // namespace composer
