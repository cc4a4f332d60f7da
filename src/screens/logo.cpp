// The logo screen.
#include "screens/logo.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "input/logo_input.h"
#include "platform/dos/dos.h"
#include "screens/full_picture.h"
#include "startup/startup.h"

namespace mag {

float aa = 0.0f;

namespace {

constexpr double STEP = 0.02;     // level change per step, added in double and stored as float
constexpr int HOLD_TICKS = 150;   // three seconds at full brightness

// One step shows its level for two frames, so both screen buffers hold it.
void show_logo_step() {
    SwitchDisplay(context, screen);
    draw_pict_logo(context, aa);
    SwitchDisplay(context, screen);
    draw_pict_logo(context, aa);
}

}  // namespace

void draw_pict_logo(W3D_Context* context, float brightness) {
    W3D_Texture* const tiles[6] = {tex, tex2, tex3, tex4, tex5, tex6};
    draw_full_picture(context, tiles, brightness, LevelMode::tint);
}

void logo_sequence() {
    esc_logo = 0;
    aa = 0.0f;
    while (aa < alp_val - STEP) {
        show_logo_step();
        GetInputLogo(window);
        if (esc_logo == 1) break;  // darken from the level just shown
        aa = static_cast<float>(aa + STEP);
    }
    for (int tick = 0; tick < HOLD_TICKS && esc_logo != 1; ++tick) {
        Delay(1);
        GetInputLogo(window);
    }
    while (aa > 0) {
        show_logo_step();
        aa = static_cast<float>(aa - STEP);
    }
    free_logo_pictures();
}

}  // namespace mag
