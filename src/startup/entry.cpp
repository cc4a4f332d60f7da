// The program entry of mag.
#include "platform/intuition/intuition.h"
#include "startup/command_line.h"
#include "startup/standard_streams.h"

int main(int argc, char** argv) {
    // Before any library can open a file or a connection on a free number.
    mag::guard_standard_streams();
    // The host's signal handlers and event waits before anything can wait.
    OpenHost();
    return mag::mag_command(argc, argv);
}
