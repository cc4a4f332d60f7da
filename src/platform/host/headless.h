// The controls of the headless backend (the *_null.cpp files): what tests,
// tools and benchmarks use to script the host and to read back what it did.
// The reader never calls them. Every name starts with "Headless".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/exec/types.h"
#include "platform/host/host.h"

// --- windows, input and presentations (intuition_null.cpp) ----------------------

struct HeadlessPresentation {
    std::uint64_t sequence;  // 0, 1, 2, ...
    std::uint64_t time_ns;   // virtual time of the presentation
    bool flip;               // a screen buffer was shown (else a window copy)
    const Window* window;    // the window copied into (copy path)
    const Screen* screen;    // the screen flipped (flip path)
    std::uint32_t hash;      // FNV-1a of the picture shown
};

// Every presentation since the last reset.
const std::vector<HeadlessPresentation>& HeadlessPresentations();
// The picture of presentation i, when keeping frames was on at that time.
const std::vector<std::uint32_t>* HeadlessFrame(std::size_t i);
void HeadlessKeepFrames(bool keep);
// Whether presentations are hashed and the visible picture kept (default
// on); benchmarks switch it off so that the record costs nothing.
void HeadlessHashFrames(bool hash);
// Forgets the record, the kept frames and the hooks; closes nothing.
void HeadlessResetRecord();

// What is on view now: the last picture presented (640x480 for the reader),
// empty before the first presentation.
const std::vector<std::uint32_t>& HeadlessVisiblePicture();

// Called after each presentation with its record (tests queue input there to
// reach the program in the middle of an animation).
void HeadlessOnPresent(std::function<void(const HeadlessPresentation&)> hook);

// Called when the program waits on an empty window port. Return true after
// queueing something. Without a hook, or when it returns false, the wait
// ticks: 100 ms of virtual time pass and an IDCMP_INTUITICKS message arrives
// (if asked for). After `HeadlessIdleLimit` idle ticks in a row, a close
// request is posted so that a script that ran dry cannot hang a test.
void HeadlessOnIdle(std::function<bool(Window*)> hook);
void HeadlessSetIdleLimit(int ticks);  // default 600 (a minute of virtual time)
// Whether an idle wait brings an IntuiTick (default yes). Off plays a window
// that is not the active one, which IntuiTicks do not reach: an idle wait
// then goes on until the idle hook queues something or the idle limit.
void HeadlessSetIdleTicks(bool on);

// Queues input for a window as the host would deliver it.
void HeadlessPostRawKey(Window* window, UWORD code, UWORD qualifier = 0);  // press then release unless code has 0x80
void HeadlessPostKeyDown(Window* window, UWORD code, UWORD qualifier = 0);
void HeadlessPostMouseButton(Window* window, UWORD code, WORD x, WORD y);
void HeadlessPostMouseMove(Window* window, WORD x, WORD y);
void HeadlessPostWheel(Window* window, WORD wheel_y, WORD x = 400, WORD y = 200);
void HeadlessPostVanillaKey(Window* window, UWORD character);
void HeadlessPostMessage(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD x, WORD y);
// A close request, as from the window's close button or SIGTERM.
void HeadlessRequestClose();
// Forgets a close request (between tests).
void HeadlessClearCloseRequest();

// The desktop's size (default 1920x1080) and refresh rate (default 0: none
// reported, so frames are paced at 60 Hz).
void HeadlessSetDesktop(int width, int height, int refresh_rate);
// Makes the next window (or screen) openings fail; a title fails only the
// windows of that title (empty: none).
void HeadlessFailWindows(bool fail);
void HeadlessFailWindowsTitled(const std::string& title);
void HeadlessFailScreens(bool fail);
// Plays a host without a display: no screen lock, screen or window can be
// had, and NoDisplayReason() gives the reason (empty: a display again).
void HeadlessSetNoDisplay(const std::string& reason);
// The windows open now.
std::vector<Window*> HeadlessWindows();
// How often the host's own keys asked to switch full screen and to save a
// screenshot (the headless backend only counts them).
int HeadlessFullScreenToggles();
int HeadlessScreenshots();

// --- bitmaps (graphics_null.cpp) --------------------------------------------------

// Every AllocBitMap call fails from now on (true) until set back (false),
// so that tests reach the paths of a host out of display memory.
void HeadlessRefuseBitmaps(bool refuse);
// When 0 or more: that many AllocBitMap calls still succeed, every later
// one fails, until set back to -1 (the default). Windows, screens and
// screen buffers allocate their bitmaps through AllocBitMap too.
void HeadlessRefuseBitmapsAfter(int count);

// --- the virtual clock (timer_null.cpp) --------------------------------------------

// Called with the new time whenever the virtual clock moves (the headless
// audio device uses it to consume sound; tests to act at a moment). Null
// removes it; a later call replaces the earlier listener.
using HeadlessClockListener = void (*)(std::uint64_t now_ns);
void HeadlessSetClockListener(HeadlessClockListener listener);
// The calendar of TimerCalendarSeconds is the virtual clock's whole seconds.
// A second of 0 or more stops it there (as a page's "?clock=" stops the
// browser's wall clock), so that picks seeded with it repeat; -1, the
// default, lets it follow the virtual clock again.
void HeadlessStopCalendar(long long second);

// --- the audio output (ahi_null.cpp) -----------------------------------------------
//
// There is no sound card and no thread of its own: the mixer runs in
// whichever thread moves the virtual clock (Delay, WaitTOF...), for exactly
// the frames that the clock moved over, or when a test pulls frames. Since
// the clock can jump ahead of the processes that refill their buffers, a
// chain of linked requests that runs dry waits a little (wall time) for the
// request that continues it before it counts as ended; playback then has no
// gaps whatever the threads' timing.

// Back to the start state: output available and open (as after a start-up
// that opened it), clock-driven at 48000 Hz, link wait 2000 ms, no
// recording. Requests still playing go on playing.
void HeadlessAhiReset();
// Whether an output can be had and is open; false plays the missing sound
// card, for the opening at start-up and for every OpenDevice after it.
void HeadlessAhiSetAvailable(bool available);
// How many times the host's output was opened in this program, and the
// thread that did it (a default id before the first time).
int HeadlessAhiOutputOpenings();
std::thread::id HeadlessAhiOutputOpener();
// Whether moving the virtual clock mixes sound (default yes).
void HeadlessAhiSetClockDriven(bool driven);
// Output frames per second.
void HeadlessAhiSetRate(std::uint32_t rate);
// See AhiMixerSetLinkWaitMs.
void HeadlessAhiSetLinkWaitMs(int milliseconds);
// Mixes the next frames now, in the calling thread.
void HeadlessAhiPull(std::size_t frames);
// Starts (clearing what was kept) or stops keeping the mixed output.
void HeadlessAhiRecord(bool on);
// The output kept since recording started: interleaved left/right.
std::vector<std::int16_t> HeadlessAhiRecorded();
// Openings not yet closed and requests not yet replied.
int HeadlessAhiOpenVoices();
int HeadlessAhiQueuedRequests();
