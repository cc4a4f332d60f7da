// The common shutdown.
#include "startup/shutdown.h"

#include "assets/pictures.h"
#include "audio/module.h"
#include "audio/sound.h"
#include "display/display.h"
#include "platform/dos/dos.h"
#include "reader/bar.h"
#include "startup/options.h"
#include "state/settings.h"
#include "state/startup.h"
#include "text/font.h"
#include "text/layout.h"
#include "watch/watch.h"

namespace mag {

void shut_down() {
    PutStr("Closing down...");
    // The watcher posts to the window, which goes below.
    watch_stop();
    // A failure after the music started gets here with the player running:
    // it renders from the module library and memory released below.
    stop_any_module();
    // Effect processes end by themselves once their sample has played; the
    // samples are freed below. Their sound moves on only as time passes
    // (the headless clock moves only when waited on), so wait tick by tick.
    wait_for_sounds();
    WaitForAllProcesses();
    // The article on screen when the reader ends is released with the rest.
    free_article_data();
    free_pictures_up_to_cursor();
    free_bar();
    free_pressed_buttons();
    free_font();
    if ((settings.ahi || settings.ahi_music_only || settings.ahi_fx_only) && startup.PtPlayBase) {
        CloseLibrary(startup.PtPlayBase);
        startup.PtPlayBase = nullptr;
    }
    if (settings.ahi || settings.ahi_fx_only) free_sounds();
    release_display();
    if (startup.Warp3DBase) {
        CloseLibrary(startup.Warp3DBase);
        startup.Warp3DBase = nullptr;
    }
}

}  // namespace mag
