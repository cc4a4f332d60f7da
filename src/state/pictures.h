// Every picture texture of the issue and its image buffer, loaded at start-up
// (the logo's freed after the logo sequence) and released at shutdown; a
// texture is always freed before its image.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

struct Pictures {
    ULONG error = 0;                            // error out-parameter of every texture allocation
    W3D_Texture* tex = nullptr;                 // logo tile 1
    UWORD* _1st = nullptr;                      // image of tex
    W3D_Texture* tex2 = nullptr;                // logo tile 2
    UWORD* _2st = nullptr;                      // image of tex2
    W3D_Texture* tex3 = nullptr;                // logo tile 3
    UWORD* _3st = nullptr;                      // image of tex3
    W3D_Texture* tex4 = nullptr;                // logo tile 4
    UWORD* _4st = nullptr;                      // image of tex4
    W3D_Texture* tex5 = nullptr;                // logo tile 5
    UWORD* _5st = nullptr;                      // image of tex5
    W3D_Texture* tex6 = nullptr;                // logo tile 6
    UWORD* _6st = nullptr;                      // image of tex6
    W3D_Texture* texa = nullptr;                // navigation tile 1
    UWORD* _1sta = nullptr;                     // image of texa
    W3D_Texture* texa2 = nullptr;               // navigation tile 2
    UWORD* _2sta = nullptr;                     // image of texa2
    W3D_Texture* texa3 = nullptr;               // navigation tile 3
    UWORD* _3sta = nullptr;                     // image of texa3
    W3D_Texture* texa4 = nullptr;               // navigation tile 4
    UWORD* _4sta = nullptr;                     // image of texa4
    W3D_Texture* texa5 = nullptr;               // navigation tile 5
    UWORD* _5sta = nullptr;                     // image of texa5
    W3D_Texture* texa6 = nullptr;               // navigation tile 6
    UWORD* _6sta = nullptr;                     // image of texa6
    W3D_Texture* clip1_1tex = nullptr;          // clip 1, rows 0-255
    UWORD* clip1_1 = nullptr;                   // image of clip1_1tex
    W3D_Texture* clip1_2tex = nullptr;          // clip 1, rows 256-383
    UWORD* clip1_2 = nullptr;                   // image of clip1_2tex
    W3D_Texture* clip2_1tex = nullptr;          // clip 2, rows 0-255
    UWORD* clip2_1 = nullptr;                   // image of clip2_1tex
    W3D_Texture* clip2_2tex = nullptr;          // clip 2, rows 256-383
    UWORD* clip2_2 = nullptr;                   // image of clip2_2tex
    W3D_Texture* clip3_1tex = nullptr;          // clip 3, rows 0-255
    UWORD* clip3_1 = nullptr;                   // image of clip3_1tex
    W3D_Texture* clip3_2tex = nullptr;          // clip 3, rows 256-383
    UWORD* clip3_2 = nullptr;                   // image of clip3_2tex
    W3D_Texture* clip4_1tex = nullptr;          // clip 4, rows 0-255
    UWORD* clip4_1 = nullptr;                   // image of clip4_1tex
    W3D_Texture* clip4_2tex = nullptr;          // clip 4, rows 256-383
    UWORD* clip4_2 = nullptr;                   // image of clip4_2tex
    W3D_Texture* menu1tex = nullptr;            // menu panel, every item released
    UWORD* menu1buf = nullptr;                  // image of menu1tex
    W3D_Texture* menu2tex = nullptr;            // menu panel, every item pressed
    UWORD* menu2buf = nullptr;                  // image of menu2tex
    W3D_Texture* opt_tex1 = nullptr;            // options background, left half
    UWORD* opt_1st = nullptr;                   // image of opt_tex1
    W3D_Texture* opt_tex2 = nullptr;            // options background, right half
    UWORD* opt_2st = nullptr;                   // image of opt_tex2
    W3D_Texture* otext_tex = nullptr;           // the ten track lines
    UWORD* otext_1st = nullptr;                 // image of otext_tex
    W3D_Texture* opt_tex_sprite_1[10] = {};     // track pictures, left halves
    UWORD* opt_sprite_1st[10] = {};             // images of opt_tex_sprite_1
    W3D_Texture* opt_tex_sprite_2[10] = {};     // track pictures, right halves
    UWORD* opt_sprite_2st[10] = {};             // images of opt_tex_sprite_2
    W3D_Texture* article_names_tex1 = nullptr;  // article-name strips, left 256 pixels
    UWORD* article_names_1st = nullptr;         // image of article_names_tex1
    W3D_Texture* article_names_tex2 = nullptr;  // article-name strips, right 256 pixels
    UWORD* article_names_2st = nullptr;         // image of article_names_tex2
    W3D_Texture* s_tex = nullptr;               // scene picture tile 1
    UWORD* s_1st = nullptr;                     // image of s_tex
    W3D_Texture* s_tex2 = nullptr;              // scene picture tile 2
    UWORD* s_2st = nullptr;                     // image of s_tex2
    W3D_Texture* s_tex3 = nullptr;              // scene picture tile 3
    UWORD* s_3st = nullptr;                     // image of s_tex3
    W3D_Texture* s_tex4 = nullptr;              // scene picture tile 4
    UWORD* s_4st = nullptr;                     // image of s_tex4
    W3D_Texture* stext_tex = nullptr;           // scene captions and highlight bar
    UWORD* stext_1st = nullptr;                 // image of stext_tex
    W3D_Texture* c_tex = nullptr;               // coding picture tile 1
    UWORD* c_1st = nullptr;                     // image of c_tex
    W3D_Texture* c_tex2 = nullptr;              // coding picture tile 2
    UWORD* c_2st = nullptr;                     // image of c_tex2
    W3D_Texture* c_tex3 = nullptr;              // coding picture tile 3
    UWORD* c_3st = nullptr;                     // image of c_tex3
    W3D_Texture* c_tex4 = nullptr;              // coding picture tile 4
    UWORD* c_4st = nullptr;                     // image of c_tex4
    W3D_Texture* ctext_tex = nullptr;           // coding captions and highlight bar
    UWORD* ctext_1st = nullptr;                 // image of ctext_tex
    W3D_Texture* mct_tex = nullptr;             // mouse cursor (loaded, never drawn)
    UWORD* mct_st = nullptr;                    // image of mct_tex
    W3D_Texture* but_press_tex = nullptr;       // the six pressed lower panels
    UWORD* but_press_st = nullptr;              // image of but_press_tex
};
extern Pictures pictures;  // every picture texture and its image

}  // namespace mag
