#include "state/reset.h"

#include <new>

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

namespace {

// Destroyed and built again rather than assigned: some states hold atomics,
// which cannot be assigned as a whole.
template <class State>
void renew(State& state) {
    state.~State();
    new (&state) State();
}

}  // namespace

void reset_state() {
    renew(settings);
    renew(startup);
    renew(options_window);
    renew(display);
    renew(clips);
    renew(music);
    renew(effects);
    renew(pictures);
    renew(logo);
    renew(text);
    renew(scroll);
    renew(pageturn);
    renew(loop);
    renew(tracks);
    renew(sections);
}

}  // namespace mag
