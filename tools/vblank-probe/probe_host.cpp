// The program's entry on the host: tells the display database what the host's
// display is, turns the console's Ctrl-C into the task's break signal, and runs
// the probe.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

#include "probe_command_line.h"
#include "vblank_probe.h"

namespace {

// Asks SDL for the desktop's refresh rate. No video display at all means the
// database knows no display; so do SDL's stand-in drivers, which SDL falls back
// to without any display and which show nothing. A display that does not tell
// its rate (virtual X servers report 0) is taken for a 60 Hz one, the common
// desktop rate.
probeos::HostDisplay QueryHostDisplay() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return probeos::HostDisplay{false, false, 0, 0};
    double hz = 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool shows_nothing = !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    if (shows_nothing || SDL_GetNumVideoDisplays() < 1) {
        SDL_Quit();
        return probeos::HostDisplay{false, false, 0, 0};
    }
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    else if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    SDL_Quit();
    if (hz <= 0) hz = 60;
    return probeos::DisplayForRate(hz);
}

// Ctrl-C reaches the process as SIGINT on any thread, a closed terminal as
// SIGHUP and a polite kill as SIGTERM; all three are the user's break. The
// handler may only write to a pipe, and a watcher thread passes it on as the
// task's signal.
const int kBreakSignals[] = {SIGINT, SIGTERM, SIGHUP};
int break_pipe[2] = {-1, -1};
std::thread break_watcher;

extern "C" void OnInterrupt(int) {
    char byte = 'b';
    ssize_t written = write(break_pipe[1], &byte, 1);
    (void)written;
}

bool StartConsoleBreaks(probeos::Task* task) {
    if (pipe2(break_pipe, O_CLOEXEC) != 0) return false;
    break_watcher = std::thread([task] {
        char byte;
        while (read(break_pipe[0], &byte, 1) == 1 && byte == 'b') probeos::Signal(task, probeos::SIGBREAKF_CTRL_C);
    });
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kBreakSignals) sigaction(signal, &action, nullptr);
    return true;
}

void StopConsoleBreaks() {
    if (!break_watcher.joinable()) return;
    struct sigaction action {};
    action.sa_handler = SIG_IGN;  // a late Ctrl-C must not write to a closed pipe
    sigemptyset(&action.sa_mask);
    for (int signal : kBreakSignals) sigaction(signal, &action, nullptr);
    char quit = 'q';
    ssize_t written = write(break_pipe[1], &quit, 1);
    (void)written;
    break_watcher.join();
    close(break_pipe[0]);
    close(break_pipe[1]);
}

// Descriptors 0 to 2 on /dev/null where the probe was started without
// them, so that nothing opened later (the X connection) takes their numbers
// and gets the counts written into it; a closed pipe on the output fails
// the write instead of ending the probe.
void GuardStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1) continue;
        const int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
    GuardStandardStreams();
    const probe::CommandLineResult command = probe::ParseCommandLine(argc, argv);
    if (command.action == probe::CommandLineResult::EXIT) {
        if (command.to_stderr) {
            std::fputs(command.text.c_str(), stderr);
            return command.status;
        }
        return probe::PrintAndEnd(stdout, command.text, command.status);
    }
    // Each line as soon as it is printed, even into a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);

    probeos::SetHostDisplay(QueryHostDisplay());
    if (!StartConsoleBreaks(probeos::FindTask(nullptr))) {
        puts("Cannot watch the console for a break!");
        return probe::kExitFailed;
    }
    int status = probe::main();
    StopConsoleBreaks();
    return status;
}
