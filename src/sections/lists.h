// The article lists of the scene and coding sections: section pictures,
// caption rows, the highlight bar and the article-name strips.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Draws article-name strip `strip` (0 the introduction, 1..11 the scene
// articles, 12..21 the coding articles) as a 512x11 faded block with its
// top-left corner at (x, y). Does not present.
void draw_article_name(W3D_Context* context, int x, int y, float brightness, int strip);

}  // namespace mag
