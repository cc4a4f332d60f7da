/*
 * Defines the one instance of each Part's state and reset_state, which puts every one back to its
 * member defaults by destroying and rebuilding it in place, as a fresh program start would see
 * them.
 */
#include "state/reset.h"

#include "state/clips.h"
#include "state/display.h"
#include "state/effects.h"
#include "state/logo.h"
#include "state/loop.h"
#include "state/music.h"
#include "state/options_window.h"
#include "state/pageturn.h"
#include "state/pictures.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/startup.h"
#include "state/text.h"
#include "state/tracks.h"

namespace mag {

// The one instance of each Part's state.
Clips clips;
Display display;
Effects effects;
Logo logo;
Loop loop;
Music music;
OptionsWindow options_window;
PageTurn pageturn;
Pictures pictures;
Scroll scroll;
Sections sections;
Settings settings;
Startup startup;
Text text;
Tracks tracks;

// Afterwards sections again shows the introduction with clip 1, loop.rand_a is 1 and text.j is -1,
// as at program start.
void reset_state() {
    reset(settings);
    reset(startup);
    reset(options_window);
    reset(display);
    reset(clips);
    reset(music);
    reset(effects);
    reset(pictures);
    reset(logo);
    reset(text);
    reset(scroll);
    reset(pageturn);
    reset(loop);
    reset(tracks);
    reset(sections);
}

}  // namespace mag
