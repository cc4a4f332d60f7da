#include "reader/pageturn.h"

#include <algorithm>

#include "audio/sound.h"
#include "display/display.h"
#include "display/present.h"
#include "input/sections.h"
#include "reader/bar.h"
#include "reader/clear.h"
#include "reader/scroll.h"
#include "reader/steps.h"
#include "reader/view_geometry.h"
#include "screens/navigation.h"
#include "sections/lists.h"
#include "startup/settings.h"
#include "startup/startup.h"
#include "text/draw.h"
#include "text/layout.h"

namespace mag {

float alpha = 0.0f;
float step = 0.0f;

namespace {

constexpr double BAR_TOP = TRACK_TOP;  // added to the bar position in double precision
constexpr LONG PAGE_ROWS = TRACK_ROWS;  // a page is the height of the bar track
constexpr int PAGE_TURN_SOUND = 1;

// The first pair whose top lies in the window, or -1; the fades draw it and
// the two after it.
LONG first_visible_pair() {
    for (LONG k = 0; k < cnt_save; ++k) {
        const LONG top = y + 256 * k;
        if (top >= -206 && top < 371) return k;
    }
    return -1;
}

void draw_visible_pairs(LONG first, float level) {
    for (LONG k = first; k < first + 3 && k < cnt_save; ++k) draw_text(context, TEXT_X, y + 256 * k, level, k);
}

// The article-name strip of the section on show, or -1 when none is due.
int article_name_strip() {
    if (flag_we_are_in_intro == 1) return 0;
    if (flag_we_are_in_scene == 1) return articles_count_scene + 1;
    if (flag_we_are_in_coding == 1) return articles_count_coding + 12;
    return -1;
}

void play_page_turn() {
    if (ahi == 1 || ahi_fx_only == 1) play_sound(PAGE_TURN_SOUND);
}

}  // namespace

int fadeup() {
    step = 0.05f;
    const LONG first = first_visible_pair();
    const int strip = article_name_strip();
    if (first >= 0) {
        // Single-precision steps: 20 frames, 0.00 .. 0.95.
        for (alpha = 0.0f; alpha < alp_val; alpha += step) {
            clear_for_text(context, alp_val);
            draw_visible_pairs(first, alpha);
            draw_a_bar(context, BAR_X, bar_offset + BAR_TOP, alpha);
            if (strip >= 0) {
                W3D_SetScissor(context, &SwiDisp);
                draw_article_name(context, NAME_X, NAME_Y, alpha, strip);
                W3D_SetScissor(context, &s);
            }
            SwitchDisplayText(context, screen);
        }
        alpha = 1.0f;
        draw_visible_pairs(first, alpha);
        draw_a_bar(context, BAR_X, bar_offset + BAR_TOP, alpha);
    }
    SwitchDisplayText(context, screen);
    return 1;
}

int fadedown() {
    step = 0.05f;
    const LONG first = first_visible_pair();
    const int strip = article_name_strip();
    const bool leaving = flag_article_inside == 0;
    if (first >= 0) {
        // Single-precision steps: 20 frames, 0.99 .. 0.04.
        for (alpha = 0.99f; alpha > 0.02f; alpha -= step) {
            clear_for_text(context, alp_val);
            draw_visible_pairs(first, alpha);
            draw_a_bar(context, BAR_X, y_of_bar + BAR_TOP, alpha);
            if (leaving && strip >= 0) {
                W3D_SetScissor(context, &SwiDisp);
                draw_navigation_top_line(context, 0.99f);
                draw_article_name(context, NAME_X, NAME_Y, alpha, strip);
                W3D_SetScissor(context, &s);
            }
            SwitchDisplayText(context, screen);
        }
    }
    if (leaving) {
        // The plain top line goes into both buffers of the double buffer.
        W3D_SetScissor(context, &SwiDisp);
        draw_navigation_top_line(context, 0.99f);
        SwitchDisplay(context, screen);
        draw_navigation_top_line(context, 0.99f);
        W3D_SetScissor(context, &s);
    }
    SwitchDisplayText(context, screen);
    return 1;
}

int pgdown() {
    if (cnt_save < 3 || y <= bottom_limit()) return 0;
    play_page_turn();
    bar_offset = y_of_bar;
    fadedown();
    y = std::max(y - PAGE_ROWS, bottom_limit());
    const auto lowest = static_cast<float>(PAGE_ROWS - bar_height());
    y_of_bar = std::min(y_of_bar + page_keys_y, lowest);
    bar_offset = y_of_bar;
    fadeup();
    return 1;
}

int pgup() {
    if (cnt_save < 3 || y == TOP_Y) return 0;
    play_page_turn();
    bar_offset = y_of_bar;
    fadedown();
    y += PAGE_ROWS;
    if (y > TOP_Y) {
        y = TOP_Y;
        y_of_bar = 0.0f;
    } else {
        y_of_bar = std::max(y_of_bar - page_keys_y, 0.0f);
    }
    bar_offset = y_of_bar;
    fadeup();
    return 1;
}

int go_to_begin() {
    if (y == TOP_Y || cnt_save < 3) return 0;
    play_page_turn();
    bar_offset = y_of_bar;
    fadedown();
    y = TOP_Y;
    y_of_bar = 0.0f;
    bar_offset = 0.0f;
    fadeup();
    return 1;
}

int go_to_end() {
    if (cnt_save < 3 || y <= bottom_limit()) return 0;
    play_page_turn();
    bar_offset = y_of_bar;
    fadedown();
    y = bottom_limit();
    // Two rows above the bottom clamp of the other moves.
    y_of_bar = static_cast<float>(368 - bar_height());
    bar_offset = y_of_bar;
    fadeup();
    return 1;
}

}  // namespace mag
