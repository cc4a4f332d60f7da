// The shared block between the program and its page (see page_web.h).
#include "platform/page/page_web.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <mutex>

WebPage g_web_page{};
thread_local std::uint64_t t_web_slept_ns = 0;

void WebPageAttach() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_web_page.event_ring_address = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(g_web_page.events));
        g_web_page.work_ring_address = static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(g_web_page.work_us));
        // The page's script keeps the memory and the block's address; it
        // runs on the browser's main thread, which we wait for here.
        MAIN_THREAD_EM_ASM({ magHost.attach(wasmMemory.buffer, $0); }, &g_web_page);
    });
}

void WebPageWake() {
    web_add(g_web_page.wake, 1);
    emscripten_futex_wake(&g_web_page.wake, 0x7fffffff);
}

bool WebPageNextEvent(WebEvent* event) {
    const std::int32_t at = web_load(g_web_page.event_read);
    if (at == web_load(g_web_page.event_write)) return false;
    *event = g_web_page.events[static_cast<std::uint32_t>(at) % kWebEventRing];
    web_store(g_web_page.event_read, at + 1);
    return true;
}
