#include "reader/intro.h"

#include "display/display.h"
#include "display/present.h"
#include "input/sections.h"
#include "reader/pageturn.h"
#include "reader/scroll.h"
#include "reader/views.h"
#include "text/layout.h"

namespace mag {

int show_introduction_text() {
    W3D_SetState(context, W3D_SCISSOR, W3D_ENABLE);
    W3D_SetScissor(context, &s);
    if (render_text(kIntroAtStart.path) == 0) return 0;
    set_article_view(kIntroAtStart);
    flag_intro_inside = 1;
    flag_we_are_in_intro = 1;
    fadeup();
    flag_article_inside = 1;
    disable_idcmp_cashing();
    return 1;
}

}  // namespace mag
