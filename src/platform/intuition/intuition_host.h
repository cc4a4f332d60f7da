// What the shared windowing code offers its backends (what they give it is
// platform/host/host.h).
#pragma once

#include "platform/host/host.h"
#include "platform/intuition/intuition.h"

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
