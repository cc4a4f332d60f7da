// The ten tracks. Each is composed from its own rules with its own
// fixed seed, so every build writes the same modules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protracker.h"

namespace composer {

inline constexpr int kTrackCount = 10;

// Track `index` (0..9, the order of the track table) as module data,
// titled from that table. Throws std::invalid_argument or std::out_of_range
// on a composition fault.
Module compose_track(int index);

// The module file of the track.
std::vector<std::uint8_t> track_file(int index);

// Seconds one pass through the track lasts, from its rows, speed and tempo.
double track_seconds(const Module& module);

// One function per track, in tracks_*.cpp.
Module compose_ephemere(const std::string& title);
Module compose_bones_and_skulls(const std::string& title);
Module compose_ambivalencia(const std::string& title);
Module compose_clear_mind(const std::string& title);
Module compose_jazz_fusion_mood(const std::string& title);
Module compose_groove(const std::string& title);
Module compose_july(const std::string& title);
Module compose_latin_funk_jazz(const std::string& title);
Module compose_return_in_space(const std::string& title);
Module compose_humm(const std::string& title);

}  // namespace composer
