// Article layout: an article file laid out once, when it is opened, into a
// column of text texture pairs.
//
// A pair is two 256x256 A1R5G5B5 images side by side holding 16 lines of 16
// texel rows; a line is 440 pixels wide, pixels 0..255 in the left image and
// 256..439 in columns 0..183 of the right one. Each image becomes a texture
// once its pair is laid out; the reading view then only draws quads.
//
// The article bytes are outside input: whatever they hold, the layout reads
// only inside text_article, the font image and the pair's own buffers.
#pragma once

#include <cstdio>

#include "platform/exec/types.h"
#include "platform/w3d/w3d.h"
#include "state/text.h"

namespace mag {

constexpr int LINES_PER_PAIR = 16;
constexpr int ROWS_PER_LINE = 16;
constexpr int LEFT_WIDTH = 256;   // pixels of a line in the left image
constexpr int RIGHT_WIDTH = 184;  // shown columns of the right image
// Bytes of one 256x256 image of a pair.
constexpr LONG PAIR_IMAGE_BYTES = 131072;

// Lays out the article file at path (an Amiga-style path, "PROGDIR:" works)
// into pairs 0.. and sets cnt_save and last_tex_count. The current article
// is released first. Needs the font (load_font) and the context for the
// textures. Returns 1, or 0 after printing why; on failure nothing of the
// new article is left allocated and cnt_save is 0.
//
// Without an end mark, last_tex_count is set as if the end mark stood where
// the text runs out, one pair earlier than the pair the end mark adds, so
// that the scroll limit still stops on the last line.
int render_text(const char* path);

// What render_text does once the text is in memory: lays out
// text_article[0 .. file_size) from the start. text_article must be a
// malloc'd buffer; it is freed on failure, like the pairs made so far.
int render_loaded_text();

// Lays out the next pair from the cursor into buff[bf] and buff2[bf] and
// makes tex_text[tx] and tex_text2[tx] from them. render_text passes the
// same index for both, counting from 0. Returns 1, or 0 after printing why
// (an index of MAX_TEXT_PAIRS or more is the "too big text" failure).
int real_hardcore_render(int tx, int bf);

// Releases the current article: the text, then every pair's textures before
// their images. cnt_save becomes 0. Safe when no article exists.
void free_article_data();

}  // namespace mag
