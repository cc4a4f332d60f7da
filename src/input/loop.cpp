// The interaction loop: the only place the reader waits.
#include "state/loop.h"
#include "display/display.h"
#include "display/present.h"
#include "input/get_input.h"
#include "platform/dos/dos.h"
#include "reader/steps.h"
#include "screens/options_page.h"
#include "sections/list_rows.h"
#include "sections/lists.h"
#include "state/display.h"
#include "state/sections.h"

namespace mag {

int (*between_inputs_hook)() = nullptr;

namespace {

bool between_inputs() { return !between_inputs_hook || between_inputs_hook(); }

constexpr int PULSE_STEPS = 41;  // the highlight narrows over 41 frames and widens over 41

bool only(UWORD flag) {
    const int shown = sections.flag_scene_inside + sections.flag_coding_inside + sections.flag_options_inside +
                      sections.flag_article_inside;
    return flag == 1 && shown == 1;
}

// A list and the pieces its frames are drawn with.
struct List {
    LONG& selected;
    int rows;  // also the row of the highlight bar in the caption picture
    void (*picture)(W3D_Context*, float);
    void (*caption)(W3D_Context*, int, int, float, int);
    void (*highlight)(W3D_Context*, int, int, float, int, int);
};

void list_frame(const List& list, int squeeze) {
    const int selected = list.selected;
    list.picture(display.context, 1.0f);
    for (int i = 0; i < list.rows; ++i)
        if (i != selected) list.caption(display.context, LIST_X, kListRows[i].top, 0.99f, i);
    list.caption(display.context, LIST_X, kListRows[selected].top, 0.99f, selected);
    list.highlight(display.context, LIST_X, kListRows[selected].top, 0.5f, list.rows, squeeze);
    SwitchDisplayText(display.context, display.screen);
}

void scene_list_frame(int squeeze) {
    list_frame({sections.articles_count_scene, SCENE_ROWS, draw_pict_scene, draw_text_scene, draw_texts_scene},
               squeeze);
}

void coding_list_frame(int squeeze) {
    list_frame({sections.articles_count_coding, CODING_ROWS, draw_pict_coding, draw_text_coding, draw_texts_coding},
               squeeze);
}

void options_frame(int squeeze) {
    const int selected = sections.articles_count_options;
    draw_options_main(display.context, 0.99f);
    for (int i = 0; i < TRACK_LINES; ++i)
        if (i != selected) draw_text_options(display.context, TRACK_X, kTrackRows[i].top, 0.99f, i);
    draw_text_options(display.context, TRACK_X, kTrackRows[selected].top, 0.99f, selected);
    draw_texts_coding(display.context, TRACK_X, kTrackRows[selected].top, 0.5f, CODING_ROWS, squeeze);
    SwitchDisplayText(display.context, display.screen);
    // The highlight once more into the buffer drawn next.
    draw_text_options(display.context, TRACK_X, kTrackRows[selected].top, 0.99f, selected);
    draw_texts_coding(display.context, TRACK_X, kTrackRows[selected].top, 0.5f, CODING_ROWS, squeeze);
}

int pulse_phase(int frame) { return frame < PULSE_STEPS ? frame : 2 * PULSE_STEPS - 1 - frame; }

// 82 frames of a list's highlight pulse, reading input before each. False
// when the input handler failed.
bool pulse(UWORD& on_screen, void (*draw_frame)(int), bool stop_at_key) {
    for (int frame = 0; frame < 2 * PULSE_STEPS; ++frame) {
        if (!GetInput(display.window)) return false;
        if (loop.esc) return true;  // the reader is ending: nothing more to show
        if (stop_at_key && loop.any_key) return true;
        if (!between_inputs()) return false;
        if (on_screen == 1) draw_frame(pulse_phase(frame));
    }
    return true;
}

bool failed() {
    PutStr("main input func failed");
    return false;
}

}  // namespace

int interaction_loop() {
    while (loop.esc == 0) {
        if (only(sections.flag_scene_inside) && !pulse(sections.flag_scene_inside, scene_list_frame, false))
            return failed();
        if (only(sections.flag_coding_inside) && !pulse(sections.flag_coding_inside, coding_list_frame, false))
            return failed();
        if (only(sections.flag_options_inside) && !pulse(sections.flag_options_inside, options_frame, true))
            return failed();
        // The exit, or a close request, seen during a pulse has set esc
        // already; a close request's message is gone by now, and a window
        // that is not the active one gets no ticks to wake the wait.
        if (loop.esc) break;
        if (!between_inputs()) return failed();
        WaitPort(display.window->UserPort);
        loop.any_key = 0;
        if (!GetInput(display.window)) return failed();
        if (loop.scroll == 1) up();
        if (loop.scroll == -1) down();
    }
    return 1;
}

}  // namespace mag
