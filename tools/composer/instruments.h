// The synthesised instruments of the modules. An Instrument is a module
// sample plus where it sits on the keyboard: played at its `native` note it
// sounds at MIDI pitch base + native, so a composition can speak in MIDI
// pitches and let the instrument turn them into tracker notes.
#pragma once

#include <span>
#include <string>

#include "protracker.h"

namespace composer {

struct Instrument {
    Sample sample;
    int native = 24;  // tracker note (0 = C-1) at which the sample sounds as made
    int base = 36;    // MIDI pitch of tracker note 0
    int native_midi() const { return base + native; }
};

// Pitched timbres. Those marked "held" loop and sound until cut; the others
// ring out once.
enum class Tone {
    kFunkBass,     // bright plucked bass that mellows fast
    kUprightBass,  // round, woody, walking-bass pluck
    kWarmBass,     // soft rounded electric bass
    kDriveBass,    // saturated saw bass for the dark track
    kSubBass,      // held: almost pure sine
    kHumBass,      // held: humming, slightly nasal drone
    kEPiano,       // bell-tined electric piano
    kNylon,        // nylon-string guitar, strummed when given a chord
    kBell,         // glassy bell / celesta
    kPluck,        // bright short synth pluck for arpeggios
    kMarimba,      // wooden bar
    kClav,         // funky clavinet-like stab
    kBrass,        // short brassy stab
    kPower,        // saturated power chord that rings long
    kPad,          // held: warm detuned saw pad
    kGlassPad,     // held: airy sine pad for the ambient tracks
    kSquareLead,   // held: hollow square lead
    kSawLead,      // held: singing filtered saw lead
    kFlute,        // held: breathy sine lead
};

// A tone sounding the chord (semitones over the root; {0} for one note) with
// the root at MIDI base + native. `volume` is the sample's default volume.
Instrument make_tone(Tone tone, std::span<const int> chord, int base, const std::string& name, int volume = 64,
                     std::uint64_t seed = 1);
Instrument make_tone(Tone tone, int base, const std::string& name, int volume = 64, std::uint64_t seed = 1);

enum class Drum {
    kKick,
    kSoftKick,
    kHeavyKick,
    kSnare,
    kHeavySnare,
    kRim,
    kClap,
    kHat,
    kOpenHat,
    kShaker,
    kRide,
    kCrash,
    kCongaHigh,
    kCongaLow,
    kCongaSlap,
    kCowbell,
    kClave,
    kTom,
    kTimbale,
};

Instrument make_drum(Drum drum, const std::string& name, int volume = 64, std::uint64_t seed = 7);

}  // namespace composer
