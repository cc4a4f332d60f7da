// The windowing backend of the browser build.
//
// The page has one canvas. It shows the picture presented last, whichever
// window or screen it belongs to, at its own size; input goes to the window
// opened last (the reader has one window open at a time). Pictures are
// copied into the page's triple buffer and drawn by the page at its next
// animation frame; input arrives through the page's event ring (page_web.h).
#include <emscripten.h>
#include <emscripten/threading.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/dos/data_web.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_host.h"
#include "platform/exec/exec_host.h"
#include "platform/graphics/screenshot.h"
#include "platform/intuition/host_input.h"
#include "platform/intuition/intuition_host.h"
#include "platform/page/page_web.h"
#include "platform/timer/timer.h"

namespace {

struct HostWindow {
    Window* window = nullptr;
    std::uint64_t last_tick_ns = 0;
    HostKeysHeld host_keys;
};

// The backend's state.
struct WebHost {
    std::vector<HostWindow*> windows;  // open windows, oldest first; input goes to the last
    std::thread::id main_thread;
    bool started = false;  // the page has the block
    bool active = true;  // the page has the keyboard
    std::int32_t buttons = 0;  // WEB_MOD_LEFT / WEB_MOD_RIGHT held
    std::vector<std::uint32_t> slots[kWebSlots];
    int write_slot = 0;
    std::uint64_t last_present_ns = 0;  // end of the last presentation; 0 after a rest (an animation starts)
};
WebHost g_web;

void start() {
    if (g_web.started) return;
    g_web.started = true;
    g_web.main_thread = std::this_thread::get_id();
    // The page takes slot 2 first, the middle starts as slot 1 (not fresh).
    g_web_page.middle = 1;
    WebPageAttach();
}

HostWindow* front() { return g_web.windows.empty() ? nullptr : g_web.windows.back(); }

// The page follows what the reader shows (its address, its text for screen
// readers); it is told of each change once, without waiting for it, at a
// presentation and when the reader comes to rest.
void tell_view() {
    static int told = WEB_VIEW_NONE;
    if (front() == nullptr || (front()->window->IDCMPFlags & IDCMP_VANILLAKEY)) return;  // the options window
    const int view = WebReaderView();
    if (view == told || view == WEB_VIEW_NONE) return;
    told = view;
    MAIN_THREAD_ASYNC_EM_ASM({ magHost.view($0); }, view);
}

void present(const BitMap* bitmap) {
    if (!bitmap || !bitmap->pixels) return;
    const std::uint64_t now = TimerNowNs();
    if (g_web.last_present_ns && now - g_web.last_present_ns > t_web_slept_ns) {
        const auto work = static_cast<std::int32_t>((now - g_web.last_present_ns - t_web_slept_ns) / 1000);
        web_store(g_web_page.work_us_last, work);
        web_add(g_web_page.work_us_total, work);
        g_web_page.work_us[static_cast<std::uint32_t>(web_load(g_web_page.work_count)) % kWebWorkRing] = work;
        web_add(g_web_page.work_count, 1);
    }
    const int slot = g_web.write_slot;
    const std::size_t count = static_cast<std::size_t>(bitmap->width) * bitmap->height;
    std::vector<std::uint32_t>& pixels = g_web.slots[slot];
    pixels.resize(count);
    // The canvas takes R, G, B, A bytes: 0xAABBGGRR words here. The page
    // then copies the slot as it is, off our thread's clock but on the
    // browser's busiest thread, where a loop per pixel would cost most.
    const std::uint32_t* from = bitmap->pixels;
    std::uint32_t* to = pixels.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = from[i];
        to[i] = 0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
    const std::int32_t sequence = web_load(g_web_page.presented) + 1;
    g_web_page.slot_width[slot] = bitmap->width;
    g_web_page.slot_height[slot] = bitmap->height;
    g_web_page.slot_pixels[slot] = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(pixels.data()));
    web_store(g_web_page.slot_seq[slot], sequence);
    g_web.write_slot = web_exchange(g_web_page.middle, slot | kWebFresh) & 3;
    web_store(g_web_page.presented, sequence);
    WebPageWake();
    // The frame's work is the reader's drawing: from here to the next
    // presentation, less its sleeps. Handing the picture to the page (the
    // copy above) is the host's, as the headless record is natively.
    g_web.last_present_ns = TimerNowNs();
    t_web_slept_ns = 0;
    tell_view();
}

// What the user holds, in the shared terms of host_input.h: the page's
// modifiers of the event and the buttons pressed so far.
unsigned held_of(std::int32_t mods) {
    unsigned held = 0;
    if (mods & WEB_MOD_SHIFT) held |= HOST_HELD_LSHIFT;
    if (mods & WEB_MOD_CAPS) held |= HOST_HELD_CAPSLOCK;
    if (mods & WEB_MOD_CTRL) held |= HOST_HELD_CTRL;
    if (mods & WEB_MOD_ALT) held |= HOST_HELD_LALT;
    if (g_web.buttons & WEB_MOD_LEFT) held |= HOST_HELD_LEFTBUTTON;
    if (g_web.buttons & WEB_MOD_RIGHT) held |= HOST_HELD_RIGHTBUTTON;
    return held;
}

void handle(const WebEvent& event) {
    if (event.type == WEB_CLOSE) {
        request_close_everywhere();
        return;
    }
    if (event.type == WEB_FOCUS) {
        g_web.active = event.c != 0;
        return;
    }
    HostWindow* host = front();
    if (!host) return;
    Window* window = host->window;
    const WORD x = static_cast<WORD>(event.a), y = static_cast<WORD>(event.b);
    switch (event.type) {
        case WEB_KEY_DOWN:
        case WEB_KEY_UP: {
            const bool down = event.type == WEB_KEY_DOWN;
            HostKeyInput(window, host->host_keys,
                         {static_cast<SDL_Scancode>(event.a), down, down && event.c != 0,
                          down ? static_cast<UWORD>(event.b) : UWORD{0}, held_of(event.d)});
            break;
        }
        case WEB_MOUSE_MOVE: HostMouseMoveInput(window, x, y, held_of(event.d)); break;
        case WEB_BUTTON_DOWN:
        case WEB_BUTTON_UP: {
            const bool down = event.type == WEB_BUTTON_DOWN;
            const std::int32_t bit = event.c == 0 ? WEB_MOD_LEFT : event.c == 2 ? WEB_MOD_RIGHT : 0;
            if (!bit) break;
            g_web.buttons = down ? (g_web.buttons | bit) : (g_web.buttons & ~bit);
            HostButtonInput(window, bit == WEB_MOD_LEFT ? HOST_BUTTON_LEFT : HOST_BUTTON_RIGHT, down, x, y,
                            held_of(event.d));
            break;
        }
        case WEB_WHEEL: HostWheelInput(window, 0, -event.c, held_of(event.d)); break;
        default: break;
    }
}

void post_ticks() {
    if (!g_web.active) return;
    const std::uint64_t now = TimerNowNs();
    for (HostWindow* host : g_web.windows) post_tick_when_due(host->window, host->last_tick_ns, now);
}


// WaitPort on an empty window port: the reader is at rest. Sleep until the
// page queues an event (or 10 ms, for ticks and signals).
bool wait_hook(MsgPort* port) {
    if (!g_web.started || std::this_thread::get_id() != g_web.main_thread || !window_of_port(port)) return false;
    const std::int32_t queued = web_load(g_web_page.event_write);
    if (queued == web_load(g_web_page.event_read)) {
        g_web.last_present_ns = 0;
        tell_view();  // an action sets its flags after its last picture
        web_store(g_web_page.rest_presented, web_load(g_web_page.presented));
        web_add(g_web_page.rests, 1);
        emscripten_futex_wait(&g_web_page.event_write, static_cast<std::uint32_t>(queued), 10.0);
    }
    PumpHostEvents();
    return true;
}

}  // namespace

void host_start() {
    g_exec_wait_hook = wait_hook;
    g_dos_open_hook = WebWaitForFile;
}

void host_read_events() {
    if (!g_web.started) return;
    WebEvent event;
    while (WebPageNextEvent(&event)) handle(event);
    post_ticks();
}

int HostRefreshRate() { return g_web.started ? web_load(g_web_page.refresh_hz) : 0; }
double HostRefreshRateExact() { return HostRefreshRate(); }

// The page always has its canvas.
const char* NoDisplayReason() { return nullptr; }

// The page has no desktop of its own: a fixed size keeps centred windows
// inside it, and nothing else depends on it.
void host_desktop_size(int* width, int* height) {
    *width = 1920;
    *height = 1080;
}

bool host_open_screen(Screen*) {
    start();
    return true;
}
void host_close_screen(Screen*) {}

bool host_open_window(Window* window) {
    start();
    auto* host = new HostWindow;
    host->window = window;
    host->last_tick_ns = TimerNowNs();
    window->host = host;
    g_web.windows.push_back(host);
    const bool own_screen = window->WScreen && !window->WScreen->host_public;
    // A window on a screen of its own is the full-screen mode: the page asks
    // the browser for its full screen.
    MAIN_THREAD_EM_ASM({ magHost.windowOpened(UTF8ToString($0), $1); }, window->Title ? window->Title : "",
                       own_screen ? 1 : 0);
    present(own_screen ? window->WScreen->RastPort.BitMap : window->RPort->BitMap);
    return true;
}

void host_close_window(Window* window) {
    auto* host = static_cast<HostWindow*>(window->host);
    if (!host) return;
    for (auto it = g_web.windows.begin(); it != g_web.windows.end(); ++it)
        if (*it == host) {
            g_web.windows.erase(it);
            break;
        }
    delete host;
    window->host = nullptr;
}

void host_present_window(Window* window) { present(window->RPort->BitMap); }

void host_present_screen(Screen*, BitMap* bitmap) { present(bitmap); }

void host_move_window(Window*, int, int) {}

// The page shows one picture and has no desktop to move it on: windows
// follow the reported mouse moves.
bool host_drag_window(Window*, WORD, WORD) { return false; }

// The page's full-screen request; the browser allows it only shortly after
// a key or click, which the key that asks for it is.
void host_toggle_full_screen(Window*) { MAIN_THREAD_ASYNC_EM_ASM({ magHost.fullScreen(); }); }

// The canvas shows the picture presented last: the page saves it as a PNG
// download under the name the desktop reader would give the file.
void host_screenshot(Window*) {
    const std::string name = ScreenshotName() + ".png";
    MAIN_THREAD_EM_ASM({ magHost.screenshot(UTF8ToString($0)); }, name.c_str());
    Printf("screenshot: %s\n", name.c_str());
}
