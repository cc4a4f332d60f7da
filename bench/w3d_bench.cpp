// The rasteriser on the reader's heaviest frames, against SDL2's own software
// renderer drawing the same quads from the same pictures in the same run.
//
// Heaviest frame of the reading view: the background right of column 180
// repainted from the navigation picture (six quads, fade 0.99, blended), three
// whole text pairs (a 256- and a 184-pixel quad each, A1R5G5B5, about 15% of
// the texels lit) blended over it at 0.99, and the scroll bar (11x368 from a
// 16x16 picture). The text pairs are drawn whole, 768 rows of them, which is
// more than the reader's 380-row text area ever shows.
//
// Navigation picture: the full 640x480 picture from its six tiles, blended.
//
// Textures convert their texel rows when first drawn, so the steady frames
// above do no conversion; the upload-and-first-draw case pays it every time.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/w3d/w3d.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Picture {
    int width, height;
    ULONG format;
    std::vector<UBYTE> bytes;  // 16-bit big-endian, as the program keeps them
};

std::uint32_t next_random(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void put(Picture& p, int x, int y, std::uint16_t word) {
    const std::size_t at = (static_cast<std::size_t>(y) * p.width + x) * 2;
    p.bytes[at] = static_cast<UBYTE>(word >> 8);
    p.bytes[at + 1] = static_cast<UBYTE>(word);
}

// A navigation tile: gradients with some grain, every texel opaque.
Picture picture_tile(int width, int height, std::uint32_t seed) {
    Picture p{width, height, W3D_R5G6B5, std::vector<UBYTE>(static_cast<std::size_t>(width) * height * 2)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t grain = next_random(seed) & 3;
            const auto r = static_cast<std::uint16_t>((x / 8 + grain) & 31);
            const auto g = static_cast<std::uint16_t>((y / 4 + grain) & 63);
            const auto b = static_cast<std::uint16_t>(((x + y) / 16) & 31);
            put(p, x, y, static_cast<std::uint16_t>((r << 11) | (g << 5) | b));
        }
    }
    return p;
}

// Half of a text pair: 16 lines of 16 rows; glyphs on rows 4..13 of each
// line, in short runs, about 15% of all texels lit; the rest transparent.
Picture text_texture(std::uint32_t seed) {
    Picture p{256, 256, W3D_A1R5G5B5, std::vector<UBYTE>(256 * 256 * 2, 0)};
    for (int y = 0; y < 256; ++y) {
        const int row_in_line = y % 16;
        if (row_in_line < 4 || row_in_line > 13) continue;
        for (int x = 0; x < 256; ++x) {
            if (next_random(seed) % 100 < 24) put(p, x, y, 0xFFFF);
        }
    }
    return p;
}

Picture bar_picture() {
    Picture p{16, 16, W3D_R5G6B5, std::vector<UBYTE>(16 * 16 * 2)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) put(p, x, y, static_cast<std::uint16_t>(0x4208 + x * 0x0841 + y));
    }
    return p;
}

struct QuadSpec {
    int texture;
    int x0, y0, x1, y1;
    int u0, v0, u1, v1;
    float level;  // fade: alpha = level, colour 0.99
};

// Picture indices: 0..5 navigation tiles, 6..11 text halves, 12 the bar.
std::vector<Picture> make_pictures() {
    std::vector<Picture> pictures;
    const int widths[6] = {256, 256, 128, 256, 256, 128};
    for (int i = 0; i < 6; ++i) pictures.push_back(picture_tile(widths[i], 256, 100 + i));
    for (int i = 0; i < 6; ++i) pictures.push_back(text_texture(200 + i));
    pictures.push_back(bar_picture());
    return pictures;
}

std::vector<QuadSpec> heaviest_frame() {
    std::vector<QuadSpec> quads = {
        {0, 180, 0, 256, 256, 180, 0, 256, 256, 0.99f},  {1, 256, 0, 512, 256, 0, 0, 256, 256, 0.99f},
        {2, 512, 0, 640, 256, 0, 0, 128, 256, 0.99f},    {3, 180, 256, 256, 480, 180, 0, 256, 224, 0.99f},
        {4, 256, 256, 512, 480, 0, 0, 256, 224, 0.99f},  {5, 512, 256, 640, 480, 0, 0, 128, 224, 0.99f},
    };
    for (int pair = 0; pair < 3; ++pair) {
        const int top = 112 * pair;
        quads.push_back({6 + 2 * pair, 192, top, 448, top + 256, 0, 0, 256, 256, 0.99f});
        quads.push_back({7 + 2 * pair, 448, top, 632, top + 256, 0, 0, 184, 256, 0.99f});
    }
    quads.push_back({12, 632, 50, 643, 418, 0, 0, 11, 368, 0.99f});
    return quads;
}

std::vector<QuadSpec> navigation_picture() {
    return {
        {0, 0, 0, 256, 256, 0, 0, 256, 256, 0.99f},     {1, 256, 0, 512, 256, 0, 0, 256, 256, 0.99f},
        {2, 512, 0, 640, 256, 0, 0, 128, 256, 0.99f},   {3, 0, 256, 256, 480, 0, 0, 256, 224, 0.99f},
        {4, 256, 256, 512, 480, 0, 0, 256, 224, 0.99f}, {5, 512, 256, 640, 480, 0, 0, 128, 224, 0.99f},
    };
}

long pixels_of(const std::vector<QuadSpec>& quads) {
    long total = 0;
    for (const QuadSpec& q : quads) {
        total += static_cast<long>(std::min(q.x1, kWidth) - q.x0) * (std::min(q.y1, kHeight) - q.y0);
    }
    return total;
}

// Mean green level of the target after the last frame: equal for both
// renderers when they did the same work.
void report(benchmark::State& state, long pixels, const std::uint32_t* target, int stride) {
    double sum = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) sum += (target[y * stride + x] >> 8) & 0xFF;
    }
    state.counters["mean_green"] = sum / (kWidth * kHeight);
    state.counters["pixels"] = static_cast<double>(pixels);
    state.counters["time_per_pixel"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

// --- ours ------------------------------------------------------------------------

// With `upload_each_frame` every iteration makes the textures, draws the frame
// (converting the texel rows it shows) and frees them: the cost of the first
// frame after the pictures arrive.
void run_ours(benchmark::State& state, const std::vector<QuadSpec>& quads, bool upload_each_frame = false) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight, 0);
    BitMap bitmap{};
    bitmap.pixels = pixels.data();
    bitmap.width = kWidth;
    bitmap.height = kHeight;
    ULONG error = 0;
    W3D_Context* context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &bitmap}, {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW}});
    W3D_SetState(context, W3D_TEXMAPPING | W3D_GOURAUD | W3D_SCISSOR | W3D_BLENDING, W3D_ENABLE);
    W3D_SetBlendMode(context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
    const std::vector<Picture> pictures = make_pictures();
    std::vector<W3D_Texture*> textures;
    auto upload = [&] {
        for (const Picture& p : pictures) {
            textures.push_back(W3D_AllocTexObj(context, &error, {{W3D_ATO_IMAGE, p.bytes.data()},
                                                                 {W3D_ATO_FORMAT, p.format},
                                                                 {W3D_ATO_WIDTH, p.width},
                                                                 {W3D_ATO_HEIGHT, p.height}}));
        }
    };
    auto free_all = [&] {
        for (W3D_Texture* texture : textures) W3D_FreeTexObj(context, texture);
        textures.clear();
    };
    upload();
    for (auto _ : state) {
        if (upload_each_frame) {
            free_all();
            upload();
        }
        W3D_LockHardware(context);
        for (const QuadSpec& q : quads) {
            W3D_Vertex v[4]{};
            const int xs[4] = {q.x0, q.x1, q.x0, q.x1};
            const int ys[4] = {q.y0, q.y0, q.y1, q.y1};
            const int us[4] = {q.u0, q.u1, q.u0, q.u1};
            const int vs[4] = {q.v0, q.v0, q.v1, q.v1};
            for (int k = 0; k < 4; ++k) {
                v[k].x = static_cast<float>(xs[k]);
                v[k].y = static_cast<float>(ys[k]);
                v[k].w = 1.0f;
                v[k].u = static_cast<float>(us[k]);
                v[k].v = static_cast<float>(vs[k]);
                v[k].color = {0.99f, 0.99f, 0.99f, q.level};
            }
            W3D_Triangles strip{4, v, textures[q.texture], nullptr};
            W3D_DrawTriStrip(context, &strip);
        }
        W3D_UnLockHardware(context);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    report(state, pixels_of(quads), pixels.data(), kWidth);
    free_all();
    W3D_DestroyContext(context);
}

// --- SDL2's software renderer ------------------------------------------------------

std::uint32_t widen(std::uint32_t c, int bits) { return bits == 5 ? (c << 3) | (c >> 2) : (c << 2) | (c >> 4); }

// The same pictures uploaded as ARGB8888, SDL's fastest layout for this target.
SDL_Texture* sdl_texture(SDL_Renderer* renderer, const Picture& p) {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(p.width) * p.height);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t w = (static_cast<std::uint32_t>(p.bytes[2 * i]) << 8) | p.bytes[2 * i + 1];
        if (p.format == W3D_R5G6B5) {
            argb[i] = 0xFF000000u | (widen(w >> 11, 5) << 16) | (widen((w >> 5) & 63, 6) << 8) | widen(w & 31, 5);
        } else {
            argb[i] = ((w & 0x8000) ? 0xFF000000u : 0) | (widen((w >> 10) & 31, 5) << 16) |
                      (widen((w >> 5) & 31, 5) << 8) | widen(w & 31, 5);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    SDL_UpdateTexture(texture, nullptr, argb.data(), p.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void run_sdl(benchmark::State& state, const std::vector<QuadSpec>& quads) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        for (auto _ : state) {
        }
        return;
    }
    const std::vector<Picture> pictures = make_pictures();
    std::vector<SDL_Texture*> textures;
    for (const Picture& p : pictures) textures.push_back(sdl_texture(renderer, p));
    for (auto _ : state) {
        for (const QuadSpec& q : quads) {
            SDL_Texture* texture = textures[q.texture];
            SDL_SetTextureColorMod(texture, 252, 252, 252);
            SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(q.level * 255.0f));
            const int tex_h = pictures[q.texture].height;
            // SDL does not repeat textures: a taller source is drawn tile by tile.
            for (int v = q.v0; v < q.v1; v += tex_h) {
                const int rows = std::min(tex_h, q.v1 - v);
                const SDL_Rect src{q.u0, 0, q.u1 - q.u0, rows};
                const SDL_Rect dst{q.x0, q.y0 + (v - q.v0), q.x1 - q.x0, rows};
                SDL_RenderCopy(renderer, texture, &src, &dst);
            }
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    report(state, pixels_of(quads), static_cast<const std::uint32_t*>(surface->pixels), surface->pitch / 4);
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void BM_HeaviestReadingFrame_W3D(benchmark::State& state) { run_ours(state, heaviest_frame()); }
void BM_HeaviestReadingFrame_SDL2Software(benchmark::State& state) { run_sdl(state, heaviest_frame()); }
void BM_HeaviestReadingFrame_UploadAndFirstDraw_W3D(benchmark::State& state) {
    run_ours(state, heaviest_frame(), true);
}
void BM_NavigationPicture_W3D(benchmark::State& state) { run_ours(state, navigation_picture()); }
void BM_NavigationPicture_SDL2Software(benchmark::State& state) { run_sdl(state, navigation_picture()); }

BENCHMARK(BM_HeaviestReadingFrame_W3D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeaviestReadingFrame_SDL2Software)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeaviestReadingFrame_UploadAndFirstDraw_W3D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationPicture_W3D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationPicture_SDL2Software)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
