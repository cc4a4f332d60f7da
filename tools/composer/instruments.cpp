/*
 * Synthesises the instrument samples. make_tone picks per-Tone settings and hands them to one of
 * three builders. ring strikes each chord note once, optionally drives and fades the sum, then
 * converts it. held picks a loop length with best_loop, snaps every voice to it, adds an attack
 * swell before the loop, and sets the loop. epiano computes FM directly. All three make the wave
 * at rate_of(native) with the root at the instrument's native MIDI pitch, and only held draws from
 * the seeded Rng.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace composer {
namespace {

// Rounds down to an even sample count, so 8363.5 becomes 8362.
std::size_t even(double samples) {
    return static_cast<std::size_t>(samples / 2.0) * 2;
}

// The chord's frequencies with the root at the instrument's native pitch.
std::vector<double> chord_hz(std::span<const int> chord, double root_hz) {
    // Equal-tempered offsets: step 7 over 220 Hz gives about 329.6 Hz.
    std::vector<double> out;
    for (int step : chord) out.push_back(root_hz * std::pow(2.0, step / 12.0));
    return out;
}

// Partials of a string plucked at `position` (0..0.5) of its length: the
// pluck point sets which overtones speak, higher ones die sooner.
std::vector<Partial> plucked(int count, double position, double decay_base, double decay_per_partial, double tilt) {
    std::vector<Partial> out;
    for (int h = 1; h <= count; ++h) {
        // |sin(pi*h*position)| silences harmonics with a node at the pluck point; at position
        // 0.25, harmonics 4, 8, 12 and so on vanish.
        double amp = std::fabs(std::sin(kPi * h * position)) / std::pow(h, tilt);
        out.push_back({static_cast<double>(h), amp, decay_base + decay_per_partial * (h - 1)});
    }
    return out;
}

// native is the tracker note the sample is made for; seconds is the sample length and attack the
// linear ramp in seconds.
struct Ring {
    int native;
    double seconds;
    double strum;  // seconds between chord notes
    double attack;
};

// A tone that rings out once: every chord note gets the partials, struck one
// after another when strummed.
Instrument ring(const Ring& r, std::span<const int> chord, int base, const std::string& name, int volume,
                const std::vector<Partial>& partials, double drive_amount = 0.0) {
    Instrument inst;
    inst.native = r.native;
    inst.base = base;
    double rate = rate_of(r.native);
    // The length is rounded down to even, as to_sample requires when no loop is given.
    Wave w(even(r.seconds * rate), 0.0f);
    std::vector<double> hz = chord_hz(chord, midi_hz(inst.native_midi()));
    for (std::size_t i = 0; i < hz.size(); ++i)
        add_tone(w, rate, hz[i], partials, r.strum * static_cast<double>(i), r.attack);
    if (drive_amount > 0.0) drive(w, drive_amount);
    // The fade lasts 80 ms unless the tone is shorter than 0.32 s, in which case it lasts a
    // quarter of the tone.
    fade_out(w, rate, std::min(0.08, r.seconds / 4));
    inst.sample = to_sample(w, name, 0.95, volume);
    return inst;
}

struct Held {
    int native;
    double attack;    // seconds before the loop starts
    double loop_min;  // loop length range in seconds
    double loop_max;
    std::vector<double> detune;  // cents of each voice of each note
};

// A tone that sounds until cut: every partial is snapped to a whole number
// of cycles in the loop, so the loop repeats without a seam.
Instrument held(const Held& h, std::span<const int> chord, int base, const std::string& name, int volume,
                const std::vector<Partial>& partials, Rng& rng) {
    // Sets the instrument's native and base before computing the rate and root frequency, which
    // both come from them.
    Instrument inst;
    inst.native = h.native;
    inst.base = base;
    double rate = rate_of(h.native);
    std::vector<double> hz = chord_hz(chord, midi_hz(inst.native_midi()));
    // The loop length is chosen from the unshifted chord frequencies, so every chord note shares
    // one loop. Each voice is then snapped to it on its own.
    std::size_t loop = best_loop(hz, rate, even(h.loop_min * rate), even(h.loop_max * rate));
    // Adding 2 to an even count keeps the loop start even and at least 2 samples in.
    std::size_t start = even(h.attack * rate) + 2;
    Wave w(start + loop, 0.0f);
    for (double f : hz) {
        for (double cents : h.detune) {
            // Detune survives only where it changes the rounded cycle count. At rate 8000 with
            // loop 4000, 100 Hz gives 50 cycles, and +5 cents (about 100.29 Hz) gives 50.14, which
            // also rounds to 50.
            double voice = snap_to_loop(f * std::pow(2.0, cents / 1200.0), rate, loop);
            // Random phases keep the detuned voices from starting as one.
            std::size_t offset = static_cast<std::size_t>(rng.below(static_cast<int>(loop / 2))) * 2;
            // The scratch tone is longer by the offset, so reading tone[i + offset] for every i in
            // w stays in bounds.
            Wave tone(w.size() + offset, 0.0f);
            std::vector<Partial> snapped;
            for (const Partial& p : partials) {
                // Rounding each ratio to a whole harmonic and dropping its decay keeps every
                // partial periodic in the loop, so the seam is exact.
                double ratio = std::round(p.ratio);  // harmonic: stays periodic
                snapped.push_back({ratio, p.amp, 0.0});
            }
            // Start and attack are both 0 here; the swell below replaces the attack ramp.
            add_tone(tone, rate, voice, snapped, 0.0, 0.0);
            for (std::size_t i = 0; i < w.size(); ++i) w[i] += tone[i + offset];
        }
    }
    // Attack swell; the loop itself is at full level.
    for (std::size_t i = 0; i < start; ++i) {
        double t = static_cast<double>(i) / static_cast<double>(start);
        // A quarter sine rising from 0 toward 1 across the samples before the loop start.
        w[i] *= static_cast<float>(std::sin(0.5 * kPi * t));
    }
    // The wave holds exactly start + loop samples, so the loop ends at the sample's end.
    inst.sample = to_sample(w, name, 0.95, volume, start, loop);
    return inst;
}

// Electric piano: two-operator FM per note, the modulation fading so the
// bark of the attack settles into a round tone; a faint high tine on top.
Instrument epiano(std::span<const int> chord, int base, const std::string& name, int volume) {
    // Native note 17 and a fixed 1.5 s length; the seed has no effect here.
    Instrument inst;
    inst.native = 17;
    inst.base = base;
    double rate = rate_of(inst.native);
    Wave w(even(1.5 * rate), 0.0f);
    for (double f : chord_hz(chord, midi_hz(inst.native_midi()))) {
        for (std::size_t i = 0; i < w.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            // The modulation index starts near 1.85 and falls toward 0.25 with a 0.18 s time
            // constant.
            double index = 1.6 * std::exp(-t / 0.18) + 0.25;
            double body = std::sin(2.0 * kPi * f * t + index * std::sin(2.0 * kPi * f * t));
            // The tine sits at 7 x f and is dropped when that would exceed 0.45 x rate.
            double tine = 7.0 * f < 0.45 * rate ? 0.12 * std::exp(-t / 0.05) * std::sin(2.0 * kPi * 7.0 * f * t) : 0.0;
            // A 3 ms linear attack, then decay with a 1.1 s time constant.
            double env = std::min(1.0, t / 0.003) * std::exp(-t / 1.1);
            w[i] += static_cast<float>(env * (body + tine));
        }
    }
    fade_out(w, rate, 0.1);
    inst.sample = to_sample(w, name, 0.95, volume);
    return inst;
}

}  // namespace

Instrument make_tone(Tone tone, int base, const std::string& name, int volume, std::uint64_t seed) {
    static constexpr int kSingle[] = {0};
    // A single note is the chord {0}.
    return make_tone(tone, kSingle, base, name, volume, seed);
}

Instrument make_tone(Tone tone, std::span<const int> chord, int base, const std::string& name, int volume,
                     std::uint64_t seed) {
    Rng rng(seed);
    switch (tone) {
        case Tone::kFunkBass:
            // Ring fields are native, seconds, strum and attack; harmonics takes count, tilt,
            // bright, odd_only, decay_base and decay_per_partial. Here partial 1 decays at 2.8/s
            // and partial 48 at 2.8 + 0.45 x 47, about 24/s.
            return ring({12, 1.1, 0.0, 0.002}, chord, base, name, volume, harmonics(48, 1.0, 14, false, 2.8, 0.45));
        case Tone::kUprightBass:
            return ring({12, 1.1, 0.0, 0.006}, chord, base, name, volume, plucked(24, 0.18, 2.6, 0.7, 1.3));
        case Tone::kWarmBass:
            return ring({12, 1.4, 0.0, 0.004}, chord, base, name, volume, harmonics(24, 1.6, 4, false, 1.2, 0.35));
        case Tone::kDriveBass:
            return ring({12, 1.1, 0.0, 0.002}, chord, base, name, volume, harmonics(40, 1.0, 9, false, 1.4, 0.3), 2.5);
        case Tone::kSubBass:
            // Held fields are native, attack, loop min and max in seconds, and detune cents. A
            // single 0-cent voice means no detune, and held ignores any partial decay.
            return held({12, 0.01, 0.5, 0.9, {0.0}}, chord, base, name, volume, {{1, 1.0}, {2, 0.18}, {3, 0.06}}, rng);
        case Tone::kHumBass:
            return held({12, 0.05, 0.6, 1.0, {-5.0, 5.0}}, chord, base, name, volume,
                        {{1, 1.0}, {2, 0.55}, {3, 0.35}, {4, 0.22}, {5, 0.1}, {6, 0.05}, {7, 0.03}}, rng);
        case Tone::kEPiano:
            return epiano(chord, base, name, volume);
        case Tone::kNylon:
            return ring({17, 1.5, 0.018, 0.002}, chord, base, name, volume, plucked(30, 0.22, 1.6, 0.55, 1.1));
        case Tone::kBell:
            return ring({19, 1.3, 0.0, 0.001}, chord, base, name, volume,
                        {{1, 1.0, 1.6}, {2.0, 0.25, 3.0}, {2.76, 0.3, 4.0}, {5.4, 0.12, 7.0}, {8.93, 0.06, 12.0}});
        case Tone::kPluck:
            return ring({19, 0.6, 0.0, 0.001}, chord, base, name, volume, harmonics(30, 1.0, 9, false, 5.0, 0.8));
        case Tone::kMarimba:
            return ring({19, 0.8, 0.0, 0.001}, chord, base, name, volume,
                        {{1, 1.0, 4.5}, {4.0, 0.3, 14.0}, {9.2, 0.08, 30.0}});
        case Tone::kClav:
            return ring({17, 0.45, 0.0, 0.001}, chord, base, name, volume, plucked(30, 0.12, 9.0, 0.6, 0.8));
        case Tone::kBrass:
            return ring({17, 0.7, 0.004, 0.025}, chord, base, name, volume, harmonics(28, 1.0, 7, false, 2.6, 0.12));
        case Tone::kPower:
            return ring({17, 1.6, 0.0, 0.003}, chord, base, name, volume, harmonics(30, 1.0, 12, false, 0.9, 0.12),
                        4.0);
        case Tone::kPad:
            return held({17, 0.4, 0.9, 1.3, {-9.0, 0.0, 9.0}}, chord, base, name, volume,
                        harmonics(28, 1.0, 5, false, 0, 0), rng);
        case Tone::kGlassPad:
            return held({17, 0.6, 1.0, 1.4, {-6.0, 6.0}}, chord, base, name, volume,
                        {{1, 1.0}, {2, 0.3}, {3, 0.12}, {4, 0.05}}, rng);
        case Tone::kSquareLead:
            // odd_only keeps only odd harmonics, giving a square-like spectrum.
            return held({19, 0.01, 0.3, 0.5, {-4.0, 4.0}}, chord, base, name, volume, harmonics(25, 1.0, 8, true, 0, 0),
                        rng);
        case Tone::kSawLead:
            return held({19, 0.01, 0.3, 0.5, {-5.0, 5.0}}, chord, base, name, volume,
                        harmonics(25, 1.0, 6, false, 0, 0), rng);
        case Tone::kFlute:
            return held({19, 0.03, 0.3, 0.5, {0.0}}, chord, base, name, volume,
                        {{1, 1.0}, {2, 0.22}, {3, 0.08}, {4, 0.03}}, rng);
    }
    // Reached only for a value outside the enum; it returns a default Instrument with an empty
    // sample.
    return {};
}

}  // namespace composer
