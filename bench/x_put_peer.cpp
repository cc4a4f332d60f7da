// The peer of bench/frame_pacing.sh: the least any program can do to show a
// 640x480 frame on an X server 60 times a second without vertical sync. It
// puts a shared-memory image into a plain window on its own clock and waits
// for the server to take it, as SDL's software renderer does, and prints the
// same figures as mag --frame-stats. What this program cannot get below is
// the X server's and the machine's, not the reader's.
//   x_put_peer SECONDS
// Xlib's Window and Screen under other names: the reader's clock header
// declares window and screen types of the same names.
#define Window XWindow
#define Screen XScreen
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#undef Window
#undef Screen
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/frame_stats.h"
#include "platform/timer/timer.h"

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    constexpr int kWidth = 640, kHeight = 480;
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "x_put_peer: no X server with shared images\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const XWindow window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, 0);
    XMapWindow(display, window);
    GC gc = XCreateGC(display, window, 0, nullptr);
    XShmSegmentInfo shm{};
    XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                    nullptr, &shm, kWidth, kHeight);
    shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * kHeight, IPC_CREAT | 0600);
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    XShmAttach(display, &shm);
    XSync(display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);

    constexpr double kPeriodNs = 1e9 / 60;
    FrameStatsSetPeriodNs(kPeriodNs);
    FrameStatsEnable(true);
    FrameStatsSetPresentation("shared image put by a bare program on its own clock");
    const std::uint64_t start = TimerNowNs();
    for (int frame = 1; frame <= seconds * 60; ++frame) {
        std::memset(image->data, frame & 0xFF, static_cast<size_t>(image->bytes_per_line) * kHeight);
        const std::uint64_t asked = TimerNowNs();
        TimerSleepUntilNs(start + static_cast<std::uint64_t>(frame * kPeriodNs));
        XShmPutImage(display, window, gc, image, 0, 0, 0, 0, kWidth, kHeight, False);
        XSync(display, False);
        FrameStatsRecord(asked, TimerNowNs());
    }
    std::fputs(FrameStatsReport().c_str(), stdout);
    XShmDetach(display, &shm);
    shmdt(shm.shmaddr);
    XCloseDisplay(display);
    return 0;
}
