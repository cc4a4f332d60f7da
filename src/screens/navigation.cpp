// The navigation picture and its start-up fade-in.
#include "screens/navigation.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "screens/full_picture.h"
#include "screens/logo.h"
#include "state/display.h"
#include "state/logo.h"
#include "state/pictures.h"
#include "state/startup.h"

namespace mag {

namespace {

constexpr int TOP_LINE_ROWS = 25;

void navigation_tiles_of(W3D_Texture* tiles[6]) {
    tiles[0] = pictures.texa;
    tiles[1] = pictures.texa2;
    tiles[2] = pictures.texa3;
    tiles[3] = pictures.texa4;
    tiles[4] = pictures.texa5;
    tiles[5] = pictures.texa6;
}

}  // namespace

void draw_pict_navigation(W3D_Context* context, float alpha) {
    W3D_Texture* tiles[6];
    navigation_tiles_of(tiles);
    draw_full_picture(context, tiles, alpha, LevelMode::fade);
}

void draw_navigation_top_line(W3D_Context* context, float alpha) {
    W3D_Texture* tiles[6];
    navigation_tiles_of(tiles);
    draw_full_picture(context, tiles, alpha, LevelMode::fade, TOP_LINE_ROWS);
}

// Each low-alpha step blends over what the frames before left, so the
// picture builds up; the last draws put it at full level into both buffers.
void navigation_fade_in() {
    logo.aa = 0.01f;
    while (logo.aa < 0.5 && !CloseRequested()) {
        SwitchDisplay(display.context, display.screen);
        draw_pict_navigation(display.context, logo.aa);
        SwitchDisplay(display.context, display.screen);
        draw_pict_navigation(display.context, logo.aa);
        logo.aa = static_cast<float>(logo.aa + 0.02);
    }
    if (CloseRequested()) return;
    draw_pict_navigation(display.context, startup.alp_val);
    SwitchDisplay(display.context, display.screen);
    draw_pict_navigation(display.context, startup.alp_val);
    SwitchDisplay(display.context, display.screen);
}

}  // namespace mag
