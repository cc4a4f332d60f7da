// The native reader's frames for the browser test: runs mag_main on the
// headless backend with a program folder's real data and the same input the
// browser test gives the page, and writes the picture on view each time the
// reader comes to rest (waits for input with nothing left to show) as a PPM
// file. Then times the frames of page turns through the introduction: the
// wall time from one presentation to the next within each animation (the
// headless frame wait costs nothing, and the record is switched off
// meanwhile).
//
//   reference_frames PROGRAM_FOLDER OUTPUT_FOLDER [EFFECT [PACE_MS]]
//
// The reader picks the slide-in of a section's clip picture at random, seeded
// with the calendar's seconds, and each of the four leaves its own faint
// trace under the picture. EFFECT (1 to 4, default 1) makes every pick the
// same: the run's calendar is stopped at a second that makes the pick EFFECT.
//
// PACE_MS (default 0) sleeps that long after each timed presentation,
// outside the timing, as a reader paced by its display (or the page by its
// animation frames) sleeps between two frames; the frames are then drawn
// with the caches such a sleep leaves. The browser test leaves it at 0.
//
// Prints one line per picture written and one line
// "frame_us MEDIAN LOWER_QUARTILE COUNT" for the page turns.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "startup/startup.h"
#include "web_script.h"

namespace {

// The first second whose seed makes the reader's pick `effect`, as the
// reader picks (rand() % 4 + 1 after srand(time)).
std::time_t second_for(int effect) {
    for (std::time_t t = 1700000000;; ++t) {
        std::srand(static_cast<unsigned>(t));
        if (std::rand() % 4 + 1 == effect) return t;
    }
}

std::string g_out;
std::size_t g_step = 0;
bool g_passed_options = false;
bool g_skipped_logo = false;
bool g_timing = false;
int g_scrolls_left = 0;
std::chrono::steady_clock::time_point g_last_present;
std::vector<long long> g_work_us;
int g_pace_ms = 0;

void write_ppm(const std::string& name) {
    const std::vector<std::uint32_t>& picture = HeadlessVisiblePicture();
    const std::string path = g_out + "/" + name + ".ppm";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fprintf(file, "P6\n640 480\n255\n");
    std::vector<unsigned char> row;
    for (std::uint32_t p : picture) {
        row.push_back(static_cast<unsigned char>(p >> 16));
        row.push_back(static_cast<unsigned char>(p >> 8));
        row.push_back(static_cast<unsigned char>(p));
    }
    std::fwrite(row.data(), 1, row.size(), file);
    std::fclose(file);
    std::printf("frame %s %zu\n", name.c_str(), picture.size());
}

void give(Window* window, const webscript::Step& step) {
    switch (step.kind) {
        case webscript::Kind::Key: HeadlessPostRawKey(window, static_cast<UWORD>(step.code)); break;
        case webscript::Kind::Move:
            HeadlessPostMouseMove(window, static_cast<WORD>(step.x), static_cast<WORD>(step.y));
            break;
        case webscript::Kind::Click:
            HeadlessPostMouseButton(window, SELECTDOWN, static_cast<WORD>(step.x), static_cast<WORD>(step.y));
            HeadlessPostMouseButton(window, SELECTUP, static_cast<WORD>(step.x), static_cast<WORD>(step.y));
            break;
        case webscript::Kind::None: break;
    }
}

bool on_idle(Window* window) {
    const auto& steps = webscript::steps();
    if (g_timing) {
        if (g_scrolls_left > 0) {
            --g_scrolls_left;
            g_last_present = {};
            HeadlessPostRawKey(window, webscript::kScrollKey);
            return true;
        }
        g_timing = false;
        HeadlessHashFrames(true);
        HeadlessRequestClose();
        return true;
    }
    if (g_step < steps.size()) {
        // At rest after the previous step's input: its picture.
        write_ppm(steps[g_step].name);
        ++g_step;
        if (g_step < steps.size()) {
            give(window, steps[g_step]);
            return true;
        }
        // Then the scroll that is timed, from the last step's view.
        HeadlessHashFrames(false);
        g_timing = true;
        g_scrolls_left = webscript::kScrollKeys - 1;
        g_last_present = {};
        HeadlessPostRawKey(window, webscript::kScrollKey);
        return true;
    }
    return false;
}

void on_present(const HeadlessPresentation& shown) {
    // The options window: start with its choices as they are.
    if (!g_passed_options && shown.window && shown.window->Title &&
        std::strcmp(shown.window->Title, "Talmora #2 options window") == 0) {
        g_passed_options = true;
        HeadlessPostVanillaKey(const_cast<Window*>(shown.window), 13);
    }
    if (!g_skipped_logo && shown.window && shown.window->Title && std::strcmp(shown.window->Title, "Talmora #2") == 0) {
        g_skipped_logo = true;
        HeadlessPostRawKey(const_cast<Window*>(shown.window), webscript::kSkipLogoKey);
    }
    if (g_timing) {
        // The first presentation after a rest starts the animation.
        const auto now = std::chrono::steady_clock::now();
        if (g_last_present != std::chrono::steady_clock::time_point{}) {
            g_work_us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(now - g_last_present).count());
        }
        g_last_present = now;
        if (g_pace_ms > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(g_pace_ms));
            g_last_present = std::chrono::steady_clock::now();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: reference_frames PROGRAM_FOLDER OUTPUT_FOLDER [EFFECT [PACE_MS]]\n");
        return 2;
    }
    const int effect = argc >= 4 ? std::atoi(argv[3]) : 1;
    g_pace_ms = argc == 5 ? std::atoi(argv[4]) : 0;
    if (g_pace_ms < 0 || g_pace_ms > 1000) {
        std::fprintf(stderr, "PACE_MS is 0 to 1000\n");
        return 2;
    }
    if (effect < 1 || effect > 4) {
        std::fprintf(stderr, "EFFECT is 1 to 4\n");
        return 2;
    }
    HeadlessStopCalendar(second_for(effect));
    SetProgDir(argv[1]);
    g_out = argv[2];
    SetConsoleEcho(false);
    HeadlessOnIdle(on_idle);
    HeadlessOnPresent(on_present);
    int status = 0;
    try {
        status = mag::mag_main();
    } catch (const DosExit& exit) {
        status = exit.status;
    }
    // The median and the lower quartile: the machine may be shared, and a
    // frame that lost its core for a while says nothing about its cost.
    std::sort(g_work_us.begin(), g_work_us.end());
    const auto at = [](std::size_t share_of_4) {
        return g_work_us.empty() ? 0 : g_work_us[g_work_us.size() * share_of_4 / 4];
    };
    std::printf("frame_us %lld %lld %zu\n", at(2), at(1), g_work_us.size());
    if (g_step != webscript::steps().size()) {
        std::fprintf(stderr, "the reader stopped after %zu of %zu steps\n", g_step, webscript::steps().size());
        for (const std::string& line : ConsoleLines()) std::fprintf(stderr, "  %s\n", line.c_str());
        return 1;
    }
    return status;
}
