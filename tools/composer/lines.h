// The composition rules: drum grooves, bass lines, chord comping, arpeggios
// and melodies written into a song's patterns. Rhythms are strings with one
// character per row (a row is a sixteenth note), the tracks' pattern source:
//   '.' nothing new (a held note goes on), '^' silence the held note,
//   other characters say what starts on that row (each function tells).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dsp.h"
#include "harmony.h"
#include "song.h"

namespace composer {

// Repeats a bar of rhythm `times` times.
std::string bars(std::string_view bar, int times);

// One key of a groove string: the character, the drum it plays, how loud.
struct Hit {
    char key;
    Voice voice;
    int volume;         // -1: the sample's own
    int transpose = 0;  // semitones from the drum's own pitch (toms, congas)
};

// Drums and percussion: every character other than '.', ' ' and '^' must be
// a key of `hits`.
void groove(Song& song, int pattern, int channel, std::string_view rows, const std::vector<Hit>& hits);

// Swing: the notes on the second eighth of every beat come `ticks` ticks
// late (a note delay replaces their volume, so they play at sample volume).
void swing(Song& song, int pattern, int channel, int ticks);

// Chord instruments, one per kind of chord the track uses.
struct ChordSet {
    std::vector<std::pair<ChordKind, Voice>> voices;
    const Voice& of(ChordKind kind) const;
};

// Chord hits: 'X' accent, 'x' normal, 'o' soft, '^' cut, '-' holds. The root sits in
// [lo, lo + 11] so that the voicing stays in one register.
void comp(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const ChordSet& set,
          int lo, int volume);
// A held chord at every chord change.
void pads(Song& song, int pattern, int channel, const Progression& prog, const ChordSet& set, int lo, int volume);

// Bass by rhythm: 'R' root, 'r' soft root, '5' fifth, '8' root an octave up,
// '3' third, '7' seventh, 'b' a semitone below the next chord's root, 'a' a
// semitone above it, '^' cut. The root sits in [lo, lo + 11]; `after` is
// the chord that follows the pattern.
void bass(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const Voice& voice,
          int lo, int volume, const Chord& after);

// Walking bass in quarter notes between lo and hi: roots on chord changes,
// chord and scale tones between, a chromatic or fifth approach into the
// next chord.
void walk(Song& song, int pattern, int channel, const Progression& prog, const Key& key, const Voice& voice, int lo,
          int hi, int volume, const Chord& after, Rng& rng);

// Arpeggio: digits 0..9 pick the chord's tones counted upward from lo;
// uppercase is not used; '^' cuts.
void arp(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const Voice& voice,
         int lo, int volume);

// A melodic line as events, so that it can be echoed or reused.
struct Event {
    int row;
    int midi;    // -1: no new note
    int volume;  // -1: unchanged
    int effect = 0;
    int param = 0;
};
using Line = std::vector<Event>;

struct MelodyStyle {
    Key key;
    int lo, hi;          // range
    int center;          // where phrases start
    double peak = 0.45;  // where in the phrase the line turns downward (0..1)
    double leap = 0.1;   // chance of a leap
    int volume = 48;
    bool held = true;  // cut the note at a rest ('.' after a note)
    int vibrato = 0;   // 4xy parameter for notes of 4 rows or longer; 0 for none
};

// A phrase over the progression. Rhythm: 'x' note, 'X' accented note, '-'
// holds, '.' empty: up to three empty rows before the next note are bridged
// legato, a longer run is a rest. Strong notes land on chord tones, the others move by
// step through the key; a bar repeating the rhythm of the first bar repeats
// its shape on the new chord; the last note settles on the root or third.
Line melody(const Progression& prog, std::string_view rhythm, const MelodyStyle& style, Rng& rng);

void write(Song& song, int pattern, int channel, const Voice& voice, const Line& line);
// The line `delay` rows later and quieter (events past the pattern's end fall away).
Line echo(const Line& line, int delay, double volume_scale);

}  // namespace composer
