// The section actions, step by step in the order the reader has always run
// them: sounds, effects, flags, presentations.
#include "input/actions.h"

#include "audio/module.h"
#include "audio/sound.h"
#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "input/get_input.h"
#include "input/tracks.h"
#include "platform/dos/dos.h"
#include "reader/pageturn.h"
#include "reader/steps.h"
#include "reader/views.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "sections/list_rows.h"
#include "sections/lists.h"
#include "sections/wipes.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/startup.h"
#include "text/layout.h"

namespace mag {

// Each list or page counts as on screen only when its flag is exactly 1.
bool scene_list_on_screen() { return sections.flag_scene_inside == 1; }
bool coding_list_on_screen() { return sections.flag_coding_inside == 1; }
bool options_page_on_screen() { return sections.flag_options_inside == 1; }
bool no_list_and_no_options() {
    return !sections.flag_scene_inside && !sections.flag_coding_inside && !sections.flag_options_inside;
}

namespace {

// RENDER_FAILED is returned only by menu_intro when its introduction text cannot be laid out;
// every other action ends with DONE.
constexpr int RENDER_FAILED = 0;
constexpr int DONE = 1;

// Plays sound 0 when settings.ahi or settings.ahi_fx_only is set.
void click() {
    if (settings.ahi || settings.ahi_fx_only) play_sound(0);
}

void present() { SwitchDisplay(display.context, display.screen); }

// A pause of the actions, a tick at a time, cut short by a close request.
void pause_ticks(LONG ticks) {
    for (LONG tick = 0; tick < ticks && !CloseRequested(); ++tick) Delay(1);
}

// Draws the item after the effect, presents, then draws it again: in full-screen mode the flip
// moves drawing to the other buffer, so the second draw puts the item into that one too.
void menu_effect(int item) {
    menu_3d_effect(display.context, startup.alp_val, item, 0);
    draw_menu_item(display.context, MENU_X, MENU_Y, startup.alp_val, item);
    SwitchDisplayText(display.context, display.screen);
    draw_menu_item(display.context, MENU_X, MENU_Y, startup.alp_val, item);
}

// Same draw, present, draw pattern as menu_effect, with loop.rand_a, read after random_func(), as
// the effect's random value; the clip number is kept in sections.current_clip.
void show_clip(int clip) {
    random_func();
    effect_clip(display.context, clip, loop.rand_a);
    SwitchDisplayText(display.context, display.screen);
    draw_clip(display.context, CLIP_X, CLIP_Y, startup.alp_val, clip);
    SwitchDisplayText(display.context, display.screen);
    sections.current_clip = clip;
}

// Closing the article: false when the fade-out refused (the action stops).
bool close_article() {
    // The flag drops before the fade, so after a refused fade it is already 0 and
    // free_article_data is not called.
    sections.flag_article_inside = 0;
    if (!fadedown()) return false;
    free_article_data();
    return true;
}

void clear_text_area_twice() {
    // Two passes clear both buffers in full-screen mode; a close request stops the loop before the
    // next pass.
    for (int n = 0; n < 2 && !CloseRequested(); ++n) {
        clear_for_text(display.context, startup.alp_val);
        present();
    }
}

// The section picture brightens in 16 steps from 0 to 0.3, each shown twice.
void brighten_section_picture(void (*draw_picture)(W3D_Context*, float), void (*show)(W3D_Context*, Screen*)) {
    const float brighten_step = 0.02f;
    // Each of the two passes presents first and then draws, so a brightness level is on view only
    // at the following presentation; the close check sits only between levels.
    for (float b = 0.0f; b < 0.3f && !CloseRequested(); b = b + brighten_step) {
        for (int n = 0; n < 2; ++n) {
            show(display.context, display.screen);
            draw_picture(display.context, b);
        }
    }
}

// An article of a list is laid out before the list fades: one that cannot be
// (missing, damaged, a picture of it missing) costs that article only, and
// the list stays on screen. The reason came first from the layout.
bool laid_out(const char* path) {
    if (render_text(path)) return true;
    Printf("can't render text of %s, the list stays\n", path);
    disable_idcmp_cashing();
    return false;
}

}  // namespace

int open_scene_article(int i) {
    // The index is stored before the layout, so it changes even when the layout fails and the list
    // stays.
    sections.articles_count_scene = i;
    click();
    if (!laid_out(kSceneArticles[i].path)) return DONE;
    fade_out_scene();
    set_article_view(kSceneArticles[i]);
    // Flags change only when the fade-in succeeds; the back flag later leads back_from_article to
    // the scene list.
    if (fadeup()) {
        sections.flag_scene_inside = 0;
        sections.flag_article_inside = 1;
        sections.flag_scene_back_from_article = 1;
    }
    return DONE;
}

int open_coding_article(int i) {
    sections.articles_count_coding = i;
    click();
    if (!laid_out(kCodingArticles[i].path)) return DONE;
    // Two passes of present-then-clear wipe the coding picture's strip left of the text area out
    // of both buffers before the fade-out.
    for (int n = 0; n < 2; ++n) {
        present();
        clear_for_articles_coding_sprite(display.context, startup.alp_val);
    }
    pause_ticks(3);
    fade_out_coding();
    set_article_view(kCodingArticles[i]);
    if (fadeup()) {
        sections.flag_coding_inside = 0;
        sections.flag_article_inside = 1;
        sections.flag_coding_back_from_article = 1;
    }
    return DONE;
}

// Entered from the menu and from back_from_article; marks the list as shown only after all its
// effects, with scrolling reset.
int enter_scene_list() {
    clear_text_area_twice();
    show_clip(2);
    brighten_section_picture(draw_pict_scene, SwitchDisplayText);
    horisont_scene_effect_up();
    loop.scroll = 0;
    sections.flag_scene_inside = 1;
    sections.flag_coding_back_from_article = 0;
    sections.flag_intro_inside = 0;
    disable_idcmp_cashing();
    return DONE;
}

int enter_coding_list() {
    clear_text_area_twice();
    show_clip(3);
    // Unlike the scene list, the picture is presented with SwiDisp rather than s, and SwiDisp
    // stays in force for the steps after.
    brighten_section_picture(draw_pict_coding, SwitchDisplay);
    horisont_coding_effect_up();
    loop.scroll = 0;
    sections.flag_coding_inside = 1;
    sections.flag_scene_back_from_article = 0;
    disable_idcmp_cashing();
    return DONE;
}

// The current text is redrawn and presented only if an article is open or the introduction shows
// alone; any open page or list then closes before the introduction is laid out.
int menu_intro() {
    click();
    if (sections.flag_article_inside == 1 || (sections.flag_intro_inside == 1 && no_list_and_no_options())) {
        draw_current_text();
        present();
    }
    menu_effect(0);
    // A refused fade-out ends the action with the section flags as they were.
    if (sections.flag_article_inside == 1 && !close_article()) return DONE;
    sections.flag_we_are_in_intro = 1;
    sections.flag_we_are_in_scene = 0;
    sections.flag_we_are_in_coding = 0;
    if (options_page_on_screen()) {
        sections.flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        sections.flag_scene_inside = 0;
        horisont_scene_effect_down();
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        sections.flag_coding_inside = 0;
        horisont_coding_effect_down();
        fade_out_coding();
    }
    // Set before the layout, so the flag is 1 even when render_text fails and RENDER_FAILED is
    // returned.
    sections.flag_intro_inside = 1;
    clear_text_area_twice();
    show_clip(1);
    if (!render_text(kIntroFromMenu.path)) return RENDER_FAILED;
    set_article_view(kIntroFromMenu);
    if (fadeup()) {
        sections.flag_article_inside = 1;
        disable_idcmp_cashing();
    }
    return DONE;
}

// The scene flag needs no clearing when the scene list is up, since enter_scene_list sets it to 1
// again.
int menu_scene() {
    click();
    if (sections.flag_article_inside == 1 || sections.flag_intro_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(1);
    if (sections.flag_article_inside == 1 && !close_article()) return DONE;
    sections.flag_we_are_in_scene = 1;
    sections.flag_we_are_in_intro = 0;
    sections.flag_we_are_in_coding = 0;
    if (options_page_on_screen()) {
        sections.flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        sections.flag_coding_inside = 0;
        horisont_coding_effect_down();
        fade_out_coding();
    }
    return enter_scene_list();
}

int menu_coding() {
    // The introduction flag is cleared first, so even a refused article fade-out leaves it 0.
    sections.flag_intro_inside = 0;
    click();
    if (sections.flag_article_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(2);
    if (sections.flag_article_inside == 1 && !close_article()) return DONE;
    sections.flag_we_are_in_coding = 1;
    sections.flag_we_are_in_intro = 0;
    sections.flag_we_are_in_scene = 0;
    if (options_page_on_screen()) {
        sections.flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        sections.flag_scene_inside = 0;
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        fade_out_coding();
    }
    return enter_coding_list();
}

// Here the lists and options page are closed before the article, and no flag_we_are_in_* flag
// changes.
int menu_options() {
    sections.flag_intro_inside = 0;
    click();
    if (sections.flag_article_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(3);
    if (options_page_on_screen()) fade_out_options();
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        sections.flag_scene_inside = 0;
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        sections.flag_coding_inside = 0;
        fade_out_coding();
    }
    if (sections.flag_article_inside == 1 && !close_article()) return DONE;
    clear_text_area_twice();
    show_clip(4);
    fade_in_options();
    loop.scroll = 0;
    sections.flag_options_inside = 1;
    sections.flag_scene_back_from_article = 0;
    sections.flag_coding_back_from_article = 0;
    disable_idcmp_cashing();
    return DONE;
}

int menu_exit() {
    click();
    if (sections.flag_article_inside == 1) draw_current_text();
    menu_3d_effect(display.context, startup.alp_val, 4, 0);
    // Only the exit item's first draw is limited to for_exit_button; the presentation then leaves
    // s in force again.
    W3D_SetScissor(display.context, &clips.for_exit_button);
    draw_menu_item(display.context, MENU_X, MENU_Y, startup.alp_val, 4);
    SwitchDisplayText(display.context, display.screen);
    draw_menu_item(display.context, MENU_X, MENU_Y, startup.alp_val, 4);
    W3D_SetScissor(display.context, &clips.s);
    // A pause of 20 ticks, cut short by a close request, before the module stops and open views
    // fade.
    pause_ticks(20);
    stop_any_module();
    if (options_page_on_screen()) fade_out_options();
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        fade_out_scene();
        sections.flag_scene_inside = 0;
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        fade_out_coding();
        sections.flag_coding_inside = 0;
    }
    if (sections.flag_article_inside == 1) {
        if (!close_article()) return DONE;
        loop.scroll = 0;
    }
    loop.esc = 1;
    disable_idcmp_cashing();
    return DONE;
}

// Reaches the same loop.esc = 1 as menu_exit without click, effects or fades.
void close_request_exit() {
    stop_any_module();
    loop.scroll = 0;
    loop.esc = 1;
}

// from_escape is nonzero for the escape key, zero for the right button. An open article is closed
// and the list it came from, if any, is entered again; otherwise escape exits and the right button
// does nothing.
int back_from_article(int from_escape) {
    if (sections.flag_article_inside == 1 && sections.flag_intro_inside == 1) {
        if (!from_escape) return DONE;  // the right button does nothing on the introduction
        if (!close_article()) return DONE;
        // On the introduction, escape closes it and then leaves the reader.
        return menu_exit();
    }
    if (sections.flag_article_inside == 1 && !close_article()) return DONE;
    if (sections.flag_scene_back_from_article == 1) {
        sections.flag_scene_back_from_article = 0;
        return enter_scene_list();
    }
    if (sections.flag_coding_back_from_article == 1) {
        sections.flag_coding_back_from_article = 0;
        return enter_coding_list();
    }
    return from_escape ? menu_exit() : DONE;
}

int list_previous() {
    if (scene_list_on_screen()) {
        sections.articles_count_scene =
            sections.articles_count_scene - 1 < 0 ? SCENE_ROWS - 1 : sections.articles_count_scene - 1;
        pause_ticks(2);
        disable_idcmp_cashing();
        loop.scroll = 0;
    } else if (coding_list_on_screen()) {
        sections.articles_count_coding =
            sections.articles_count_coding - 1 < 0 ? CODING_ROWS - 1 : sections.articles_count_coding - 1;
        pause_ticks(2);
        disable_idcmp_cashing();
        loop.scroll = 0;
    } else if (options_page_on_screen()) {
        sections.articles_count_options =
            sections.articles_count_options - 1 < 0 ? TRACK_LINES - 1 : sections.articles_count_options - 1;
        W3D_SetScissor(display.context, &clips.options_s);
        choose_track(sections.articles_count_options);
    } else {
        loop.scroll = 1;
    }
    return DONE;
}

// Mirror of list_previous: the last row wraps to 0, e.g. scene row SCENE_ROWS - 1 becomes 0, and
// with nothing up loop.scroll becomes -1.
int list_next() {
    if (scene_list_on_screen()) {
        sections.articles_count_scene =
            sections.articles_count_scene + 1 > SCENE_ROWS - 1 ? 0 : sections.articles_count_scene + 1;
        pause_ticks(2);
        disable_idcmp_cashing();
        loop.scroll = 0;
    } else if (coding_list_on_screen()) {
        sections.articles_count_coding =
            sections.articles_count_coding + 1 > CODING_ROWS - 1 ? 0 : sections.articles_count_coding + 1;
        pause_ticks(2);
        disable_idcmp_cashing();
        loop.scroll = 0;
    } else if (options_page_on_screen()) {
        sections.articles_count_options =
            sections.articles_count_options + 1 > TRACK_LINES - 1 ? 0 : sections.articles_count_options + 1;
        W3D_SetScissor(display.context, &clips.options_s);
        choose_track(sections.articles_count_options);
    } else {
        loop.scroll = -1;
    }
    return DONE;
}

}  // namespace mag
