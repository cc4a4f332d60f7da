// Writes the pictures of the coding articles. Runs before the articles are
// converted, so that the lint finds every picture the tags name.
#include "articles/convert.h"
#include "producers.h"
#include "articles/diagram.h"
#include "articles/pictures_coding.h"
#include "builder.h"

namespace issue::articles {

namespace {

// One entry per picture: the name passed to write_article_picture and the function that draws the
// image stored under that name.
struct CodingPicture {
    const char* name;
    Image (*make)();
};

// The loop below visits these entries in this order; a drawing function with no entry here is
// never called by this producer.
constexpr CodingPicture kCodingPictures[] = {
    {"coding_quad_split", picture_coding_quad_split},
    {"coding_uv_map", picture_coding_uv_map},
    {"coding_affine_persp", picture_coding_affine_persp},
    {"coding_alpha_ramp", picture_coding_alpha_ramp},
    {"coding_fade_curve", picture_coding_fade_curve},
    {"coding_blend_modes", picture_coding_blend_modes},
    {"coding_font_grid", picture_coding_font_grid},
    {"coding_seam", picture_coding_seam},
    {"coding_mixer", picture_coding_mixer},
    {"coding_resample", picture_coding_resample},
    {"coding_tearing", picture_coding_tearing},
    {"coding_flip_timeline", picture_coding_flip_timeline},
    {"coding_fixed_bits", picture_coding_fixed_bits},
    {"coding_sine_table", picture_coding_sine_table},
    {"coding_dirty_rects", picture_coding_dirty_rects},
    {"coding_tile_grid", picture_coding_tile_grid},
    {"coding_accumulator", picture_coding_accumulator},
    {"coding_frame_pacing", picture_coding_frame_pacing},
    {"coding_copper_bars", picture_coding_copper_bars},
    {"coding_plasma", picture_coding_plasma},
    {"coding_palette", picture_coding_palette},
    {"coding_projection", picture_coding_projection},
    {"coding_starfield", picture_coding_starfield},
    {"coding_sine_scroller", picture_coding_sine_scroller},
};

}  // namespace

// Calls each entry's drawing function once, in table order, and passes the result straight to
// write_article_picture with the entry's name and the build context; nothing is kept or returned.
void produce_coding_pictures(const BuildContext& context) {
    for (const CodingPicture& picture : kCodingPictures) write_article_picture(context, picture.name, picture.make());
}

}  // namespace issue::articles
