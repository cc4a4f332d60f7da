// The program entry of mag.
#include "platform/intuition/intuition.h"
#include "startup/command_line.h"

int main(int argc, char** argv) {
    // The host's signal handlers and event waits before anything can wait.
    OpenHost();
    return mag::mag_command(argc, argv);
}
