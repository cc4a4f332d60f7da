// Start-up cost of the fixed pictures: reading, cutting and uploading every
// picture file, against reading the same files into memory only (the I/O
// bound), both on the same files in one run.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "assets/stages.h"
#include "display/display.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/w3d/w3d.h"
#include "state/display.h"

namespace {

// One picture file and its exact size; the benchmarks read and write exactly this many bytes and
// sum the sizes for the bytes-processed rate.
struct RawFile {
    std::string path;  // below data/
    long bytes;
};

// Builds the fixed list of 17 named files plus ten options sprites, 27 entries in all, each path
// relative to the data folder.
std::vector<RawFile> picture_files() {
    std::vector<RawFile> files = {
        {"full_picts/16bit-logo.raw", 614400},     {"full_picts/16bit-navig.raw", 614400},
        {"menu_picts/01-intro.raw", 196608},       {"menu_picts/02-options.raw", 196608},
        {"menu_picts/03-scene.raw", 196608},       {"menu_picts/04-coding.raw", 196608},
        {"menu_panel/unpressed.raw", 65536},       {"menu_panel/pressed.raw", 65536},
        {"options/options.raw", 262144},           {"options/options_text.raw", 131072},
        {"full_picts/article_names.raw", 262144},  {"full_picts/scene.raw", 393216},
        {"full_picts/scene_text.raw", 131072},     {"full_picts/coding.raw", 393216},
        {"full_picts/coding_text.raw", 131072},    {"full_picts/mouse_cursor.raw", 2048},
        {"full_picts/down_panel_buttons.raw", 131072},
    };
    for (int k = 1; k <= 10; ++k)
        files.push_back({"options/options_sprite" + std::to_string(k) + ".raw", 262144});
    return files;
}

// A program folder with every picture file, made once per run.
const std::string& program_folder() {
    // The lambda runs only on the first call, so every benchmark shares one folder; the folder is
    // not removed afterwards.
    static const std::string folder = [] {
        // mkdtemp replaces the trailing XXXXXX in place, so the name must be a writable array, not
        // a literal.
        char name[] = "/tmp/mag_assets_bench_XXXXXX";
        const std::string root = mkdtemp(name);
        // A fixed seed and a linear congruential step give the same bytes in every run, so timings
        // compare on identical content.
        unsigned seed = 1;
        for (const RawFile& f : picture_files()) {
            // Files go under root/data/ so that "PROGDIR:data/..." paths resolve once SetProgDir
            // points at root.
            const auto path = std::filesystem::path(root) / "data" / f.path;
            std::filesystem::create_directories(path.parent_path());
            std::vector<char> content(static_cast<std::size_t>(f.bytes));
            for (char& c : content) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
            std::ofstream(path, std::ios::binary).write(content.data(), f.bytes);
        }
        return root;
    }();
    return folder;
}

// The bitmap member is initialised before the constructor body runs, so the context is created on
// an existing 640x480 target.
struct Target {
    BitMap* bitmap = AllocBitMap(640, 480, 32, BMF_CLEAR, nullptr);
    W3D_Context* context = nullptr;
    Target() {
        ULONG error = 0;
        context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, bitmap},
                                                 {W3D_CC_YOFFSET, 0},
                                                 {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                                 {W3D_CC_FAST, 1}});
    }
    // The context is destroyed before the bitmap it draws into is freed.
    ~Target() {
        W3D_DestroyContext(context);
        FreeBitMap(bitmap);
    }
};

// The I/O bound: every file read whole into memory of its own, all of them
// held at once as the start-up holds its pictures, then freed.
void BM_ReadFilesOnly(benchmark::State& state) {
    // PROGDIR must point at the generated folder before any file is opened.
    SetProgDir(program_folder());
    const std::vector<RawFile> files = picture_files();
    std::vector<std::string> paths;
    for (const RawFile& f : files) paths.push_back("PROGDIR:data/" + f.path);
    std::vector<void*> memory(files.size());
    long total = 0;
    for (auto _ : state) {
        total = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Fresh memory each pass, so allocation is timed along with the read, as at start-up.
            memory[i] = std::malloc(static_cast<std::size_t>(files[i].bytes));
            std::FILE* stream = OpenFile(paths[i].c_str(), "rb");
            total += static_cast<long>(std::fread(memory[i], 1, static_cast<std::size_t>(files[i].bytes), stream));
            std::fclose(stream);
        }
        // Keeps the reads from being removed as unused.
        benchmark::DoNotOptimize(memory.data());
        // Freeing happens outside the timing; only allocation, open and read count.
        state.PauseTiming();
        for (void* m : memory) std::free(m);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * total);
}
BENCHMARK(BM_ReadFilesOnly)->Unit(benchmark::kMillisecond);

// What the start-up does: every cutting function, then every upload.
void BM_CutAndUploadAll(benchmark::State& state) {
    SetProgDir(program_folder());
    SetConsoleEcho(false);
    // Target lives for the whole benchmark; its context is installed in mag::display so that the
    // uploads draw into it.
    Target target;
    mag::display.context = target.context;
    long total = 0;
    // The rate uses the listed sizes, not bytes actually read by the cutting functions.
    for (const RawFile& f : picture_files()) total += f.bytes;
    for (auto _ : state) {
        // Cutting runs before uploading; a failure in either marks the benchmark skipped and ends
        // the loop.
        if (!mag::cut_all_pictures() || !mag::upload_all_pictures(nullptr, nullptr)) {
            state.SkipWithError("loading failed");
            break;
        }
        // Untimed cleanup frees what was loaded and clears gathered console text, so each pass
        // starts with nothing loaded.
        state.PauseTiming();
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        ClearConsoleText();
        state.ResumeTiming();
    }
    // Frees the last pass's pictures and clears the context pointer before Target destroys the
    // context.
    mag::free_pictures_up_to_cursor();
    mag::free_pressed_buttons();
    mag::display.context = nullptr;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * total);
}
BENCHMARK(BM_CutAndUploadAll)->Unit(benchmark::kMillisecond);

// The cutting alone (before the display opens), to tell our share from the
// rasteriser's conversion at upload.
void BM_CutAll(benchmark::State& state) {
    // No context is created here, matching cutting done before the display opens.
    SetProgDir(program_folder());
    SetConsoleEcho(false);
    for (auto _ : state) {
        if (!mag::cut_all_pictures()) {
            state.SkipWithError("cutting failed");
            break;
        }
        state.PauseTiming();
        mag::free_pictures_up_to_cursor();
        mag::free_pressed_buttons();
        ClearConsoleText();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CutAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
