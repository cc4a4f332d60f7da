// The program entry of mag.
#include "startup/command_line.h"

int main(int argc, char** argv) { return mag::mag_command(argc, argv); }
