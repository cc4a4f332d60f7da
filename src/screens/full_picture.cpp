// The six quads of a 640x480 picture.
#include "screens/full_picture.h"

#include <algorithm>

namespace mag {

namespace {

constexpr float FULL = 0.99f;  // the full value of the colour fields a level leaves alone

struct Placement {
    float x0, x1, y0, y1;  // screen rectangle; texels run from 0,0 with the same size
};

// The lower band shows 224 rows: its texels 224-255 are never reached.
constexpr Placement placements[6] = {
    {0, 256, 0, 256},   {256, 512, 0, 256},   {512, 640, 0, 256},
    {0, 256, 256, 480}, {256, 512, 256, 480}, {512, 640, 256, 480},
};

W3D_Vertex corner(float x, float y, float u, float v, const W3D_Color& color) {
    W3D_Vertex vertex{};
    vertex.x = x;
    vertex.y = y;
    vertex.z = 0.0;
    vertex.w = 1.0f;
    vertex.u = u;
    vertex.v = v;
    vertex.color = color;
    return vertex;
}

}  // namespace

void draw_full_picture(W3D_Context* context, W3D_Texture* const tiles[6], float level,
                       LevelMode mode, int bottom) {
    const W3D_Color color = mode == LevelMode::tint ? W3D_Color{level, level, level, FULL}
                                                    : W3D_Color{FULL, FULL, FULL, level};
    W3D_LockHardware(context);
    for (int i = 0; i < 6; ++i) {
        const Placement& p = placements[i];
        const float y1 = std::min(p.y1, static_cast<float>(bottom));
        if (y1 <= p.y0) continue;
        const float u1 = p.x1 - p.x0;
        const float v1 = y1 - p.y0;
        W3D_Vertex corners[4] = {
            corner(p.x0, p.y0, 0, 0, color),
            corner(p.x1, p.y0, u1, 0, color),
            corner(p.x0, y1, 0, v1, color),
            corner(p.x1, y1, u1, v1, color),
        };
        W3D_Triangles strip{};
        strip.vertexcount = 4;
        strip.v = corners;
        strip.tex = tiles[i];
        strip.st_pattern = nullptr;
        W3D_DrawTriStrip(context, &strip);
    }
    W3D_UnLockHardware(context);
}

}  // namespace mag
