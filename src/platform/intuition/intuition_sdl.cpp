// The real windowing backend on SDL2.
//
// Each window is a host window with a streaming texture of its picture. A
// window on the desktop keeps the host's frame and may be resized or
// maximised; our own screen is a borderless desktop-sized host window. Either
// way the picture is scaled with its aspect kept (SDL's logical size), which
// also maps mouse positions back to the picture's coordinates; by whole
// pixels, unfiltered, where the room allows it (picture_fit.h).
//
// Frames are paced by the display's vertical sync where the window's
// renderer verifiably follows it, else by our own clock (host_renderer.h,
// frame_pacing.h).
//
// Input goes through the shared path of host_input.h.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/exec/exec_host.h"
#include "platform/graphics/frame_pacing.h"
#include "platform/graphics/screenshot.h"
#include "platform/intuition/display_rate.h"
#include "platform/intuition/host_renderer.h"
#include "platform/intuition/host_input.h"
#include "platform/intuition/intuition_host.h"
#include "platform/intuition/picture_fit.h"
#include "platform/timer/timer.h"

namespace {

struct HostWindow {
    Window* window = nullptr;
    SDL_Window* sdl = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texture_w = 0, texture_h = 0;
    const BitMap* last = nullptr;  // the picture shown last, redrawn on expose
    bool active = false;
    std::uint64_t last_tick_ns = 0;
    bool vsync = false;           // presentations wait for the display's vertical sync
    bool covers_display = false;  // a borderless window over the whole display (full screen)
    HostKeysHeld host_keys;
};

// The backend's state.
struct SdlHost {
    std::vector<HostWindow*> windows;     // open host windows, oldest first
    bool ready = false;                   // SDL's video is up
    bool failed = false;                  // ... and cannot be had
    std::thread::id main_thread;          // the thread that brought it up
    std::atomic<bool> signal_close{false};  // SIGINT or SIGTERM came (set by the handler)
    bool signal_close_posted = false;     // ... and the windows were told
    int refresh_rate = -1;                // read once a window shows the display; -1 before
    double exact_rate = -1;
    std::string no_display;               // why no display could be opened
};
SdlHost g_sdl;

void on_signal(int) { g_sdl.signal_close.store(true); }

// SDL's drivers that show nothing. SDL falls back to them when no display
// answers; a reader in one would wait for a user who cannot see it.
bool shows_nothing(const char* driver) {
    return !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
           SDL_strcmp(driver, "evdev") == 0;  // the dummy display with console input
}

// The drivers SDL may try, in its order, without those that show nothing,
// nor Wayland where it cannot find a compositor (its library would complain
// on the error output).
std::string real_drivers() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool wayland_possible = (runtime && *runtime) || (wayland && wayland[0] == '/');
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (shows_nothing(driver) || (!wayland_possible && SDL_strcmp(driver, "wayland") == 0)) continue;
        if (!list.empty()) list += ',';
        list += driver;
    }
    return list;
}

void refuse_display(const std::string& why) {
    const char* display = SDL_getenv("DISPLAY");
    g_sdl.no_display = why;
    g_sdl.no_display += display && *display ? std::string(" (DISPLAY is ") + display + ")" : " (DISPLAY is not set)";
    g_sdl.failed = true;
}

bool ensure_sdl() {
    if (g_sdl.ready) return true;
    if (g_sdl.failed) return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A driver the user names in SDL_VIDEODRIVER still wins over this list.
    const std::string drivers = real_drivers();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");  // SDL_RENDER_VSYNC=0 in the environment still wins
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        refuse_display(SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (shows_nothing(driver)) {
        refuse_display(std::string("SDL's \"") + (driver ? driver : "") + "\" video driver shows nothing");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_sdl.main_thread = std::this_thread::get_id();
    g_sdl.ready = true;
    return true;
}

HostWindow* host_of(Window* window) { return static_cast<HostWindow*>(window->host); }

HostWindow* host_by_id(Uint32 id) {
    for (HostWindow* host : g_sdl.windows)
        if (SDL_GetWindowID(host->sdl) == id) return host;
    return nullptr;
}

// Whole-pixel enlargement, unfiltered, where the window's room allows it;
// else smooth scaling with the aspect kept. Called when the picture's or
// the window's size changes.
void fit_picture(HostWindow* host) {
    if (!host->texture) return;
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(host->renderer, &out_w, &out_h) != 0) return;
    const PictureFit fit = FitPicture(out_w, out_h, host->texture_w, host->texture_h);
    SDL_RenderSetIntegerScale(host->renderer, fit.whole ? SDL_TRUE : SDL_FALSE);
    SDL_SetTextureScaleMode(host->texture, fit.whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

// Puts the bitmap on view. A frame (`paced`) waits for its turn first; a
// picture shown again (exposure, resizing) does not.
void show(HostWindow* host, const BitMap* bitmap, bool paced = false) {
    if (!host || !bitmap) return;
    if (!host->texture || host->texture_w != bitmap->width || host->texture_h != bitmap->height) {
        if (host->texture) SDL_DestroyTexture(host->texture);
        host->texture = SDL_CreateTexture(host->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          bitmap->width, bitmap->height);
        host->texture_w = bitmap->width;
        host->texture_h = bitmap->height;
        SDL_RenderSetLogicalSize(host->renderer, bitmap->width, bitmap->height);
        fit_picture(host);
    }
    if (!host->texture) return;
    SDL_UpdateTexture(host->texture, nullptr, bitmap->pixels, bitmap->width * 4);
    SDL_SetRenderDrawColor(host->renderer, 0, 0, 0, 255);
    SDL_RenderClear(host->renderer);
    SDL_RenderCopy(host->renderer, host->texture, nullptr, nullptr);
    if (paced) {
        // Draw now, so that only the hand-over to the display is left for
        // the frame's tick.
        SDL_RenderFlush(host->renderer);
        PacingBeforePresent(host->vsync);
    }
    SDL_RenderPresent(host->renderer);
    if (paced) PacingAfterPresent(host->vsync);
    host->last = bitmap;
}

// What the user holds, in the shared terms of host_input.h: the modifiers
// given (a key event's own, which SDL's state may have passed already when
// the queue is read late) and the mouse buttons now.
unsigned held_with(SDL_Keymod mod) {
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    unsigned held = 0;
    if (mod & KMOD_LSHIFT) held |= HOST_HELD_LSHIFT;
    if (mod & KMOD_RSHIFT) held |= HOST_HELD_RSHIFT;
    if (mod & KMOD_CAPS) held |= HOST_HELD_CAPSLOCK;
    if (mod & KMOD_CTRL) held |= HOST_HELD_CTRL;
    if (mod & KMOD_LALT) held |= HOST_HELD_LALT;
    if (mod & KMOD_RALT) held |= HOST_HELD_RALT;
    if (mod & KMOD_GUI) held |= HOST_HELD_LOGO;
    if (buttons & SDL_BUTTON_LMASK) held |= HOST_HELD_LEFTBUTTON;
    if (buttons & SDL_BUTTON_RMASK) held |= HOST_HELD_RIGHTBUTTON;
    if (buttons & SDL_BUTTON_MMASK) held |= HOST_HELD_MIDBUTTON;
    return held;
}

unsigned held_now() { return held_with(SDL_GetModState()); }

// The character of a key for windows that read plain keys, or 0.
UWORD vanilla_of(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_DELETE: return 127;
        default: break;
    }
    if (key.sym >= 32 && key.sym < 127) {
        int c = key.sym;
        bool shift = (key.mod & KMOD_SHIFT) != 0;
        bool caps = (key.mod & KMOD_CAPS) != 0;
        if (c >= 'a' && c <= 'z' && (shift != caps)) c -= 32;
        return static_cast<UWORD>(c);
    }
    return 0;
}

// F11 / Alt+Return: a borderless window over the whole display (as our own
// screen is shown), or back to a framed window of the picture's size.
void toggle_full_screen(HostWindow* host) {
    SDL_Window* sdl = host->sdl;
    const int display = std::max(SDL_GetWindowDisplayIndex(sdl), 0);
    if (host->covers_display) {
        const int w = host->texture_w > 0 ? host->texture_w : host->window->Width;
        const int h = host->texture_h > 0 ? host->texture_h : host->window->Height;
        SDL_SetWindowBordered(sdl, SDL_TRUE);
        SDL_SetWindowResizable(sdl, SDL_TRUE);
        SDL_SetWindowSize(sdl, w, h);
        SDL_SetWindowPosition(sdl, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        host->covers_display = false;
    } else {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
        SDL_SetWindowResizable(sdl, SDL_FALSE);
        SDL_SetWindowBordered(sdl, SDL_FALSE);
        SDL_SetWindowPosition(sdl, bounds.x, bounds.y);
        SDL_SetWindowSize(sdl, bounds.w, bounds.h);
        host->covers_display = true;
    }
    SDL_RaiseWindow(sdl);
    fit_picture(host);
    show(host, host->last);
}

void handle_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: request_close_everywhere(); break;
        case SDL_WINDOWEVENT: {
            HostWindow* host = host_by_id(event.window.windowID);
            if (!host) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: request_close_everywhere(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: host->active = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: host->active = false; break;
                case SDL_WINDOWEVENT_EXPOSED: show(host, host->last); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    fit_picture(host);
                    show(host, host->last);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    host->window->LeftEdge = static_cast<WORD>(event.window.data1);
                    host->window->TopEdge = static_cast<WORD>(event.window.data2);
                    break;
                default: break;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            HostWindow* host = host_by_id(event.key.windowID);
            if (!host) break;
            const bool down = event.type == SDL_KEYDOWN;
            HostKeyInput(host->window, host->host_keys,
                         {event.key.keysym.scancode, down, event.key.repeat != 0,
                          down ? vanilla_of(event.key.keysym) : UWORD{0},
                          held_with(static_cast<SDL_Keymod>(event.key.keysym.mod))});
            break;
        }
        case SDL_MOUSEMOTION: {
            HostWindow* host = host_by_id(event.motion.windowID);
            if (host)
                HostMouseMoveInput(host->window, static_cast<WORD>(event.motion.x), static_cast<WORD>(event.motion.y),
                                   held_now());
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            HostWindow* host = host_by_id(event.button.windowID);
            if (!host) break;
            const HostButton button = event.button.button == SDL_BUTTON_LEFT    ? HOST_BUTTON_LEFT
                                      : event.button.button == SDL_BUTTON_RIGHT ? HOST_BUTTON_RIGHT
                                                                                : HOST_BUTTON_OTHER;
            HostButtonInput(host->window, button, event.type == SDL_MOUSEBUTTONDOWN, static_cast<WORD>(event.button.x),
                            static_cast<WORD>(event.button.y), held_now());
            break;
        }
        case SDL_MOUSEWHEEL: {
            HostWindow* host = host_by_id(event.wheel.windowID);
            if (!host) break;
            const int up = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            HostWheelInput(host->window, event.wheel.x, up, held_now());
            break;
        }
        default: break;
    }
}

void post_ticks() {
    const std::uint64_t now = TimerNowNs();
    for (HostWindow* host : g_sdl.windows)
        if (host->active) post_tick_when_due(host->window, host->last_tick_ns, now);
}

// WaitPort on a window's port: sleep in the host's event wait, waking for
// ticks and signals.
bool wait_hook(MsgPort* port) {
    if (!g_sdl.ready || std::this_thread::get_id() != g_sdl.main_thread || !window_of_port(port)) return false;
    PumpHostEvents();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 10)) handle_event(event);
    PumpHostEvents();
    return true;
}

}  // namespace

void host_start() {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    g_exec_wait_hook = wait_hook;
}

void host_read_events() {
    if (g_sdl.signal_close.load()) set_close_requested();
    if (!g_sdl.ready) return;
    if (g_sdl.signal_close.load() && !g_sdl.signal_close_posted) {
        g_sdl.signal_close_posted = true;
        request_close_everywhere();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(event);
    post_ticks();
}

const char* NoDisplayReason() { return g_sdl.no_display.empty() ? nullptr : g_sdl.no_display.c_str(); }
double HostRefreshRateExact() {
    if (g_sdl.exact_rate >= 0) return g_sdl.exact_rate;
    if (!g_sdl.ready) return 0;
    if (g_sdl.windows.empty()) return HostRefreshRate();
    g_sdl.exact_rate = DisplayRateOf(g_sdl.windows.front()->sdl);  // read once the display is known
    return g_sdl.exact_rate;
}

int HostRefreshRate() {
    if (g_sdl.refresh_rate >= 0) return g_sdl.refresh_rate;
    if (!g_sdl.ready) return 0;
    int display = g_sdl.windows.empty() ? 0 : SDL_GetWindowDisplayIndex(g_sdl.windows.front()->sdl);
    SDL_DisplayMode mode;
    int rate = 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0) rate = mode.refresh_rate;
    if (!g_sdl.windows.empty()) g_sdl.refresh_rate = rate;  // read once the display is known
    return rate;
}

void host_desktop_size(int* width, int* height) {
    *width = *height = 0;
    if (!ensure_sdl()) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return;
    *width = mode.w;
    *height = mode.h;
}

bool host_open_screen(Screen*) { return ensure_sdl(); }
void host_close_screen(Screen*) {}

bool host_open_window(Window* window) {
    if (!ensure_sdl()) return false;
    auto* host = new HostWindow;
    host->window = window;
    bool own_screen = window->WScreen && !window->WScreen->host_public;
    Uint32 flags = SDL_WINDOW_SHOWN;
    int x = window->LeftEdge, y = window->TopEdge, w = window->Width, h = window->Height;
    if (own_screen) {
        // Our own screen: a borderless window over the whole desktop, the
        // picture scaled inside it. The host's video mode is left alone.
        flags |= SDL_WINDOW_BORDERLESS;
        int desktop_w = 0, desktop_h = 0;
        host_desktop_size(&desktop_w, &desktop_h);
        x = y = 0;
        if (desktop_w > 0 && desktop_h > 0) {
            w = desktop_w;
            h = desktop_h;
        }
    } else if ((window->Flags & WFLG_BORDERLESS) && !(window->Flags & WFLG_DEPTHGADGET)) {
        flags |= SDL_WINDOW_BORDERLESS;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    host->sdl = SDL_CreateWindow(window->Title ? window->Title : "", x, y, w, h, flags);
    if (!host->sdl) {
        delete host;
        return false;
    }
    const HostRenderer renderer = OpenHostRenderer(host->sdl);
    host->renderer = renderer.renderer;
    host->vsync = renderer.vsync;
    if (!host->renderer) {
        SDL_DestroyWindow(host->sdl);
        delete host;
        return false;
    }
    host->covers_display = own_screen;
    if (own_screen && window->WScreen->RastPort.BitMap)
        SDL_RenderSetLogicalSize(host->renderer, window->WScreen->Width, window->WScreen->Height);
    else
        SDL_RenderSetLogicalSize(host->renderer, w, h);
    host->active = (SDL_GetWindowFlags(host->sdl) & SDL_WINDOW_INPUT_FOCUS) != 0 || (window->Flags & WFLG_ACTIVATE);
    if (window->Flags & WFLG_ACTIVATE) SDL_RaiseWindow(host->sdl);
    window->host = host;
    g_sdl.windows.push_back(host);
    // A black first picture rather than whatever the host had there.
    show(host, own_screen ? window->WScreen->RastPort.BitMap : window->RPort->BitMap);
    return true;
}

void host_close_window(Window* window) {
    HostWindow* host = host_of(window);
    if (!host) return;
    for (auto it = g_sdl.windows.begin(); it != g_sdl.windows.end(); ++it)
        if (*it == host) {
            g_sdl.windows.erase(it);
            break;
        }
    if (host->texture) SDL_DestroyTexture(host->texture);
    SDL_DestroyRenderer(host->renderer);
    SDL_DestroyWindow(host->sdl);
    delete host;
    window->host = nullptr;
    // Let the host forget the window before anything else opens.
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle_event(event);
}

void host_present_window(Window* window) { show(host_of(window), window->RPort->BitMap, true); }

void host_present_screen(Screen* screen, BitMap* bitmap) {
    for (HostWindow* host : g_sdl.windows)
        if (host->window->WScreen == screen) show(host, bitmap, true);
}

void host_move_window(Window* window, int, int) {
    if (HostWindow* host = host_of(window)) SDL_SetWindowPosition(host->sdl, window->LeftEdge, window->TopEdge);
}

void host_toggle_full_screen(Window* window) {
    if (HostWindow* host = host_of(window)) toggle_full_screen(host);
}

void host_screenshot(Window* window) {
    HostWindow* host = host_of(window);
    if (host && host->last) SaveScreenshot(host->last->pixels, host->last->width, host->last->height);
}
