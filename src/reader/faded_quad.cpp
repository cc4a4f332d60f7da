/*
 * Draws one textured rectangle as a four-vertex triangle strip. Every vertex is near-white with a
 * shared alpha, so the texture keeps its own colours and fades with alpha. It takes no hardware
 * lock itself; draw_a_bar locks around it.
 */
#include "reader/faded_quad.h"

namespace mag {

namespace {

// Near-white vertex colour, so the texels show unchanged.
constexpr float FULL_COLOUR = 0.99f;

W3D_Vertex corner(float x, float y, float u, float v, float alpha) {
    W3D_Vertex vertex{};
    vertex.x = x;
    vertex.y = y;
    vertex.z = 0.0;
    vertex.w = 1.0f;
    vertex.u = u;
    vertex.v = v;
    vertex.color = {FULL_COLOUR, FULL_COLOUR, FULL_COLOUR, alpha};
    return vertex;
}

}  // namespace

void draw_faded_quad(W3D_Context* context, W3D_Texture* texture, float x0, float y0, float x1, float y1,
                     float u0, float v0, float u1, float v1, float alpha) {
    // Strip order: top-left, top-right, bottom-left, bottom-right.
    W3D_Vertex corners[4] = {
        corner(x0, y0, u0, v0, alpha),
        corner(x1, y0, u1, v0, alpha),
        corner(x0, y1, u0, v1, alpha),
        corner(x1, y1, u1, v1, alpha),
    };
    W3D_Triangles strip{};
    strip.vertexcount = 4;
    strip.v = corners;
    strip.tex = texture;
    strip.st_pattern = nullptr;
    W3D_DrawTriStrip(context, &strip);
}

}  // namespace mag
