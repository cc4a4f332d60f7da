/*
 * Holds chord data in tables and small pitch helpers. info and chord_name index parallel tables by
 * the ChordKind's position, so the enum order and both tables must stay aligned; a kind past the
 * end throws. chord_at walks a progression's spans to find the chord at a row. place and
 * chord_pitches map pitch classes into MIDI ranges, using a modulo kept non-negative.
 */
#include "harmony.h"

#include <stdexcept>

namespace composer {
namespace {

// Both lists are semitones over the root. tones repeats modulo 12 when a chord is matched; voicing
// may span more than two octaves (min9 reaches 26).
struct KindInfo {
    std::vector<int> tones;
    std::vector<int> voicing;
};

const KindInfo& info(ChordKind kind) {
    // Built once on first use. The spans returned by chord_tones and chord_voicing point into this
    // table and stay valid for the whole run.
    static const KindInfo table[] = {
        {{0, 4, 7}, {0, 7, 12, 16}},                // major
        {{0, 3, 7}, {0, 7, 12, 15}},                // minor
        {{0, 4, 7, 11}, {0, 7, 11, 16}},            // maj7
        {{0, 3, 7, 10}, {0, 7, 10, 15}},            // min7
        {{0, 4, 7, 10}, {0, 7, 10, 16}},            // dom7
        {{0, 3, 6, 10}, {0, 6, 10, 15}},            // half-diminished
        {{0, 4, 7, 11, 14}, {0, 7, 11, 14, 16}},    // maj9
        {{0, 3, 7, 10, 14}, {0, 10, 15, 19, 26}},   // min9
        {{0, 4, 7, 10, 14}, {0, 4, 10, 14, 19}},    // dom9
        {{0, 4, 10, 14, 21}, {0, 10, 16, 21, 26}},  // dom13
        {{0, 4, 10, 15}, {0, 10, 16, 27}},          // dom7#9
        {{0, 2, 7}, {0, 7, 14, 19}},                // sus2
        {{0, 5, 7}, {0, 7, 12, 17}},                // sus4
        {{0, 4, 7, 14}, {0, 7, 14, 16}},            // add9
        {{0, 7}, {0, 7, 12}},                       // power
    };
    std::size_t i = static_cast<std::size_t>(kind);
    if (i >= std::size(table)) throw std::invalid_argument("unknown chord kind");
    return table[i];
}

}  // namespace

const char* chord_name(ChordKind kind) {
    static const char* const names[] = {"major", "minor", "maj7", "m7",   "7",    "m7b5", "maj9", "m9",
                                        "9",     "13",    "7#9",  "sus2", "sus4", "add9", "5"};
    std::size_t i = static_cast<std::size_t>(kind);
    if (i >= std::size(names)) throw std::invalid_argument("unknown chord kind");
    return names[i];
}

std::span<const int> chord_tones(ChordKind kind) {
    return info(kind).tones;
}
std::span<const int> chord_voicing(ChordKind kind) {
    return info(kind).voicing;
}

// Span i covers rows [start, start + rows). A row past the total gets the last chord and a
// negative row gets the first; with spans of 16 and 16, row 20 is in the second.
Chord chord_at(const Progression& p, int row) {
    if (p.empty()) throw std::invalid_argument("empty progression");
    int start = 0;
    for (const Span& s : p) {
        if (row < start + s.rows) return s.chord;
        start += s.rows;
    }
    return p.back().chord;
}

bool Key::contains(int midi) const {
    // Adding 12 before the second modulo keeps pitches below the tonic in 0..11: midi 58 over
    // tonic 2 gives -44 % 12 = -8, then 4.
    int pc = ((midi - tonic) % 12 + 12) % 12;
    for (int s : steps)
        if (s == pc) return true;
    return false;
}

int place(int pitch_class, int lo) {
    // Pitch class 7 with lo 40 gives (7 - 40) % 12 = -9, which becomes 3, so the result is 43.
    // When lo already has the class, the result is lo.
    int p = lo + ((pitch_class - lo) % 12 + 12) % 12;
    return p;
}

// Tones are compared modulo 12, so a 14 matches pitch class 2 above the root. The list is empty
// when no chord tone falls in [lo, hi].
std::vector<int> chord_pitches(const Chord& c, int lo, int hi) {
    std::vector<int> out;
    for (int m = lo; m <= hi; ++m) {
        int pc = ((m - c.root) % 12 + 12) % 12;
        for (int t : chord_tones(c.kind))
            if (t % 12 == pc) {
                out.push_back(m);
                break;
            }
    }
    return out;
}

}  // namespace composer
