// The logo screen.
#include "screens/logo.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "platform/dos/dos.h"
#include "screens/full_picture.h"
#include "screens/logo_input.h"
#include "state/display.h"
#include "state/logo.h"
#include "state/pictures.h"
#include "state/startup.h"

namespace mag {

namespace {

constexpr double STEP = 0.02;     // level change per step, added in double and stored as float
constexpr int HOLD_TICKS = 150;   // three seconds at full brightness

// One step shows its level for two frames, so both screen buffers hold it.
void show_logo_step() {
    SwitchDisplay(display.context, display.screen);
    draw_pict_logo(display.context, logo.aa);
    SwitchDisplay(display.context, display.screen);
    draw_pict_logo(display.context, logo.aa);
}

}  // namespace

void draw_pict_logo(W3D_Context* context, float brightness) {
    W3D_Texture* const tiles[6] = {pictures.tex,  pictures.tex2, pictures.tex3,
                                   pictures.tex4, pictures.tex5, pictures.tex6};
    draw_full_picture(context, tiles, brightness, LevelMode::tint);
}

void logo_sequence() {
    logo.esc_logo = 0;
    logo.aa = 0.0f;
    while (logo.aa < startup.alp_val - STEP && !CloseRequested()) {
        show_logo_step();
        GetInputLogo(display.window);
        if (logo.esc_logo == 1) break;  // darken from the level just shown
        logo.aa = static_cast<float>(logo.aa + STEP);
    }
    for (int tick = 0; tick < HOLD_TICKS && logo.esc_logo != 1 && !CloseRequested(); ++tick) {
        Delay(1);
        GetInputLogo(display.window);
    }
    while (logo.aa > 0 && !CloseRequested()) {
        show_logo_step();
        logo.aa = static_cast<float>(logo.aa - STEP);
    }
    free_logo_pictures();
}

}  // namespace mag
