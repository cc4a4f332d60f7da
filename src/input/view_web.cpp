// What the reader shows, for the page of the browser build (its address,
// its back button and the text it gives screen readers).
#include "platform/page/page_web.h"
#include "state/sections.h"

int WebReaderView() {
    using mag::sections;
    // The text on screen (the introduction included) is named by the flag
    // the page fades use for its title.
    if (sections.flag_article_inside) {
        if (sections.flag_we_are_in_scene) return WEB_VIEW_SCENE_ARTICLE + sections.articles_count_scene + 1;
        if (sections.flag_we_are_in_coding) return WEB_VIEW_CODING_ARTICLE + sections.articles_count_coding + 1;
        return WEB_VIEW_INTRO;
    }
    if (sections.flag_scene_inside) return WEB_VIEW_SCENE_LIST;
    if (sections.flag_coding_inside) return WEB_VIEW_CODING_LIST;
    if (sections.flag_options_inside) return WEB_VIEW_OPTIONS;
    if (sections.flag_intro_inside) return WEB_VIEW_INTRO;
    return WEB_VIEW_NONE;
}
