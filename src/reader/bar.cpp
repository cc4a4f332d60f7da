/*
 * Loads a 16x16 R5G6B5 picture from a raw file into a heap buffer, then makes a texture from it in
 * the global context; both live in the shared scroll state. bar_height_for turns an article's pair
 * count into the bar's height. draw_a_bar stores that height in size_of_bar and draws the texture
 * as one faded quad under a hardware lock. free_bar releases both and also serves the failure
 * paths of made_a_bar.
 */
#include "reader/bar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "display/display.h"
#include "display/faded_quad.h"
#include "platform/dos/dos.h"
#include "reader/view_geometry.h"
#include "state/display.h"
#include "state/scroll.h"
#include "state/text.h"
#include "text/layout.h"

namespace mag {

namespace {

// 16 x 16 texels at 2 bytes each in R5G6B5.
constexpr LONG BAR_PICTURE_BYTES = 512;
constexpr LONG PICTURE_ROWS = 16;

}  // namespace

int made_a_bar() {
    // Releasing any earlier bar first lets a repeat call replace it without leaking.
    free_bar();
    scroll.bar_buffer = static_cast<UWORD*>(std::calloc(1, BAR_PICTURE_BYTES));
    if (scroll.bar_buffer == nullptr) {
        PutStr("sorry, can't malloc for bar");
        return 0;
    }
    std::FILE* file = OpenFile("PROGDIR:data/full_picts/bar.raw", "rb");
    if (file == nullptr) {
        PutStr("can't open file bar.raw");
        free_bar();
        return 0;
    }
    std::fread(scroll.bar_buffer, 1, BAR_PICTURE_BYTES, file);
    std::fclose(file);
    ULONG code = W3D_SUCCESS;
    scroll.bar_tex = W3D_AllocTexObj(
        display.context, &code,
        {{W3D_ATO_IMAGE, scroll.bar_buffer}, {W3D_ATO_FORMAT, W3D_R5G6B5}, {W3D_ATO_WIDTH, 16}, {W3D_ATO_HEIGHT, 16}});
    // Failure is detected by the null texture pointer; the code written into `code` is not
    // examined.
    if (scroll.bar_tex == nullptr) {
        free_bar();
        return 0;
    }
    return 1;
}

LONG bar_height_for(LONG pairs) {
    // pages is (pairs*256 - 306) / 370 rounded up, at least 1: 3 pairs give (462+370)/370 = 2
    // pages, so height = 370/2 = 185, rounded down to 176; 1 pair gives 1 page and 368.
    const LONG pages = std::max<LONG>((pairs * 256 - 306 + TRACK_ROWS) / TRACK_ROWS, 1);
    const LONG height = (TRACK_ROWS / pages) / PICTURE_ROWS * PICTURE_ROWS;
    return std::max(height, PICTURE_ROWS);
}

LONG bar_height() { return bar_height_for(text.cnt_save); }

ULONG draw_a_bar(W3D_Context* context, int x, double top, float alpha) {
    // Recomputed on every draw so the height follows the article that is currently laid out.
    scroll.size_of_bar = bar_height();
    const float left = static_cast<float>(x);
    const auto width = static_cast<float>(BAR_WIDTH);
    const auto upper = static_cast<float>(top);
    const auto rows = static_cast<float>(scroll.size_of_bar);
    W3D_LockHardware(context);
    // Texel rows beyond 16 wrap, so the picture repeats down the bar.
    draw_faded_quad(context, scroll.bar_tex, left, upper, left + width, upper + rows, 0, 0, width, rows, alpha);
    W3D_UnLockHardware(context);
    return W3D_SUCCESS;
}

void free_bar() {
    // The texture goes before the image buffer it was made from; both pointers are nulled, so a
    // second call does nothing.
    if (scroll.bar_tex != nullptr) W3D_FreeTexObj(display.context, scroll.bar_tex);
    scroll.bar_tex = nullptr;
    std::free(scroll.bar_buffer);
    scroll.bar_buffer = nullptr;
}

}  // namespace mag
