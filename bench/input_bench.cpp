// The work the input handler does between two presented frames.
//
// Every action runs inside GetInput and presents its frames as it goes; the
// main task must never miss a frame, so the longest stretch of work between
// two presentations must stay well under one display frame (target: a
// quarter of a 60 Hz frame, 4.17 ms). The headless platform's frame waits
// cost no wall time, so the wall time between two presentations is the
// work alone. A tour of actions (every section, articles opened and left,
// page jumps, a track change) runs once per iteration with the built issue;
// the peer measured in the same run is one reading-view frame drawn by
// draw_current_text.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "assets/pictures.h"
#include "assets/stages.h"
#include "display/display.h"
#include "display/present.h"
#include "input/actions.h"
#include "input/get_input.h"
#include "input/loop_state.h"
#include "input/sections.h"
#include "platform/dos/dos.h"
#include "platform/intuition/intuition_headless.h"
#include "reader/bar.h"
#include "reader/intro.h"
#include "reader/steps.h"
#include "startup/settings.h"
#include "startup/startup.h"
#include "text/font.h"
#include "text/layout.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point g_last;
double g_longest_ms = 0;

bool start_reader() {
    static bool ready = false;
    if (ready) return true;
    SetConsoleEcho(false);
    mag::window_mode = 1;
    mag::alp_val = 0.99f;
    if (!mag::cut_all_pictures() || !mag::open_display() ||
        !mag::upload_all_pictures(mag::made_a_bar, mag::load_font))
        return false;
    mag::set_drawing_state();
    if (!mag::show_introduction_text()) return false;
    ready = true;
    return true;
}

void key(UWORD code) {
    HeadlessPostRawKey(mag::window, code);
    mag::GetInput(mag::window);
}

void tour() {
    key(0x49);  // page down in the introduction
    key(0x21);  // the scene list
    key(0x44);  // open its first article
    key(0x71);  // to its end
    key(0x45);  // back to the list
    key(0x33);  // the coding list
    key(0x44);
    key(0x45);
    key(0x18);  // the options page
    key(0x4D);  // next track
    key(0x17);  // the introduction again
}

void BM_LongestWorkBetweenFrames(benchmark::State& state) {
    if (!start_reader()) {
        state.SkipWithError("the built issue could not be loaded (build mag_data first)");
        return;
    }
    HeadlessOnPresent([](const HeadlessPresentation&) {
        const Clock::time_point now = Clock::now();
        g_longest_ms = std::max(g_longest_ms, std::chrono::duration<double, std::milli>(now - g_last).count());
        g_last = now;
    });
    double longest = 0;
    for (auto _ : state) {
        g_longest_ms = 0;
        g_last = Clock::now();
        tour();
        longest = std::max(longest, g_longest_ms);
    }
    HeadlessOnPresent(nullptr);
    state.counters["longest_ms"] = longest;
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
