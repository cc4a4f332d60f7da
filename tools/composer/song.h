// A song under construction: instruments placed in sample slots, patterns
// written note by note, and the order in which they play. finish() adds what
// every track needs: its speed and tempo on the first row, and the jump from
// the last row back to the start, so that the music loops without a gap.
#pragma once

#include <string>

#include "instruments.h"
#include "protracker.h"

namespace composer {

// An instrument as placed in a song.
struct Voice {
    int slot = 0;  // sample number, 1..31
    int native = 24;
    int base = 36;
    int volume = 64;  // the sample's own volume
    int native_midi() const { return base + native; }
    // A volume given as -1 means the sample's own.
    int level(int wanted) const { return wanted < 0 ? volume : wanted; }
};

class Song {
public:
    // speed: ticks per row; bpm: the tempo byte. With speed 6 a row is a
    // sixteenth note at `bpm` beats per minute.
    Song(std::string title, int speed, int bpm);

    Voice add(Instrument instrument);
    int add_pattern();
    int clone(int pattern);

    Cell& cell(int pattern, int row, int channel);

    // A note at a MIDI pitch through the voice's keyboard (throws when the
    // pitch falls outside the tracker's three octaves for that voice).
    // volume 0..64 sets the note's volume; -1 keeps the sample's own.
    void note(int pattern, int row, int channel, const Voice& voice, int midi, int volume = -1);
    // The voice at the pitch it was made for (drums).
    void hit(int pattern, int row, int channel, const Voice& voice, int volume = -1);
    // Silences a held note (volume 0) unless a new note starts there.
    void cut(int pattern, int row, int channel);
    void effect(int pattern, int row, int channel, int effect, int param);

    void play(int pattern, int times = 1);
    const std::vector<int>& order() const { return module_.order; }

    // Length of one pass through the order, in seconds.
    double seconds() const;
    Module finish() const;

    int speed() const { return speed_; }
    int bpm() const { return bpm_; }

private:
    Module module_;
    int speed_;
    int bpm_;
};

}  // namespace composer
