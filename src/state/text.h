// The font and the article laid out into text texture pairs.
#pragma once

#include <cstdio>

#include "platform/exec/types.h"
#include "platform/w3d/w3d.h"

namespace mag {

// An article may use at most this many pairs (4000 lines).
constexpr int MAX_TEXT_PAIRS = 250;

struct Text {
    UWORD* image_font = nullptr;                  // the font image, 256 rows of 256 texels; null until load_font
    UBYTE* text_article = nullptr;                // the article file in memory, no terminator added; null when none
    LONG file_size = 0;                           // bytes in text_article
    LONG j = -1;                                  // layout cursor into text_article; -1 before the first byte
    UWORD* buff[MAX_TEXT_PAIRS] = {};             // left image of each pair (big-endian texels)
    UWORD* buff2[MAX_TEXT_PAIRS] = {};            // right image of each pair
    W3D_Texture* tex_text[MAX_TEXT_PAIRS] = {};   // texture over buff[i]
    W3D_Texture* tex_text2[MAX_TEXT_PAIRS] = {};  // texture over buff2[i]
    LONG cnt_save = 0;                            // pairs of the current article
    LONG last_tex_count = 0;                      // 16 minus the end mark's line, in the end mark's pair
    UWORD unfinished_full_pict = 0;               // a full picture continues at the top of the next pair
    UWORD unfinished_left_pict = 0;               // a left picture continues at the top of the next pair
    UWORD unfinished_right_pict = 0;              // a right picture continues at the top of the next pair
    std::FILE* fp_clip_name = nullptr;            // the unfinished picture's file, open; null otherwise
    LONG int_height_of_clip = 0;                  // lines of the unfinished picture still to read
};
extern Text text;  // the font and the laid-out article

}  // namespace mag
