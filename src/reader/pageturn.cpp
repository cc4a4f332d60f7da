/*
 * Fades the visible part of the current article in and out and builds the four page jumps on those
 * fades. Each jump checks its limit, plays the sound, copies y_of_bar into bar_offset, and fades
 * out. It then moves scroll.y and y_of_bar and fades in again. fadeup draws the bar at bar_offset
 * and fadedown at y_of_bar, so the jumps keep the two equal around each fade. The fades read the
 * section flags to choose an article-name strip and present every frame with SwitchDisplayText.
 */
#include "reader/pageturn.h"

#include <algorithm>

#include "audio/sound.h"
#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "reader/bar.h"
#include "reader/steps.h"
#include "reader/view_geometry.h"
#include "screens/navigation.h"
#include "sections/lists.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/pageturn.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/startup.h"
#include "state/text.h"
#include "text/draw.h"
#include "text/layout.h"

namespace mag {

namespace {

constexpr double BAR_TOP = TRACK_TOP;  // added to the bar position in double precision
constexpr LONG PAGE_ROWS = TRACK_ROWS;  // a page is the height of the bar track
constexpr int PAGE_TURN_SOUND = 1;

// The first pair whose top lies in the window, or -1; the fades draw it and
// the two after it.
LONG first_visible_pair() {
    for (LONG k = 0; k < text.cnt_save; ++k) {
        const LONG top = scroll.y + 256 * k;
        // A 256-row pair counts once at least one of its rows is at or below row 50 (-206 + 256 =
        // 50) and its top is above row 371. With y = -500, pair 1's top is -244 (too high) and
        // pair 2's is 12, so 2 is returned.
        if (top >= -206 && top < 371) return k;
    }
    return -1;
}

void draw_visible_pairs(LONG first, float level) {
    // Three 256-row pairs (768 rows) cover the 370-row view from any pair that passes the test
    // above.
    for (LONG k = first; k < first + 3 && k < text.cnt_save; ++k)
        draw_text(display.context, TEXT_X, scroll.y + 256 * k, level, k);
}

// The article-name strip of the section on show, or -1 when none is due.
int article_name_strip() {
    // The intro is checked first and uses strip 0; scene strips start at 1 and coding strips at
    // 12, offset by the section's article count.
    if (sections.flag_we_are_in_intro == 1) return 0;
    if (sections.flag_we_are_in_scene == 1) return sections.articles_count_scene + 1;
    if (sections.flag_we_are_in_coding == 1) return sections.articles_count_coding + 12;
    return -1;
}

void play_page_turn() {
    if (settings.ahi == 1 || settings.ahi_fx_only == 1) play_sound(PAGE_TURN_SOUND);
}

}  // namespace

int fadeup() {
    // Fixed step, so the fade's length depends only on alp_val.
    pageturn.step = 0.05f;
    const LONG first = first_visible_pair();
    const int strip = article_name_strip();
    if (first >= 0) {
        // Single-precision steps: 20 frames, 0.00 .. 0.95.
        for (pageturn.alpha = 0.0f; pageturn.alpha < startup.alp_val && !CloseRequested();
             pageturn.alpha += pageturn.step) {
            clear_for_text(display.context, startup.alp_val);
            draw_visible_pairs(first, pageturn.alpha);
            draw_a_bar(display.context, BAR_X, scroll.bar_offset + BAR_TOP, pageturn.alpha);
            // The name strip lies outside the text clip, so the scissor is switched to SwiDisp for
            // it and back to s.
            if (strip >= 0) {
                W3D_SetScissor(display.context, &clips.SwiDisp);
                draw_article_name(display.context, NAME_X, NAME_Y, pageturn.alpha, strip);
                W3D_SetScissor(display.context, &clips.s);
            }
            SwitchDisplayText(display.context, display.screen);
        }
        // The frame at full alpha goes into the back buffer; the presentation below shows it.
        pageturn.alpha = 1.0f;
        if (!CloseRequested()) {
            draw_visible_pairs(first, pageturn.alpha);
            draw_a_bar(display.context, BAR_X, scroll.bar_offset + BAR_TOP, pageturn.alpha);
        }
    }
    // Presents even when no pair is visible or a close was requested.
    SwitchDisplayText(display.context, display.screen);
    return 1;
}

int fadedown() {
    pageturn.step = 0.05f;
    const LONG first = first_visible_pair();
    const int strip = article_name_strip();
    // Read once, before the loop, so the whole fade treats the article the same way.
    const bool leaving = sections.flag_article_inside == 0;
    if (first >= 0) {
        // Single-precision steps: 20 frames, 0.99 .. 0.04.
        for (pageturn.alpha = 0.99f; pageturn.alpha > 0.02f && !CloseRequested();
             pageturn.alpha -= pageturn.step) {
            clear_for_text(display.context, startup.alp_val);
            draw_visible_pairs(first, pageturn.alpha);
            // Uses y_of_bar, which the jumps have just copied into bar_offset, so the bar does not
            // move between the two fades.
            draw_a_bar(display.context, BAR_X, scroll.y_of_bar + BAR_TOP, pageturn.alpha);
            if (leaving && strip >= 0) {
                W3D_SetScissor(display.context, &clips.SwiDisp);
                draw_navigation_top_line(display.context, 0.99f);
                draw_article_name(display.context, NAME_X, NAME_Y, pageturn.alpha, strip);
                W3D_SetScissor(display.context, &clips.s);
            }
            SwitchDisplayText(display.context, display.screen);
        }
    }
    // The top line is drawn, the buffers are switched, and it is drawn again. This way the front
    // and back buffers both hold it after the article is left.
    if (leaving && !CloseRequested()) {
        // The plain top line goes into both buffers of the double buffer.
        W3D_SetScissor(display.context, &clips.SwiDisp);
        draw_navigation_top_line(display.context, 0.99f);
        SwitchDisplay(display.context, display.screen);
        draw_navigation_top_line(display.context, 0.99f);
        W3D_SetScissor(display.context, &clips.s);
    }
    SwitchDisplayText(display.context, display.screen);
    return 1;
}

int pgdown() {
    if (text.cnt_save < 3 || scroll.y <= bottom_limit()) return 0;
    play_page_turn();
    scroll.bar_offset = scroll.y_of_bar;
    fadedown();
    // Clamped to the bottom limit. With 3 pairs and last_tex_count 0 the limit is -110, so y = 50
    // moves to -110, not -320.
    scroll.y = std::max(scroll.y - PAGE_ROWS, bottom_limit());
    // The bar's lowest position on the track: with 3 pairs, 370 - 176 = 194.
    const auto lowest = static_cast<float>(PAGE_ROWS - bar_height());
    scroll.y_of_bar = std::min(scroll.y_of_bar + scroll.page_keys_y, lowest);
    scroll.bar_offset = scroll.y_of_bar;
    fadeup();
    return 1;
}

int pgup() {
    // Only an exact TOP_Y stops pgup; any y below it takes a page and is pinned at the top below.
    if (text.cnt_save < 3 || scroll.y == TOP_Y) return 0;
    play_page_turn();
    scroll.bar_offset = scroll.y_of_bar;
    fadedown();
    scroll.y += PAGE_ROWS;
    // An overshoot puts the text back at its first line and the bar at the top of the track.
    if (scroll.y > TOP_Y) {
        scroll.y = TOP_Y;
        scroll.y_of_bar = 0.0f;
    } else {
        scroll.y_of_bar = std::max(scroll.y_of_bar - scroll.page_keys_y, 0.0f);
    }
    scroll.bar_offset = scroll.y_of_bar;
    fadeup();
    return 1;
}

int go_to_begin() {
    if (scroll.y == TOP_Y || text.cnt_save < 3) return 0;
    play_page_turn();
    scroll.bar_offset = scroll.y_of_bar;
    fadedown();
    scroll.y = TOP_Y;
    scroll.y_of_bar = 0.0f;
    // Both bar positions are zeroed directly, so fadeup draws the bar at the top.
    scroll.bar_offset = 0.0f;
    fadeup();
    return 1;
}

int go_to_end() {
    if (text.cnt_save < 3 || scroll.y <= bottom_limit()) return 0;
    play_page_turn();
    scroll.bar_offset = scroll.y_of_bar;
    fadedown();
    scroll.y = bottom_limit();
    // Two rows above the bottom clamp of the other moves.
    scroll.y_of_bar = static_cast<float>(368 - bar_height());
    scroll.bar_offset = scroll.y_of_bar;
    fadeup();
    return 1;
}

}  // namespace mag
