// Ending the program in the headless build: tests catch DosExit.
#include "platform/dos/dos.h"

void Exit(LONG status) { throw DosExit{status}; }
