// Small ProTracker modules made on the spot: one looped square-wave sample
// and one pattern of a few notes, the least a renderer must play.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace module_maker {

struct Note {
    int row, channel, period, sample, effect, param;
};

inline void put_word(std::vector<std::uint8_t>& m, std::size_t at, unsigned value) {
    m[at] = static_cast<std::uint8_t>(value >> 8);
    m[at + 1] = static_cast<std::uint8_t>(value);
}

// A 31-sample module with the given tag and notes on its one pattern.
// Sample 1 is a looped square wave of `sample_words` words.
inline std::vector<std::uint8_t> make_module(const char* tag, const std::vector<Note>& notes, int sample_words = 16) {
    constexpr std::size_t kSampleHeaders = 20, kSongLength = 950, kOrders = 952, kTag = 1080, kPattern = 1084;
    const std::size_t sample_bytes = static_cast<std::size_t>(sample_words) * 2;
    std::vector<std::uint8_t> m(kPattern + 1024 + sample_bytes, 0);
    std::memcpy(m.data(), "tiny test tune", 14);
    std::uint8_t* s = m.data() + kSampleHeaders;  // sample 1
    std::memcpy(s, "square", 6);
    put_word(m, kSampleHeaders + 22, static_cast<unsigned>(sample_words));
    s[25] = 64;                                         // volume
    put_word(m, kSampleHeaders + 26, 0);                // loop from the start
    put_word(m, kSampleHeaders + 28, static_cast<unsigned>(sample_words));  // over the whole sample
    m[kSongLength] = 1;
    m[kSongLength + 1] = 127;
    m[kOrders] = 0;
    std::memcpy(m.data() + kTag, tag, 4);
    for (const Note& n : notes) {
        std::uint8_t* cell = m.data() + kPattern + static_cast<std::size_t>(n.row) * 16 + static_cast<std::size_t>(n.channel) * 4;
        cell[0] = static_cast<std::uint8_t>((n.sample & 0xF0) | ((n.period >> 8) & 0x0F));
        cell[1] = static_cast<std::uint8_t>(n.period);
        cell[2] = static_cast<std::uint8_t>(((n.sample & 0x0F) << 4) | (n.effect & 0x0F));
        cell[3] = static_cast<std::uint8_t>(n.param);
    }
    std::uint8_t* data = m.data() + kPattern + 1024;
    for (std::size_t i = 0; i < sample_bytes; ++i) data[i] = i < sample_bytes / 2 ? 0x60 : 0xA0;
    return m;
}

// A short tune: notes on all four channels, panned hard left and right by
// the format, then a pattern break after row 7 so that the song ends (and
// loops) after about a second.
inline std::vector<std::uint8_t> tiny_tune() {
    return make_module("M.K.", {{0, 0, 428, 1, 0, 0},
                                {0, 1, 320, 1, 0, 0},
                                {2, 2, 285, 1, 0, 0},
                                {4, 3, 214, 1, 0, 0},
                                {6, 0, 381, 1, 0, 0},
                                {7, 1, 254, 1, 0xD, 0}});
}

// The older 15-sample layout: 600 bytes of header, no tag, then the pattern.
inline std::vector<std::uint8_t> fifteen_sample_module() {
    std::vector<std::uint8_t> m(600 + 1024 + 32, 0);
    std::memcpy(m.data(), "old tune", 8);
    std::memcpy(m.data() + 20, "square", 6);
    put_word(m, 20 + 22, 16);
    m[20 + 25] = 64;
    put_word(m, 20 + 28, 1);
    m[470] = 1;
    m[471] = 120;
    std::uint8_t* cell = m.data() + 600;
    cell[0] = 0x01;
    cell[1] = 0xAC;  // period 428
    cell[2] = 0x10;  // sample 1
    for (int i = 0; i < 32; ++i) m[600 + 1024 + i] = i < 16 ? 0x60 : 0xA0;
    return m;
}

}  // namespace module_maker
