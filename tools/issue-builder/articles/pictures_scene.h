// The pictures of the introduction and the scene articles, one function
// each; the "article-pictures-scene" producer writes them as
// data/articles/pictures/NAME.raw. Heights are in lines of 16 rows and must
// match the tags in content/articles/.
#pragma once

#include "image.h"

namespace issue::articles {

// Introduction: the keyboard, the mouse and the lower panel.
Image picture_intro_keys();     // full, 14 lines
Image picture_intro_mouse();    // left, 7 lines
Image picture_intro_panel();    // right, 4 lines

// Scene 1-6 and 8: disk magazines, the demoscene, trackers, pixels, parties,
// reading, compos.
Image picture_floppy();          // left, 8 lines
Image picture_diskmag_anatomy(); // full, 16 lines
Image picture_vote_sheet();      // full, 12 lines
Image picture_swap_routes();     // full, 10 lines
Image picture_effects_gallery(); // full, 16 lines
Image picture_demo_sync();       // full, 8 lines
Image picture_machines();        // full, 10 lines
Image picture_scene_roles();     // left, 10 lines
Image picture_size_classes();    // full, 8 lines
Image picture_tracker_pattern(); // full, 16 lines
Image picture_sample_loop();     // right, 6 lines
Image picture_pixel_sprite();    // left, 12 lines
Image picture_dither();          // full, 8 lines
Image picture_pixel_aa();        // full, 8 lines
Image picture_palettes();        // full, 6 lines
Image picture_party_hall();      // full, 16 lines
Image picture_party_plan();      // full, 12 lines
Image picture_compo_flow();      // full, 5 lines
Image picture_glyph_cell();      // left, 9 lines
Image picture_line_measure();    // full, 6 lines

// Scene 10: file formats.
Image picture_star_alpha();      // left, 7 lines
Image picture_mod_layout();      // full, 9 lines

}  // namespace issue::articles
