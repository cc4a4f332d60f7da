// The display's exact refresh rate from the X server's RandR mode timings.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/intuition/display_rate.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/extensions/Xrandr.h>
#endif

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The mode of the CRTC that holds the window's centre, from its timings.
double xrandr_rate(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads the SDL version the caller was built against, so it must be filled
    // in before the call.
    SDL_VERSION(&info.version);
    // Any window system other than X11 returns 0, so DisplayRateOf falls back to SDL's whole-hertz
    // rate.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    Display* display = info.info.x11.display;
    int event_base = 0, error_base = 0;
    if (!display || !XRRQueryExtension(display, &event_base, &error_base)) return 0;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // The window's centre picks the display, so a window straddling two monitors counts as on the
    // one holding its middle. For example, a window at (1800, 100) sized 400x300 has its centre at
    // (2000, 250), inside a 1920-wide CRTC placed at x 1920.
    const int cx = x + w / 2, cy = y + h / 2;
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display));
    if (!resources) return 0;
    double rate = 0;
    // The loop stops at the first CRTC whose mode yields a rate. Each CRTC's info is freed before
    // the next one is fetched.
    for (int c = 0; c < resources->ncrtc && rate == 0; ++c) {
        XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[c]);
        if (!crtc) continue;
        // A CRTC with no mode is switched off. The bounds are half-open, so a centre on the right
        // or bottom edge belongs to the neighbouring CRTC.
        const bool holds = crtc->mode != None && cx >= crtc->x && cy >= crtc->y &&
                           cx < crtc->x + static_cast<int>(crtc->width) && cy < crtc->y + static_cast<int>(crtc->height);
        for (int m = 0; holds && m < resources->nmode; ++m) {
            const XRRModeInfo& mode = resources->modes[m];
            // Zero timings would divide by zero. Skipping them leaves rate at 0, so the search
            // goes on.
            if (mode.id != crtc->mode || mode.dotClock == 0 || mode.hTotal == 0 || mode.vTotal == 0) continue;
            double lines = mode.vTotal;
            // Double-scan draws each line twice, doubling the lines per frame. Interlace shows
            // half the lines per field, so the field rate doubles.
            if (mode.modeFlags & RR_DoubleScan) lines *= 2;
            if (mode.modeFlags & RR_Interlace) lines /= 2;
            // For example, a 148500000 Hz pixel clock over 2200 x 1125 gives 148500000 / 2475000 =
            // 60.0 Hz.
            rate = static_cast<double>(mode.dotClock) / (static_cast<double>(mode.hTotal) * lines);
        }
        XRRFreeCrtcInfo(crtc);
    }
    XRRFreeScreenResources(resources);
    return rate;
}
#else
// Without the X11 video driver, only SDL's rate remains.
double xrandr_rate(SDL_Window*) { return 0; }
#endif

}  // namespace

double DisplayRateOf(SDL_Window* window) {
    if (!window) return 0;
    double rate = xrandr_rate(window);
    // RandR's fractional rate wins whenever it gives one.
    if (rate > 0) return rate;
    // A negative index means SDL could not place the window, so display 0 is asked instead.
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_DisplayMode mode;
    // refresh_rate is in whole hertz and is 0 when unknown; that case falls through to 0.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 0;
}
