// The program entry of mag.
#include "startup/startup.h"

int main() { return mag::mag_main(); }
