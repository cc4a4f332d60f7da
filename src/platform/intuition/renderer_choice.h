// Which of SDL's renderers presents a host window (real backend; the rule
// itself is plain so that tests can read it without a display).
//
// A GPU renderer is the right one wherever there is a GPU. But where OpenGL
// is a software rasteriser (Mesa's llvmpipe on a virtual X server or a
// machine without a GPU driver) every frame goes through a GL pipeline run
// by the CPU: 2-5 ms per 640x480 frame on two cores, varying with the
// rasteriser's threads, and all of it spent while the frame is due. SDL's
// software renderer with the X server's shared-memory image takes about
// 0.2 ms, so frames leave on their tick.
#pragma once

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that
// runs on the CPU. Null or empty: unknown, taken as a GPU.
bool IsSoftwareRasteriser(const char* gl_renderer);

enum class RendererChoice {
    keep,      // the accelerated renderer stays
    software,  // replaced by SDL's software renderer on the X server's images
};

struct RendererFacts {
    bool user_named_renderer;  // SDL_RENDER_DRIVER is set: the user's choice stands
    bool x11;                  // SDL's video driver is x11 (the only one with direct images)
    bool vsync_follows;        // the renderer's presentations were seen to follow the display
    const char* gl_renderer;   // the renderer's GL_RENDERER string, null if it is not OpenGL
};

// Called once a window's accelerated renderer is open and its vertical sync
// checked. A renderer that really paces frames by the display stays, even on
// a software rasteriser: tear-free frames are worth the CPU.
RendererChoice ChooseRenderer(const RendererFacts& facts);
