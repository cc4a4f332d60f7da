// The browser edition reads a published issue; watching a maker's folder
// is the desktop reader's work.
#include "platform/dos/dos.h"
#include "watch/watch.h"

namespace mag {

bool watch_start(const std::string&) {
    ErrPrintf("mag: --watch is not in the browser edition\n");
    return false;
}
void watch_stop() {}
void watch_clean_up() {}
int watch_between_inputs() { return 1; }

}  // namespace mag
