/*
 * Plays module bytes through libopenmpt in blocks of up to one second of 22050 stereo float
 * frames. It keeps the peak absolute sample, the RMS level of each full second, and the RMS level
 * of the whole render, all levels in decibels. The duration and channel count are read before
 * playback starts.
 */
#include "render_helpers.h"

#include <algorithm>
#include <cmath>
#include <libopenmpt/libopenmpt.hpp>

namespace music_test {

Levels render(const std::vector<std::uint8_t>& bytes, double seconds, bool loops) {
    openmpt::module mod(bytes);
    Levels out;
    out.duration = mod.get_duration_seconds();
    out.channels = mod.get_num_channels();
    // A repeat count of -1 makes libopenmpt repeat without end, so only the seconds limit ends the
    // render.
    if (loops) mod.set_repeat_count(-1);
    const int rate = 22050;
    std::vector<float> left(rate), right(rate);
    double total = 0.0;
    std::size_t frames = 0;
    // A seconds value of 0 means no limit: reading stops when libopenmpt returns no more frames.
    std::size_t limit = seconds > 0.0 ? static_cast<std::size_t>(seconds * rate) : SIZE_MAX;
    while (frames < limit) {
        std::size_t want = std::min<std::size_t>(rate, limit - frames);
        std::size_t got = mod.read(rate, want, left.data(), right.data());
        if (got == 0) break;
        double sum = 0.0;
        for (std::size_t i = 0; i < got; ++i) {
            out.peak =
                std::max({out.peak, static_cast<double>(std::fabs(left[i])), static_cast<double>(std::fabs(right[i]))});
            sum += static_cast<double>(left[i]) * left[i] + static_cast<double>(right[i]) * right[i];
        }
        total += sum;
        frames += got;
        // A short tail second is not judged: it holds the end of the song.
        if (got == want && want == static_cast<std::size_t>(rate))
            out.second_db.push_back(10.0 * std::log10(sum / (2.0 * static_cast<double>(got)) + 1e-20));
    }
    if (frames > 0) out.rms_db = 10.0 * std::log10(total / (2.0 * static_cast<double>(frames)) + 1e-20);
    return out;
}

}  // namespace music_test
