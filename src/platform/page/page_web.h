// The browser build's link to its page: one block of shared memory that the
// program (in its workers) and the page's script (web/mag-host.js, on the
// browser's main thread) both read and write with atomic operations.
//
// The page owns the canvas, the input events, the animation frames and the
// audio context; the program never touches them directly. The page writes
// input events into a ring and counts animation frames; the program writes
// presented pictures into a triple buffer that the page shows at its next
// animation frame. Every field is a 32-bit word so that the page can use
// Atomics on it; the field order is the page's contract (mag-host.js reads
// them by index) and must not change without it.
#pragma once

#include <cstdint>

// Events the page queues, in WebEvent::type.
enum WebEventType : std::int32_t {
    WEB_KEY_DOWN = 1,    // a = host scancode, b = character (0: none), c = repeat, d = modifiers
    WEB_KEY_UP = 2,      // a = host scancode, d = modifiers
    WEB_MOUSE_MOVE = 3,  // a, b = position in the shown picture, d = modifiers
    WEB_BUTTON_DOWN = 4, // a, b = position, c = 0 left / 2 right, d = modifiers
    WEB_BUTTON_UP = 5,   // as WEB_BUTTON_DOWN
    WEB_WHEEL = 6,       // c = steps, positive toward the user
    WEB_FOCUS = 7,       // c = 1 gained, 0 lost
    WEB_CLOSE = 8,       // the page is being left
};

// Modifier bits of an event.
constexpr std::int32_t WEB_MOD_SHIFT = 1, WEB_MOD_CTRL = 2, WEB_MOD_ALT = 4, WEB_MOD_CAPS = 8, WEB_MOD_LEFT = 16,
                       WEB_MOD_RIGHT = 32;

struct WebEvent {
    std::int32_t type, a, b, c, d;
};

constexpr int kWebEventRing = 256;  // a power of two
constexpr int kWebSlots = 3;
constexpr int kWebWorkRing = 1024;

struct WebPage {
    // Written by the page.
    std::int32_t animation_frames;  // 0: counted at each animation frame, waited on by the frame wait
    std::int32_t refresh_hz;        // 1: measured animation frame rate, 0 until known
    std::int32_t event_write;       // 2: events queued so far (ring index = count % size)
    std::int32_t shown;             // 3: sequence number of the picture on the canvas
    // Written by the program.
    std::int32_t event_read;        // 4: events taken so far
    std::int32_t middle;            // 5: slot handed over: index | kWebFresh when not yet taken
    std::int32_t presented;         // 6: pictures presented so far
    std::int32_t rests;             // 7: times the reader went idle with nothing to show or read
    std::int32_t rest_presented;    // 8: `presented` at the last of those times
    std::int32_t work_us_last;      // 9: microseconds of drawing between two presentations of one animation
    std::int32_t work_us_total;     // 10: their sum, and how many (the page averages them)
    std::int32_t work_count;        // 11
    std::int32_t ended;             // 12: 1 once the program has ended, its exit status in `status`
    std::int32_t status;            // 13
    std::int32_t slot_seq[kWebSlots];     // 14..16: sequence number of each slot's picture
    std::int32_t slot_width[kWebSlots];   // 17..19
    std::int32_t slot_height[kWebSlots];  // 20..22
    std::int32_t slot_pixels[kWebSlots];  // 23..25: address of each slot's pixels (R, G, B, A bytes)
    std::int32_t event_ring_address;      // 26
    std::int32_t work_ring_address;       // 27: the last kWebWorkRing work times, by work_count
    std::int32_t wake;                    // 28: bumped (and woken) when a frame is waited for or a picture presented
    WebEvent events[kWebEventRing];
    std::int32_t work_us[kWebWorkRing];
};

constexpr std::int32_t kWebFresh = 0x10;

// What the reader shows, as WebReaderView gives it: an article is its
// section's base plus its number (1..).
enum WebView : int {
    WEB_VIEW_NONE = -1,
    WEB_VIEW_INTRO = 0,
    WEB_VIEW_SCENE_LIST = 1,
    WEB_VIEW_CODING_LIST = 2,
    WEB_VIEW_OPTIONS = 3,
    WEB_VIEW_SCENE_ARTICLE = 100,
    WEB_VIEW_CODING_ARTICLE = 200,
};

// Reads the reader's section state (defined with the reader, in
// src/input/view_web.cpp). Called on the main task when a picture is
// presented and when the reader comes to rest, where the state is not
// changing.
int WebReaderView();

// Atomic access to a field of the block.
inline std::int32_t web_load(const std::int32_t& field) { return __atomic_load_n(&field, __ATOMIC_SEQ_CST); }
inline void web_store(std::int32_t& field, std::int32_t value) { __atomic_store_n(&field, value, __ATOMIC_SEQ_CST); }
inline std::int32_t web_add(std::int32_t& field, std::int32_t value) {
    return __atomic_add_fetch(&field, value, __ATOMIC_SEQ_CST);
}
inline std::int32_t web_exchange(std::int32_t& field, std::int32_t value) {
    return __atomic_exchange_n(&field, value, __ATOMIC_SEQ_CST);
}

// The block; the page is told its address by WebPageAttach.
extern WebPage g_web_page;

// Nanoseconds the calling thread has slept (frame waits and timer sleeps)
// since its last presentation: a presentation takes them out of the time
// since the one before, which leaves the work of drawing the frame.
extern thread_local std::uint64_t t_web_slept_ns;

// Tells the page that we want its next animation frame or have a picture for
// it. The page asks the browser for animation frames only after this: an idle
// page does no work at all.
void WebPageWake();

// Hands the block to the page (once; later calls return at once). Every
// service calls it before it uses the page.
void WebPageAttach();

// Takes the next queued event; false when there is none. Called by the
// main task only.
bool WebPageNextEvent(WebEvent* event);
