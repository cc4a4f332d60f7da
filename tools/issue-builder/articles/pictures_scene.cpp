// Writes the pictures of the introduction and the scene articles into
// data/articles/pictures/, before the articles are converted and checked.
#include <functional>

#include "articles/convert.h"
#include "producers.h"
#include "articles/diagram.h"
#include "articles/pictures_scene.h"

namespace issue::articles {

namespace {

// Pairs the name handed to write_article_picture with a plain function pointer that draws the
// picture; a function pointer, unlike a std::function, lets the table below be constexpr.
struct ScenePicture {
    const char* name;
    Image (*make)();
};

// Adding a picture takes its declaration in pictures_scene.h and one row here; the row's name is
// the only thing write_article_picture receives besides the image.
constexpr ScenePicture kPictures[] = {
    {"intro_keys", picture_intro_keys},
    {"intro_mouse", picture_intro_mouse},
    {"intro_panel", picture_intro_panel},
    {"floppy", picture_floppy},
    {"diskmag_anatomy", picture_diskmag_anatomy},
    {"vote_sheet", picture_vote_sheet},
    {"swap_routes", picture_swap_routes},
    {"effects_gallery", picture_effects_gallery},
    {"demo_sync", picture_demo_sync},
    {"machines", picture_machines},
    {"scene_roles", picture_scene_roles},
    {"size_classes", picture_size_classes},
    {"tracker_pattern", picture_tracker_pattern},
    {"sample_loop", picture_sample_loop},
    {"pixel_sprite", picture_pixel_sprite},
    {"dither", picture_dither},
    {"pixel_aa", picture_pixel_aa},
    {"palettes", picture_palettes},
    {"party_hall", picture_party_hall},
    {"party_plan", picture_party_plan},
    {"compo_flow", picture_compo_flow},
    {"glyph_cell", picture_glyph_cell},
    {"line_measure", picture_line_measure},
    {"star_alpha", picture_star_alpha},
    {"mod_layout", picture_mod_layout},
};

}  // namespace

void produce_scene_pictures(const BuildContext& context) {
    // Each picture is drawn only when its row is reached and goes straight to
    // write_article_picture, one at a time in table order.
    for (const ScenePicture& picture : kPictures) write_article_picture(context, picture.name, picture.make());
}

}  // namespace issue::articles
