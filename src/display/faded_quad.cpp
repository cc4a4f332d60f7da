/*
 * Builds a quad on the stack with the fade colour, alpha as given and 0.99 in red, green and blue,
 * and draws it at once.
 */
#include "display/faded_quad.h"

#include "display/quad.h"

namespace mag {

void draw_faded_quad(W3D_Context* context, W3D_Texture* texture, float x0, float y0, float x1, float y1, float u0,
                     float v0, float u1, float v1, float alpha) {
    Quad quad;
    set_quad(quad, texture, x0, y0, x1, y1, u0, v0, u1, v1, fade(alpha));
    draw_quad(context, quad);
}

}  // namespace mag
