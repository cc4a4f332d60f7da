// Renders module bytes through libopenmpt and measures what comes out, one
// level per second, so tests can judge silence, clipping and loudness.
#pragma once

#include <cstdint>
#include <vector>

namespace music_test {

struct Levels {
    double duration = 0.0;          // libopenmpt's length of one pass, seconds
    int channels = 0;               // channels of the module
    double peak = 0.0;              // largest absolute sample, 1.0 = full scale
    double rms_db = -200.0;         // over the whole render
    std::vector<double> second_db;  // RMS of each rendered second
};

// Renders `seconds` of the module (0: one pass to its end) at 22050 Hz stereo,
// in floating point so that clipping shows as values past 1.0. When `loops`
// is set the song repeats, so the render crosses its loop point.
// Throws when libopenmpt refuses the data.
Levels render(const std::vector<std::uint8_t>& bytes, double seconds = 0.0, bool loops = false);

}  // namespace music_test
