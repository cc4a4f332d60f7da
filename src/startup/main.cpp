// The spine of the reader: start-up stages, the interaction and the one
// common shutdown that every way out goes through.
#include "assets/stages.h"
#include "audio/module.h"
#include "audio/sound.h"
#include "display/display.h"
#include "display/present.h"
#include "input/get_input.h"
#include "input/tracks.h"
#include "platform/ahi/ahi.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "platform/intuition/intuition.h"
#include "reader/bar.h"
#include "reader/intro.h"
#include "screens/logo.h"
#include "screens/navigation.h"
#include "startup/options.h"
#include "startup/shutdown.h"
#include "startup/start_article.h"
#include "startup/startup.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/settings.h"
#include "state/startup.h"
#include "text/font.h"

namespace mag {

namespace {

bool music_enabled() { return settings.ahi || settings.ahi_music_only; }
bool sound_enabled() { return settings.ahi || settings.ahi_music_only || settings.ahi_fx_only; }

// Stage 3: the module library.
int open_module_library() {
    Printf("open ptplay.library (ahi) ...");
    startup.PtPlayBase = OpenLibrary("libs:ptplay.library", 0);
    if (!startup.PtPlayBase) {
        PutStr("Error opening libs:ptplay.library");
        return 0;
    }
    PutStr("ok!");
    return 1;
}

// Stage 11: logo, navigation picture, then the introduction text.
int introduction() {
    logo_sequence();
    if (CloseRequested()) return 0;
    navigation_fade_in();
    W3D_SetScissor(display.context, &clips.s);
    if (!show_introduction_text()) {
        PutStr("can't render text");
        return 0;
    }
    if (CloseRequested()) return 1;
    if (!open_start_article()) {
        PutStr("can't render text");
        return 0;
    }
    return 1;
}

// The start-up stages; 0 as soon as one fails (it has printed why).
int start_up() {
    check_options();
    if (!settings.window_mode && !settings.fullscreen_mode) return 0;  // the options window failed
    startup.alp_val = 0.99f;
    // The audio output, once, here on the main task: the player and effect
    // processes only use it. Without one they say so and stay silent; the
    // user is told here, once, why.
    if (sound_enabled() && !AhiOpenOutput()) {
        const char* why = AhiNoOutputReason();
        Printf("No audio output could be opened: %s; reading on without sound\n", why ? why : "no reason given");
    }
    if (music_enabled() && !open_module_library()) return 0;
    if (!cut_all_pictures()) return 0;
    load_all_sounds();
    if (CloseRequested()) return 0;
    if (!open_display()) return 0;
    if (!upload_all_pictures(made_a_bar, load_font)) return 0;
    set_drawing_state();
    for (int tick = 0; tick < 10; ++tick) Delay(1);
    if (CloseRequested()) return 0;
    if (!play_any_module(track_path(0))) {
        PutStr("play_module_false!");
        return 0;
    }
    return introduction();
}

}  // namespace

int mag_main() {
    if (start_up()) interaction_loop();
    shut_down();
    // Without a display the reader did nothing a user could see: a script
    // that started it must be able to tell.
    return NoDisplayReason() ? 1 : 0;
}

}  // namespace mag
