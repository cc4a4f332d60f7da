// The four-channel ProTracker module ("M.K.") as data, and its writer.
// Composition code fills a Module; write_mod turns it into the file's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace composer {

inline constexpr int kRows = 64;
inline constexpr int kChannels = 4;
inline constexpr int kNotes = 36;  // C-1 .. B-3, the notes every player knows
inline constexpr int kMaxSamples = 31;
inline constexpr int kMaxPatterns = 64;  // what the original tracker allows for "M.K."

// Effect commands of the fourth and fifth nibble of a note.
enum Effect : std::uint8_t {
    kArpeggio = 0x0,
    kSlideUp = 0x1,
    kSlideDown = 0x2,
    kTonePortamento = 0x3,
    kVibrato = 0x4,
    kVolumeSlide = 0xA,
    kPositionJump = 0xB,
    kSetVolume = 0xC,
    kPatternBreak = 0xD,
    kExtended = 0xE,  // param high nibble: 0x9 retrigger, 0xC note cut, 0xD note delay
    kSetSpeed = 0xF,  // below 0x20: ticks per row; from 0x20: beats per minute
};

struct Cell {
    int note = -1;   // 0..35 (C-1 .. B-3), -1 for none
    int sample = 0;  // 1..31, 0 for none
    int effect = 0;
    int param = 0;
    bool has_effect() const { return effect != 0 || param != 0; }
};

struct Pattern {
    std::array<std::array<Cell, kChannels>, kRows> rows{};  // rows[row][channel]
};

struct Sample {
    std::string name;               // up to 22 characters
    std::vector<std::int8_t> data;  // even length, at most 131070 bytes
    int volume = 64;                // 0..64
    int finetune = 0;               // -8..7, eighths of a semitone
    std::size_t loop_start = 0;     // bytes, even
    std::size_t loop_length = 0;    // bytes, even; 0 for a sample that plays once
};

struct Module {
    std::string title;              // up to 20 characters
    std::vector<Sample> samples;    // at most 31; sample number n is samples[n - 1]
    std::vector<Pattern> patterns;  // at most 64
    std::vector<int> order;         // 1..128 pattern numbers
};

// The Amiga period of a note (0 = C-1 .. 35 = B-3) at finetune 0.
int period_of(int note);

// Playback rate in Hz of a sample played at the note, on a PAL machine.
double rate_of(int note);

// The module file. Throws std::invalid_argument when a field does not fit the
// format (too many samples or patterns, odd or oversized sample lengths, a
// note outside the table...), so that a composition fault fails the build.
std::vector<std::uint8_t> write_mod(const Module& module);

}  // namespace composer
