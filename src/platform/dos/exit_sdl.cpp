// Ending the program in the real build.
#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"

void Exit(LONG status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
