// Ending the program in the browser build: the page is told, then the
// runtime ends (its workers with it).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"

void Exit(LONG status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}
