// The layout of one pair, without textures: what real_hardcore_render runs
// before it uploads the pair. Kept apart so that the layout rules can be
// checked on the images alone.
#pragma once

#include "platform/exec/types.h"

namespace mag {

// Starts a new article: no picture continues, nothing waits, no end mark
// seen yet. Closes a picture file left open by an earlier article.
void begin_article_layout();

// Lays out the next pair from the cursor j into the two images
// (PAIR_IMAGE_BYTES each, big-endian texels as in the files). Their content
// on entry does not matter: every texel that no glyph or picture writes is
// left zero (transparent). Returns 1, or 0 after printing why (a picture file
// that cannot be opened), the images then only partly written.
int lay_out_pair(UBYTE* left, UBYTE* right);

// Ends the article's layout: closes a picture whose rest no pair will show
// and, when the text had no end mark, sets last_tex_count from the line
// where the text ran out.
void end_article_layout();

}  // namespace mag
