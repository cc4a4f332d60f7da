// Where the reader is: the section flags, the list cursors and the actions
// that move between the introduction, the lists, the articles and the
// options page. Every action runs to its end inside the input handler.
#pragma once

#include "platform/exec/types.h"

namespace mag {

extern UWORD flag_intro_inside;              // the introduction is the article on screen (1 at start)
extern UWORD flag_article_inside;            // an article's text is on screen
extern UWORD flag_scene_inside;              // the scene list is on screen
extern UWORD flag_coding_inside;             // the coding list is on screen
extern UWORD flag_options_inside;            // the options page is on screen
extern UWORD flag_scene_back_from_article;   // the article was opened from the scene list
extern UWORD flag_coding_back_from_article;  // the article was opened from the coding list
extern UWORD flag_we_are_in_intro;           // the page fades draw the introduction's name
extern UWORD flag_we_are_in_scene;           // ... a scene article's name
extern UWORD flag_we_are_in_coding;          // ... a coding article's name
extern LONG articles_count_scene;            // highlighted scene entry, 0..10
extern LONG articles_count_coding;           // highlighted coding entry, 0..9
extern LONG articles_count_options;          // highlighted track on the options page, 0..9
extern LONG current_clip;                    // the menu clip on screen, 1..4 (1 at start)

}  // namespace mag
