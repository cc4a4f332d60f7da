/*
 * Fills a quad's four vertices in strip order and points its strip descriptor at them, so
 * draw_quad passes the strip straight to the rasteriser.
 */
#include "display/quad.h"

namespace mag {

void set_quad(Quad& quad, W3D_Texture* texture, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, W3D_Color colour) {
    // Top-left, top-right, bottom-left, bottom-right order makes the strip's two triangles cover
    // the rectangle.
    const float xs[4] = {x0, x1, x0, x1};
    const float ys[4] = {y0, y0, y1, y1};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i) {
        W3D_Vertex& vertex = quad.v[i];
        vertex = W3D_Vertex{};
        vertex.x = xs[i];
        vertex.y = ys[i];
        vertex.z = 0.0;
        vertex.w = 1.0f;
        vertex.u = us[i];
        vertex.v = vs[i];
        vertex.color = colour;
    }
    quad.strip.vertexcount = 4;
    quad.strip.v = quad.v;
    quad.strip.tex = texture;
    quad.strip.st_pattern = nullptr;
}

}  // namespace mag
