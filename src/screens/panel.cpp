// The pressed lower panels.
#include "screens/panel.h"

#include "assets/pictures.h"
#include "display/quad.h"
#include "state/pictures.h"

namespace mag {

namespace {

// Where each pressed panel lies in the texture: two columns of three.
struct PanelPicture {
    float u, v;
};
constexpr PanelPicture kPressed[6] = {
    {0, 0},      // 1 up
    {0, 61},     // 2 down
    {127, 122},  // 3 left
    {0, 122},    // 4 right
    {127, 61},   // 5 home
    {127, 0},    // 6 end
};

Quad panel_quad;

}  // namespace

void draw_pressed_button(W3D_Context* context, float alpha, int x, int y, int button) {
    if (button < 1 || button > 6) return;
    const PanelPicture& picture = kPressed[button - 1];
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    constexpr float W = PANEL_WIDTH, H = PANEL_HEIGHT;
    set_quad(panel_quad, pictures.but_press_tex, fx, fy, fx + W, fy + H, picture.u, picture.v, picture.u + W,
             picture.v + H, fade(alpha));
    W3D_LockHardware(context);
    draw_quad(context, panel_quad);
    W3D_UnLockHardware(context);
}

}  // namespace mag
