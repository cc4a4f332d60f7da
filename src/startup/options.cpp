// The first stage of the reader: the rasteriser library and its drivers, then
// the options window, then the choices turned into settings.
#include "startup/options.h"

#include <cstring>

#include "platform/dos/dos.h"
#include "platform/gadtools/gadtools.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"
#include "startup/command_line.h"
#include "startup/options_window.h"
#include "state/options_window.h"
#include "state/settings.h"
#include "state/startup.h"

namespace mag {

namespace {

// What each "Ahi Setup:" choice means to the module player.
struct AudioQuality {
    const char* label;
    ULONG freq, size_of_block, num_of_blocks, offset_byte, num_channels, bit_depth, ahi_type;
};

constexpr AudioQuality kAudioQualities[] = {
    {"48000/16/S", 48000, 2048, 4, 2, 2, 16, 3},
    {"22050/16/M", 22050, 1024, 2, 1, 1, 16, 1},
    {"11025/8/M", 11025, 512, 1, 0, 1, 8, 0},
};

// Drivers that cannot draw what the reader needs.
bool refused_driver(const char* name) {
    return name && (std::strcmp(name, "QuarkTex") == 0 || std::strcmp(name, "OpenGL Wrapper") == 0);
}

[[noreturn]] void close_library_and_end() {
    CloseLibrary(startup.Warp3DBase);
    startup.Warp3DBase = nullptr;
    Exit(0);
}

// The label of a cycle gadget's active choice (read into sel).
const char* active_choice(int gadget, const char* const* choices) {
    GT_GetGadgetAttrs(options_window.Project0Gadgets[gadget], options_window.Project0Wnd, nullptr,
                      {{GTCY_Active, &options_window.sel}});
    return choices[options_window.sel];
}

// Turns the three choices' labels into the settings, with the window's lines.
void apply_choices(const char* system, const char* sound, const char* quality_label) {
    const char* label = system;
    if (std::strstr(label, "WINDOW MODE")) {
        PutStr("system: windowed mode");
        settings.window_mode = 1;
    }
    if (std::strstr(label, "FULLSCREEN MODE")) {
        PutStr("system: full screen mode");
        settings.fullscreen_mode = 1;
    }

    label = sound;
    if (std::strstr(label, "AHI:MUSIC+FX")) {
        PutStr("sound: ahi(music+fx)");
        settings.ahi = 1;
    }
    if (std::strstr(label, "AHI:MUSIC ONLY")) {
        PutStr("sound: ahi(music only)");
        settings.ahi_music_only = 1;
    }
    if (std::strstr(label, "AHI:FX ONLY")) {
        PutStr("sound: ahi(fx only)");
        settings.ahi_fx_only = 1;
    }
    if (std::strstr(label, "NOSOUND")) PutStr("sound: nosound");

    // Set whatever the sound choice, so the player always has sane values.
    label = quality_label;
    for (const AudioQuality& quality : kAudioQualities) {
        if (!std::strstr(label, quality.label)) continue;
        settings.freq = quality.freq;
        settings.size_of_block = quality.size_of_block;
        settings.num_of_blocks = quality.num_of_blocks;
        settings.offset_byte = quality.offset_byte;
        settings.num_channels = quality.num_channels;
        settings.bit_depth = quality.bit_depth;
        settings.ahi_type = quality.ahi_type;
    }
}

void read_choices() {
    const char* system = active_choice(GADGET_SYSTEM, system_choices);
    const char* sound = active_choice(GADGET_SOUND, sound_choices);
    apply_choices(system, sound, active_choice(GADGET_AHI_SETUP, ahi_setup_choices));
}

// The choices made on the command line; those not given are the window's
// first choices, as the window starts on them.
void apply_command_line_choices() {
    auto pick = [](int chosen) { return chosen < 0 ? 0 : chosen; };
    apply_choices(system_choices[pick(command_line.display)], sound_choices[pick(command_line.sound)],
                  ahi_setup_choices[pick(command_line.quality)]);
}

// True, after one line that says so with the host's reason, when the host
// has no display at all: nothing of the reader could be seen.
bool no_display() {
    const char* reason = NoDisplayReason();
    if (!reason) return false;
    Printf("No display could be opened: %s\n", reason);
    return true;
}

// The window part; returns with the window and screen still to release.
void run_window() {
    switch (SetupScreen()) {
        case 1:
            if (!no_display()) PutStr("can't do LockPubScreen");
            return;
        case 2: PutStr("can't do GetVisualInfo"); return;
        default: break;
    }
    switch (OpenProject0Window()) {
        case 1: PutStr("can't create Gadget Context"); return;
        case 2: PutStr("can't construct Gadgets "); return;
        case 3: PutStr("can't open Options window"); return;
        default: break;
    }
    while (!options_window.esc_options) {
        GetInputOptions(options_window.Project0Wnd);
        Delay(1);
    }
    read_choices();
}

}  // namespace

void check_options() {
    Printf("warp3d.library init ..");
    startup.Warp3DBase = OpenLibrary("Warp3D.library", 2);
    if (!startup.Warp3DBase) {
        PutStr("Error opening Warp3D library");
        Exit(0);
    }
    PutStr("ok");

    W3D_Driver** drivers = W3D_GetDrivers();
    if (!drivers || !drivers[0]) {
        PutStr("Panic: No Drivers found. Need to setup correctly warp3d?");
        close_library_and_end();
    }
    if (refused_driver(drivers[0]->name)) {
        PutStr("Sorry, but you have OLD version of QuarkTex. Version 0.53 is minimum");
        PutStr("Please visit the QuarkTex home page and get the latest version");
        close_library_and_end();
    }

    if (choices_from_command_line()) {
        // No window asks first, so the display is looked for here: without
        // one, nothing else is worth loading.
        if (Screen* desktop = LockPubScreen(PubScreenName)) UnlockPubScreen(PubScreenName, desktop);
        if (no_display()) return;
        apply_command_line_choices();
        return;
    }

    run_window();

    CloseProject0Window();  // frees the drag gadget too
    CloseDownScreen();
}

}  // namespace mag
