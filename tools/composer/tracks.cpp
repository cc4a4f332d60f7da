/*
 * Maps a track index to its composer function and the title from the issue's track table. It also
 * writes the module file and estimates the playing time from the first pattern's speed settings.
 */
#include "tracks.h"

#include <stdexcept>

#include "issue-builder/titles.h"

namespace composer {

Module compose_track(int index) {
    using Composer = Module (*)(const std::string&);
    // The table's order must match issue::kTracks, since the same index selects both the function
    // and the title.
    static constexpr Composer kComposers[kTrackCount] = {
        compose_ephemere,   compose_bones_and_skulls, compose_ambivalencia,
        compose_clear_mind, compose_jazz_fusion_mood, compose_groove,
        compose_july,       compose_latin_funk_jazz,  compose_return_in_space,
        compose_humm,
    };
    // Checked before either array is indexed.
    if (index < 0 || index >= kTrackCount) throw std::out_of_range("no such track");
    return kComposers[index](issue::kTracks[index].title);
}

std::vector<std::uint8_t> track_file(int index) {
    return write_mod(compose_track(index));
}

double track_seconds(const Module& module) {
    // Reads the speed and tempo the song sets on its first row; the tracks
    // keep them for the whole song.
    int speed = 6, bpm = 125;
    const Pattern& first = module.patterns.at(static_cast<std::size_t>(module.order.at(0)));
    for (const Cell& c : first.rows[0]) {
        // A set-speed command with a parameter below 0x20 sets ticks per row; 0x20 or more sets
        // the tempo. A parameter of 0 is ignored.
        if (c.effect != kSetSpeed || c.param == 0) continue;
        if (c.param < 0x20)
            speed = c.param;
        else
            bpm = c.param;
    }
    // One tick lasts 2.5/bpm seconds. At speed 6 and 125 bpm, a row lasts 6 × 2.5 / 125 = 0.12 s.
    // Repeated pattern slots count each time.
    return static_cast<double>(module.order.size()) * kRows * speed * 2.5 / bpm;
}

}  // namespace composer
