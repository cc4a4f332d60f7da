// The seam between the shared windowing code and its two backends.
#pragma once

#include "platform/intuition/intuition.h"

// Backend: the desktop's size.
void host_desktop_size(int* width, int* height);
// Backend: makes the host side of a window (its RastPort, bitmap and port
// exist already). False when the host refuses.
bool host_open_window(Window* window);
void host_close_window(Window* window);
// Backend: shows the window's bitmap.
void host_present_window(Window* window);
// Backend: shows a bitmap as the whole picture of our own screen.
void host_present_screen(Screen* screen, BitMap* bitmap);
// Backend: a screen of our own may be opened (false: no display).
bool host_open_screen(Screen* screen);
void host_close_screen(Screen* screen);
void host_move_window(Window* window, int dx, int dy);
// Backend: the host's own keys (host_input.h). Switches the window between
// full screen and a window; saves the picture on view as a PNG, and says
// where on the console.
void host_toggle_full_screen(Window* window);
void host_screenshot(Window* window);

// Shared: queues an input message for the window when the window asked for
// its class (IDCMP_CLOSEWINDOW always). The wheel's data is copied; address
// becomes IAddress otherwise.
void post_intui_message(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD mouse_x, WORD mouse_y,
                        const IntuiWheelData* wheel = nullptr, APTR address = nullptr);
// Shared: frees the input messages the program has replied.
void free_replied_messages();
// Shared: every open window, oldest first.
int open_window_count();
Window* open_window_at(int index);

// Set when the user asks to close the program.
void set_close_requested();
void clear_close_requested();

// --- the host's event loop, shared by the backends -----------------------------

// The user's close request (the host window's close, a signal, leaving the
// page): sets it and sends IDCMP_CLOSEWINDOW to every open window.
void request_close_everywhere();
// The open window whose port this is, or null: WaitPort on any other port
// is not the host's to serve.
Window* window_of_port(MsgPort* port);
// An IntuiTicks message to the window when 100 ms have passed since its
// last one (kept by the backend in last_tick_ns). Called for each active
// window as the host's event loop turns.
void post_tick_when_due(Window* window, std::uint64_t& last_tick_ns, std::uint64_t now_ns);

// Shared (gadgets.cpp): the gadgets' look at every input message of a window
// before it is queued; true when a gadget took it (it is not queued then).
bool gadget_input(Window* window, ULONG cls, UWORD code, UWORD qualifier, WORD x, WORD y);

// Backend: installs what the host adds to the other services (the waits of
// exec's WaitPort on a window's port and of DOS's Delay read host events;
// the real build's SIGINT and SIGTERM become a close request). Called once,
// by OpenHost.
void host_start();
