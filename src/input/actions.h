// The section actions: the five main-menu items, opening an article from a
// list, going back, entering a list and stepping through it. Each runs to its
// end (sounds, effects, flags, presentations) inside the input handler.
//
// Actions that lay out an article return 0 when render_text failed (it has
// printed why) so that the input handler can stop; all others return 1.
#pragma once

namespace mag {

int menu_intro();
int menu_scene();
int menu_coding();
int menu_options();
int menu_exit();
// A close request from the desktop or a signal: the music stops and esc is
// set, with nothing drawn, so that the reader reaches its shutdown at once
// whatever is on screen. The shutdown releases the article and the rest.
void close_request_exit();
int open_scene_article(int i);
int open_coding_article(int i);
int enter_scene_list();
int enter_coding_list();
// Esc (from_escape = 1) or the right mouse button (0).
int back_from_article(int from_escape);
int list_previous();
int list_next();

// Lists and the options page as the input decoding sees them.
bool scene_list_on_screen();
bool coding_list_on_screen();
bool options_page_on_screen();
bool no_list_and_no_options();

}  // namespace mag
