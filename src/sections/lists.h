// The article lists of the scene and coding sections: section pictures,
// caption rows, the highlight bar and the article-name strips. Every draw
// operation draws without presenting; the caller presents.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

constexpr int SECTION_X = 181;  // top-left corner of the section pictures
constexpr int SECTION_Y = 28;
constexpr int NAME_X = 182;     // where the reading view shows the article's name strip
constexpr int NAME_Y = 7;

// The section picture (512x384 at SECTION_X, SECTION_Y; its right 53 columns fall off the
// screen), faded by brightness.
void draw_pict_scene(W3D_Context* context, float brightness);
void draw_pict_coding(W3D_Context* context, float brightness);

// Caption row `row` at x, y (at rest LIST_X, kListRows[row].top of
// sections/list_rows.h). Scene row 11 and coding row 10 are the highlight
// bars.
void draw_text_scene(W3D_Context* context, int x, int y, float brightness, int row);
void draw_text_coding(W3D_Context* context, int x, int y, float brightness, int row);

// The same row narrowed by `squeeze` pixels from both sides, the whole texel
// width kept: the pulsing highlight bar.
void draw_texts_scene(W3D_Context* context, int x, int y, float brightness, int row, int squeeze);
void draw_texts_coding(W3D_Context* context, int x, int y, float brightness, int row, int squeeze);

// Draws article-name strip `strip` (0 the introduction, 1..11 the scene
// articles, 12..21 the coding articles) as a 512x11 faded block with its
// top-left corner at (x, y). Does not present.
void draw_article_name(W3D_Context* context, int x, int y, float brightness, int strip);

// Fade the section picture out over the text area: 48 frames and a last
// cleared frame, each presented with SwitchDisplayText.
void fade_out_scene();
void fade_out_coding();

}  // namespace mag
