// Decoding the reader window's messages: raw keys, mouse buttons and moves,
// the wheel, and the lower panel.
#include "input/get_input.h"

#include <cstdlib>

#include "display/display.h"
#include "display/present.h"
#include "input/actions.h"
#include "input/hit_areas.h"
#include "input/tracks.h"
#include "platform/dos/dos.h"
#include "platform/timer/timer.h"
#include "reader/pageturn.h"
#include "reader/steps.h"
#include "screens/navigation.h"
#include "screens/panel.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/startup.h"

namespace mag {

namespace {

// 1 lets GetInput go on with the next message; 0, passed up from an article action whose layout
// failed, makes it stop.
constexpr int OK = 1;

// Either shift key turns the cursor keys from list steps into page jumps.
bool shift_held(UWORD qualifier) { return (qualifier & (IEQUALIFIER_LSHIFT | IEQUALIFIER_RSHIFT)) != 0; }

// A page action of the reading view; queued input is dropped after a jump.
int page_action(int (*jump)()) {
    // A jump that returns 0 keeps the queue; the result is OK either way, so a page key never
    // stops GetInput.
    if (no_list_and_no_options() && jump()) disable_idcmp_cashing();
    return OK;
}

// Lists step their highlight, the options page ignores the wheel, and only the reading view
// scrolls.
int wheel_up() {
    if (scene_list_on_screen() || coding_list_on_screen()) return list_previous();
    if (options_page_on_screen()) return OK;
    up_wheel();
    return OK;
}

int wheel_down() {
    if (scene_list_on_screen() || coding_list_on_screen()) return list_next();
    if (options_page_on_screen()) return OK;
    down_wheel();
    return OK;
}

int raw_key(UWORD code, UWORD qualifier) {
    // Repeats are dropped, so one press is one action; during a bar drag no key counts.
    if (qualifier & IEQUALIFIER_REPEAT) return OK;
    if (loop.scroll_by_mouse) return OK;
    // Set before dispatch, so even an unknown key ends the options page's pulse.
    loop.any_key = 1;
    // Key 1 gives track index 0 and key 0 index 9.
    if (code >= RAWKEY_1 && code <= RAWKEY_0) {
        digit_track_switch(code - RAWKEY_1);
        return OK;
    }
    switch (code) {
        // Each menu key and Esc puts the main clip rectangle clips.s back before its action draws.
        case RAWKEY_Q:
            W3D_SetScissor(display.context, &clips.s);
            return menu_exit();
        case RAWKEY_I:
            W3D_SetScissor(display.context, &clips.s);
            return menu_intro();
        case RAWKEY_O:
            W3D_SetScissor(display.context, &clips.s);
            return menu_options();
        case RAWKEY_S:
            W3D_SetScissor(display.context, &clips.s);
            return menu_scene();
        case RAWKEY_C:
            W3D_SetScissor(display.context, &clips.s);
            return menu_coding();
        case RAWKEY_ESC:
            W3D_SetScissor(display.context, &clips.s);
            return back_from_article(1);
        case RAWKEY_KP_ENTER:
        case RAWKEY_RETURN:
            if (scene_list_on_screen()) return open_scene_article(sections.articles_count_scene);
            if (coding_list_on_screen()) return open_coding_article(sections.articles_count_coding);
            return OK;
        case RAWKEY_KP_8: return list_previous();
        case RAWKEY_KP_2: return list_next();
        // pass_guard, set earlier in this GetInput call by a wheel step or a track choice, mutes
        // the cursor keys until the next call.
        case RAWKEY_CRSRUP:
            if (loop.pass_guard) return OK;
            return shift_held(qualifier) ? page_action(pgup) : list_previous();
        case RAWKEY_CRSRDOWN:
            if (loop.pass_guard) return OK;
            return shift_held(qualifier) ? page_action(pgdown) : list_next();
        // In the reading view a wheel step mutes the cursor keys for the rest of this call.
        case NM_WHEEL_UP: {
            int result = wheel_up();
            if (no_list_and_no_options()) loop.pass_guard = 1;
            return result;
        }
        case NM_WHEEL_DOWN: {
            int result = wheel_down();
            if (no_list_and_no_options()) loop.pass_guard = 1;
            return result;
        }
        case RAWKEY_KP_4:
        case RAWKEY_KP_9:
        case RAWKEY_PAGEUP:
        case RAWKEY_CRSRLEFT: return page_action(pgup);
        case RAWKEY_KP_6:
        case RAWKEY_KP_3:
        case RAWKEY_PAGEDOWN:
        case RAWKEY_CRSRRIGHT: return page_action(pgdown);
        case RAWKEY_KP_7:
        case RAWKEY_HOME: return page_action(go_to_begin);
        case RAWKEY_KP_1:
        case RAWKEY_END: return page_action(go_to_end);
        default:
            // Any other key stops the continuous scrolling that interaction_loop applies after
            // each call.
            loop.scroll = 0;
            return OK;
    }
}

// Hovering over a list moves its highlight to the row under the pointer; between rows (row_of
// below 0) the highlight stays.
void mouse_move(WORD mouse_x, WORD mouse_y) {
    if (loop.scroll_by_mouse) move_by_mouse(mouse_y);
    if (scene_list_on_screen() && kSceneHover.holds(mouse_x, mouse_y)) {
        int row = hit::row_of(kListRows, mouse_y, SCENE_ROWS);
        if (row >= 0) sections.articles_count_scene = row;
    }
    if (coding_list_on_screen() && kCodingHover.holds(mouse_x, mouse_y)) {
        int row = hit::row_of(kListRows, mouse_y, CODING_ROWS);
        if (row >= 0) sections.articles_count_coding = row;
    }
}

// Row 8 takes a click only within kCodingClickRow8; elsewhere on it the result is -1, and no
// article opens.
int coding_click_row(int mouse_y) {
    int row = hit::row_of(kListRows, mouse_y, CODING_ROWS);
    if (row == 8 && !kCodingClickRow8.holds(mouse_y)) return -1;
    return row;
}

// Targets are tried in order: list rows, track lines, menu, scroll bar, lower panel.
int left_press(WORD mouse_x, WORD mouse_y) {
    if (scene_list_on_screen() && kSceneClickX.holds(mouse_x)) {
        int row = hit::row_of(kListRows, mouse_y, SCENE_ROWS);
        if (row >= 0) return open_scene_article(row);
    }
    if (coding_list_on_screen() && kCodingClickX.holds(mouse_x)) {
        int row = coding_click_row(mouse_y);
        if (row >= 0) return open_coding_article(row);
    }
    if (options_page_on_screen()) {
        // choose_track needs the options rectangle and restores clips.s itself; a miss restores it
        // here.
        W3D_SetScissor(display.context, &clips.options_s);
        int row = kTrackX.holds(mouse_x) ? hit::row_of(kTrackRows, mouse_y) : -1;
        if (row >= 0) {
            choose_track(row);
            return OK;
        }
        W3D_SetScissor(display.context, &clips.s);
    }
    if (kMenuX.holds(mouse_x)) {
        switch (hit::row_of(kMenuRows, mouse_y)) {
            case 0: return menu_intro();
            case 1: return menu_scene();
            case 2: return menu_coding();
            case 3: return menu_options();
            case 4: return menu_exit();
            default: break;
        }
    }
    if (options_page_on_screen()) return OK;
    // With a text on screen, a click within size_of_bar rows of the bar's top, y_of_bar +
    // TRACK_TOP, starts a drag; diff_y keeps the grab point, so a click 12 rows below the top
    // gives 12. A click beside the bar is used up.
    if (kScrollBarArea.holds(mouse_x, mouse_y) && (sections.flag_article_inside || sections.flag_intro_inside)) {
        const float top = scroll.y_of_bar + TRACK_TOP;
        if (mouse_y >= top && mouse_y <= top + static_cast<float>(scroll.size_of_bar)) {
            loop.diff_y = static_cast<LONG>(mouse_y - scroll.y_of_bar - TRACK_TOP);
            loop.scroll_by_mouse = 1;
        }
        return OK;
    }
    if (!no_list_and_no_options()) return OK;
    // Line buttons scroll continuously, 1 up and -1 down, until left_release clears scroll.
    if (kLineButtonsX.holds(mouse_x)) {
        if (kLineUp.holds(mouse_x, mouse_y)) {
            loop.scroll = 1;
            loop.up_was_pressed = 1;
            panel_press(1);
        } else if (kLineDown.holds(mouse_x, mouse_y)) {
            loop.scroll = -1;
            loop.down_was_pressed = 1;
            panel_press(2);
        }
        return OK;
    }
    // Page buttons only record the hold and draw it; their jump runs on release.
    struct PageButton {
        const hit::Rect& area;
        UWORD& held;
        int button;
    } buttons[] = {{kPageUp, loop.left_was_pressed, 3},
                   {kPageDown, loop.right_was_pressed, 4},
                   {kHome, loop.home_was_pressed, 5},
                   {kEnd, loop.end_was_pressed, 6}};
    for (PageButton& b : buttons) {
        if (!b.area.holds(mouse_x, mouse_y)) continue;
        b.held = 1;
        panel_press(b.button);
    }
    return OK;
}

void left_release(WORD mouse_y) {
    loop.scroll = 0;
    if (options_page_on_screen()) return;
    if (loop.scroll_by_mouse) {
        loop.scroll_by_mouse = 0;
        // The bar's resting top normally follows the pointer as mouse_y − diff_y − TRACK_TOP, so a
        // release at TRACK_TOP + 50 with diff_y 12 gives 38; with the text at its top it is 0.
        if (scroll.y_of_bar == static_cast<float>(TRACK_TOP + TRACK_ROWS - scroll.size_of_bar + loop.diff_y))
            scroll.y_of_bar = static_cast<float>(TRACK_ROWS - scroll.size_of_bar);
        else if (scroll.y == TOP_Y)
            scroll.y_of_bar = 0;
        else
            scroll.y_of_bar = static_cast<float>(mouse_y - loop.diff_y - TRACK_TOP);
        scroll.bar_offset = scroll.y_of_bar;
    }
    // One held panel button is released per message: a line button just stops scrolling, a page
    // button jumps now.
    if (!no_list_and_no_options()) return;
    if (loop.up_was_pressed) {
        loop.scroll = 0;
        loop.up_was_pressed = 0;
        panel_release();
        return;
    }
    if (loop.down_was_pressed) {
        loop.scroll = 0;
        loop.down_was_pressed = 0;
        panel_release();
        return;
    }
    struct PageButton {
        UWORD& held;
        int (*jump)();
    } buttons[] = {{loop.left_was_pressed, pgup},
                   {loop.right_was_pressed, pgdown},
                   {loop.home_was_pressed, go_to_begin},
                   {loop.end_was_pressed, go_to_end}};
    for (PageButton& b : buttons) {
        if (!b.held) continue;
        b.held = 0;
        panel_release();
        // A failed jump ends the release without dropping queued input.
        if (!b.jump()) return;
        disable_idcmp_cashing();
    }
}

int button(UWORD code, WORD mouse_x, WORD mouse_y) {
    switch (code) {
        // The right button goes back as Esc does, but with from_escape 0.
        case MENUDOWN: return back_from_article(0);
        case SELECTUP: left_release(mouse_y); return OK;
        case SELECTDOWN: return left_press(mouse_x, mouse_y);
        default: return OK;
    }
}

int wheel(const IntuiMessage* message) {
    // Only wheel data that carries its IntuiWheelData counts, and a positive WheelY scrolls down.
    // Unlike the raw-key wheel, this path sets no pass_guard.
    if (message->Code != IMSGCODE_INTUIWHEELDATA || !message->IAddress) return OK;
    const auto* data = static_cast<const IntuiWheelData*>(message->IAddress);
    if (data->WheelY > 0) return wheel_down();
    if (data->WheelY < 0) return wheel_up();
    return OK;
}

}  // namespace

void random_func() {
    // Reseeded on every call, so calls within one calendar second draw the same variant; rand() %
    // 4 + 1 maps 7 to 4.
    std::srand(static_cast<unsigned>(TimerCalendarSeconds()));
    loop.rand_a = std::rand() % 4 + 1;
}

void panel_press(int k) {
    // The reading text is redrawn around the panel update, which is clipped to clips.DownPanel.
    draw_current_text();
    W3D_SetScissor(display.context, &clips.DownPanel);
    for (int n = 0; n < 2; ++n) {
        draw_pressed_button(display.context, startup.alp_val, PANEL_X, PANEL_Y, k);
        SwitchDisplayDownPanel(display.context, display.screen);
    }
    W3D_SetScissor(display.context, &clips.s);
    draw_current_text();
}

void panel_release() {
    // As panel_press, but the whole navigation picture replaces the pressed button.
    draw_current_text();
    W3D_SetScissor(display.context, &clips.DownPanel);
    for (int n = 0; n < 2; ++n) {
        draw_pict_navigation(display.context, startup.alp_val);
        SwitchDisplayDownPanel(display.context, display.screen);
    }
    W3D_SetScissor(display.context, &clips.s);
    draw_current_text();
}

int GetInput(Window* window) {
    // Cleared on entry, so pass_guard lasts for one batch of messages.
    loop.pass_guard = 0;
    for (;;) {
        // A close request from the desktop or a signal ends the reader at
        // once, even when its message was dropped with queued input during
        // an animation; the exit item's animation would take seconds.
        if (!loop.esc && CloseRequested()) close_request_exit();
        // An empty port is the only way to return 1.
        auto* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort));
        if (!message) return 1;
        const ULONG cls = message->Class;
        const UWORD code = message->Code;
        const UWORD qualifier = message->Qualifier;
        const WORD mouse_x = message->MouseX;
        const WORD mouse_y = message->MouseY;
        int result = OK;
        switch (cls) {
            case IDCMP_RAWKEY: result = raw_key(code, qualifier); break;
            case IDCMP_MOUSEMOVE:
                mouse_move(mouse_x, mouse_y);
                // A move message also goes through the button decoding, with its own code.
                result = button(code, mouse_x, mouse_y);
                break;
            case IDCMP_MOUSEBUTTONS: result = button(code, mouse_x, mouse_y); break;
            case IDCMP_EXTENDEDMOUSE: result = wheel(message); break;
            default: break;
        }
        // The failing message is still replied; those behind it stay queued.
        if (!result) {
            PutStr("can't render text");
            ReplyMsg(&message->ExecMessage);
            return 0;
        }
        ReplyMsg(&message->ExecMessage);
    }
}

}  // namespace mag
