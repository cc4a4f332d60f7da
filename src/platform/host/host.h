// What a host backend gives the platform: every function that differs from
// one host to the next, and nothing else.
//
// A backend is one file per service, named <service>_<backend>.cpp in the
// service's folder (intuition_sdl.cpp, timer_web.cpp...), and defines each
// function below. The headless backend (the *_null.cpp files) is the
// smallest complete one and the skeleton a port starts from; the backends
// and the build's other lists are in src/layers.txt. Everything not listed
// here (messages, gadgets, bitmaps, the audio mixer, the rasteriser) is
// shared code that every backend gets as it is.
//
// All of them are called on the main task unless their line says otherwise.
// At the end, the two shared calls through which every frame and every
// host event pass.
#pragma once

#include <cstdint>

#include "platform/exec/types.h"

struct BitMap;
struct Screen;
struct Window;

// --- host (intuition_<backend>.cpp) -------------------------------------------

// Once, by OpenHost, before any window: installs the waits that read host
// events (g_exec_wait_hook on a window's port, g_dos_delay_hook) and, where
// the host has them, turns SIGINT and SIGTERM into a close request.
void host_start();
// Reads every pending host event and hands it to host_input.h (keys,
// buttons, wheel, moves) or request_close_everywhere (intuition_host.h).
// Called by PumpHostEvents only; any thread may get there, the backend
// reads events on the main task alone.
void host_read_events();
// Why no display can be had, once a screen lock or window was refused; null
// while one is open or not yet tried.
const char* NoDisplayReason();
// The display's refresh rate in whole Hz, and exact (59.94) where the host
// tells the mode's timings; 0 when unknown (frames are then paced at 60 Hz).
int HostRefreshRate();
double HostRefreshRateExact();

// --- windows and screens (intuition_<backend>.cpp) ------------------------------

// The desktop's size; 0x0 when there is no display.
void host_desktop_size(int* width, int* height);
// A screen of our own may be opened (false: no display). Nothing is shown
// until a window opens on it.
bool host_open_screen(Screen* screen);
void host_close_screen(Screen* screen);
// Makes the host side of a window whose RastPort, bitmap and port exist
// already, and shows its (black) picture; false when the host refuses.
bool host_open_window(Window* window);
void host_close_window(Window* window);
// Follows MoveWindow: the window's LeftEdge and TopEdge are already new.
void host_move_window(Window* window, int dx, int dy);
// The left button went down on a window-dragging gadget at `grab`: a host
// that moves windows itself does so until the button is let go and returns
// true; otherwise returns false at once (the window follows the pointer's
// IDCMP_MOUSEMOVE positions).
bool host_drag_window(Window* window, WORD grab_x, WORD grab_y);
// The host's own keys (host_keys.h), through host_input.h: F11 switches the
// window between full screen and a window; F12 saves the picture on view as
// a PNG and says where on the console.
void host_toggle_full_screen(Window* window);
void host_screenshot(Window* window);

// --- frames (intuition_<backend>.cpp, graphics_<backend>.cpp) --------------------

// Puts a window's bitmap on view (the copy path) or a bitmap as the whole
// picture of our own screen (the flip path), as one frame: the picture is
// drawn into the host's buffer, the frame's turn is waited for where the
// host paces frames there (the real build: frame_pacing.h), and the picture
// is handed to the host. Called by PresentFrame only.
void host_present_window(Window* window);
void host_present_screen(Screen* screen, BitMap* bitmap);
// Waits for the start of the next display frame, unless a presentation
// since the last call has waited for it already. Called by WaitTOF only,
// after PumpHostEvents.
void host_wait_frame();
// Whether the next bitmap may be had: true on a real host (running out of
// memory shows in the allocation itself); the headless one refuses on a
// test's demand.
bool host_grant_bitmap();

// --- clock (timer_<backend>.cpp); any thread -------------------------------------

// Nanoseconds since an arbitrary start, never going back.
std::uint64_t TimerNowNs();
// Returns once TimerNowNs() >= deadline (the real backend sleeps coarsely
// and spins the last fraction of a millisecond).
void TimerSleepUntilNs(std::uint64_t deadline);
// As TimerSleepUntilNs, but returns as soon as done() holds (checked at
// least once a millisecond): a wait on what another thread does. A virtual
// clock would jump to the deadline before that thread could act: the
// headless one first gives the other threads up to 50 ms of real time.
void TimerSleepUntilNsOr(std::uint64_t deadline, bool (*done)());
// Whole seconds of the calendar, for seeds: the host's wall clock (a page's
// "?clock=" stops the browser's); the headless one follows its virtual clock.
long long TimerCalendarSeconds();

// --- audio output (ahi_<backend>.cpp) --------------------------------------------

// Once, by AhiDeviceRegister, before the device is first made known: sets
// what the mixer needs of this host (AhiMixerSetLinkWaitMs...).
void AhiBackendPrepareDevice();
// Once, by AhiOpenOutput: makes the host's audio output ready and starts
// pulling the mixer (AhiMixerMix) from the host's audio thread; false when
// there is no audio output.
bool AhiBackendOpenOutput();

// --- the end (exit_<backend>.cpp) -------------------------------------------------

// Ends the program with the status, after the console's last line is out.
// The headless backend throws DosExit (dos.h) for the test to catch.
[[noreturn]] void Exit(LONG status);

// --- shared (intuition.cpp): the one pump and the one presentation ---------------

// Reads pending host events into the windows' ports (host_read_events) and
// frees the messages the program has replied. Called by WaitTOF, Delay,
// WaitPort on a window's port, CloseRequested and after every presentation;
// the program need not call it. Does nothing off the main task.
void PumpHostEvents();
// The one place a frame goes on view. The picture is complete in the
// window's bitmap (window) or in `bitmap` for our own screen (screen): the
// backend waits for the frame's turn and hands it over, then host events are
// read, so that input given during an animation is queued frame by frame.
void PresentFrame(Window* window, Screen* screen, BitMap* bitmap);
