// Why an X display cannot be reached, in the operating system's words. SDL's
// X11 driver gives up on a display it cannot open without saying why (its
// error then only lists the drivers it tried), so the no-display message
// asks here. Plain POSIX sockets: it runs without a display and in tests.
#pragma once

#include <string>

struct XDisplayCheck {
    bool checked = false;   // a local display ("":N or "unix:N") that could be tried
    bool answers = false;   // its X server accepted a connection just now
    std::string reason;     // when it did not: the socket tried and the system's reason
};

// Tries the socket of the display named by `display` (a DISPLAY value), the
// abstract one and then the one in `socket_dir`, as Xlib does; connects and
// closes at once. Displays on other hosts are not tried (checked = false).
// Called when no display could be opened, before the message is printed.
XDisplayCheck CheckXDisplay(const char* display, const std::string& socket_dir = "/tmp/.X11-unix");
