// What every tile buffer must hold: which file, which rectangle, what size.
// Written out from the asset table on its own, so that the loaders' tables
// are checked against it rather than against themselves.
#pragma once

#include <string>
#include <vector>

#include "assets/pictures.h"
#include "state/pictures.h"

namespace picture_fixture {

// One row per texture: the addresses of the texture pointer and the buffer pointer in
// mag::pictures. Tests read these pointers after a run and check them for null once everything is
// released.
struct ExpectedTile {
    std::string name;
    W3D_Texture** texture;
    UWORD** buffer;
    std::string file;  // below data/
    // In picture pixels of the file, row 0 at the top; together with width and height, this gives
    // the rectangle a buffer must hold.
    int left, top;     // first picture pixel
    // Can reach past the picture's edge: for example, the logo's second row of tiles spans
    // 256..511 of its 480 rows, and first_difference expects zero for the rest.
    int width, height; // texture size
    bool transparent;  // A1R5G5B5 (list texts, names, cursor) rather than R5G6B5
};

// Tiles are listed in the order in which raw_pictures lists their files, 59 in all. A 640-wide
// picture is cut into columns of 256, 256 and 128 over two rows of 256. A 384-high clip is cut
// into a 256x256 top and a 256x128 bottom.
inline std::vector<ExpectedTile> expected_tiles() {
    using namespace mag;
    // The logo and navigation tiles are cut the same way; each clip uses one file of 256x384, and
    // each menu panel fills a single 256x128 texture.
    std::vector<ExpectedTile> t = {
        {"tex", &pictures.tex, &pictures._1st, "full_picts/16bit-logo.raw", 0, 0, 256, 256, false},
        {"tex2", &pictures.tex2, &pictures._2st, "full_picts/16bit-logo.raw", 256, 0, 256, 256, false},
        {"tex3", &pictures.tex3, &pictures._3st, "full_picts/16bit-logo.raw", 512, 0, 128, 256, false},
        {"tex4", &pictures.tex4, &pictures._4st, "full_picts/16bit-logo.raw", 0, 256, 256, 256, false},
        {"tex5", &pictures.tex5, &pictures._5st, "full_picts/16bit-logo.raw", 256, 256, 256, 256, false},
        {"tex6", &pictures.tex6, &pictures._6st, "full_picts/16bit-logo.raw", 512, 256, 128, 256, false},
        {"texa", &pictures.texa, &pictures._1sta, "full_picts/16bit-navig.raw", 0, 0, 256, 256, false},
        {"texa2", &pictures.texa2, &pictures._2sta, "full_picts/16bit-navig.raw", 256, 0, 256, 256, false},
        {"texa3", &pictures.texa3, &pictures._3sta, "full_picts/16bit-navig.raw", 512, 0, 128, 256, false},
        {"texa4", &pictures.texa4, &pictures._4sta, "full_picts/16bit-navig.raw", 0, 256, 256, 256, false},
        {"texa5", &pictures.texa5, &pictures._5sta, "full_picts/16bit-navig.raw", 256, 256, 256, 256, false},
        {"texa6", &pictures.texa6, &pictures._6sta, "full_picts/16bit-navig.raw", 512, 256, 128, 256, false},
        {"clip1_1tex", &pictures.clip1_1tex, &pictures.clip1_1, "menu_picts/01-intro.raw", 0, 0, 256, 256, false},
        {"clip1_2tex", &pictures.clip1_2tex, &pictures.clip1_2, "menu_picts/01-intro.raw", 0, 256, 256, 128, false},
        {"clip2_1tex", &pictures.clip2_1tex, &pictures.clip2_1, "menu_picts/02-options.raw", 0, 0, 256, 256, false},
        {"clip2_2tex", &pictures.clip2_2tex, &pictures.clip2_2, "menu_picts/02-options.raw", 0, 256, 256, 128, false},
        {"clip3_1tex", &pictures.clip3_1tex, &pictures.clip3_1, "menu_picts/03-scene.raw", 0, 0, 256, 256, false},
        {"clip3_2tex", &pictures.clip3_2tex, &pictures.clip3_2, "menu_picts/03-scene.raw", 0, 256, 256, 128, false},
        {"clip4_1tex", &pictures.clip4_1tex, &pictures.clip4_1, "menu_picts/04-coding.raw", 0, 0, 256, 256, false},
        {"clip4_2tex", &pictures.clip4_2tex, &pictures.clip4_2, "menu_picts/04-coding.raw", 0, 256, 256, 128, false},
        {"menu1tex", &pictures.menu1tex, &pictures.menu1buf, "menu_panel/unpressed.raw", 0, 0, 256, 128, false},
        {"menu2tex", &pictures.menu2tex, &pictures.menu2buf, "menu_panel/pressed.raw", 0, 0, 256, 128, false},
        {"opt_tex1", &pictures.opt_tex1, &pictures.opt_1st, "options/options.raw", 0, 0, 256, 256, false},
        {"opt_tex2", &pictures.opt_tex2, &pictures.opt_2st, "options/options.raw", 256, 0, 256, 256, false},
    };
    // Ten sprite files, numbered from 1 in their names and from 0 in the arrays. Each is 512 wide,
    // split into a left half at 0 and a right half at 256.
    for (int k = 0; k < 10; ++k) {
        const std::string file = "options/options_sprite" + std::to_string(k + 1) + ".raw";
        const std::string index = "[" + std::to_string(k) + "]";
        t.push_back({"opt_tex_sprite_1" + index, &pictures.opt_tex_sprite_1[k], &pictures.opt_sprite_1st[k], file, 0, 0,
                     256, 256, false});
        t.push_back({"opt_tex_sprite_2" + index, &pictures.opt_tex_sprite_2[k], &pictures.opt_sprite_2st[k], file, 256,
                     0, 256, 256, false});
    }
    // Scene and coding pictures are 512x384, so each gives two 256x256 tiles on top and two
    // 256x128 tiles below; the cursor fills one 32x32 texture.
    std::vector<ExpectedTile> rest = {
        {"article_names_tex1", &pictures.article_names_tex1, &pictures.article_names_1st,
         "full_picts/article_names.raw", 0, 0, 256, 256, true},
        {"article_names_tex2", &pictures.article_names_tex2, &pictures.article_names_2st,
         "full_picts/article_names.raw", 256, 0, 256, 256, true},
        {"s_tex", &pictures.s_tex, &pictures.s_1st, "full_picts/scene.raw", 0, 0, 256, 256, false},
        {"s_tex2", &pictures.s_tex2, &pictures.s_2st, "full_picts/scene.raw", 256, 0, 256, 256, false},
        {"s_tex3", &pictures.s_tex3, &pictures.s_3st, "full_picts/scene.raw", 0, 256, 256, 128, false},
        {"s_tex4", &pictures.s_tex4, &pictures.s_4st, "full_picts/scene.raw", 256, 256, 256, 128, false},
        {"c_tex", &pictures.c_tex, &pictures.c_1st, "full_picts/coding.raw", 0, 0, 256, 256, false},
        {"c_tex2", &pictures.c_tex2, &pictures.c_2st, "full_picts/coding.raw", 256, 0, 256, 256, false},
        {"c_tex3", &pictures.c_tex3, &pictures.c_3st, "full_picts/coding.raw", 0, 256, 256, 128, false},
        {"c_tex4", &pictures.c_tex4, &pictures.c_4st, "full_picts/coding.raw", 256, 256, 256, 128, false},
        {"mct_tex", &pictures.mct_tex, &pictures.mct_st, "full_picts/mouse_cursor.raw", 0, 0, 32, 32, true},
        {"but_press_tex", &pictures.but_press_tex, &pictures.but_press_st, "full_picts/down_panel_buttons.raw", 0, 0,
         256, 256, false},
        // The list texts are read at upload time.
        {"otext_tex", &pictures.otext_tex, &pictures.otext_1st, "options/options_text.raw", 0, 0, 256, 256, true},
        {"stext_tex", &pictures.stext_tex, &pictures.stext_1st, "full_picts/scene_text.raw", 0, 0, 256, 256, true},
        {"ctext_tex", &pictures.ctext_tex, &pictures.ctext_1st, "full_picts/coding_text.raw", 0, 0, 256, 256, true},
    };
    // Appended after the sprites, so the whole table keeps the order in which files are read, and
    // a loop over it meets the tiles of each file in that order.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

// Matches the three list-text files only, by their common suffix: the cut skips their tiles, and
// they are filled at upload.
inline bool is_list_text(const ExpectedTile& tile) {
    return tile.file.find("_text.raw") != std::string::npos;
}

}  // namespace picture_fixture
