// Opening a host window's renderer. Renderers are asked for vertical sync;
// where the renderer takes it and the display's rate is known, a few
// presentations check that it really paces them (virtual X servers accept it
// and do not); otherwise its sync is switched off and our own clock paces
// the frames (frame_pacing.h).
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/graphics/frame_stats.h"
#include "platform/intuition/display_rate.h"
#include "platform/intuition/host_renderer.h"
#include "platform/intuition/renderer_choice.h"
#include "platform/timer/timer.h"

namespace {

bool follows_display(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    const double rate = DisplayRateOf(window);
    bool follows = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
                   rate >= 20 && rate <= 1000;
    if (follows) {
        constexpr int kIntervals = 8;
        const double period = 1e9 / rate;
        std::uint64_t times[kIntervals + 1];
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        for (std::uint64_t& t : times) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            t = TimerNowNs();
        }
        double intervals[kIntervals];
        int near = 0;
        for (int i = 0; i < kIntervals; ++i) {
            intervals[i] = static_cast<double>(times[i + 1] - times[i]);
            if (intervals[i] > 0.75 * period && intervals[i] < 1.25 * period) ++near;
        }
        std::sort(intervals, intervals + kIntervals);
        const double median = intervals[kIntervals / 2];
        follows = near >= kIntervals - 2 && median > 0.88 * period && median < 1.12 * period;
    }
    if (!follows) SDL_RenderSetVSync(renderer, 0);
    return follows;
}

// The GL_RENDERER string of an OpenGL renderer just made, whose context is
// still current; null for other renderers.
const char* gl_renderer_of(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0)
        return nullptr;
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    return get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
}

void describe(SDL_Renderer* renderer, bool vsync) {
    SDL_RendererInfo info;
    std::string how = SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "an unknown";
    how += vsync ? " renderer on the display's vertical sync" : " renderer on our own clock";
    FrameStatsSetPresentation(how);
}

}  // namespace

HostRenderer OpenHostRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer) describe(renderer, false);
        return {renderer, false};
    }
    const char* named = SDL_getenv("SDL_RENDER_DRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    RendererFacts facts{named && *named, driver && SDL_strcmp(driver, "x11") == 0, false,
                        gl_renderer_of(renderer)};
    facts.vsync_follows = follows_display(window, renderer);
    if (ChooseRenderer(facts) == RendererChoice::software) {
        SDL_DestroyRenderer(renderer);
        // SDL would otherwise draw the software renderer's picture through
        // a GL texture again. The environment's setting still wins.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer) {
            describe(renderer, false);
            return {renderer, false};
        }
        // No image of the X server for this window: back to what worked.
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) return {nullptr, false};
        facts.vsync_follows = false;
    }
    describe(renderer, facts.vsync_follows);
    return {renderer, facts.vsync_follows};
}
