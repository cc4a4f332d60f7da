// Stand-in for the article-name strip until the list screens exist: draws
// nothing, so the page fades can already call it.
#include "sections/lists.h"

namespace mag {

void draw_article_name(W3D_Context*, int, int, float, int) {}

}  // namespace mag
