/*
 * Turns progressions and rhythm strings into tracker events. Most writers read one character per
 * row, stopping at kRows, and put notes or cuts straight into a Song channel. melody instead
 * builds a Line of Events: write places a Line, and echo shifts and softens one. Pitches come from
 * chord_pitches, local_scale and nearest, which throws when a range holds no pitch. walk and
 * melody draw from the Rng in row order, so changing an early row changes every later choice.
 */
#include "lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace composer {
namespace {

// Ties keep the earlier entry: for pitches 48 and 52 with target 50, it returns 48.
int nearest(const std::vector<int>& pitches, int target) {
    if (pitches.empty()) throw std::invalid_argument("no pitch in range");
    int best = pitches.front();
    for (int p : pitches)
        if (std::abs(p - target) < std::abs(best - target)) best = p;
    return best;
}

// Uses the same tie rule and returns 0 for an empty list.
int index_of_nearest(const std::vector<int>& pitches, int target) {
    int best = 0;
    for (std::size_t i = 0; i < pitches.size(); ++i)
        if (std::abs(pitches[i] - target) < std::abs(pitches[static_cast<std::size_t>(best)] - target))
            best = static_cast<int>(i);
    return best;
}

bool in_chord(const Chord& c, int midi) {
    int pc = ((midi - c.root) % 12 + 12) % 12;
    for (int t : chord_tones(c.kind))
        if (t % 12 == pc) return true;
    return false;
}

// The key's tones bent to the chord: a chord tone foreign to the key
// replaces the key tones a semitone beside it (G# over E7 in A minor).
std::vector<int> local_scale(const Key& key, const Chord& chord, int lo, int hi) {
    // A pitch is kept when it is a chord tone, or when it is in the key and no semitone neighbour
    // is a chord tone outside the key. Over E7 in A minor, G# is added while both G and A are
    // dropped.
    std::vector<int> out;
    for (int m = lo; m <= hi; ++m) {
        bool chord_tone = in_chord(chord, m);
        bool clash = !chord_tone && (in_chord(chord, m - 1) && !key.contains(m - 1));
        clash = clash || (!chord_tone && in_chord(chord, m + 1) && !key.contains(m + 1));
        if (chord_tone || (key.contains(m) && !clash)) out.push_back(m);
    }
    return out;
}

int volume_for(char c, int volume) {
    // With volume 48, 'X' gives 60 (capped at 64) and 'o' gives 28.
    if (c == 'X') return std::min(64, volume * 5 / 4);
    if (c == 'o') return volume * 3 / 5;
    return volume;
}

}  // namespace

// A times of zero or less returns an empty string.
std::string bars(std::string_view bar, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += bar;
    return out;
}

void groove(Song& song, int pattern, int channel, std::string_view rows, const std::vector<Hit>& hits) {
    // '.' and ' ' skip a row and '^' cuts it. Any other key plays the first Hit with that key at
    // its voice's native pitch plus transpose; an unknown key throws.
    if (rows.size() > static_cast<std::size_t>(kRows)) throw std::invalid_argument("groove longer than a pattern");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        char c = rows[r];
        if (c == '.' || c == ' ') continue;
        int row = static_cast<int>(r);
        if (c == '^') {
            song.cut(pattern, row, channel);
            continue;
        }
        auto hit = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.key == c; });
        if (hit == hits.end()) throw std::invalid_argument(std::string("unknown groove key ") + c);
        song.note(pattern, row, channel, hit->voice, hit->voice.native_midi() + hit->transpose, hit->volume);
    }
}

void swing(Song& song, int pattern, int channel, int ticks) {
    // Rows 2, 6, 10 and so on are the off sixteenths of each beat. Cells there that hold a note
    // get their effect replaced by an extended D command with ticks masked to 0..15.
    for (int row = 2; row < kRows; row += 4) {
        Cell& c = song.cell(pattern, row, channel);
        if (c.note < 0) continue;
        c.effect = kExtended;
        c.param = 0xD0 | (ticks & 0x0F);
    }
}

// Returns the first voice listed for the kind and throws when none matches.
const Voice& ChordSet::of(ChordKind kind) const {
    for (const auto& [k, v] : voices)
        if (k == kind) return v;
    throw std::invalid_argument("no instrument for a chord kind of the progression");
}

void comp(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const ChordSet& set,
          int lo, int volume) {
    // '-' is accepted and writes nothing. Notes are the chord root at or above lo, and the voice
    // is chosen per chord kind, so its sample sounds the whole chord.
    for (std::size_t r = 0; r < rhythm.size() && r < static_cast<std::size_t>(kRows); ++r) {
        char c = rhythm[r];
        int row = static_cast<int>(r);
        if (c == '^') {
            song.cut(pattern, row, channel);
        } else if (c == 'x' || c == 'X' || c == 'o') {
            Chord chord = chord_at(prog, row);
            const Voice& voice = set.of(chord.kind);
            song.note(pattern, row, channel, voice, place(chord.root, lo), volume_for(c, voice.level(volume)));
        } else if (c != '.' && c != ' ' && c != '-') {
            throw std::invalid_argument(std::string("unknown comp key ") + c);
        }
    }
}

void pads(Song& song, int pattern, int channel, const Progression& prog, const ChordSet& set, int lo, int volume) {
    // One note at the start of each span, using the root at or above lo and the volume as given.
    // Spans that start at or past kRows are dropped.
    int row = 0;
    for (const Span& s : prog) {
        if (row >= kRows) break;
        song.note(pattern, row, channel, set.of(s.chord.kind), place(s.chord.root, lo), volume);
        row += s.rows;
    }
}

void bass(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const Voice& voice,
          int lo, int volume, const Chord& after) {
    for (std::size_t r = 0; r < rhythm.size() && r < static_cast<std::size_t>(kRows); ++r) {
        char c = rhythm[r];
        int row = static_cast<int>(r);
        if (c == '.' || c == ' ') continue;
        if (c == '^') {
            song.cut(pattern, row, channel);
            continue;
        }
        Chord chord = chord_at(prog, row);
        int root = place(chord.root, lo);
        // Degree 3 accepts a minor or major third and degree 7 a minor or major seventh. A chord
        // without one falls back to root + 3 or root + 10, as for sus2 or power chords.
        auto tone = [&](int degree) {
            for (int t : chord_tones(chord.kind))
                if (t % 12 == degree || (degree == 3 && t == 4) || (degree == 7 && (t == 11 || t == 10)))
                    return root + t % 12;
            return root + (degree == 3 ? 3 : degree == 7 ? 10 : 7);
        };
        // The chord after this one: the next change inside the pattern, or
        // the first chord of what follows.
        Chord next = after;
        // Walks the spans to the one holding this row. The following span counts only when it
        // starts inside the pattern; otherwise `after` is used.
        int start = 0;
        for (std::size_t i = 0; i < prog.size(); ++i) {
            start += prog[i].rows;
            if (row < start) {
                if (i + 1 < prog.size() && start < kRows) next = prog[i + 1].chord;
                break;
            }
        }
        int next_root = place(next.root, lo);
        int midi = root;
        volume = voice.level(volume);
        int vol = volume;
        switch (c) {
            case 'R':
                break;
            case 'r':
                // 'r' is a ghost root at 3/5 level.
                vol = volume * 3 / 5;
                break;
            case '5': {
                // The chord's own fifth: diminished in a half-diminished chord.
                bool flat = false, perfect = false;
                for (int t : chord_tones(chord.kind)) {
                    flat = flat || t == 6;
                    perfect = perfect || t == 7;
                }
                // A tritone is used only when the chord has a 6 and no 7, as in half-diminished.
                midi = root + (flat && !perfect ? 6 : 7);
                break;
            }
            case '8':
                midi = root + 12;
                break;
            case '3':
                midi = tone(3);
                break;
            case '7':
                midi = tone(7);
                break;
            case 'b':
                // 'b' and 'a' are chromatic approaches from a semitone below or above the next
                // chord's root.
                midi = next_root - 1;
                break;
            case 'a':
                midi = next_root + 1;
                break;
            default:
                throw std::invalid_argument(std::string("unknown bass key ") + c);
        }
        song.note(pattern, row, channel, voice, midi, vol);
    }
}

void walk(Song& song, int pattern, int channel, const Progression& prog, const Key& key, const Voice& voice, int lo,
          int hi, int volume, const Chord& after, Rng& rng) {
    // The line starts from the first chord's root at or above lo, giving one note per beat of 4
    // rows.
    int prev = place(chord_at(prog, 0).root, lo);
    for (int row = 0; row < kRows; row += 4) {
        Chord chord = chord_at(prog, row);
        // A chord change is detected by comparing both root and kind with the previous row.
        bool change =
            row == 0 || chord_at(prog, row - 1).root != chord.root || chord_at(prog, row - 1).kind != chord.kind;
        bool last_beat = row + 4 >= kRows || chord_at(prog, row + 4).root != chord.root ||
                         chord_at(prog, row + 4).kind != chord.kind;
        Chord next = row + 4 >= kRows ? after : chord_at(prog, row + 4);
        int midi;
        if (change) {
            // The root in the octave nearest the last note.
            std::vector<int> roots;
            // On a change, the root octave nearest the last note; it throws when no root lies in
            // [lo, hi].
            for (int m = lo; m <= hi; ++m)
                if (((m - chord.root) % 12 + 12) % 12 == 0) roots.push_back(m);
            midi = nearest(roots, prev);
        } else if (last_beat) {
            std::vector<int> next_roots;
            // Targets are searched in lo+1 .. hi-1 so that a semitone approach stays in range.
            // Picks 0-1 approach from prev's side, 2 from below, and 3 jumps to the fifth above
            // the target; the result is folded by an octave into range. With prev 40 and target
            // 43, pick 0 gives 42.
            for (int m = lo + 1; m <= hi - 1; ++m)
                if (((m - next.root) % 12 + 12) % 12 == 0) next_roots.push_back(m);
            int target = nearest(next_roots, prev);
            int pick = rng.below(4);
            midi = pick < 2 ? target + (prev < target ? -1 : 1) : pick == 2 ? target - 1 : target + 7;
            if (midi > hi) midi -= 12;
            if (midi < lo) midi += 12;
        } else {
            // Mid-chord beats take chord tones 60% of the time and otherwise the local scale,
            // stepping 1 or 2 places from the note nearest prev.
            std::vector<int> tones = rng.chance(0.6) ? chord_pitches(chord, lo, hi) : local_scale(key, chord, lo, hi);
            // Step onward, mostly upward from low notes and downward from high ones.
            int dir = prev < (lo + hi) / 2 ? 1 : -1;
            if (rng.chance(0.25)) dir = -dir;
            int i = index_of_nearest(tones, prev) + dir * (1 + rng.below(2));
            i = std::clamp(i, 0, static_cast<int>(tones.size()) - 1);
            midi = tones[static_cast<std::size_t>(i)];
            // Avoids repeating prev by taking one more step; at an edge of the list the clamp can
            // still leave a repeat.
            if (midi == prev)
                midi = tones[static_cast<std::size_t>(std::clamp(i + dir, 0, static_cast<int>(tones.size()) - 1))];
        }
        int level = voice.level(volume);
        // Beats on multiples of 16 rows get full level and the rest 7/8.
        song.note(pattern, row, channel, voice, midi, row % 16 == 0 ? level : level * 7 / 8);
        prev = midi;
    }
}

void arp(Song& song, int pattern, int channel, const Progression& prog, std::string_view rhythm, const Voice& voice,
         int lo, int volume) {
    for (std::size_t r = 0; r < rhythm.size() && r < static_cast<std::size_t>(kRows); ++r) {
        char c = rhythm[r];
        int row = static_cast<int>(r);
        if (c == '.' || c == ' ') continue;
        if (c == '^') {
            song.cut(pattern, row, channel);
            continue;
        }
        if (c < '0' || c > '9') throw std::invalid_argument(std::string("unknown arpeggio key ") + c);
        // Digit d picks the d-th chord tone from lo over three octaves. For a major chord from 48
        // (48, 52, 55, 60...), '3' gives 60; a digit past the list throws out_of_range.
        std::vector<int> tones = chord_pitches(chord_at(prog, row), lo, lo + 36);
        int midi = tones.at(static_cast<std::size_t>(c - '0'));
        int level = voice.level(volume);
        song.note(pattern, row, channel, voice, midi, row % 4 == 0 ? level : level * 4 / 5);
    }
}

Line melody(const Progression& prog, std::string_view rhythm, const MelodyStyle& st, Rng& rng) {
    struct Note {
        int row, length;
        bool accent;
        int pitch = 0;
    };
    std::vector<Note> notes;
    // 'x' and 'X' start a one-row note, with 'X' accenting it. '-' stretches the last note to
    // include this row, and a '-' before any note is ignored.
    for (std::size_t r = 0; r < rhythm.size() && r < static_cast<std::size_t>(kRows); ++r) {
        char c = rhythm[r];
        if (c == 'x' || c == 'X')
            notes.push_back({static_cast<int>(r), 1, c == 'X'});
        else if (c == '-' && !notes.empty())
            notes.back().length = static_cast<int>(r) - notes.back().row + 1;
        else if (c != '.' && c != ' ' && c != '-')
            throw std::invalid_argument(std::string("unknown melody key ") + c);
    }
    if (notes.empty()) return {};
    // Short gaps are phrasing, not rests: a note runs on into the next one
    // when no more than three empty rows part them (so "x.x.x." is legato
    // eighths); a longer gap is a rest after a short release.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // In "x.x." the first note ends at row 1 and the next starts at 2, so it is stretched to
        // length 2. A note of length 1 at row 0 followed by one at row 8 gets length 2 instead.
        // The last note runs against the rhythm's end.
        int limit =
            i + 1 < notes.size() ? notes[i + 1].row : static_cast<int>(std::min<std::size_t>(rhythm.size(), kRows));
        int end = notes[i].row + notes[i].length;
        if (limit - end <= 3)
            notes[i].length = limit - notes[i].row;
        else
            notes[i].length += 1;
    }

    std::string_view bar0 = rhythm.substr(0, std::min<std::size_t>(16, rhythm.size()));
    // The third bar repeats the first bar's shape only when the rhythm has at least 48 rows and
    // bar 3 matches bar 1 exactly.
    bool sequence = rhythm.size() >= 48 && rhythm.substr(32, 16) == bar0;

    // The first note is the chord tone nearest st.center.
    int prev = nearest(chord_pitches(chord_at(prog, notes.front().row), st.lo, st.hi), st.center);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Note& n = notes[i];
        Chord chord = chord_at(prog, n.row);
        std::vector<int> chord_range = chord_pitches(chord, st.lo, st.hi);
        // Notes on a multiple of 8 rows, or lasting 6 rows or more, are snapped to a chord tone.
        bool strong = n.row % 8 == 0 || n.length >= 6;
        int pitch;
        if (sequence && n.row >= 32 && n.row < 48) {
            // The first bar's shape again, moved onto this chord.
            const Note* model = nullptr;
            for (const Note& m : notes)
                if (m.row == n.row - 32) model = &m;
            const Note* first = nullptr;
            for (const Note& m : notes)
                if (m.row < 16) {
                    first = &m;
                    break;
                }
            if (model && first) {
                // The whole first bar is shifted by the amount its first note moves to this
                // chord's nearest tone. Then each copied pitch is moved to the nearest local scale
                // tone.
                int shift = nearest(chord_range, first->pitch) - first->pitch;
                pitch = nearest(local_scale(st.key, chord, st.lo, st.hi), model->pitch + shift);
                if (strong) pitch = nearest(chord_range, pitch);
                n.pitch = pitch;
                prev = pitch;
                continue;
            }
        }
        if (i == 0) {
            pitch = prev;
        } else {
            double progress = static_cast<double>(n.row) / kRows;
            // The line moves up before st.peak of the pattern and down after it, reversed 30% of
            // the time. A move is 3 or 4 scale steps with probability st.leap, otherwise 1 or 2.
            int dir = progress < st.peak ? 1 : -1;
            if (rng.chance(0.3)) dir = -dir;
            int steps = rng.chance(st.leap) ? 3 + rng.below(2) : 1 + (rng.chance(0.35) ? 1 : 0);
            // After a leap the line turns back by step, as singers do.
            int last_move = i >= 2 ? notes[i - 1].pitch - notes[i - 2].pitch : 0;
            // After a move of 5 semitones or more, the next move is one step back the other way.
            if (std::abs(last_move) >= 5) {
                dir = last_move > 0 ? -1 : 1;
                steps = 1;
            }
            std::vector<int> scale_range = local_scale(st.key, chord, st.lo, st.hi);
            int at = index_of_nearest(scale_range, prev) + dir * steps;
            // If the step leaves the scale range, the opposite direction is tried, then the index
            // is clamped.
            if (at < 0 || at >= static_cast<int>(scale_range.size()))
                at = index_of_nearest(scale_range, prev) - dir * steps;
            at = std::clamp(at, 0, static_cast<int>(scale_range.size()) - 1);
            pitch = scale_range[static_cast<std::size_t>(at)];
            if (strong) pitch = nearest(chord_range, pitch);
            // A repeated pitch moves to the neighbouring chord tone 60% of the time.
            if (pitch == prev && rng.chance(0.6)) {
                int step = dir > 0 ? 1 : -1;
                int j = std::clamp(index_of_nearest(chord_range, pitch) + step, 0,
                                   static_cast<int>(chord_range.size()) - 1);
                pitch = chord_range[static_cast<std::size_t>(j)];
            }
        }
        n.pitch = pitch;
        prev = pitch;
    }
    // The phrase ends at rest on the root or third of its last chord.
    {
        Note& last = notes.back();
        Chord chord = chord_at(prog, last.row);
        std::vector<int> home;
        for (int m : chord_pitches(chord, st.lo, st.hi)) {
            int pc = ((m - chord.root) % 12 + 12) % 12;
            // Classes 3 and 4 over the root both count, whatever the chord quality. The last note
            // keeps its pitch when no such tone lies in range.
            if (pc == 0 || pc == 3 || pc == 4) home.push_back(m);
        }
        int before = notes.size() > 1 ? notes[notes.size() - 2].pitch : last.pitch;
        if (!home.empty()) last.pitch = nearest(home, before);
    }

    Line line;
    // A phrase that opens with a rest must not inherit the last pattern's held note.
    if (st.held && notes.front().row > 0) line.push_back({0, -1, 0});
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& n = notes[i];
        line.push_back({n.row, n.pitch, n.accent ? std::min(64, st.volume * 5 / 4) : st.volume});
        // Vibrato is added from the third row of any note lasting 4 rows or more.
        if (st.vibrato != 0 && n.length >= 4)
            for (int r = n.row + 2; r < n.row + n.length && r < kRows; ++r)
                line.push_back({r, -1, -1, kVibrato, st.vibrato});
        int end = n.row + n.length;
        bool next_starts = i + 1 < notes.size() && notes[i + 1].row == end;
        // For held voices, a volume-0 event ends each note unless the next note starts on that row
        // or the end lies past the pattern.
        if (st.held && end < kRows && !next_starts) line.push_back({end, -1, 0});
    }
    // Sorted by row, so the notes, vibrato and silences interleave in order.
    std::sort(line.begin(), line.end(), [](const Event& a, const Event& b) { return a.row < b.row; });
    return line;
}

void write(Song& song, int pattern, int channel, const Voice& voice, const Line& line) {
    for (const Event& e : line) {
        // Events outside the pattern are skipped. A volume-only event sets a volume effect only
        // where the cell holds no note.
        if (e.row < 0 || e.row >= kRows) continue;
        if (e.midi >= 0) {
            song.note(pattern, e.row, channel, voice, e.midi, e.volume);
        } else if (e.effect != 0) {
            song.effect(pattern, e.row, channel, e.effect, e.param);
        } else if (e.volume >= 0) {
            Cell& c = song.cell(pattern, e.row, channel);
            if (c.note < 0) {
                c.effect = kSetVolume;
                c.param = e.volume;
            }
        }
    }
}

Line echo(const Line& line, int delay, double volume_scale) {
    Line out;
    for (Event e : line) {
        // Events pushed past the pattern are dropped.
        e.row += delay;
        if (e.row >= kRows) continue;
        // Positive volumes are scaled but never reach 0, which would be a silence command; 48 at
        // 0.5 becomes 24. Silences (0) and unset volumes (-1) keep their value.
        if (e.volume > 0) e.volume = std::max(1, static_cast<int>(std::lround(e.volume * volume_scale)));
        out.push_back(e);
    }
    return out;
}

}  // namespace composer
