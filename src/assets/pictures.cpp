// The picture globals and the tile layout of every fixed picture.
#include "assets/pictures.h"

#include "assets/tiles.h"

namespace mag {

ULONG error = 0;
W3D_Texture* tex = nullptr;
UWORD* _1st = nullptr;
W3D_Texture* tex2 = nullptr;
UWORD* _2st = nullptr;
W3D_Texture* tex3 = nullptr;
UWORD* _3st = nullptr;
W3D_Texture* tex4 = nullptr;
UWORD* _4st = nullptr;
W3D_Texture* tex5 = nullptr;
UWORD* _5st = nullptr;
W3D_Texture* tex6 = nullptr;
UWORD* _6st = nullptr;
W3D_Texture* texa = nullptr;
UWORD* _1sta = nullptr;
W3D_Texture* texa2 = nullptr;
UWORD* _2sta = nullptr;
W3D_Texture* texa3 = nullptr;
UWORD* _3sta = nullptr;
W3D_Texture* texa4 = nullptr;
UWORD* _4sta = nullptr;
W3D_Texture* texa5 = nullptr;
UWORD* _5sta = nullptr;
W3D_Texture* texa6 = nullptr;
UWORD* _6sta = nullptr;
W3D_Texture* clip1_1tex = nullptr;
UWORD* clip1_1 = nullptr;
W3D_Texture* clip1_2tex = nullptr;
UWORD* clip1_2 = nullptr;
W3D_Texture* clip2_1tex = nullptr;
UWORD* clip2_1 = nullptr;
W3D_Texture* clip2_2tex = nullptr;
UWORD* clip2_2 = nullptr;
W3D_Texture* clip3_1tex = nullptr;
UWORD* clip3_1 = nullptr;
W3D_Texture* clip3_2tex = nullptr;
UWORD* clip3_2 = nullptr;
W3D_Texture* clip4_1tex = nullptr;
UWORD* clip4_1 = nullptr;
W3D_Texture* clip4_2tex = nullptr;
UWORD* clip4_2 = nullptr;
W3D_Texture* menu1tex = nullptr;
UWORD* menu1buf = nullptr;
W3D_Texture* menu2tex = nullptr;
UWORD* menu2buf = nullptr;
W3D_Texture* opt_tex1 = nullptr;
UWORD* opt_1st = nullptr;
W3D_Texture* opt_tex2 = nullptr;
UWORD* opt_2st = nullptr;
W3D_Texture* otext_tex = nullptr;
UWORD* otext_1st = nullptr;
W3D_Texture* opt_tex_sprite_1[10] = {};
UWORD* opt_sprite_1st[10] = {};
W3D_Texture* opt_tex_sprite_2[10] = {};
UWORD* opt_sprite_2st[10] = {};
W3D_Texture* article_names_tex1 = nullptr;
UWORD* article_names_1st = nullptr;
W3D_Texture* article_names_tex2 = nullptr;
UWORD* article_names_2st = nullptr;
W3D_Texture* s_tex = nullptr;
UWORD* s_1st = nullptr;
W3D_Texture* s_tex2 = nullptr;
UWORD* s_2st = nullptr;
W3D_Texture* s_tex3 = nullptr;
UWORD* s_3st = nullptr;
W3D_Texture* s_tex4 = nullptr;
UWORD* s_4st = nullptr;
W3D_Texture* stext_tex = nullptr;
UWORD* stext_1st = nullptr;
W3D_Texture* c_tex = nullptr;
UWORD* c_1st = nullptr;
W3D_Texture* c_tex2 = nullptr;
UWORD* c_2st = nullptr;
W3D_Texture* c_tex3 = nullptr;
UWORD* c_3st = nullptr;
W3D_Texture* c_tex4 = nullptr;
UWORD* c_4st = nullptr;
W3D_Texture* ctext_tex = nullptr;
UWORD* ctext_1st = nullptr;
W3D_Texture* mct_tex = nullptr;
UWORD* mct_st = nullptr;
W3D_Texture* but_press_tex = nullptr;
UWORD* but_press_st = nullptr;

// Rectangles of the pictures: a 640x480 picture is two bands of three tiles
// (the lower band supplies 224 of its 256 rows), a 512x384 picture two bands
// of two, a 256x384 clip two tiles one above the other.

const PictureFile logo_file = {"PROGDIR:data/full_picts/16bit-logo.raw", "16bit-logo", 640, 480};
const Tile logo_tiles[6] = {
    {&tex, &_1st, 0, 0, 256, 256},     {&tex2, &_2st, 256, 0, 256, 256},
    {&tex3, &_3st, 512, 0, 128, 256},  {&tex4, &_4st, 0, 256, 256, 256},
    {&tex5, &_5st, 256, 256, 256, 256}, {&tex6, &_6st, 512, 256, 128, 256},
};

const PictureFile navigation_file = {"PROGDIR:data/full_picts/16bit-navig.raw", "16bit-navig.raw",
                                     640, 480};
const Tile navigation_tiles[6] = {
    {&texa, &_1sta, 0, 0, 256, 256},     {&texa2, &_2sta, 256, 0, 256, 256},
    {&texa3, &_3sta, 512, 0, 128, 256},  {&texa4, &_4sta, 0, 256, 256, 256},
    {&texa5, &_5sta, 256, 256, 256, 256}, {&texa6, &_6sta, 512, 256, 128, 256},
};

const PictureFile clip_files[4] = {
    {"PROGDIR:data/menu_picts/01-intro.raw", "01-intro.raw", 256, 384},
    {"PROGDIR:data/menu_picts/02-options.raw", "02-options.raw", 256, 384},
    {"PROGDIR:data/menu_picts/03-scene.raw", "03-scene.raw", 256, 384},
    {"PROGDIR:data/menu_picts/04-coding.raw", "04-coding.raw", 256, 384},
};
const Tile clip_tiles[4][2] = {
    {{&clip1_1tex, &clip1_1, 0, 0, 256, 256}, {&clip1_2tex, &clip1_2, 0, 256, 256, 128}},
    {{&clip2_1tex, &clip2_1, 0, 0, 256, 256}, {&clip2_2tex, &clip2_2, 0, 256, 256, 128}},
    {{&clip3_1tex, &clip3_1, 0, 0, 256, 256}, {&clip3_2tex, &clip3_2, 0, 256, 256, 128}},
    {{&clip4_1tex, &clip4_1, 0, 0, 256, 256}, {&clip4_2tex, &clip4_2, 0, 256, 256, 128}},
};

const PictureFile menu_unpressed_file = {"PROGDIR:data/menu_panel/unpressed.raw", "unpressed.raw",
                                         256, 128};
const Tile menu_unpressed_tiles[1] = {{&menu1tex, &menu1buf, 0, 0, 256, 128}};
const PictureFile menu_pressed_file = {"PROGDIR:data/menu_panel/pressed.raw", "pressed.raw", 256,
                                       128};
const Tile menu_pressed_tiles[1] = {{&menu2tex, &menu2buf, 0, 0, 256, 128}};

const PictureFile options_file = {"PROGDIR:data/options/options.raw", "options.raw", 512, 256};
const Tile options_tiles[2] = {
    {&opt_tex1, &opt_1st, 0, 0, 256, 256},
    {&opt_tex2, &opt_2st, 256, 0, 256, 256},
};

#define MAG_SPRITE_FILE(k) \
    {"PROGDIR:data/options/options_sprite" #k ".raw", "options_sprite" #k ".raw", 512, 256}
const PictureFile options_sprite_files[10] = {
    MAG_SPRITE_FILE(1), MAG_SPRITE_FILE(2), MAG_SPRITE_FILE(3), MAG_SPRITE_FILE(4),
    MAG_SPRITE_FILE(5), MAG_SPRITE_FILE(6), MAG_SPRITE_FILE(7), MAG_SPRITE_FILE(8),
    MAG_SPRITE_FILE(9), MAG_SPRITE_FILE(10),
};
#undef MAG_SPRITE_FILE
#define MAG_SPRITE_TILES(i)                                                   \
    {{&opt_tex_sprite_1[i], &opt_sprite_1st[i], 0, 0, 256, 256},             \
     {&opt_tex_sprite_2[i], &opt_sprite_2st[i], 256, 0, 256, 256}}
const Tile options_sprite_tiles[10][2] = {
    MAG_SPRITE_TILES(0), MAG_SPRITE_TILES(1), MAG_SPRITE_TILES(2), MAG_SPRITE_TILES(3),
    MAG_SPRITE_TILES(4), MAG_SPRITE_TILES(5), MAG_SPRITE_TILES(6), MAG_SPRITE_TILES(7),
    MAG_SPRITE_TILES(8), MAG_SPRITE_TILES(9),
};
#undef MAG_SPRITE_TILES

const PictureFile options_text_file = {"PROGDIR:data/options/options_text.raw",
                                       "options_text.raw", 256, 256};
const Tile options_text_tiles[1] = {{&otext_tex, &otext_1st, 0, 0, 256, 256}};

const PictureFile article_names_file = {"PROGDIR:data/full_picts/article_names.raw",
                                        "article_names.raw", 512, 256};
const Tile article_names_tiles[2] = {
    {&article_names_tex1, &article_names_1st, 0, 0, 256, 256},
    {&article_names_tex2, &article_names_2st, 256, 0, 256, 256},
};

const PictureFile scene_file = {"PROGDIR:data/full_picts/scene.raw", "scene.raw", 512, 384};
const Tile scene_tiles[4] = {
    {&s_tex, &s_1st, 0, 0, 256, 256},
    {&s_tex2, &s_2st, 256, 0, 256, 256},
    {&s_tex3, &s_3st, 0, 256, 256, 128},
    {&s_tex4, &s_4st, 256, 256, 256, 128},
};
const PictureFile scene_text_file = {"PROGDIR:data/full_picts/scene_text.raw", "scene_text.raw",
                                     256, 256};
const Tile scene_text_tiles[1] = {{&stext_tex, &stext_1st, 0, 0, 256, 256}};

const PictureFile coding_file = {"PROGDIR:data/full_picts/coding.raw", "coding.raw", 512, 384};
const Tile coding_tiles[4] = {
    {&c_tex, &c_1st, 0, 0, 256, 256},
    {&c_tex2, &c_2st, 256, 0, 256, 256},
    {&c_tex3, &c_3st, 0, 256, 256, 128},
    {&c_tex4, &c_4st, 256, 256, 256, 128},
};
const PictureFile coding_text_file = {"PROGDIR:data/full_picts/coding_text.raw", "coding_text.raw",
                                      256, 256};
const Tile coding_text_tiles[1] = {{&ctext_tex, &ctext_1st, 0, 0, 256, 256}};

const PictureFile mouse_cursor_file = {"PROGDIR:data/full_picts/mouse_cursor.raw",
                                       "mouse_cursor.raw", 32, 32};
const Tile mouse_cursor_tiles[1] = {{&mct_tex, &mct_st, 0, 0, 32, 32}};

const PictureFile pressed_buttons_file = {"PROGDIR:data/full_picts/down_panel_buttons.raw",
                                          "down_panel_buttons.raw", 256, 256};
const Tile pressed_buttons_tiles[1] = {{&but_press_tex, &but_press_st, 0, 0, 256, 256}};

}  // namespace mag
