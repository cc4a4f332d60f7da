// Chords, scales and progressions: the harmonic side of the composition
// rules. Pitches are MIDI numbers; pitch classes are 0..11 from C.
#pragma once

#include <span>
#include <vector>

namespace composer {

enum class ChordKind {
    kMajor,
    kMinor,
    kMaj7,
    kMin7,
    kDom7,
    kHalfDim,
    kMaj9,
    kMin9,
    kDom9,
    kDom13,
    kDom7Sharp9,
    kSus2,
    kSus4,
    kAdd9,
    kPower,
};

// The chord's symbol after its root ("m7", "maj9", "7#9"...), for sample names.
const char* chord_name(ChordKind kind);
// The chord's tones over the root, in close position.
std::span<const int> chord_tones(ChordKind kind);
// How a chord instrument spreads the chord over its sample.
std::span<const int> chord_voicing(ChordKind kind);

struct Chord {
    int root;  // pitch class 0..11
    ChordKind kind;
};

// A chord and how many rows it lasts; a progression fills a pattern.
struct Span {
    Chord chord;
    int rows;
};
using Progression = std::vector<Span>;

// Shorthand for progressions: a chord lasting `rows` rows (a bar by default).
inline Span bar(int root, ChordKind kind, int rows = 16) {
    return {{root, kind}, rows};
}

// Pitch classes by name, for writing progressions.
namespace pc {
inline constexpr int C = 0, Db = 1, D = 2, Eb = 3, E = 4, F = 5, Gb = 6, G = 7, Ab = 8, A = 9, Bb = 10, B = 11;
inline constexpr int Cs = Db, Ds = Eb, Fs = Gb, Gs = Ab, As = Bb;
}  // namespace pc

// The chord sounding at a row (the last one holds past the end).
Chord chord_at(const Progression& p, int row);

namespace scale {
inline constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
inline constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
inline constexpr int kDorian[] = {0, 2, 3, 5, 7, 9, 10};
inline constexpr int kMixolydian[] = {0, 2, 4, 5, 7, 9, 10};
inline constexpr int kLydian[] = {0, 2, 4, 6, 7, 9, 11};
inline constexpr int kHarmonicMinor[] = {0, 2, 3, 5, 7, 8, 11};
inline constexpr int kPentatonicMinor[] = {0, 3, 5, 7, 10};
inline constexpr int kPentatonicMajor[] = {0, 2, 4, 7, 9};
}  // namespace scale

// A key: tonic pitch class and scale steps.
struct Key {
    int tonic;
    std::span<const int> steps;
    bool contains(int midi) const;
};

// The lowest pitch >= lo with the pitch class.
int place(int pitch_class, int lo);

// The chord's tones (as pitches) between lo and hi, ascending.
std::vector<int> chord_pitches(const Chord& c, int lo, int hi);

}  // namespace composer
