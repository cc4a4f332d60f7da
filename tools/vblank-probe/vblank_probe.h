// vblank-probe: counts a timer-driven software interrupt paced at the display's
// frame period, and prints the count ten times a tenth of a second apart.
//
// The host program sets up the display database and the console break, then
// calls probe::main once; tests call the steps one by one or main as a whole,
// on the stand-ins' virtual clock.
#pragma once

#include <atomic>

#include "probe_display.h"
#include "probe_exec.h"
#include "probe_timer.h"

namespace probe {

using probeos::APTR;
using probeos::ULONG;
using probeos::UWORD;

// Exit statuses of main.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;   // no display timing, no memory, no timer device
constexpr int kExitBreak = 130;  // stopped by the user's break (Ctrl-C), as a shell reports SIGINT

extern probeos::Screen* pubscreen;         // the default public screen while it is locked, else null
extern probeos::ViewPort* vp;              // its view port while locked, else null
extern ULONG modeid;                       // display mode of that view port
extern probeos::MonitorInfo monitor;       // the database's monitor record for modeid
extern ULONG monlen;                       // bytes the database copied into monitor
extern ULONG micros;                       // timer period: one display frame in microseconds
extern probeos::Task* EPTask;              // the probe's own task, signalled when the handler stops
extern probeos::Interrupt* softint;        // the software interrupt running CodeTime
extern probeos::MsgPort* port;             // reply port of tr; its messages cause softint
extern probeos::timerequest* tr;           // the request that paces the handler
extern std::atomic<ULONG> count;           // handler runs so far
extern std::atomic<UWORD> flag;            // 1 asks the handler to stop re-arming
extern std::atomic<UWORD> stopped;         // 1 once the handler has stopped for good

// Reads the frame period of the default public screen's mode into micros and
// gives the screen back. 0 (after a message) when there is no display or the
// database has no usable timing for it.
int calculatefps();
// Builds softint, port and tr and opens the timer; needs micros. 0 (after a
// message) on any failure; what was built stays for RemoveTheStuff.
int SetupSoftInt();
// The software interrupt handler: counts, and re-arms tr unless flag is set.
ULONG CodeTime(APTR data);
// Closes the timer and frees whatever SetupSoftInt built. No request may be
// outstanding: call it before the chain starts or after `stopped`.
void RemoveTheStuff();
// The whole run; returns the exit status.
int main();

}  // namespace probe
