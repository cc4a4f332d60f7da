// Running the whole reader headless, from its options window to its exit
// status, with a program folder holding a complete small issue.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/picture_fixture.h"
#include "audio/module_maker.h"
#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/options_window.h"
#include "startup/startup.h"
#include "state/options_window.h"
#include "state/settings.h"

namespace readerrun {

// A program folder with every picture, the font, the bar, the options
// window's background, small articles, a tiny first module and two short
// samples.
class Issue : public picture_fixture::ProgramFolder {
public:
    Issue() {
        write_all();
        put("background.rgb", std::string(870 * 220, '\x40'));
        put("16bit-tex_font.raw", std::string(131072, '\0'));
        put("full_picts/bar.raw", std::string(512, '\x55'));
        std::string article;
        for (int i = 0; i < 40; ++i) article += "A line of the introduction.\n";
        article += "\xA4\n";
        put("articles/intro.txt", article);
        const std::vector<std::uint8_t> tune = module_maker::tiny_tune();
        put("music/01-ephemere_by_Brenlo.mod", std::string(tune.begin(), tune.end()));
        put("sounds/click.raw", std::string(240, '\x10'));
        put("sounds/flip_page.raw", std::string(2000, '\x08'));
    }
    void put(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(data(relative).parent_path());
        std::ofstream(data(relative), std::ios::binary) << bytes;
    }
};

// Runs mag_main: as soon as the options window shows, its gadgets numbered
// in `clicks` are clicked in that order and Return is pressed; the reader is
// asked to close after `idle_ticks` idle waits. Returns the exit status.
// The rasteriser's test switches are left as the caller set them.
inline int run_reader(int idle_ticks = 5, std::vector<int> clicks = {}) {
    HeadlessResetRecord();
    HeadlessClearCloseRequest();
    HeadlessSetIdleLimit(idle_ticks);
    // As at the start of a process: the window not yet answered, no choice made.
    mag::options_window.esc_options = 0;
    mag::settings.window_mode = mag::settings.fullscreen_mode = 0;
    mag::settings.ahi = mag::settings.ahi_music_only = mag::settings.ahi_fx_only = 0;
    ClearConsoleText();
    SetConsoleEcho(false);
    static bool answered;
    static std::vector<int> to_click;
    answered = false;
    to_click = std::move(clicks);
    HeadlessOnPresent([](const HeadlessPresentation& shown) {
        if (answered || !shown.window || !shown.window->Title) return;
        if (std::strcmp(shown.window->Title, "Talmora #2 options window") != 0) return;
        answered = true;
        auto* options = const_cast<Window*>(shown.window);
        for (int gadget : to_click) {
            const Gadget* g = mag::options_window.Project0Gadgets[gadget];
            const auto gx = static_cast<WORD>(g->LeftEdge + g->Width / 2);
            const auto gy = static_cast<WORD>(g->TopEdge + g->Height / 2);
            HeadlessPostMessage(options, IDCMP_MOUSEBUTTONS, SELECTDOWN, 0, gx, gy);
            HeadlessPostMessage(options, IDCMP_MOUSEBUTTONS, SELECTUP, 0, gx, gy);
        }
        HeadlessPostVanillaKey(options, 13);
    });
    int status = -1;
    try {
        status = mag::mag_main();
    } catch (const DosExit& exit) {
        status = exit.status;
    }
    HeadlessOnPresent(nullptr);
    HeadlessSetIdleLimit(600);
    HeadlessFailWindowsTitled("");
    return status;
}

}  // namespace readerrun
