// The ten modules as a player sees them: the file layout, libopenmpt's
// reading of it, and what the render sounds like in numbers.
#include "composer/tracks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <libopenmpt/libopenmpt.hpp>
#include <map>
#include <string>

#include "composer/files.h"
#include "composer/sfx.h"
#include "issue-builder/titles.h"
#include "render_helpers.h"

namespace {

using composer::kTrackCount;

// Composing takes a moment; every test of a track shares one copy.
const std::vector<std::uint8_t>& track_bytes(int index) {
    static std::map<int, std::vector<std::uint8_t>> cache;
    auto it = cache.find(index);
    if (it == cache.end()) it = cache.emplace(index, composer::track_file(index)).first;
    return it->second;
}

// One pass rendered, shared the same way.
const music_test::Levels& track_levels(int index) {
    static std::map<int, music_test::Levels> cache;
    auto it = cache.find(index);
    if (it == cache.end()) it = cache.emplace(index, music_test::render(track_bytes(index))).first;
    return it->second;
}

class Track : public ::testing::TestWithParam<int> {};

std::string track_name(const ::testing::TestParamInfo<int>& info) {
    std::string name = issue::kTracks[info.param].file;
    name = name.substr(0, name.find('.'));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

TEST_P(Track, IsAFourChannelProTrackerModuleTitledFromTheTrackTable) {
    const std::vector<std::uint8_t>& bytes = track_bytes(GetParam());
    ASSERT_GT(bytes.size(), 1084u);
    EXPECT_EQ(std::string(bytes.begin() + 1080, bytes.begin() + 1084), "M.K.");
    std::string title(reinterpret_cast<const char*>(bytes.data()),
                      strnlen(reinterpret_cast<const char*>(bytes.data()), 20));
    EXPECT_EQ(title, issue::kTracks[GetParam()].title);
    EXPECT_EQ(bytes[951], 127) << "restart byte";
    EXPECT_LT(bytes.size(), 200u * 1024u) << "modules stay modest in size";

    openmpt::module mod(bytes);
    EXPECT_EQ(mod.get_metadata("type"), "mod");
    EXPECT_EQ(mod.get_metadata("type_long"), "ProTracker MOD (M.K.)");
    EXPECT_EQ(mod.get_metadata("title"), issue::kTracks[GetParam()].title);
    EXPECT_EQ(mod.get_num_channels(), 4);
}

TEST_P(Track, LastsBetweenNinetySecondsAndFourMinutesAsComposed) {
    composer::Module module = composer::compose_track(GetParam());
    openmpt::module mod(track_bytes(GetParam()));
    double duration = mod.get_duration_seconds();
    EXPECT_GE(duration, 90.0);
    EXPECT_LE(duration, 240.0);
    // libopenmpt's reading of speed, tempo and the jump home agrees with ours.
    EXPECT_NEAR(duration, composer::track_seconds(module), 0.5);
}

TEST_P(Track, RendersSoundWithoutSilenceOrClipping) {
    const music_test::Levels& levels = track_levels(GetParam());
    EXPECT_LT(levels.peak, 0.98) << "the mix clips";
    EXPECT_GT(levels.rms_db, -30.0) << "too quiet overall";
    EXPECT_LT(levels.rms_db, -8.0) << "too loud overall";
    ASSERT_GE(levels.second_db.size(), 89u);
    for (std::size_t s = 0; s < levels.second_db.size(); ++s)
        EXPECT_GT(levels.second_db[s], -50.0) << "a silent gap at second " << s;
}

TEST_P(Track, LoopsBackToTheStartWithoutAGap) {
    const std::vector<std::uint8_t>& bytes = track_bytes(GetParam());
    double duration = openmpt::module(bytes).get_duration_seconds();
    // Played from the start (a seek would drop the notes already sounding)
    // on into the second pass.
    music_test::Levels levels = music_test::render(bytes, duration + 8.0, true);
    ASSERT_GE(levels.second_db.size(), static_cast<std::size_t>(duration) + 7) << "the song stopped instead of looping";
    for (std::size_t s = static_cast<std::size_t>(duration) - 6; s < levels.second_db.size(); ++s)
        EXPECT_GT(levels.second_db[s], -50.0) << "a silent gap near the loop, second " << s;
    EXPECT_LT(levels.peak, 0.98);
}

TEST_P(Track, IsTheSameOnEveryBuild) {
    EXPECT_EQ(composer::track_file(GetParam()), track_bytes(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Music, Track, ::testing::Range(0, kTrackCount), track_name);

TEST(MusicFiles, NamesEveryTrackAndBothEffects) {
    std::vector<composer::DataFile> files = composer::music_files();
    ASSERT_EQ(files.size(), 12u);
    for (int i = 0; i < kTrackCount; ++i) {
        EXPECT_EQ(files[static_cast<std::size_t>(i)].path, std::string("music/") + issue::kTracks[i].file);
        EXPECT_EQ(files[static_cast<std::size_t>(i)].bytes, track_bytes(i));
    }
    EXPECT_EQ(files[10].path, "sounds/click.raw");
    EXPECT_EQ(files[11].path, "sounds/flip_page.raw");
}

TEST(MusicFiles, TracksPlayAtSimilarLoudness) {
    // Switching tracks in the reader should not jump in level.
    double loudest = -200.0, softest = 0.0;
    for (int i = 0; i < kTrackCount; ++i) {
        loudest = std::max(loudest, track_levels(i).rms_db);
        softest = std::min(softest, track_levels(i).rms_db);
    }
    EXPECT_LT(loudest - softest, 6.0);
}

// The effects play at full volume into the same output as the music, an
// 8-bit sample scaled to 16 bits, so their level in dB of full scale
// compares directly with a track's. Even over its loudest 50 ms an effect
// stays under the average level of the loudest track (at full scale the page
// turn was louder than every track).
TEST(MusicFiles, SoundEffectsSitUnderTheMusic) {
    auto loudest_window_db = [](const std::vector<std::uint8_t>& s) {
        const std::size_t window = composer::kEffectRate / 20;
        double best = 0.0;
        for (std::size_t from = 0; from + window <= s.size() || from == 0; from += window / 4) {
            double sum = 0.0;
            std::size_t n = 0;
            for (std::size_t i = from; i < from + window && i < s.size(); ++i, ++n) {
                const double v = static_cast<std::int8_t>(s[i]) / 128.0;
                sum += v * v;
            }
            if (n) best = std::max(best, sum / n);
            if (from + window >= s.size()) break;
        }
        return 10.0 * std::log10(best);
    };
    double loudest = -200.0;
    for (int i = 0; i < kTrackCount; ++i) loudest = std::max(loudest, track_levels(i).rms_db);
    const double flip = loudest_window_db(composer::flip_page_sound());
    const double click = loudest_window_db(composer::click_sound());
    EXPECT_LT(flip, loudest) << "page turn " << flip << " dB, loudest track " << loudest << " dB";
    EXPECT_LT(click, loudest) << "click " << click << " dB, loudest track " << loudest << " dB";
}

TEST(MusicFiles, TracksDifferFromEachOther) {
    for (int a = 0; a < kTrackCount; ++a)
        for (int b = a + 1; b < kTrackCount; ++b) EXPECT_NE(track_bytes(a), track_bytes(b)) << a << " and " << b;
}

}  // namespace
