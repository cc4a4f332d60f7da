// Test controls of the headless windowing backend: scripted input, the record
// of every presentation, and what the user would see.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/intuition/intuition.h"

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
