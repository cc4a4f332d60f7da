#include "platform/intuition/renderer_choice.h"

#include <cstring>
#include <initializer_list>

bool IsSoftwareRasteriser(const char* gl_renderer) {
    if (!gl_renderer) return false;
    // Mesa's CPU drivers, past and present, and the name of its old fallback.
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(gl_renderer, name)) return true;
    return false;
}

RendererChoice ChooseRenderer(const RendererFacts& facts) {
    if (facts.user_named_renderer || !facts.x11 || facts.vsync_follows) return RendererChoice::keep;
    return IsSoftwareRasteriser(facts.gl_renderer) ? RendererChoice::software : RendererChoice::keep;
}
