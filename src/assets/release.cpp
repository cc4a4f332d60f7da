// Releasing the pictures: each texture before its tile buffer, in the
// shutdown order.
#include "assets/pictures.h"
#include "assets/tiles.h"

namespace mag {

void free_logo_pictures() {
    // This frees the logo tiles only. It is called on its own at the end of the logo sequence and
    // again first in the shutdown list.
    free_tiles(logo_tiles);
}

void free_pictures_up_to_cursor() {
    free_logo_pictures();
    free_tiles(navigation_tiles);
    // Two-level arrays are walked row by row: each clip's pair of tiles, and below each sprite's
    // pair, is one free_tiles call.
    for (const auto& clip : clip_tiles) free_tiles(clip);
    free_tiles(menu_unpressed_tiles);
    free_tiles(menu_pressed_tiles);
    free_tiles(options_tiles);
    for (const auto& sprite : options_sprite_tiles) free_tiles(sprite);
    free_tiles(options_text_tiles);
    free_tiles(article_names_tiles);
    free_tiles(scene_tiles);
    free_tiles(scene_text_tiles);
    free_tiles(coding_tiles);
    free_tiles(coding_text_tiles);
    free_tiles(mouse_cursor_tiles);
}

void free_pressed_buttons() {
    free_tiles(pressed_buttons_tiles);
}

}  // namespace mag
