// The cutting functions: each reads its picture files and fills the tile
// buffers before the display is opened.
#include "assets/pictures.h"
#include "assets/tiles.h"

namespace mag {

int DecompresLogo() {
    return cut_picture(logo_file, logo_tiles);
}

int DecompresNavigation() {
    return cut_picture(navigation_file, navigation_tiles);
}

// Both tile buffers of a clip exist before its file is opened.
int Decompres_Clips() {
    for (int k = 0; k < 4; ++k)
        if (!cut_picture(clip_files[k], clip_tiles[k], TileOrder::all_before_opening)) return 0;
    return 1;
}

// Each panel's buffer exists before its file is opened, with a message of
// its own when it cannot be had.
int Decompres_Menu() {
    return cut_picture(menu_unpressed_file, menu_unpressed_tiles, TileOrder::all_before_opening,
                       "sorry, can't malloc for menu1") &&
           cut_picture(menu_pressed_file, menu_pressed_tiles, TileOrder::all_before_opening,
                       "sorry, can't malloc for menu2");
}

int DecompresOptions() {
    return cut_picture(options_file, options_tiles);
}

// Ten files one after the other; a missing one stops the run with the
// earlier ones already cut.
int DecompressOptionsSprites() {
    for (int k = 0; k < 10; ++k)
        if (!cut_picture(options_sprite_files[k], options_sprite_tiles[k])) return 0;
    return 1;
}

int DecompresArticleNames() {
    return cut_picture(article_names_file, article_names_tiles);
}

int DecompresPictScene() {
    return cut_picture(scene_file, scene_tiles);
}

int DecompresPictCoding() {
    return cut_picture(coding_file, coding_tiles);
}

int DecompresMouseCursor() {
    return cut_picture(mouse_cursor_file, mouse_cursor_tiles);
}

int DecompresPressedButtons() {
    return cut_picture(pressed_buttons_file, pressed_buttons_tiles);
}

}  // namespace mag
