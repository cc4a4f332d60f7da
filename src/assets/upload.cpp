// The upload functions: one texture per tile buffer, once the context exists.
#include "assets/pictures.h"
#include "assets/tiles.h"
#include "display/display.h"
#include "state/display.h"

namespace mag {

namespace {

// The list texts are read, cut and uploaded in one go, with the global
// context; they carry transparent texels.
int load_list_text(const PictureFile& file, std::span<const Tile> tiles) {
    // && stops at a failed cut, so nothing is uploaded from a partly cut picture. The texts are
    // cut here at upload time, so their read errors appear during the upload stage.
    return cut_picture(file, tiles) && upload_tiles(display.context, tiles, W3D_A1R5G5B5);
}

}  // namespace

int Load_Logo(W3D_Context* context) {
    return upload_tiles(context, logo_tiles, W3D_R5G6B5);
}

int Load_Navigation(W3D_Context* context) {
    return upload_tiles(context, navigation_tiles, W3D_R5G6B5);
}

// The four clips upload in order and stop at the first refusal; textures already made stay for the
// release functions.
int MyLoad_Clips(W3D_Context* context) {
    for (const auto& clip : clip_tiles)
        if (!upload_tiles(context, clip, W3D_R5G6B5)) return 0;
    return 1;
}

// The pressed menu uploads only if the unpressed one succeeded.
int MyLoad_Menu(W3D_Context* context) {
    return upload_tiles(context, menu_unpressed_tiles, W3D_R5G6B5) &&
           upload_tiles(context, menu_pressed_tiles, W3D_R5G6B5);
}

int LoadOptions(W3D_Context* context) {
    return upload_tiles(context, options_tiles, W3D_R5G6B5);
}

// Takes no context: load_list_text uses the global one, which must already exist.
int LoadOptionsText() {
    return load_list_text(options_text_file, options_text_tiles);
}

// The ten sprites are uploaded two tiles each, stopping at the first refusal.
int LoadOptionsSprites(W3D_Context* context) {
    for (const auto& sprite : options_sprite_tiles)
        if (!upload_tiles(context, sprite, W3D_R5G6B5)) return 0;
    return 1;
}

// Like the list texts, the names use the one-bit-alpha format.
int LoadArticleNames(W3D_Context* context) {
    return upload_tiles(context, article_names_tiles, W3D_A1R5G5B5);
}

int LoadPictScene(W3D_Context* context) {
    return upload_tiles(context, scene_tiles, W3D_R5G6B5);
}

int LoadSceneText() {
    return load_list_text(scene_text_file, scene_text_tiles);
}

int LoadPictCoding(W3D_Context* context) {
    return upload_tiles(context, coding_tiles, W3D_R5G6B5);
}

int LoadCodingText() {
    return load_list_text(coding_text_file, coding_text_tiles);
}

// The cursor is also uploaded as A1R5G5B5, the format with an alpha bit.
int LoadMouseCursor(W3D_Context* context) {
    return upload_tiles(context, mouse_cursor_tiles, W3D_A1R5G5B5);
}

int LoadPressedButtons(W3D_Context* context) {
    return upload_tiles(context, pressed_buttons_tiles, W3D_R5G6B5);
}

}  // namespace mag
