// The pictures of the ten coding articles, one function each; the
// "article-pictures-coding" producer writes them as
// data/articles/pictures/NAME.raw. Heights are in lines of 16 rows and must
// match the tags in content/articles/coding*.txt.
#pragma once

#include "image.h"

namespace issue::articles {

// Textured quads, fades, fonts (pictures_coding_render.cpp).
Image picture_coding_quad_split();    // full, 9 lines
Image picture_coding_uv_map();        // left, 9 lines
Image picture_coding_affine_persp();  // full, 10 lines
Image picture_coding_alpha_ramp();    // full, 7 lines
Image picture_coding_fade_curve();    // right, 10 lines
Image picture_coding_blend_modes();   // full, 8 lines
Image picture_coding_font_grid();     // left, 12 lines
Image picture_coding_seam();          // full, 6 lines

// Mixing, buffers, fixed point, dirty rectangles, timing
// (pictures_coding_machine.cpp).
Image picture_coding_mixer();           // full, 10 lines
Image picture_coding_resample();        // right, 6 lines
Image picture_coding_tearing();         // left, 8 lines
Image picture_coding_flip_timeline();   // full, 10 lines
Image picture_coding_fixed_bits();      // full, 5 lines
Image picture_coding_sine_table();      // right, 8 lines
Image picture_coding_dirty_rects();     // full, 12 lines
Image picture_coding_tile_grid();       // left, 9 lines
Image picture_coding_accumulator();     // left, 11 lines
Image picture_coding_frame_pacing();    // full, 10 lines

// Copper bars, plasma, stars and scrollers (pictures_coding_effects.cpp).
Image picture_coding_copper_bars();     // left, 12 lines
Image picture_coding_plasma();          // full, 16 lines
Image picture_coding_palette();         // full, 2 lines
Image picture_coding_projection();      // right, 8 lines
Image picture_coding_starfield();       // full, 12 lines
Image picture_coding_sine_scroller();   // full, 6 lines

}  // namespace issue::articles
