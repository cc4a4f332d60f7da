// The fixed pictures of the issue: raw picture files cut into tiles and
// uploaded as textures.
//
// Cutting runs before the display opens (no rasteriser needed); uploading runs
// once the context exists. Each texture uses its tile buffer as its image, so a
// buffer is freed only after its texture. Tile buffers hold big-endian 16-bit
// pixels exactly as read from the files.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

extern ULONG error;  // error out-parameter of every texture allocation

extern W3D_Texture* tex;  // logo tile 1
extern UWORD* _1st;  // image of tex
extern W3D_Texture* tex2;  // logo tile 2
extern UWORD* _2st;  // image of tex2
extern W3D_Texture* tex3;  // logo tile 3
extern UWORD* _3st;  // image of tex3
extern W3D_Texture* tex4;  // logo tile 4
extern UWORD* _4st;  // image of tex4
extern W3D_Texture* tex5;  // logo tile 5
extern UWORD* _5st;  // image of tex5
extern W3D_Texture* tex6;  // logo tile 6
extern UWORD* _6st;  // image of tex6
extern W3D_Texture* texa;  // navigation tile 1
extern UWORD* _1sta;  // image of texa
extern W3D_Texture* texa2;  // navigation tile 2
extern UWORD* _2sta;  // image of texa2
extern W3D_Texture* texa3;  // navigation tile 3
extern UWORD* _3sta;  // image of texa3
extern W3D_Texture* texa4;  // navigation tile 4
extern UWORD* _4sta;  // image of texa4
extern W3D_Texture* texa5;  // navigation tile 5
extern UWORD* _5sta;  // image of texa5
extern W3D_Texture* texa6;  // navigation tile 6
extern UWORD* _6sta;  // image of texa6
extern W3D_Texture* clip1_1tex;  // clip 1, rows 0-255
extern UWORD* clip1_1;  // image of clip1_1tex
extern W3D_Texture* clip1_2tex;  // clip 1, rows 256-383
extern UWORD* clip1_2;  // image of clip1_2tex
extern W3D_Texture* clip2_1tex;  // clip 2, rows 0-255
extern UWORD* clip2_1;  // image of clip2_1tex
extern W3D_Texture* clip2_2tex;  // clip 2, rows 256-383
extern UWORD* clip2_2;  // image of clip2_2tex
extern W3D_Texture* clip3_1tex;  // clip 3, rows 0-255
extern UWORD* clip3_1;  // image of clip3_1tex
extern W3D_Texture* clip3_2tex;  // clip 3, rows 256-383
extern UWORD* clip3_2;  // image of clip3_2tex
extern W3D_Texture* clip4_1tex;  // clip 4, rows 0-255
extern UWORD* clip4_1;  // image of clip4_1tex
extern W3D_Texture* clip4_2tex;  // clip 4, rows 256-383
extern UWORD* clip4_2;  // image of clip4_2tex
extern W3D_Texture* menu1tex;  // menu panel, every item released
extern UWORD* menu1buf;  // image of menu1tex
extern W3D_Texture* menu2tex;  // menu panel, every item pressed
extern UWORD* menu2buf;  // image of menu2tex
extern W3D_Texture* opt_tex1;  // options background, left half
extern UWORD* opt_1st;  // image of opt_tex1
extern W3D_Texture* opt_tex2;  // options background, right half
extern UWORD* opt_2st;  // image of opt_tex2
extern W3D_Texture* otext_tex;  // the ten track lines
extern UWORD* otext_1st;  // image of otext_tex
extern W3D_Texture* opt_tex_sprite_1[10];  // track pictures, left halves
extern UWORD* opt_sprite_1st[10];  // images of opt_tex_sprite_1
extern W3D_Texture* opt_tex_sprite_2[10];  // track pictures, right halves
extern UWORD* opt_sprite_2st[10];  // images of opt_tex_sprite_2
extern W3D_Texture* article_names_tex1;  // article-name strips, left 256 pixels
extern UWORD* article_names_1st;  // image of article_names_tex1
extern W3D_Texture* article_names_tex2;  // article-name strips, right 256 pixels
extern UWORD* article_names_2st;  // image of article_names_tex2
extern W3D_Texture* s_tex;  // scene picture tile 1
extern UWORD* s_1st;  // image of s_tex
extern W3D_Texture* s_tex2;  // scene picture tile 2
extern UWORD* s_2st;  // image of s_tex2
extern W3D_Texture* s_tex3;  // scene picture tile 3
extern UWORD* s_3st;  // image of s_tex3
extern W3D_Texture* s_tex4;  // scene picture tile 4
extern UWORD* s_4st;  // image of s_tex4
extern W3D_Texture* stext_tex;  // scene captions and highlight bar
extern UWORD* stext_1st;  // image of stext_tex
extern W3D_Texture* c_tex;  // coding picture tile 1
extern UWORD* c_1st;  // image of c_tex
extern W3D_Texture* c_tex2;  // coding picture tile 2
extern UWORD* c_2st;  // image of c_tex2
extern W3D_Texture* c_tex3;  // coding picture tile 3
extern UWORD* c_3st;  // image of c_tex3
extern W3D_Texture* c_tex4;  // coding picture tile 4
extern UWORD* c_4st;  // image of c_tex4
extern W3D_Texture* ctext_tex;  // coding captions and highlight bar
extern UWORD* ctext_1st;  // image of ctext_tex
extern W3D_Texture* mct_tex;  // mouse cursor (loaded, never drawn)
extern UWORD* mct_st;  // image of mct_tex
extern W3D_Texture* but_press_tex;  // the six pressed lower panels
extern UWORD* but_press_st;  // image of but_press_tex

// Cutting functions, called by start-up in this order; each returns 1, or 0
// after printing why.
int DecompresLogo();
int DecompresNavigation();
int Decompres_Clips();
int Decompres_Menu();
int DecompresOptions();
int DecompressOptionsSprites();
int DecompresArticleNames();
int DecompresPictScene();
int DecompresPictCoding();
int DecompresMouseCursor();
int DecompresPressedButtons();

// Upload functions, called by start-up in this order once the context exists.
int Load_Logo(W3D_Context* context);
int Load_Navigation(W3D_Context* context);
int MyLoad_Clips(W3D_Context* context);
int MyLoad_Menu(W3D_Context* context);
int LoadOptions(W3D_Context* context);
int LoadOptionsText();
int LoadOptionsSprites(W3D_Context* context);
int LoadArticleNames(W3D_Context* context);
int LoadPictScene(W3D_Context* context);
int LoadSceneText();
int LoadPictCoding(W3D_Context* context);
int LoadCodingText();
int LoadMouseCursor(W3D_Context* context);
int LoadPressedButtons(W3D_Context* context);

// Frees the logo's six textures and tile buffers (end of the logo sequence).
void free_logo_pictures();
// Shutdown: frees the textures and tile buffers that exist, each texture
// before its buffer, in the shutdown order: the logo (if still there) through
// the mouse cursor, then (after the scroll bar, which the reading view owns)
// the pressed buttons. Safe with anything missing.
void free_pictures_up_to_cursor();
void free_pressed_buttons();

}  // namespace mag
