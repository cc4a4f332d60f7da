// Waiting for a file of the data folder that the page is still fetching.
#include "platform/dos/data_web.h"

#include <emscripten.h>
#include <emscripten/threading.h>

#include <cstdint>

void WebWaitForFile(const char* host_path) {
    // The page asks nothing of us when the pack comes: we look again every
    // 20 ms, which is nothing beside the time a pack takes to arrive.
    static std::int32_t never_set = 0;
    while (!MAIN_THREAD_EM_ASM_INT({ return magHost.fileHere(UTF8ToString($0)); }, host_path))
        emscripten_futex_wait(&never_set, 0, 20.0);
}
