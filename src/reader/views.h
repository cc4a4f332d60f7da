// The view parameters of every article: how far the scroll bar travels per
// 4-pixel text step and per page, and how many text pixels follow one bar
// pixel while the bar is dragged. The article openers of the section actions
// and the start-up introduction read them; the issue builder checks every
// article's length against its drag factor.
#pragma once

#include "sections/list_rows.h"

namespace mag {

// The view parameters of an article, set when it is opened.
struct ArticleView {
    const char* path;
    float arrow_keys_y;  // bar travel per 4-pixel text step
    float page_keys_y;   // bar travel per page
    float scroll_value;  // text pixels per bar pixel while dragging
};

// One article for each row of its list.
extern const ArticleView kSceneArticles[SCENE_ROWS];    // scene articles 0..10
extern const ArticleView kCodingArticles[CODING_ROWS];  // coding articles 0..9
extern const ArticleView kIntroAtStart;                      // the introduction as start-up shows it
extern const ArticleView kIntroFromMenu;                     // the introduction from the main menu

// Puts the text at its top and the bar at rest with the article's parameters.
// Called right after render_text has laid the article out.
void set_article_view(const ArticleView& view);

}  // namespace mag
