/*
 * Serialises a Module into the bytes of a ProTracker "M.K." file. write_mod first checks the
 * sample, pattern and order counts and every order entry. It then appends the 20-byte title and 31
 * fixed sample records, then the order block and tag, then each pattern cell as four bytes, and
 * last the raw sample data. The helpers each append one field and throw std::invalid_argument on
 * any value that cannot fit, so a bad composition produces no bytes at all.
 */
#include "protracker.h"

#include <stdexcept>

namespace composer {
namespace {

// Indexed by note number, twelve per octave; periods shrink as pitch rises, so note 0 has the
// largest and note 35 the smallest.
constexpr std::array<int, kNotes> kPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  // octave 1
    428, 404, 381, 360, 340, 320, 302, 285, 269, 254, 240, 226,  // octave 2
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,  // octave 3
};

constexpr double kPalClock = 7093789.2;

// Copies the text byte for byte and pads with zero bytes up to size; text longer than the field
// throws instead of being cut.
void put_text(std::vector<std::uint8_t>& out, const std::string& text, std::size_t size) {
    if (text.size() > size) throw std::invalid_argument("text too long for its field: " + text);
    for (std::size_t i = 0; i < size; ++i) out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

// Big-endian: 1000 (0x03E8) appends 0x03, then 0xE8.
void put_word(std::vector<std::uint8_t>& out, std::size_t value) {
    if (value > 0xFFFF) throw std::invalid_argument("word field overflow");
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Lengths and loop points are stored as word counts, so they must be even and at most 2 × 0xFFFF
// bytes; the loop's end is checked only when a loop exists.
void check_sample(const Sample& s) {
    if (s.data.size() % 2 != 0) throw std::invalid_argument("odd sample length: " + s.name);
    if (s.data.size() > 2 * 0xFFFF) throw std::invalid_argument("sample too long: " + s.name);
    if (s.volume < 0 || s.volume > 64) throw std::invalid_argument("sample volume out of range: " + s.name);
    if (s.finetune < -8 || s.finetune > 7) throw std::invalid_argument("finetune out of range: " + s.name);
    if (s.loop_start % 2 != 0 || s.loop_length % 2 != 0)
        throw std::invalid_argument("loop not on a word boundary: " + s.name);
    if (s.loop_length > 0 && s.loop_start + s.loop_length > s.data.size())
        throw std::invalid_argument("loop past the sample's end: " + s.name);
}

// The sample number's high nibble shares byte 0 with the top four bits of the period, and its low
// nibble shares byte 2 with the effect. Sample 17 (0x11) at note 0 (period 856 = 0x358) with
// effect 0xC gives 0x13, 0x58, 0x1C, param.
void put_cell(std::vector<std::uint8_t>& out, const Cell& c, std::size_t sample_count) {
    int period = 0;
    if (c.note >= 0) {
        if (c.note >= kNotes) throw std::invalid_argument("note outside the period table");
        period = kPeriods[static_cast<std::size_t>(c.note)];
    }
    if (c.sample < 0 || static_cast<std::size_t>(c.sample) > sample_count)
        throw std::invalid_argument("note refers to a missing sample");
    if (c.effect < 0 || c.effect > 0xF || c.param < 0 || c.param > 0xFF)
        throw std::invalid_argument("effect out of range");
    out.push_back(static_cast<std::uint8_t>((c.sample & 0xF0) | (period >> 8)));
    out.push_back(static_cast<std::uint8_t>(period & 0xFF));
    out.push_back(static_cast<std::uint8_t>(((c.sample & 0x0F) << 4) | c.effect));
    out.push_back(static_cast<std::uint8_t>(c.param));
}

}  // namespace

int period_of(int note) {
    if (note < 0 || note >= kNotes) throw std::invalid_argument("note outside the period table");
    return kPeriods[static_cast<std::size_t>(note)];
}

// Rate at which a sample sounds at its own pitch on this note: note 24 has period 214, so
// 7093789.2 / 428 ≈ 16574 Hz.
double rate_of(int note) {
    return kPalClock / (2.0 * period_of(note));
}

std::vector<std::uint8_t> write_mod(const Module& module) {
    if (module.samples.size() > kMaxSamples) throw std::invalid_argument("more than 31 samples");
    if (module.patterns.empty() || module.patterns.size() > kMaxPatterns)
        throw std::invalid_argument("pattern count out of range");
    if (module.order.empty() || module.order.size() > 128) throw std::invalid_argument("order length out of range");
    for (int p : module.order)
        if (p < 0 || static_cast<std::size_t>(p) >= module.patterns.size())
            throw std::invalid_argument("order refers to a missing pattern");

    std::vector<std::uint8_t> out;
    put_text(out, module.title, 20);
    // All 31 records are written; slots past the module's samples get an empty, zero-length
    // record.
    for (int i = 0; i < kMaxSamples; ++i) {
        if (static_cast<std::size_t>(i) < module.samples.size()) {
            const Sample& s = module.samples[static_cast<std::size_t>(i)];
            check_sample(s);
            put_text(out, s.name, 22);
            put_word(out, s.data.size() / 2);
            // A signed nibble: -1 is stored as 0xF, -8 as 0x8.
            out.push_back(static_cast<std::uint8_t>(s.finetune & 0x0F));
            out.push_back(static_cast<std::uint8_t>(s.volume));
            if (s.loop_length > 0) {
                put_word(out, s.loop_start / 2);
                put_word(out, s.loop_length / 2);
            } else {
                put_word(out, 0);
                put_word(out, 1);  // the "no loop" mark
            }
        } else {
            put_text(out, "", 22);
            put_word(out, 0);
            out.push_back(0);
            out.push_back(0);
            put_word(out, 0);
            put_word(out, 1);
        }
    }
    out.push_back(static_cast<std::uint8_t>(module.order.size()));
    out.push_back(127);  // the restart byte the original tracker writes
    for (std::size_t i = 0; i < 128; ++i)
        out.push_back(i < module.order.size() ? static_cast<std::uint8_t>(module.order[i]) : 0);
    put_text(out, "M.K.", 4);
    // Every pattern in the list is written, at 64 rows × 4 channels × 4 bytes = 1024 bytes each.
    for (const Pattern& pattern : module.patterns)
        for (const auto& row : pattern.rows)
            for (const Cell& cell : row) put_cell(out, cell, module.samples.size());
    // Sample data follows in slot order with no separators; the records above give each length.
    for (const Sample& s : module.samples)
        for (std::int8_t v : s.data) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

}  // namespace composer
