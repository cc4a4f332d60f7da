// The article lists' pictures, captions, highlight bars and name strips.
#include "sections/lists.h"

#include "assets/pictures.h"
#include "display/clear.h"
#include "display/display.h"
#include "display/present.h"
#include "display/quad.h"
#include "sections/list_rows.h"
#include "state/display.h"
#include "state/pictures.h"
#include "state/startup.h"

namespace mag {

namespace {

// Vertex storage for the whole run: one set per operation.
Quad scene_picture_quads[4];
// The scene and coding lists each have their own quads, so drawing one never refills the other's
// vertices.
Quad coding_picture_quads[4];
Quad scene_caption_quad;
Quad coding_caption_quad;
Quad name_quads[2];

// Four tiles form a 2x2 picture. The upper pair are 256x256 and the lower pair are 256 wide but
// show only texel rows 0..128 over 128 screen rows, giving 512x384 from (181, 28) to (693, 412).
// The array reference lets the range-for cover exactly the four quads.
void draw_section_picture(W3D_Context* context, Quad (&quads)[4], W3D_Texture* const tiles[4], float level) {
    constexpr float left = SECTION_X, top = SECTION_Y;
    set_quad(quads[0], tiles[0], left, top, left + 256, top + 256, 0, 0, 256, 256, fade(level));
    set_quad(quads[1], tiles[1], left + 256, top, left + 512, top + 256, 0, 0, 256, 256, fade(level));
    set_quad(quads[2], tiles[2], left, top + 256, left + 256, top + 384, 0, 0, 256, 128, fade(level));
    set_quad(quads[3], tiles[3], left + 256, top + 256, left + 512, top + 384, 0, 0, 256, 128, fade(level));
    W3D_LockHardware(context);
    for (Quad& quad : quads) draw_quad(context, quad);
    W3D_UnLockHardware(context);
}

// The squeeze narrows only the screen quad while u stays 0..256, so the row is squashed, not
// cropped. For example, x 280 with squeeze 10 draws at 290..526 but still shows all 256 texel
// columns. The texel band is 20*row..20*row+20, so scene row 11 reads rows 220..240.
void draw_caption(W3D_Context* context, Quad& quad, W3D_Texture* texture, int x, int y, float level, int row,
                  int squeeze) {
    constexpr int W = LIST_ROW_WIDTH, H = LIST_ROW_HEIGHT;
    set_quad(quad, texture, static_cast<float>(x + squeeze), static_cast<float>(y), static_cast<float>(x + W - squeeze),
             static_cast<float>(y + H), 0, static_cast<float>(H * row), W, static_cast<float>(H * row + H),
             fade(level));
    W3D_LockHardware(context);
    draw_quad(context, quad);
    W3D_UnLockHardware(context);
}

// Each frame clears the text area at alp_val and then draws the picture at the falling level, so
// the level seen is the loop's value and not an accumulation. The loop stops once the level falls
// to about 0.05.
void fade_out_section(void (*draw_picture)(W3D_Context*, float)) {
    const float fade_step = 0.02f;
    float level = startup.alp_val;
    while (level > 0.05f && !CloseRequested()) {
        clear_for_text(display.context, startup.alp_val);
        draw_picture(display.context, level);
        SwitchDisplayText(display.context, display.screen);
        level = level - fade_step;
    }
    // On a close request the final cleared frame is not presented.
    if (CloseRequested()) return;
    // The last frame is presented with only the cleared background, so no faint picture remains
    // after the fade.
    clear_for_text(display.context, startup.alp_val);
    SwitchDisplayText(display.context, display.screen);
}

}  // namespace

void draw_pict_scene(W3D_Context* context, float brightness) {
    // The tile pointers are gathered on each call from the picture globals, which must already
    // hold the uploaded scene textures.
    W3D_Texture* const tiles[4] = {pictures.s_tex, pictures.s_tex2, pictures.s_tex3, pictures.s_tex4};
    draw_section_picture(context, scene_picture_quads, tiles, brightness);
}

void draw_pict_coding(W3D_Context* context, float brightness) {
    W3D_Texture* const tiles[4] = {pictures.c_tex, pictures.c_tex2, pictures.c_tex3, pictures.c_tex4};
    draw_section_picture(context, coding_picture_quads, tiles, brightness);
}

void draw_text_scene(W3D_Context* context, int x, int y, float brightness, int row) {
    // Squeeze 0 gives the full 256-pixel row.
    draw_caption(context, scene_caption_quad, pictures.stext_tex, x, y, brightness, row, 0);
}

void draw_text_coding(W3D_Context* context, int x, int y, float brightness, int row) {
    draw_caption(context, coding_caption_quad, pictures.ctext_tex, x, y, brightness, row, 0);
}

void draw_texts_scene(W3D_Context* context, int x, int y, float brightness, int row, int squeeze) {
    draw_caption(context, scene_caption_quad, pictures.stext_tex, x, y, brightness, row, squeeze);
}

void draw_texts_coding(W3D_Context* context, int x, int y, float brightness, int row, int squeeze) {
    draw_caption(context, coding_caption_quad, pictures.ctext_tex, x, y, brightness, row, squeeze);
}

// Strip `strip` reads texel rows 11*strip..11*strip+11 of both name textures: strip 12 reads
// 132..143. The left 256 columns come from the first texture and the right 256 from the second.
void draw_article_name(W3D_Context* context, int x, int y, float brightness, int strip) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float v0 = static_cast<float>(11 * strip);
    set_quad(name_quads[0], pictures.article_names_tex1, fx, fy, fx + 256, fy + 11, 0, v0, 256, v0 + 11,
             fade(brightness));
    set_quad(name_quads[1], pictures.article_names_tex2, fx + 256, fy, fx + 512, fy + 11, 0, v0, 256, v0 + 11,
             fade(brightness));
    W3D_LockHardware(context);
    draw_quad(context, name_quads[0]);
    draw_quad(context, name_quads[1]);
    W3D_UnLockHardware(context);
}

// Both fades share one loop and differ only in the picture function passed in.
void fade_out_scene() { fade_out_section(draw_pict_scene); }
void fade_out_coding() { fade_out_section(draw_pict_coding); }

}  // namespace mag
