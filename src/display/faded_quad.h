// One faded textured quad, the only kind of drawing the reading view does:
// every vertex has r = g = b = 0.99 and the given alpha.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Screen rectangle x0,y0 .. x1,y1 (covering columns x0..x1-1, rows
// y0..y1-1) textured with texel rectangle u0,v0 .. u1,v1 of texture. The
// caller holds the hardware lock.
void draw_faded_quad(W3D_Context* context, W3D_Texture* texture, float x0, float y0, float x1, float y1, float u0,
                     float v0, float u1, float v1, float alpha);

}  // namespace mag
