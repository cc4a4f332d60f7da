/*
 * Sets the text clip, lays out the introduction, applies its start-up view and flags, and fades it
 * in. Only after that are an article marked as inside and the queued input dropped.
 */
#include "reader/intro.h"

#include "display/display.h"
#include "display/present.h"
#include "reader/pageturn.h"
#include "reader/views.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "text/layout.h"

namespace mag {

int show_introduction_text() {
    W3D_SetState(display.context, W3D_SCISSOR, W3D_ENABLE);
    W3D_SetScissor(display.context, &clips.s);
    if (render_text(kIntroAtStart.path) == 0) return 0;
    set_article_view(kIntroAtStart);
    sections.flag_intro_inside = 1;
    // Set before fadeup, so that fadeup's name-strip lookup picks strip 0.
    sections.flag_we_are_in_intro = 1;
    fadeup();
    sections.flag_article_inside = 1;
    disable_idcmp_cashing();
    return 1;
}

}  // namespace mag
