// The navigation picture and its start-up fade-in.
#include "screens/navigation.h"

#include "assets/pictures.h"
#include "display/display.h"
#include "display/present.h"
#include "screens/full_picture.h"
#include "screens/logo.h"
#include "startup/startup.h"

namespace mag {

namespace {

constexpr int TOP_LINE_ROWS = 25;

void navigation_tiles_of(W3D_Texture* tiles[6]) {
    tiles[0] = texa;
    tiles[1] = texa2;
    tiles[2] = texa3;
    tiles[3] = texa4;
    tiles[4] = texa5;
    tiles[5] = texa6;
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
    aa = 0.01f;
    while (aa < 0.5) {
        SwitchDisplay(context, screen);
        draw_pict_navigation(context, aa);
        SwitchDisplay(context, screen);
        draw_pict_navigation(context, aa);
        aa = static_cast<float>(aa + 0.02);
    }
    draw_pict_navigation(context, alp_val);
    SwitchDisplay(context, screen);
    draw_pict_navigation(context, alp_val);
    SwitchDisplay(context, screen);
}

}  // namespace mag
