// The picture globals and the tile layout of every fixed picture.
#include "assets/pictures.h"

#include "assets/tiles.h"
#include "state/pictures.h"

namespace mag {

// Rectangles of the pictures: a 640x480 picture is two bands of three tiles
// (the lower band supplies 224 of its 256 rows), a 512x384 picture two bands
// of two, a 256x384 clip two tiles one above the other.

const PictureFile logo_file = {"PROGDIR:data/full_picts/16bit-logo.raw", "16bit-logo", 640, 480};
// Each entry pairs a texture slot and a tile buffer in the shared pictures state with the tile's
// left, top, width and height. The columns 256+256+128 add up to the 640-pixel width. The lower
// band starts at row 256, so 256+256 = 512 runs 32 rows past the 480-row picture.
const Tile logo_tiles[6] = {
    {&pictures.tex, &pictures._1st, 0, 0, 256, 256},      {&pictures.tex2, &pictures._2st, 256, 0, 256, 256},
    {&pictures.tex3, &pictures._3st, 512, 0, 128, 256},   {&pictures.tex4, &pictures._4st, 0, 256, 256, 256},
    {&pictures.tex5, &pictures._5st, 256, 256, 256, 256}, {&pictures.tex6, &pictures._6st, 512, 256, 128, 256},
};

const PictureFile navigation_file = {"PROGDIR:data/full_picts/16bit-navig.raw", "16bit-navig.raw",
                                     640, 480};
// These are the same six rectangles as the logo's, so both pictures split at columns 256 and 512
// and at row 256; only the texture and buffer slots differ.
const Tile navigation_tiles[6] = {
    {&pictures.texa, &pictures._1sta, 0, 0, 256, 256},      {&pictures.texa2, &pictures._2sta, 256, 0, 256, 256},
    {&pictures.texa3, &pictures._3sta, 512, 0, 128, 256},   {&pictures.texa4, &pictures._4sta, 0, 256, 256, 256},
    {&pictures.texa5, &pictures._5sta, 256, 256, 256, 256}, {&pictures.texa6, &pictures._6sta, 512, 256, 128, 256},
};

// All four clips share the 256x384 size, so one tile layout serves each; Decompres_Clips cuts
// clip_files[k] into clip_tiles[k] by the same index.
const PictureFile clip_files[4] = {
    {"PROGDIR:data/menu_picts/01-intro.raw", "01-intro.raw", 256, 384},
    {"PROGDIR:data/menu_picts/02-options.raw", "02-options.raw", 256, 384},
    {"PROGDIR:data/menu_picts/03-scene.raw", "03-scene.raw", 256, 384},
    {"PROGDIR:data/menu_picts/04-coding.raw", "04-coding.raw", 256, 384},
};
// The upper tile has 256 rows and the lower one 128 starting at row 256, so 256+128 meets the
// 384-row height exactly, with nothing past the picture.
const Tile clip_tiles[4][2] = {
    {{&pictures.clip1_1tex, &pictures.clip1_1, 0, 0, 256, 256},
     {&pictures.clip1_2tex, &pictures.clip1_2, 0, 256, 256, 128}},
    {{&pictures.clip2_1tex, &pictures.clip2_1, 0, 0, 256, 256},
     {&pictures.clip2_2tex, &pictures.clip2_2, 0, 256, 256, 128}},
    {{&pictures.clip3_1tex, &pictures.clip3_1, 0, 0, 256, 256},
     {&pictures.clip3_2tex, &pictures.clip3_2, 0, 256, 256, 128}},
    {{&pictures.clip4_1tex, &pictures.clip4_1, 0, 0, 256, 256},
     {&pictures.clip4_2tex, &pictures.clip4_2, 0, 256, 256, 128}},
};

const PictureFile menu_unpressed_file = {"PROGDIR:data/menu_panel/unpressed.raw", "unpressed.raw",
                                         256, 128};
// A 256x128 panel fits in one tile, so the whole picture is a single rectangle at the origin.
const Tile menu_unpressed_tiles[1] = {{&pictures.menu1tex, &pictures.menu1buf, 0, 0, 256, 128}};
const PictureFile menu_pressed_file = {"PROGDIR:data/menu_panel/pressed.raw", "pressed.raw", 256,
                                       128};
// This is the same single-tile layout as the unpressed panel, in the menu2 slots; Decompres_Menu
// cuts the two separately and reports each with its own message.
const Tile menu_pressed_tiles[1] = {{&pictures.menu2tex, &pictures.menu2buf, 0, 0, 256, 128}};

const PictureFile options_file = {"PROGDIR:data/options/options.raw", "options.raw", 512, 256};
// A 512x256 picture needs no lower band: two 256-wide tiles side by side, at columns 0 and 256.
const Tile options_tiles[2] = {
    {&pictures.opt_tex1, &pictures.opt_1st, 0, 0, 256, 256},
    {&pictures.opt_tex2, &pictures.opt_2st, 256, 0, 256, 256},
};

// The #k turns the argument into text, so MAG_SPRITE_FILE(3) names options_sprite3.raw in both
// strings; file numbers run from 1 to 10.
#define MAG_SPRITE_FILE(k) \
    {"PROGDIR:data/options/options_sprite" #k ".raw", "options_sprite" #k ".raw", 512, 256}
const PictureFile options_sprite_files[10] = {
    MAG_SPRITE_FILE(1), MAG_SPRITE_FILE(2), MAG_SPRITE_FILE(3), MAG_SPRITE_FILE(4),
    MAG_SPRITE_FILE(5), MAG_SPRITE_FILE(6), MAG_SPRITE_FILE(7), MAG_SPRITE_FILE(8),
    MAG_SPRITE_FILE(9), MAG_SPRITE_FILE(10),
};
#undef MAG_SPRITE_FILE
// Row i takes element i of the two sprite texture arrays and the two buffer arrays; the outer
// braces initialise one Tile[2] row, so options_sprite_files[k] (file k+1) is cut into row k.
#define MAG_SPRITE_TILES(i)                                                              \
    {                                                                                    \
        {&pictures.opt_tex_sprite_1[i], &pictures.opt_sprite_1st[i], 0, 0, 256, 256}, {  \
            &pictures.opt_tex_sprite_2[i], &pictures.opt_sprite_2st[i], 256, 0, 256, 256 \
        }                                                                                \
    }
const Tile options_sprite_tiles[10][2] = {
    MAG_SPRITE_TILES(0), MAG_SPRITE_TILES(1), MAG_SPRITE_TILES(2), MAG_SPRITE_TILES(3),
    MAG_SPRITE_TILES(4), MAG_SPRITE_TILES(5), MAG_SPRITE_TILES(6), MAG_SPRITE_TILES(7),
    MAG_SPRITE_TILES(8), MAG_SPRITE_TILES(9),
};
#undef MAG_SPRITE_TILES

const PictureFile options_text_file = {"PROGDIR:data/options/options_text.raw",
                                       "options_text.raw", 256, 256};
// This is one 256x256 tile; the scene and coding text pictures below use the same layout.
const Tile options_text_tiles[1] = {{&pictures.otext_tex, &pictures.otext_1st, 0, 0, 256, 256}};

const PictureFile article_names_file = {"PROGDIR:data/full_picts/article_names.raw",
                                        "article_names.raw", 512, 256};
// This is the same two-across split as the options picture, for the 512x256 article names.
const Tile article_names_tiles[2] = {
    {&pictures.article_names_tex1, &pictures.article_names_1st, 0, 0, 256, 256},
    {&pictures.article_names_tex2, &pictures.article_names_2st, 256, 0, 256, 256},
};

const PictureFile scene_file = {"PROGDIR:data/full_picts/scene.raw", "scene.raw", 512, 384};
// A 512x384 picture is two bands of two tiles. The lower band has 128 rows from row 256, so
// 256+128 = 384 ends on the picture's last row.
const Tile scene_tiles[4] = {
    {&pictures.s_tex, &pictures.s_1st, 0, 0, 256, 256},
    {&pictures.s_tex2, &pictures.s_2st, 256, 0, 256, 256},
    {&pictures.s_tex3, &pictures.s_3st, 0, 256, 256, 128},
    {&pictures.s_tex4, &pictures.s_4st, 256, 256, 256, 128},
};
const PictureFile scene_text_file = {"PROGDIR:data/full_picts/scene_text.raw", "scene_text.raw",
                                     256, 256};
const Tile scene_text_tiles[1] = {{&pictures.stext_tex, &pictures.stext_1st, 0, 0, 256, 256}};

const PictureFile coding_file = {"PROGDIR:data/full_picts/coding.raw", "coding.raw", 512, 384};
// These are the same four rectangles as the scene's, in the c_ slots.
const Tile coding_tiles[4] = {
    {&pictures.c_tex, &pictures.c_1st, 0, 0, 256, 256},
    {&pictures.c_tex2, &pictures.c_2st, 256, 0, 256, 256},
    {&pictures.c_tex3, &pictures.c_3st, 0, 256, 256, 128},
    {&pictures.c_tex4, &pictures.c_4st, 256, 256, 256, 128},
};
const PictureFile coding_text_file = {"PROGDIR:data/full_picts/coding_text.raw", "coding_text.raw",
                                      256, 256};
const Tile coding_text_tiles[1] = {{&pictures.ctext_tex, &pictures.ctext_1st, 0, 0, 256, 256}};

const PictureFile mouse_cursor_file = {"PROGDIR:data/full_picts/mouse_cursor.raw",
                                       "mouse_cursor.raw", 32, 32};
// The smallest picture is one 32x32 tile covering all of it.
const Tile mouse_cursor_tiles[1] = {{&pictures.mct_tex, &pictures.mct_st, 0, 0, 32, 32}};

const PictureFile pressed_buttons_file = {"PROGDIR:data/full_picts/down_panel_buttons.raw",
                                          "down_panel_buttons.raw", 256, 256};
// This is one 256x256 tile; shutdown frees it apart from the others, after the scroll bar, through
// free_pressed_buttons.
const Tile pressed_buttons_tiles[1] = {{&pictures.but_press_tex, &pictures.but_press_st, 0, 0, 256, 256}};

}  // namespace mag
