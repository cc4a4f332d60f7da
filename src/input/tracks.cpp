// The ten tracks and the two ways of switching between them.
#include "input/tracks.h"

#include "audio/module.h"
#include "display/display.h"
#include "display/present.h"
#include "input/actions.h"
#include "platform/dos/dos.h"
#include "screens/options_page.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/sections.h"
#include "state/tracks.h"

namespace mag {

namespace {

// Indexed by track index 0..9: the digit keys and the options page's lines both pick from it by
// position.
const char* const kTracks[TRACK_LINES] = {
    "PROGDIR:data/music/01-ephemere_by_Brenlo.mod",
    "PROGDIR:data/music/02-bones_and_skulls_by_Brenlo.mod",
    "PROGDIR:data/music/03-ambivalencia_by_Tamsk.mod",
    "PROGDIR:data/music/04-clear_mind_by_Orvel.mod",
    "PROGDIR:data/music/05-a_jazz_fusion_mood_by_Brenlo.mod",
    "PROGDIR:data/music/06-groove_that_shit_by_Quibb.mod",
    "PROGDIR:data/music/07-july_by_Zennt.mod",
    "PROGDIR:data/music/08-latin_funk_jazz_by_Brenlo.mod",
    "PROGDIR:data/music/09-return_in_space_by_Zennt.mod",
    "PROGDIR:data/music/10-humm_by_Halvor.mod",
};

// A track that cannot be played costs that track only: the reader says
// which file failed and reads on in silence.
void music_failed(int k) { Printf("can't play %s, the track stays silent\n", kTracks[k]); }

}  // namespace

// The caller keeps index within 0..TRACK_LINES − 1.
const char* track_path(int index) { return kTracks[index]; }

// The split effect runs from the old picture to k before current_opt_pict takes k. A track that
// fails to play leaves silence, and the clip ends as clips.s.
void choose_track(int k) {
    loop.pass_guard = 1;
    stop_any_module();
    draw_effect_options_pict(tracks.current_opt_pict, k, 1);
    tracks.current_opt_pict = k;
    sections.articles_count_options = k;
    if (!play_any_module(kTracks[k])) music_failed(k);
    disable_idcmp_cashing();
    W3D_SetScissor(display.context, &clips.s);
}

void digit_track_switch(int k) {
    // Set first, so the options page, now or later, highlights track k.
    sections.articles_count_options = k;
    if (options_page_on_screen()) {
        W3D_SetScissor(display.context, &clips.options_s);
        choose_track(k);
        return;
    }
    // Off the options page there is no picture effect and no input drop; current_opt_pict still
    // follows k, so the next split effect starts from it.
    stop_any_module();
    tracks.current_opt_pict = k;
    if (!play_any_module(kTracks[k])) music_failed(k);
}

}  // namespace mag
