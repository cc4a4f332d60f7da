// The section actions, step by step in the order the reader has always run
// them: sounds, effects, flags, presentations.
#include "input/actions.h"

#include "audio/module.h"
#include "audio/sound.h"
#include "display/display.h"
#include "display/present.h"
#include "input/get_input.h"
#include "input/loop_state.h"
#include "input/sections.h"
#include "input/tracks.h"
#include "platform/dos/dos.h"
#include "reader/clear.h"
#include "reader/pageturn.h"
#include "reader/steps.h"
#include "reader/views.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "sections/list_rows.h"
#include "sections/lists.h"
#include "sections/wipes.h"
#include "startup/settings.h"
#include "startup/startup.h"
#include "text/layout.h"

namespace mag {

bool scene_list_on_screen() { return flag_scene_inside == 1; }
bool coding_list_on_screen() { return flag_coding_inside == 1; }
bool options_page_on_screen() { return flag_options_inside == 1; }
bool no_list_and_no_options() { return !flag_scene_inside && !flag_coding_inside && !flag_options_inside; }

namespace {

constexpr int RENDER_FAILED = 0;
constexpr int DONE = 1;

void click() {
    if (ahi || ahi_fx_only) play_sound(0);
}

void present() { SwitchDisplay(context, screen); }

void menu_effect(int item) {
    menu_3d_effect(context, alp_val, item, 0);
    draw_menu_item(context, MENU_X, MENU_Y, alp_val, item);
    SwitchDisplayText(context, screen);
    draw_menu_item(context, MENU_X, MENU_Y, alp_val, item);
}

void show_clip(int clip) {
    random_func();
    effect_clip(context, clip, rand_a);
    SwitchDisplayText(context, screen);
    draw_clip(context, CLIP_X, CLIP_Y, alp_val, clip);
    SwitchDisplayText(context, screen);
    current_clip = clip;
}

// Closing the article: false when the fade-out refused (the action stops).
bool close_article() {
    flag_article_inside = 0;
    if (!fadedown()) return false;
    free_article_data();
    return true;
}

void clear_text_area_twice() {
    for (int n = 0; n < 2; ++n) {
        clear_for_text(context, alp_val);
        present();
    }
}

// The section picture brightens in 16 steps from 0 to 0.3, each shown twice.
void brighten_section_picture(void (*draw_picture)(W3D_Context*, float), void (*show)(W3D_Context*, Screen*)) {
    const float brighten_step = 0.02f;
    for (float b = 0.0f; b < 0.3f; b = b + brighten_step) {
        for (int n = 0; n < 2; ++n) {
            show(context, screen);
            draw_picture(context, b);
        }
    }
}

}  // namespace

int open_scene_article(int i) {
    articles_count_scene = i;
    click();
    fade_out_scene();
    if (!render_text(kSceneArticles[i].path)) return RENDER_FAILED;
    set_article_view(kSceneArticles[i]);
    if (fadeup()) {
        flag_scene_inside = 0;
        flag_article_inside = 1;
        flag_scene_back_from_article = 1;
    }
    return DONE;
}

int open_coding_article(int i) {
    articles_count_coding = i;
    click();
    for (int n = 0; n < 2; ++n) {
        present();
        clear_for_articles_coding_sprite(context, alp_val);
    }
    Delay(3);
    fade_out_coding();
    if (!render_text(kCodingArticles[i].path)) return RENDER_FAILED;
    set_article_view(kCodingArticles[i]);
    if (fadeup()) {
        flag_coding_inside = 0;
        flag_article_inside = 1;
        flag_coding_back_from_article = 1;
    }
    return DONE;
}

int enter_scene_list() {
    clear_text_area_twice();
    show_clip(2);
    brighten_section_picture(draw_pict_scene, SwitchDisplayText);
    horisont_scene_effect_up();
    scroll = 0;
    flag_scene_inside = 1;
    flag_coding_back_from_article = 0;
    flag_intro_inside = 0;
    disable_idcmp_cashing();
    return DONE;
}

int enter_coding_list() {
    clear_text_area_twice();
    show_clip(3);
    brighten_section_picture(draw_pict_coding, SwitchDisplay);
    horisont_coding_effect_up();
    scroll = 0;
    flag_coding_inside = 1;
    flag_scene_back_from_article = 0;
    disable_idcmp_cashing();
    return DONE;
}

int menu_intro() {
    click();
    if (flag_article_inside == 1 || (flag_intro_inside == 1 && no_list_and_no_options())) {
        draw_current_text();
        present();
    }
    menu_effect(0);
    if (flag_article_inside == 1 && !close_article()) return DONE;
    flag_we_are_in_intro = 1;
    flag_we_are_in_scene = 0;
    flag_we_are_in_coding = 0;
    if (options_page_on_screen()) {
        flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        flag_scene_inside = 0;
        horisont_scene_effect_down();
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        flag_coding_inside = 0;
        horisont_coding_effect_down();
        fade_out_coding();
    }
    flag_intro_inside = 1;
    clear_text_area_twice();
    show_clip(1);
    if (!render_text(kIntroFromMenu.path)) return RENDER_FAILED;
    set_article_view(kIntroFromMenu);
    if (fadeup()) {
        flag_article_inside = 1;
        disable_idcmp_cashing();
    }
    return DONE;
}

int menu_scene() {
    click();
    if (flag_article_inside == 1 || flag_intro_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(1);
    if (flag_article_inside == 1 && !close_article()) return DONE;
    flag_we_are_in_scene = 1;
    flag_we_are_in_intro = 0;
    flag_we_are_in_coding = 0;
    if (options_page_on_screen()) {
        flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        flag_coding_inside = 0;
        horisont_coding_effect_down();
        fade_out_coding();
    }
    return enter_scene_list();
}

int menu_coding() {
    flag_intro_inside = 0;
    click();
    if (flag_article_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(2);
    if (flag_article_inside == 1 && !close_article()) return DONE;
    flag_we_are_in_coding = 1;
    flag_we_are_in_intro = 0;
    flag_we_are_in_scene = 0;
    if (options_page_on_screen()) {
        flag_options_inside = 0;
        fade_out_options();
    }
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        flag_scene_inside = 0;
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        fade_out_coding();
    }
    return enter_coding_list();
}

int menu_options() {
    flag_intro_inside = 0;
    click();
    if (flag_article_inside == 1) {
        draw_current_text();
        present();
    }
    menu_effect(3);
    if (options_page_on_screen()) fade_out_options();
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        flag_scene_inside = 0;
        fade_out_scene();
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        flag_coding_inside = 0;
        fade_out_coding();
    }
    if (flag_article_inside == 1 && !close_article()) return DONE;
    clear_text_area_twice();
    show_clip(4);
    fade_in_options();
    scroll = 0;
    flag_options_inside = 1;
    flag_scene_back_from_article = 0;
    flag_coding_back_from_article = 0;
    disable_idcmp_cashing();
    return DONE;
}

int menu_exit() {
    click();
    if (flag_article_inside == 1) draw_current_text();
    menu_3d_effect(context, alp_val, 4, 0);
    W3D_SetScissor(context, &for_exit_button);
    draw_menu_item(context, MENU_X, MENU_Y, alp_val, 4);
    SwitchDisplayText(context, screen);
    draw_menu_item(context, MENU_X, MENU_Y, alp_val, 4);
    W3D_SetScissor(context, &s);
    Delay(20);
    stop_any_module();
    if (options_page_on_screen()) fade_out_options();
    if (scene_list_on_screen()) {
        horisont_scene_effect_down();
        fade_out_scene();
        flag_scene_inside = 0;
    }
    if (coding_list_on_screen()) {
        horisont_coding_effect_down();
        fade_out_coding();
        flag_coding_inside = 0;
    }
    if (flag_article_inside == 1) {
        if (!close_article()) return DONE;
        scroll = 0;
    }
    esc = 1;
    disable_idcmp_cashing();
    return DONE;
}

void close_request_exit() {
    stop_any_module();
    scroll = 0;
    esc = 1;
}

int back_from_article(int from_escape) {
    if (flag_article_inside == 1 && flag_intro_inside == 1) {
        if (!from_escape) return DONE;  // the right button does nothing on the introduction
        if (!close_article()) return DONE;
        return menu_exit();
    }
    if (flag_article_inside == 1 && !close_article()) return DONE;
    if (flag_scene_back_from_article == 1) {
        flag_scene_back_from_article = 0;
        return enter_scene_list();
    }
    if (flag_coding_back_from_article == 1) {
        flag_coding_back_from_article = 0;
        return enter_coding_list();
    }
    return from_escape ? menu_exit() : DONE;
}

int list_previous() {
    if (scene_list_on_screen()) {
        articles_count_scene = articles_count_scene - 1 < 0 ? SCENE_ROWS - 1 : articles_count_scene - 1;
        Delay(2);
        disable_idcmp_cashing();
        scroll = 0;
    } else if (coding_list_on_screen()) {
        articles_count_coding = articles_count_coding - 1 < 0 ? CODING_ROWS - 1 : articles_count_coding - 1;
        Delay(2);
        disable_idcmp_cashing();
        scroll = 0;
    } else if (options_page_on_screen()) {
        articles_count_options = articles_count_options - 1 < 0 ? TRACK_LINES - 1 : articles_count_options - 1;
        W3D_SetScissor(context, &options_s);
        choose_track(articles_count_options);
    } else {
        scroll = 1;
    }
    return DONE;
}

int list_next() {
    if (scene_list_on_screen()) {
        articles_count_scene = articles_count_scene + 1 > SCENE_ROWS - 1 ? 0 : articles_count_scene + 1;
        Delay(2);
        disable_idcmp_cashing();
        scroll = 0;
    } else if (coding_list_on_screen()) {
        articles_count_coding = articles_count_coding + 1 > CODING_ROWS - 1 ? 0 : articles_count_coding + 1;
        Delay(2);
        disable_idcmp_cashing();
        scroll = 0;
    } else if (options_page_on_screen()) {
        articles_count_options = articles_count_options + 1 > TRACK_LINES - 1 ? 0 : articles_count_options + 1;
        W3D_SetScissor(context, &options_s);
        choose_track(articles_count_options);
    } else {
        scroll = -1;
    }
    return DONE;
}

}  // namespace mag
