// The view parameters of every article.
#include "reader/views.h"

#include "state/scroll.h"

namespace mag {

// Columns are path, bar travel per 4-pixel step, bar travel per page, and text pixels per bar
// pixel. In most rows the page travel is close to 92.5 (370 / 4) times the step travel, and the
// drag factor is close to 4 divided by the step travel. Scene 1: 0.23 x 92.5 = 21.3 and 4 / 0.23 =
// 17.4.
const ArticleView kSceneArticles[SCENE_ROWS] = {
    {"PROGDIR:data/articles/scene1.txt", 0.23f, 21.3f, 17.5f},
    {"PROGDIR:data/articles/scene2.txt", 0.225f, 20.83f, 18.0f},
    {"PROGDIR:data/articles/scene3.txt", 0.58f, 53.5f, 6.9f},
    {"PROGDIR:data/articles/scene4.txt", 0.36f, 33.5f, 11.2f},
    {"PROGDIR:data/articles/scene5.txt", 0.295f, 27.27f, 13.6f},
    {"PROGDIR:data/articles/scene6.txt", 0.47f, 43.5f, 8.58f},
    {"PROGDIR:data/articles/scene7.txt", 0.545f, 50.9f, 7.4f},
    {"PROGDIR:data/articles/scene8.txt", 0.675f, 63.0f, 5.9f},
    {"PROGDIR:data/articles/scene9.txt", 0.49f, 45.5f, 8.16f},
    {"PROGDIR:data/articles/scene10.txt", 0.66f, 61.0f, 6.14f},
    {"PROGDIR:data/articles/scene11.txt", 0.7f, 64.5f, 5.7f},
};

const ArticleView kCodingArticles[CODING_ROWS] = {
    {"PROGDIR:data/articles/coding1.txt", 0.37f, 34.0f, 11.0f},
    {"PROGDIR:data/articles/coding2.txt", 0.412f, 38.0f, 10.0f},
    {"PROGDIR:data/articles/coding3.txt", 0.43f, 40.0f, 9.4f},
    {"PROGDIR:data/articles/coding4.txt", 0.86f, 81.0f, 4.6f},
    {"PROGDIR:data/articles/coding5.txt", 0.73f, 67.0f, 5.5f},
    {"PROGDIR:data/articles/coding6.txt", 0.36f, 33.5f, 11.2f},
    {"PROGDIR:data/articles/coding7.txt", 0.441f, 40.5f, 9.2f},
    {"PROGDIR:data/articles/coding8.txt", 0.437f, 40.5f, 9.2f},
    {"PROGDIR:data/articles/coding9.txt", 0.345f, 32.3f, 11.65f},
    {"PROGDIR:data/articles/coding10.txt", 0.375f, 35.0f, 10.73f},
};

// Same file as kIntroFromMenu with larger travels; both keep drag factor 5.6.
const ArticleView kIntroAtStart = {"PROGDIR:data/articles/intro.txt", 0.71f, 65.5f, 5.6f};
const ArticleView kIntroFromMenu = {"PROGDIR:data/articles/intro.txt", 0.61f, 56.0f, 5.6f};

// Puts the text at the top (50, TOP_Y) and the bar at rest. size_of_bar is left alone because
// draw_a_bar recomputes it.
void set_article_view(const ArticleView& view) {
    scroll.y = 50;
    scroll.tx = 0;
    scroll.bar_offset = 0;
    scroll.y_of_bar = 0;
    scroll.arrow_keys_y = view.arrow_keys_y;
    scroll.page_keys_y = view.page_keys_y;
    scroll.scroll_value = view.scroll_value;
}

}  // namespace mag
