/*
 * Provides the shared audio test helpers. use_quality and use_sound copy a quality row or a sound
 * choice into mag::settings, and wait_until polls a condition in real time. ProgramFolder creates
 * a temporary folder and points PROGDIR: at it. AudioTest resets the headless AHI output and the
 * settings before each test, and afterwards stops playback and checks that no voice or queued
 * request is left.
 */
#include "audio/audio_helpers.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audio/module.h"
#include "audio/sound.h"
#include "platform/host/headless.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "state/settings.h"

namespace audio_helpers {

// The first row is the default that every AudioTest starts with. It is the only row with two
// channels.
const Quality kQualities[3] = {
    {"48000/16/S", 48000, 2048, 4, 2, 2, 16, 3},
    {"22050/16/M", 22050, 1024, 2, 1, 1, 16, 1},
    {"11025/8/M", 11025, 512, 1, 0, 1, 8, 0},
};

void use_quality(const Quality& q) {
    mag::settings.freq = q.freq;
    mag::settings.size_of_block = q.size_of_block;
    mag::settings.num_of_blocks = q.num_of_blocks;
    mag::settings.offset_byte = q.offset_byte;
    mag::settings.num_channels = q.num_channels;
    mag::settings.bit_depth = q.bit_depth;
    mag::settings.ahi_type = q.ahi_type;
}

void use_sound(const std::string& choice) {
    // Each recognised choice sets exactly one of the three flags. "none", or any other string,
    // clears all three.
    mag::settings.ahi = choice == "music+fx";
    mag::settings.ahi_music_only = choice == "music";
    mag::settings.ahi_fx_only = choice == "fx";
}

// The condition is tested before the deadline, so a condition that already holds returns true even
// with a zero limit. Otherwise it is polled every 200 microseconds, and false comes only once the
// deadline has passed.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

ProgramFolder::ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mag-audio-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, which is why it gets the string's writable buffer. The
    // created folder's path then becomes the PROGDIR: root.
    root_ = mkdtemp(pattern.data());
    SetProgDir(root_);
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::filesystem::remove_all(root_, ignored);
}

std::string ProgramFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = std::filesystem::path(root_) / name;
    // Sub-folders are created first, so names such as "mods/x.mod" can be written in one call.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return "PROGDIR:" + name;
}

void AudioTest::SetUp() {
    HeadlessAhiReset();
    ClearConsoleText();
    SetConsoleEcho(false);
    use_sound("music+fx");
    use_quality(kQualities[0]);
}

void AudioTest::TearDown() {
    // Nothing may play on into the next test.
    HeadlessAhiSetAvailable(true);
    HeadlessAhiSetClockDriven(true);
    mag::stop_module();
    mag::free_sounds();
    // All processes are waited for before the voice and request counts are checked, since a player
    // process may still hold a voice.
    WaitForAllProcesses();
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
    EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
    HeadlessAhiReset();
    SetConsoleEcho(true);
}

std::vector<std::int16_t> as_int16(const std::vector<std::uint8_t>& bytes) {
    // An odd trailing byte is dropped. For example, 5 bytes give 2 samples.
    std::vector<std::int16_t> out(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

}  // namespace audio_helpers
