// Reloading on the main task what a rebuild changed, and showing it.
#include "watch/reload.h"

#include <algorithm>

#include "assets/pictures.h"
#include "assets/stages.h"
#include "audio/module.h"
#include "audio/sound.h"
#include "display/present.h"
#include "input/tracks.h"
#include "platform/dos/dos.h"
#include "reader/bar.h"
#include "reader/steps.h"
#include "reader/view_geometry.h"
#include "reader/views.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/tracks.h"
#include "text/font.h"
#include "text/layout.h"

namespace mag {

namespace {

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The article on screen, with the parameters it was opened with; null when
// a list or the options page is up.
const ArticleView* open_article() {
    if (!sections.flag_article_inside) return nullptr;
    if (sections.flag_we_are_in_scene) return &kSceneArticles[std::clamp(sections.articles_count_scene, 0, 10)];
    if (sections.flag_we_are_in_coding) return &kCodingArticles[std::clamp(sections.articles_count_coding, 0, 9)];
    return &kIntroFromMenu;  // the same file and parameters as at start-up
}

// Lays the open article out again and puts the text where it was, or at its
// end when it has become shorter; the bar follows the text.
int lay_out_again(const ArticleView& view) {
    const LONG y = scroll.y;
    if (!render_text(view.path)) return 0;
    scroll.size_of_bar = bar_height();
    const LONG lowest = std::min(bottom_limit(), TOP_Y);
    scroll.y = std::clamp(y, lowest, TOP_Y);
    const float track = static_cast<float>(TRACK_ROWS - scroll.size_of_bar);
    const float bar = scroll.scroll_value > 0.0f ? static_cast<float>(TOP_Y - scroll.y) / scroll.scroll_value : 0.0f;
    scroll.y_of_bar = std::clamp(bar, 0.0f, std::max(track, 0.0f));
    scroll.bar_offset = scroll.y_of_bar;
    return 1;
}

// Both sides of the double buffer show the text area anew.
void show_text_area() {
    W3D_SetScissor(display.context, &clips.s);
    for (int side = 0; side < 2; ++side) {
        draw_current_text();
        SwitchDisplayText(display.context, display.screen);
    }
}

int reload_pictures() {
    free_pictures_up_to_cursor();
    free_pressed_buttons();
    if (!cut_all_pictures() || !upload_all_pictures(nullptr, nullptr)) return 0;
    free_logo_pictures();  // the logo shows only at start-up
    return 1;
}

void restart_module(const std::vector<std::string>& modules) {
    const std::string playing = track_path(tracks.current_opt_pict);
    for (const std::string& file : modules) {
        if (playing.size() < file.size() || playing.compare(playing.size() - file.size(), file.size(), file) != 0)
            continue;
        stop_any_module();
        if (!play_any_module(playing.c_str())) PutStr("play_module_false!");
        return;
    }
}

}  // namespace

ReloadPlan plan_reload(const std::vector<std::string>& changed) {
    ReloadPlan plan;
    for (const std::string& file : changed) {
        if (starts_with(file, "articles/"))
            plan.article = true;
        else if (file == "16bit-tex_font.raw")
            plan.font = true;
        else if (starts_with(file, "music/"))
            plan.modules.push_back(file.substr(6));
        else if (starts_with(file, "sounds/"))
            plan.sounds = true;
        else
            plan.pictures = true;
    }
    return plan;
}

int apply_reload(const ReloadPlan& plan) {
    if (plan.pictures && !reload_pictures()) return 0;
    if (plan.font) {
        free_font();
        if (!load_font()) {
            PutStr("can't upload font for text to video memory");
            return 0;
        }
    }
    const ArticleView* article = open_article();
    if (article && (plan.article || plan.font || plan.pictures)) {
        if ((plan.article || plan.font) && !lay_out_again(*article)) {
            PutStr("can't render text");
            return 0;
        }
        show_text_area();
    }
    if (plan.sounds && (settings.ahi || settings.ahi_fx_only)) {
        wait_for_sounds();
        free_sounds();
        load_all_sounds();
    }
    if (!plan.modules.empty()) restart_module(plan.modules);
    return 1;
}

}  // namespace mag
