#include "input/sections.h"

namespace mag {

// The reader starts on the introduction with the first menu clip shown.
UWORD flag_intro_inside = 1;
UWORD flag_article_inside = 0;
UWORD flag_scene_inside = 0;
UWORD flag_coding_inside = 0;
UWORD flag_options_inside = 0;
UWORD flag_scene_back_from_article = 0;
UWORD flag_coding_back_from_article = 0;
UWORD flag_we_are_in_intro = 0;
UWORD flag_we_are_in_scene = 0;
UWORD flag_we_are_in_coding = 0;
LONG articles_count_scene = 0;
LONG articles_count_coding = 0;
LONG articles_count_options = 0;
LONG current_clip = 1;

}  // namespace mag
