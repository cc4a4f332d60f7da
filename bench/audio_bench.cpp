// Cost of the music and latency of the effects.
//
// Music: the CPU time (every thread of the process) that playing a module
// at 48000 Hz stereo costs per second of sound, through the whole chain
// (player process, module renderer, linked requests, mixer), against
// libopenmpt rendering the same module to memory alone; both as fractions of
// real time, measured in turn within one benchmark.
//
// Effects: the real time from play_sound to the first frame of the effect
// in an output buffer, with a puller that takes 512 frames every 512/48000 s
// as the sound card's callback does.
#include <benchmark/benchmark.h>

#include <libopenmpt/libopenmpt.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../tests/audio/module_maker.h"
#include "audio/module.h"
#include "audio/sound.h"
#include "platform/host/headless.h"
#include "platform/ahi/ahi_mixer.h"
#include "platform/dos/dos.h"
#include "state/settings.h"

namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kBlock = 2048;
// The sound measured per iteration: 24 of the player's buffers, 96 of the card's.
constexpr std::size_t kFrames = 24 * kBlock;
constexpr double kSeconds = static_cast<double>(kFrames) / kRate;

double process_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The first track when the data folder is built, else a small tune.
struct Music {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

Music music() {
    static Music m = [] {
        Music found;
        found.path = "PROGDIR:data/music/01-ephemere_by_Brenlo.mod";
        if (std::FILE* f = OpenFile(found.path.c_str(), "rb")) {
            std::fseek(f, 0, SEEK_END);
            found.bytes.resize(static_cast<std::size_t>(std::ftell(f)));
            std::fseek(f, 0, SEEK_SET);
            if (std::fread(found.bytes.data(), 1, found.bytes.size(), f) != found.bytes.size()) found.bytes.clear();
            std::fclose(f);
        }
        if (found.bytes.empty()) {
            found.bytes = module_maker::tiny_tune();
            found.path = "/tmp/mag-audio-bench.mod";
            std::FILE* f = std::fopen(found.path.c_str(), "wb");
            std::fwrite(found.bytes.data(), 1, found.bytes.size(), f);
            std::fclose(f);
        }
        return found;
    }();
    return m;
}

void use_48000_stereo() {
    mag::settings.ahi = 1;
    mag::settings.ahi_music_only = mag::settings.ahi_fx_only = 0;
    mag::settings.freq = kRate;
    mag::settings.size_of_block = kBlock;
    mag::settings.num_of_blocks = 4;
    mag::settings.offset_byte = 2;
    mag::settings.num_channels = 2;
    mag::settings.bit_depth = 16;
    mag::settings.ahi_type = 3;
}

// About a second of the module through libopenmpt alone, block by block.
void render_alone(openmpt_module* mod, std::vector<std::int16_t>& out) {
    for (std::size_t done = 0; done < kFrames; done += kBlock)
        openmpt_module_read_interleaved_stereo(mod, kRate, kBlock, out.data());
    benchmark::DoNotOptimize(out.data());
}

// The same stretch of the playing module as the sound card takes it.
void pull_one_second() {
    for (std::size_t done = 0; done < kFrames; done += 512) HeadlessAhiPull(512);
}

void BM_MusicAgainstRendererAlone(benchmark::State& state) {
    SetConsoleEcho(false);
    use_48000_stereo();
    const Music& m = music();
    const openmpt_module_initial_ctl ctls[] = {{"dither", "0"}, {nullptr, nullptr}};
    openmpt_module* mod = openmpt_module_create_from_memory2(m.bytes.data(), m.bytes.size(), openmpt_log_func_silent,
                                                             nullptr, openmpt_error_func_ignore, nullptr, nullptr, nullptr,
                                                             ctls);
    openmpt_module_set_repeat_count(mod, -1);
    std::vector<std::int16_t> out(kBlock * 2);

    HeadlessAhiReset();
    HeadlessAhiSetClockDriven(false);
    if (!mag::play_module(m.path.c_str())) {
        state.SkipWithError("the module did not start");
        return;
    }
    double alone = 0, playing = 0;
    std::int64_t seconds = 0;
    for (auto _ : state) {
        double t0 = process_cpu_seconds();
        render_alone(mod, out);
        double t1 = process_cpu_seconds();
        pull_one_second();
        double t2 = process_cpu_seconds();
        alone += t1 - t0;
        playing += t2 - t1;
        ++seconds;
    }
    HeadlessAhiSetClockDriven(true);
    mag::stop_module();
    openmpt_module_destroy(mod);
    const double s = static_cast<double>(seconds) * kSeconds;
    state.counters["renderer_alone_cpu"] = alone / s;  // fraction of one core
    state.counters["playing_cpu"] = playing / s;
    state.counters["playing_over_alone"] = playing / alone;
    state.SetLabel(m.path.rfind("PROGDIR:", 0) == 0 ? "first track of the issue" : "small test tune");
}
BENCHMARK(BM_MusicAgainstRendererAlone)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_EffectLatency(benchmark::State& state) {
    SetConsoleEcho(false);
    use_48000_stereo();
    static std::string folder = [] {
        char name[] = "/tmp/mag-audio-bench-XXXXXX";
        std::string dir = mkdtemp(name);
        std::string sounds = dir + "/data/sounds";
        std::filesystem::create_directories(sounds);
        for (const char* file : {"/click.raw", "/flip_page.raw"}) {
            std::vector<std::uint8_t> click(240, 40);  // 30 ms at 8000 Hz
            std::FILE* f = std::fopen((sounds + file).c_str(), "wb");
            std::fwrite(click.data(), 1, click.size(), f);
            std::fclose(f);
        }
        return dir;
    }();
    SetProgDir(folder);
    mag::load_all_sounds();
    HeadlessAhiReset();
    HeadlessAhiSetClockDriven(false);

    using clock = std::chrono::steady_clock;
    std::atomic<bool> running{true};
    std::atomic<std::int64_t> first_heard_ns{0};
    // The sound card: a buffer every 512 frames of real time.
    std::thread card([&] {
        std::vector<std::int16_t> buffer(512 * 2);
        auto next = clock::now();
        while (running.load()) {
            AhiMixerMix(buffer.data(), 512);
            if (first_heard_ns.load() == 0)
                for (std::int16_t s : buffer)
                    if (s != 0) {
                        first_heard_ns.store(clock::now().time_since_epoch().count());
                        break;
                    }
            next += std::chrono::microseconds(512 * 1000000 / kRate);
            std::this_thread::sleep_until(next);
        }
    });
    double total_ms = 0, worst_ms = 0;
    std::int64_t count = 0;
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        // Start at a different point of the card's period each time, as a
        // user's clicks do.
        seed = seed * 1664525u + 1013904223u;
        std::this_thread::sleep_for(std::chrono::microseconds((seed >> 8) % (512 * 1000000 / kRate)));
        first_heard_ns.store(0);
        auto start = clock::now();
        mag::play_sound(0);
        while (first_heard_ns.load() == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
        double ms = static_cast<double>(first_heard_ns.load() - start.time_since_epoch().count()) * 1e-6;
        state.SetIterationTime(ms * 1e-3);
        total_ms += ms;
        worst_ms = std::max(worst_ms, ms);
        ++count;
        // Let the click end before the next.
        while (AhiMixerBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    running.store(false);
    card.join();
    mag::free_sounds();
    state.counters["mean_ms"] = total_ms / static_cast<double>(count);
    state.counters["worst_ms"] = worst_ms;
}
BENCHMARK(BM_EffectLatency)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
