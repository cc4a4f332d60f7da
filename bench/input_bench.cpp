// The work the input handler does between two presented frames.
//
// Every action runs inside GetInput and presents its frames as it goes; the
// main task must never miss a frame, so the longest stretch of work between
// two presentations must stay well under one display frame (target: a
// quarter of a 60 Hz frame, 4.17 ms). The headless platform's frame waits
// cost nothing, so the main task's CPU time between two presentations is
// the work alone. A tour of actions (every section, articles opened and left,
// page jumps, a track change) runs once per iteration with the built issue;
// the peer measured in the same run is one reading-view frame drawn by
// draw_current_text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "assets/pictures.h"
#include "assets/stages.h"
#include "display/display.h"
#include "display/present.h"
#include "input/actions.h"
#include "input/get_input.h"
#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "reader/bar.h"
#include "reader/intro.h"
#include "reader/steps.h"
#include "startup/startup.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/startup.h"
#include "text/font.h"
#include "text/layout.h"

namespace {

// The main task's own CPU time: the gaps are its work, whatever else the
// machine is doing.
double thread_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double g_last;
double g_longest_ms = 0;

bool start_reader() {
    static bool ready = false;
    if (ready) return true;
    SetConsoleEcho(false);
    HeadlessHashFrames(false);
    mag::settings.window_mode = 1;
    mag::startup.alp_val = 0.99f;
    if (!mag::cut_all_pictures() || !mag::open_display() ||
        !mag::upload_all_pictures(mag::made_a_bar, mag::load_font))
        return false;
    mag::set_drawing_state();
    if (!mag::show_introduction_text()) return false;
    ready = true;
    return true;
}

struct Step {
    const char* name;
    UWORD code;
    double longest_ms;
};

Step g_tour[] = {
    {"page_down", 0x49, 0},     {"scene_list", 0x21, 0},   {"open_scene", 0x44, 0},
    {"to_end", 0x71, 0},        {"back_to_scene", 0x45, 0}, {"coding_list", 0x33, 0},
    {"open_coding", 0x44, 0},   {"back_to_coding", 0x45, 0}, {"options", 0x18, 0},
    {"next_track", 0x4D, 0},    {"introduction", 0x17, 0},
};

void tour() {
    for (Step& step : g_tour) {
        const double before = g_longest_ms;
        g_longest_ms = 0;
        HeadlessPostRawKey(mag::display.window, step.code);
        mag::GetInput(mag::display.window);
        // The first frame's gap counts the handler's own start.
        step.longest_ms = std::max(step.longest_ms, g_longest_ms);
        g_longest_ms = std::max(before, g_longest_ms);
    }
}

void BM_LongestWorkBetweenFrames(benchmark::State& state) {
    if (!start_reader()) {
        state.SkipWithError("the built issue could not be loaded (build mag_data first)");
        return;
    }
    HeadlessOnPresent([](const HeadlessPresentation&) {
        const double now = thread_ms();
        g_longest_ms = std::max(g_longest_ms, now - g_last);
        g_last = now;
    });
    double longest = 0;
    for (auto _ : state) {
        g_longest_ms = 0;
        g_last = thread_ms();
        tour();
        longest = std::max(longest, g_longest_ms);
    }
    HeadlessOnPresent(nullptr);
    state.counters["longest_ms"] = longest;
    for (const Step& step : g_tour) state.counters[step.name] = step.longest_ms;
    state.counters["of_quarter_frame"] = longest / (1000.0 / 60.0 / 4.0);
}
BENCHMARK(BM_LongestWorkBetweenFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ReadingFrame_Peer(benchmark::State& state) {
    if (!start_reader()) {
        state.SkipWithError("the built issue could not be loaded");
        return;
    }
    for (auto _ : state) mag::draw_current_text();
}
BENCHMARK(BM_ReadingFrame_Peer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
