// The headless windowing backend: windows live in memory, input comes from
// the test's script, every presentation is recorded.
//
// The headless backend is the skeleton a port starts from: this file,
// graphics_null.cpp, timer_null.cpp, ahi_null.cpp and exit_null.cpp define
// all of platform/host/host.h and nothing else a host needs.
#include <atomic>
#include <cstring>

#include "platform/exec/exec_host.h"
#include "platform/graphics/frame_stats.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/intuition/intuition_host.h"
#include "platform/timer/timer.h"

namespace {

// The backend's state: what the tests set and what it recorded.
struct HeadlessHost {
    // One entry per presentation; an entry's index equals its sequence, because record() takes the
    // sequence from the size before pushing.
    std::vector<HeadlessPresentation> record;
    // Grows in step with record, one slot per presentation, so HeadlessFrame(i) and record[i]
    // describe the same presentation; a slot stays empty when keeping frames was off.
    std::vector<std::vector<std::uint32_t>> frames;  // kept frames (empty where not kept)
    // Copied only while hashing or keeping frames is on; otherwise it keeps the last picture
    // copied while one of them was.
    std::vector<std::uint32_t> visible;
    bool keep_frames = false;
    bool hash_frames = true;
    std::function<void(const HeadlessPresentation&)> on_present;
    std::function<bool(Window*)> on_idle;
    int idle_limit = 600;
    bool idle_ticks = true;
    // Back to 0 when the idle hook queues something and when the idle limit posts a close.
    int idle_run = 0;  // idle waits in a row
    int desktop_w = 1920;
    int desktop_h = 1080;
    // Returned unchanged by both HostRefreshRate and HostRefreshRateExact.
    int refresh = 0;
    bool fail_windows = false;
    bool fail_screens = false;
    // Non-empty means no display: the desktop reads 0x0 and every window and screen opening fails.
    std::string no_display;
    std::string fail_title;
    int full_screen_toggles = 0;
    int screenshots = 0;
};
HeadlessHost g_headless;

// A fast hash of a picture, a pixel at a time: equal pictures hash equal.
std::uint32_t picture_hash(const std::uint32_t* pixels, std::size_t count) {
    // A 64-bit state takes each pixel by xor and then a multiply, so any change to a pixel or to
    // the pixels' order changes the state.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ pixels[i]) * 0x100000001B3ull;
    // The fold lets the high half of the state affect the 32-bit result.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

// Shared by the copy path (window) and the flip path (screen). The entry is pushed before the hook
// runs, so the hook finds it in HeadlessPresentations().
void record(const BitMap* bitmap, bool flip, const Window* window, const Screen* screen) {
    // The cast widens the multiply so width times height is computed in size_t.
    const std::size_t count = static_cast<std::size_t>(bitmap->width) * bitmap->height;
    if (g_headless.hash_frames || g_headless.keep_frames) g_headless.visible.assign(bitmap->pixels, bitmap->pixels + count);
    HeadlessPresentation entry{g_headless.record.size(), TimerNowNs(), flip, window, screen,
                               g_headless.hash_frames ? picture_hash(bitmap->pixels, count) : 0u};
    g_headless.record.push_back(entry);
    FrameStatsRecord(entry.time_ns, entry.time_ns);
    // A slot is added even when frames are not kept, keeping frames the same length as record.
    g_headless.frames.emplace_back();
    if (g_headless.keep_frames) g_headless.frames.back() = g_headless.visible;
    // Last, after the record is complete; the hook may queue input for the program's next wait.
    if (g_headless.on_present) g_headless.on_present(entry);
}

// WaitPort on an empty window port: let the script speak, else tick.
bool wait_hook(MsgPort* port) {
    // Only window ports are served; false leaves any other port to exec's own wait.
    Window* window = window_of_port(port);
    if (!window) return false;
    // Script input resets the idle run, so only waits in a row with nothing queued count toward
    // the limit.
    if (g_headless.on_idle && g_headless.on_idle(window)) {
        g_headless.idle_run = 0;
        return true;
    }
    // Each idle wait costs 100 ms of virtual time: with the default limit of 600, a dry script
    // closes after 60 s of virtual time.
    TimerSleepUntilNs(TimerNowNs() + 100000000ull);
    // The limit-th idle wait in a row posts a close instead of a tick. IDCMP_CLOSEWINDOW is queued
    // even if the window did not ask for it.
    if (++g_headless.idle_run >= g_headless.idle_limit) {
        g_headless.idle_run = 0;
        set_close_requested();
        post_intui_message(window, IDCMP_CLOSEWINDOW, 0, 0, window->MouseX, window->MouseY);
        return true;
    }
    // Dropped unless the window asked for IDCMP_INTUITICKS. True is returned either way, so with
    // ticks off the wait repeats until the hook speaks or the limit is reached.
    if (g_headless.idle_ticks) post_intui_message(window, IDCMP_INTUITICKS, 0, 0, window->MouseX, window->MouseY);
    return true;
}

}  // namespace

// No signal handlers here; only exec's wait on an empty port is routed to wait_hook.
void host_start() { g_exec_wait_hook = wait_hook; }

// --- backend seam --------------------------------------------------------------

void host_desktop_size(int* width, int* height) {
    const bool none = !g_headless.no_display.empty();
    *width = none ? 0 : g_headless.desktop_w;
    *height = none ? 0 : g_headless.desktop_h;
}

bool host_open_window(Window* window) {
    if (!g_headless.no_display.empty()) return false;
    // Needs an exact title match; a window without a title never matches.
    if (!g_headless.fail_title.empty() && window->Title && g_headless.fail_title == window->Title) return false;
    // Stays set until HeadlessFailWindows(false), so it fails every opening after it.
    return !g_headless.fail_windows;
}
void host_close_window(Window*) {}
void host_present_window(Window* window) { record(window->RPort->BitMap, false, window, nullptr); }
void host_present_screen(Screen* screen, BitMap* bitmap) { record(bitmap, true, nullptr, screen); }
bool host_open_screen(Screen*) { return g_headless.no_display.empty() && !g_headless.fail_screens; }
void host_close_screen(Screen*) {}
void host_move_window(Window*, int, int) {}
// The pointer's reported moves drag a window.
bool host_drag_window(Window*, WORD, WORD) { return false; }
void host_toggle_full_screen(Window*) { ++g_headless.full_screen_toggles; }
void host_screenshot(Window*) { ++g_headless.screenshots; }

// Headless input arrives only through the Post functions and the idle hook, so there is nothing to
// read.
void host_read_events() {}
// Null rather than an empty string when there is a display.
const char* NoDisplayReason() { return g_headless.no_display.empty() ? nullptr : g_headless.no_display.c_str(); }
int HostRefreshRate() { return g_headless.refresh; }
double HostRefreshRateExact() { return g_headless.refresh; }

// --- test controls -------------------------------------------------------------

const std::vector<HeadlessPresentation>& HeadlessPresentations() { return g_headless.record; }

// Null past the end and for a presentation made while keeping frames was off.
const std::vector<std::uint32_t>* HeadlessFrame(std::size_t i) {
    if (i >= g_headless.frames.size() || g_headless.frames[i].empty()) return nullptr;
    return &g_headless.frames[i];
}

void HeadlessKeepFrames(bool keep) { g_headless.keep_frames = keep; }
void HeadlessHashFrames(bool hash) { g_headless.hash_frames = hash; }

// The visible picture, counters, failure flags and desktop settings are kept. The idle run is
// reset, so the next test starts with its full idle budget.
void HeadlessResetRecord() {
    g_headless.record.clear();
    g_headless.frames.clear();
    g_headless.on_present = nullptr;
    g_headless.on_idle = nullptr;
    g_headless.idle_run = 0;
}

const std::vector<std::uint32_t>& HeadlessVisiblePicture() { return g_headless.visible; }

void HeadlessOnPresent(std::function<void(const HeadlessPresentation&)> hook) { g_headless.on_present = std::move(hook); }
void HeadlessOnIdle(std::function<bool(Window*)> hook) { g_headless.on_idle = std::move(hook); }
void HeadlessSetIdleLimit(int ticks) { g_headless.idle_limit = ticks; }
void HeadlessSetIdleTicks(bool on) { g_headless.idle_ticks = on; }

// Goes through the shared path, so the window's IDCMP flags still filter the message.
void HeadlessPostMessage(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD x, WORD y) {
    post_intui_message(window, cls, code, qualifier, x, y);
}

void HeadlessPostKeyDown(Window* window, UWORD code, UWORD qualifier) {
    post_intui_message(window, IDCMP_RAWKEY, code, qualifier, window->MouseX, window->MouseY);
}

// Code 0x45 posts 0x45 then 0xC5; code 0xC5 posts only 0xC5.
void HeadlessPostRawKey(Window* window, UWORD code, UWORD qualifier) {
    post_intui_message(window, IDCMP_RAWKEY, code, qualifier, window->MouseX, window->MouseY);
    if (!(code & IECODE_UP_PREFIX))
        post_intui_message(window, IDCMP_RAWKEY, static_cast<UWORD>(code | IECODE_UP_PREFIX), qualifier,
                           window->MouseX, window->MouseY);
}

void HeadlessPostMouseButton(Window* window, UWORD code, WORD x, WORD y) {
    post_intui_message(window, IDCMP_MOUSEBUTTONS, code, 0, x, y);
}

void HeadlessPostMouseMove(Window* window, WORD x, WORD y) {
    post_intui_message(window, IDCMP_MOUSEMOVE, IECODE_NOBUTTON, 0, x, y);
}

void HeadlessPostWheel(Window* window, WORD wheel_y, WORD x, WORD y) {
    // Version 1 with vertical movement only; post_intui_message copies the data, so a local is
    // enough.
    IntuiWheelData wheel{1, 0, 0, wheel_y};
    post_intui_message(window, IDCMP_EXTENDEDMOUSE, IMSGCODE_INTUIWHEELDATA, 0, x, y, &wheel);
}

void HeadlessPostVanillaKey(Window* window, UWORD character) {
    post_intui_message(window, IDCMP_VANILLAKEY, character, 0, window->MouseX, window->MouseY);
}

void HeadlessRequestClose() { request_close_everywhere(); }

void HeadlessClearCloseRequest() { clear_close_requested(); }

void HeadlessSetDesktop(int width, int height, int refresh_rate) {
    g_headless.desktop_w = width;
    g_headless.desktop_h = height;
    g_headless.refresh = refresh_rate;
}

void HeadlessFailWindows(bool fail) { g_headless.fail_windows = fail; }
void HeadlessSetNoDisplay(const std::string& reason) { g_headless.no_display = reason; }
void HeadlessFailScreens(bool fail) { g_headless.fail_screens = fail; }
void HeadlessFailWindowsTitled(const std::string& title) { g_headless.fail_title = title; }

// A snapshot, oldest first, taken when called.
std::vector<Window*> HeadlessWindows() {
    std::vector<Window*> list;
    for (int i = 0; i < open_window_count(); ++i) list.push_back(open_window_at(i));
    return list;
}

int HeadlessFullScreenToggles() { return g_headless.full_screen_toggles; }
int HeadlessScreenshots() { return g_headless.screenshots; }
