// The article text engine.
//
// Layout: render_text of our longest article (the largest file of the built
// data/articles/; a generated article of the same kind when no data folder
// was built), against its bound, zero-filling as many 256x256 16-bit image
// pairs as the article needs, measured in the same run. render_text also
// makes each pair's two textures, whose rows the rasteriser converts only
// when a frame first shows them; BM_LayoutOnly shows the layout without them.
//
// Reading frame: the heaviest frame of the reading view (three pairs in the
// text area, background and bar) drawn by draw_current_text, against the
// same quads issued directly to the rasteriser; and the same frame drawn
// after the thread slept as long as a frame wait (1, 4 and 16 ms; 0: back
// to back, as the headless reference draws its frames), which is how a
// paced reader draws every frame.
//
// Opening an article: render_text and the first frame at the article's top,
// the work done between two presented frames (target: a quarter of a 60 Hz
// frame, 4.2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/w3d/w3d.h"
#include "reader/bar.h"
#include "reader/steps.h"
#include "startup/startup.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/scroll.h"
#include "state/startup.h"
#include "state/text.h"
#include "text/font.h"
#include "text/layout.h"
#include "text/pair_layout.h"

namespace {

struct Article {
    std::string path;  // as render_text takes it
    std::string name;
};

std::vector<UBYTE> solid(std::size_t texels, UWORD word) {
    std::vector<UBYTE> bytes(texels * 2);
    for (std::size_t i = 0; i < texels; ++i) {
        bytes[2 * i] = static_cast<UBYTE>(word >> 8);
        bytes[2 * i + 1] = static_cast<UBYTE>(word & 0xFF);
    }
    return bytes;
}

void write_file(const std::filesystem::path& file, const std::vector<UBYTE>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A stand-in when no data folder was built: 120 lines of prose-like text in
// 440-pixel lines, a few colour runs and pictures, and the end mark.
Article generated_article() {
    char name[] = "/tmp/mag_text_bench_XXXXXX";
    const std::filesystem::path root = mkdtemp(name);
    SetProgDir(root.string());
    std::vector<UBYTE> font(131072);
    for (std::size_t i = 0; i < font.size(); i += 2) font[i] = (i / 2) % 7 < 2 ? 0xFF : 0x00;
    write_file(root / "data/16bit-tex_font.raw", font);
    write_file(root / "data/articles/pictures/left.raw", solid(256 * 16 * 6, 0xFC00));
    write_file(root / "data/articles/pictures/full.raw", solid(448 * 16 * 8, 0x83E0));
    std::string text;
    const std::string line = "The quick brown fox jumps over the lazy dog while the reader scrolls on.\n";
    for (int i = 0; i < 120; ++i) {
        if (i % 40 == 10) text += "\xB6PROGDIR:data/articles/pictures/left.raw\xB6" "6\xB6\n";
        if (i % 40 == 30) text += "\xB0PROGDIR:data/articles/pictures/full.raw\xB0" "8\xB0\n";
        if (i % 17 == 3) text += "\xE5" "000,252,";
        text += line;
        if (i % 17 == 3) text += "\xE1";
    }
    text += "\xA4\n";
    write_file(root / "data/articles/generated.txt", std::vector<UBYTE>(text.begin(), text.end()));
    return {"PROGDIR:data/articles/generated.txt", "generated"};
}

// The longest built article, or the generated one.
const Article& longest_article() {
    static const Article article = [] {
        const std::filesystem::path folder = HostPath("PROGDIR:data/articles");
        std::filesystem::path best;
        std::uintmax_t best_size = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().extension() != ".txt") continue;
            if (entry.file_size() > best_size) {
                best_size = entry.file_size();
                best = entry.path();
            }
        }
        if (best.empty() || !std::filesystem::exists(HostPath("PROGDIR:data/16bit-tex_font.raw")))
            return generated_article();
        const std::string name = best.filename().string();
        return Article{"PROGDIR:data/articles/" + name, name};
    }();
    return article;
}

// A context on a 640x480 target, installed as mag::context, with the font.
struct Setup {
    Setup() {
        SetConsoleEcho(false);
        longest_article();
        bitmap = AllocBitMap(640, 480, 32, BMF_CLEAR, nullptr);
        ULONG error = 0;
        mag::display.context =
            W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, bitmap}, {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW}});
        W3D_SetState(mag::display.context, W3D_TEXMAPPING | W3D_GOURAUD | W3D_SCISSOR | W3D_BLENDING, W3D_ENABLE);
        W3D_SetBlendMode(mag::display.context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
        mag::load_font();
        mag::startup.alp_val = 0.99f;
    }
    ~Setup() {
        mag::free_article_data();
        mag::free_font();
        W3D_DestroyContext(mag::display.context);
        mag::display.context = nullptr;
        FreeBitMap(bitmap);
    }
    BitMap* bitmap = nullptr;
};

LONG pairs_of_longest() {
    Setup setup;
    mag::render_text(longest_article().path.c_str());
    return mag::text.cnt_save;
}

void BM_RenderText_LongestArticle(benchmark::State& state) {
    Setup setup;
    const Article& article = longest_article();
    for (auto _ : state) {
        if (mag::render_text(article.path.c_str()) == 0) {
            state.SkipWithError(ConsoleText().c_str());
            break;
        }
        state.PauseTiming();
        mag::free_article_data();
        ClearConsoleText();
        state.ResumeTiming();
    }
    state.SetLabel(article.name);
    state.counters["pairs"] = static_cast<double>(pairs_of_longest());
}

// The bound: the memory every pair must have zeroed, and nothing else.
void BM_ZeroFillPairs_Bound(benchmark::State& state) {
    const auto pairs = static_cast<std::size_t>(pairs_of_longest());
    std::vector<void*> images(2 * pairs);
    for (auto _ : state) {
        for (void*& image : images) {
            image = std::malloc(mag::PAIR_IMAGE_BYTES);
            std::memset(image, 0, mag::PAIR_IMAGE_BYTES);
        }
        benchmark::ClobberMemory();
        state.PauseTiming();
        for (void* image : images) std::free(image);
        state.ResumeTiming();
    }
    state.counters["pairs"] = static_cast<double>(pairs);
}

// The layout of every pair into zeroed images, without textures.
void BM_LayoutOnly_LongestArticle(benchmark::State& state) {
    Setup setup;
    const Article& article = longest_article();
    mag::render_text(article.path.c_str());
    const std::vector<UBYTE> text(mag::text.text_article, mag::text.text_article + mag::text.file_size);
    const LONG pairs = mag::text.cnt_save;
    mag::free_article_data();
    std::vector<UBYTE*> images(2 * static_cast<std::size_t>(pairs));
    for (auto _ : state) {
        mag::text.text_article = const_cast<UBYTE*>(text.data());
        mag::text.file_size = static_cast<LONG>(text.size());
        mag::begin_article_layout();
        mag::text.j = -1;
        for (LONG i = 0; i < pairs; ++i) {
            UBYTE*& left = images[2 * i];
            UBYTE*& right = images[2 * i + 1];
            left = static_cast<UBYTE*>(std::calloc(1, mag::PAIR_IMAGE_BYTES));
            right = static_cast<UBYTE*>(std::calloc(1, mag::PAIR_IMAGE_BYTES));
            mag::lay_out_pair(left, right);
        }
        mag::end_article_layout();
        benchmark::ClobberMemory();
        state.PauseTiming();
        for (UBYTE* image : images) std::free(image);
        state.ResumeTiming();
    }
    mag::text.text_article = nullptr;
    mag::text.file_size = 0;
    state.SetLabel(article.name);
    state.counters["pairs"] = static_cast<double>(pairs);
}

// What render_text pays the rasteriser: making (and freeing) the textures of
// every pair over images already laid out.
void BM_PairTextures_MakeAndFree(benchmark::State& state) {
    Setup setup;
    mag::render_text(longest_article().path.c_str());
    const LONG pairs = mag::text.cnt_save;
    std::vector<W3D_Texture*> textures(2 * static_cast<std::size_t>(pairs));
    for (auto _ : state) {
        for (LONG i = 0; i < pairs; ++i) {
            for (int half = 0; half < 2; ++half) {
                textures[2 * i + half] =
                    W3D_AllocTexObj(mag::display.context, nullptr,
                                    {{W3D_ATO_IMAGE, half ? mag::text.buff2[i] : mag::text.buff[i]},
                                     {W3D_ATO_FORMAT, W3D_A1R5G5B5},
                                     {W3D_ATO_WIDTH, 256},
                                     {W3D_ATO_HEIGHT, 256}});
            }
        }
        for (W3D_Texture* texture : textures) W3D_FreeTexObj(mag::display.context, texture);
        benchmark::ClobberMemory();
    }
    state.counters["textures"] = static_cast<double>(textures.size());
}

// --- the reading frame ----------------------------------------------------

// Navigation tiles with some grain, and the bar, as the reader holds them.
struct ReadingView : Setup {
    ReadingView() {
        const int widths[6] = {256, 256, 128, 256, 256, 128};
        W3D_Texture** const targets[6] = {&mag::pictures.texa,  &mag::pictures.texa2, &mag::pictures.texa3,
                                          &mag::pictures.texa4, &mag::pictures.texa5, &mag::pictures.texa6};
        std::uint32_t seed = 7;
        for (int t = 0; t < 6; ++t) {
            std::vector<UBYTE> tile(static_cast<std::size_t>(widths[t]) * 256 * 2);
            for (std::size_t i = 0; i < tile.size(); i += 2) {
                seed = seed * 1664525u + 1013904223u;
                tile[i] = static_cast<UBYTE>(seed >> 24);
                tile[i + 1] = static_cast<UBYTE>(seed >> 16);
            }
            tiles.push_back(std::move(tile));
            *targets[t] = W3D_AllocTexObj(mag::display.context, nullptr,
                                          {{W3D_ATO_IMAGE, tiles.back().data()},
                                           {W3D_ATO_FORMAT, W3D_R5G6B5},
                                           {W3D_ATO_WIDTH, widths[t]},
                                           {W3D_ATO_HEIGHT, 256}});
        }
        bar = solid(256, 0x4208);
        mag::scroll.bar_tex = W3D_AllocTexObj(
            mag::display.context, nullptr,
            {{W3D_ATO_IMAGE, bar.data()}, {W3D_ATO_FORMAT, W3D_R5G6B5}, {W3D_ATO_WIDTH, 16}, {W3D_ATO_HEIGHT, 16}});
        mag::render_text(longest_article().path.c_str());
        W3D_SetScissor(mag::display.context, &mag::clips.s);
        // Three pairs in the text area: the tops at -206, 50 and 306.
        mag::scroll.y = -206;
        mag::scroll.y_of_bar = 100.0f;
    }
    ~ReadingView() {
        for (W3D_Texture** t : {&mag::pictures.texa, &mag::pictures.texa2, &mag::pictures.texa3, &mag::pictures.texa4,
                                &mag::pictures.texa5, &mag::pictures.texa6, &mag::scroll.bar_tex}) {
            W3D_FreeTexObj(mag::display.context, *t);
            *t = nullptr;
        }
    }
    std::vector<std::vector<UBYTE>> tiles;
    std::vector<UBYTE> bar;
};

void BM_ReadingFrame_DrawCurrentText(benchmark::State& state) {
    ReadingView view;
    for (auto _ : state) {
        mag::draw_current_text();
        benchmark::ClobberMemory();
    }
    state.counters["pairs"] = static_cast<double>(mag::text.cnt_save);
}

// A paced reader sleeps until its next frame between two frames; the sleep
// (outside the timing) costs the next frame its warm caches, more the
// longer it lasts.
void BM_ReadingFrame_AfterFrameWait(benchmark::State& state) {
    ReadingView view;
    const auto wait = std::chrono::milliseconds(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        if (wait.count() > 0) std::this_thread::sleep_for(wait);
        state.ResumeTiming();
        mag::draw_current_text();
        benchmark::ClobberMemory();
    }
}

// Opening an article: render_text and the first reading frame happen between
// two presented frames, and that frame converts the texel rows it shows. The
// pictures around the text were on screen before, so they come converted.
void BM_OpenArticle_RenderTextAndFirstFrame(benchmark::State& state) {
    ReadingView view;
    mag::draw_current_text();
    const Article& article = longest_article();
    for (auto _ : state) {
        if (mag::render_text(article.path.c_str()) == 0) {
            state.SkipWithError(ConsoleText().c_str());
            break;
        }
        mag::scroll.y = 50;  // the top of the article, as it opens
        mag::scroll.y_of_bar = 0.0f;
        mag::draw_current_text();
        benchmark::ClobberMemory();
        state.PauseTiming();
        mag::free_article_data();
        ClearConsoleText();
        state.ResumeTiming();
    }
    state.SetLabel(article.name);
}

void quad(W3D_Texture* texture, float x0, float y0, float x1, float y1, float u1, float v1, float u0 = 0) {
    W3D_Vertex v[4]{};
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float us[4] = {u0, u1, u0, u1}, vs[4] = {0, 0, v1, v1};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = ys[k];
        v[k].w = 1.0f;
        v[k].u = us[k];
        v[k].v = vs[k];
        v[k].color = {0.99f, 0.99f, 0.99f, 0.99f};
    }
    W3D_Triangles strip{4, v, texture, nullptr};
    W3D_DrawTriStrip(mag::display.context, &strip);
}

// The same frame as hand-written quads: what the rasteriser alone costs.
void BM_ReadingFrame_SameQuadsDirect(benchmark::State& state) {
    ReadingView view;
    const float bar_rows = static_cast<float>(mag::bar_height());
    for (auto _ : state) {
        W3D_LockHardware(mag::display.context);
        quad(mag::pictures.texa, 180, 0, 256, 256, 256, 256, 180);
        quad(mag::pictures.texa2, 256, 0, 512, 256, 256, 256);
        quad(mag::pictures.texa3, 512, 0, 640, 256, 128, 256);
        quad(mag::pictures.texa4, 180, 256, 256, 480, 256, 224, 180);
        quad(mag::pictures.texa5, 256, 256, 512, 480, 256, 224);
        quad(mag::pictures.texa6, 512, 256, 640, 480, 128, 224);
        for (int k = 0; k < 3; ++k) {
            const float top = static_cast<float>(mag::scroll.y + 256 * k);
            quad(mag::text.tex_text[k], 192, top, 448, top + 256, 256, 256);
            quad(mag::text.tex_text2[k], 448, top, 632, top + 256, 184, 256);
        }
        quad(mag::scroll.bar_tex, 632, 150, 643, 150 + bar_rows, 11, bar_rows);
        W3D_UnLockHardware(mag::display.context);
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_RenderText_LongestArticle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZeroFillPairs_Bound)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutOnly_LongestArticle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairTextures_MakeAndFree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingFrame_DrawCurrentText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingFrame_SameQuadsDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadingFrame_AfterFrameWait)->Arg(0)->Arg(1)->Arg(4)->Arg(16)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenArticle_RenderTextAndFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
