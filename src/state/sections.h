// Which section is on screen and where its cursor stands: the section state
// machine's flags and counters.
#pragma once

#include "platform/exec/types.h"

namespace mag {

struct Sections {
    UWORD flag_intro_inside = 1;              // the introduction is the article on screen (1 at start)
    UWORD flag_article_inside = 0;            // an article's text is on screen
    UWORD flag_scene_inside = 0;              // the scene list is on screen
    UWORD flag_coding_inside = 0;             // the coding list is on screen
    UWORD flag_options_inside = 0;            // the options page is on screen
    UWORD flag_scene_back_from_article = 0;   // the article was opened from the scene list
    UWORD flag_coding_back_from_article = 0;  // the article was opened from the coding list
    UWORD flag_we_are_in_intro = 0;           // the page fades draw the introduction's name
    UWORD flag_we_are_in_scene = 0;           // ... a scene article's name
    UWORD flag_we_are_in_coding = 0;          // ... a coding article's name
    LONG articles_count_scene = 0;            // highlighted scene entry, 0..10
    LONG articles_count_coding = 0;           // highlighted coding entry, 0..9
    LONG articles_count_options = 0;          // highlighted track on the options page, 0..9
    LONG current_clip = 1;                    // the menu clip on screen, 1..4 (1 at start)
};
extern Sections sections;  // the section flags and list cursors

}  // namespace mag
