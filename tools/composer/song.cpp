#include "song.h"

#include <algorithm>
#include <stdexcept>

namespace composer {
namespace {

// Puts a song-wide command into any channel of the row whose effect column
// is free; every channel busy there is a composition fault.
void put_global(Pattern& p, int row, int effect, int param) {
    for (Cell& c : p.rows[static_cast<std::size_t>(row)]) {
        if (!c.has_effect()) {
            c.effect = effect;
            c.param = param;
            return;
        }
    }
    throw std::invalid_argument("no free effect column for a song command");
}

}  // namespace

Song::Song(std::string title, int speed, int bpm) : speed_(speed), bpm_(bpm) {
    if (speed < 1 || speed > 31 || bpm < 32 || bpm > 255) throw std::invalid_argument("speed or tempo out of range");
    module_.title = std::move(title);
}

Voice Song::add(Instrument instrument) {
    if (module_.samples.size() >= kMaxSamples) throw std::invalid_argument("too many samples");
    int volume = instrument.sample.volume;
    module_.samples.push_back(std::move(instrument.sample));
    return {static_cast<int>(module_.samples.size()), instrument.native, instrument.base, volume};
}

int Song::add_pattern() {
    if (module_.patterns.size() >= kMaxPatterns) throw std::invalid_argument("too many patterns");
    module_.patterns.emplace_back();
    return static_cast<int>(module_.patterns.size()) - 1;
}

int Song::clone(int pattern) {
    int copy = add_pattern();
    module_.patterns[static_cast<std::size_t>(copy)] = module_.patterns.at(static_cast<std::size_t>(pattern));
    return copy;
}

Cell& Song::cell(int pattern, int row, int channel) {
    if (row < 0 || row >= kRows || channel < 0 || channel >= kChannels)
        throw std::out_of_range("cell outside a pattern");
    return module_.patterns.at(static_cast<std::size_t>(pattern))
        .rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(channel)];
}

void Song::note(int pattern, int row, int channel, const Voice& voice, int midi, int volume) {
    int n = midi - voice.base;
    if (n < 0 || n >= kNotes)
        throw std::out_of_range("pitch " + std::to_string(midi) + " outside the range of sample " +
                                std::to_string(voice.slot));
    Cell& c = cell(pattern, row, channel);
    c.note = n;
    c.sample = voice.slot;
    c.effect = 0;
    c.param = 0;
    // A new sample number already sets its own volume: say it only when it differs.
    if (volume >= 0 && volume != module_.samples.at(static_cast<std::size_t>(voice.slot - 1)).volume) {
        c.effect = kSetVolume;
        c.param = std::clamp(volume, 0, 64);
    }
}

void Song::hit(int pattern, int row, int channel, const Voice& voice, int volume) {
    note(pattern, row, channel, voice, voice.native_midi(), volume);
}

void Song::cut(int pattern, int row, int channel) {
    Cell& c = cell(pattern, row, channel);
    if (c.note >= 0 || c.has_effect()) return;
    c.effect = kSetVolume;
    c.param = 0;
}

void Song::effect(int pattern, int row, int channel, int effect, int param) {
    Cell& c = cell(pattern, row, channel);
    c.effect = effect;
    c.param = param;
}

void Song::play(int pattern, int times) {
    if (pattern < 0 || static_cast<std::size_t>(pattern) >= module_.patterns.size())
        throw std::invalid_argument("playing a missing pattern");
    for (int i = 0; i < times; ++i) module_.order.push_back(pattern);
}

double Song::seconds() const {
    // A tick lasts 2.5 / bpm seconds; every pattern plays all its rows.
    return static_cast<double>(module_.order.size()) * kRows * speed_ * 2.5 / bpm_;
}

Module Song::finish() const {
    Module m = module_;
    if (m.order.empty()) throw std::invalid_argument("empty song");
    // The last pattern carries the jump home; give it its own copy when it
    // also plays earlier, so the jump fires only at the end.
    int last = m.order.back();
    if (std::count(m.order.begin(), m.order.end(), last) > 1) {
        if (m.patterns.size() >= kMaxPatterns) throw std::invalid_argument("too many patterns");
        m.patterns.push_back(m.patterns[static_cast<std::size_t>(last)]);
        last = static_cast<int>(m.patterns.size()) - 1;
        m.order.back() = last;
    }
    put_global(m.patterns[static_cast<std::size_t>(last)], kRows - 1, kPositionJump, 0);
    // Speed and tempo on the first row: set again on every pass, so a loop
    // never inherits anything.
    Pattern& first = m.patterns[static_cast<std::size_t>(m.order.front())];
    put_global(first, 0, kSetSpeed, speed_);
    put_global(first, 0, kSetSpeed, bpm_);
    return m;
}

}  // namespace composer
