// The six quads of a 640x480 picture.
#include "screens/full_picture.h"

#include <algorithm>

#include "display/quad.h"

namespace mag {

namespace {

struct Placement {
    float x0, x1, y0, y1;  // screen rectangle; texels run from 0,0 with the same size
};

// The lower band shows 224 rows: its texels 224-255 are never reached.
constexpr Placement placements[6] = {
    {0, 256, 0, 256},   {256, 512, 0, 256},   {512, 640, 0, 256},
    {0, 256, 256, 480}, {256, 512, 256, 480}, {512, 640, 256, 480},
};

}  // namespace

void draw_full_picture(W3D_Context* context, W3D_Texture* const tiles[6], float level,
                       LevelMode mode, int bottom) {
    const W3D_Color color = mode == LevelMode::tint ? tint(level) : fade(level);
    W3D_LockHardware(context);
    for (int i = 0; i < 6; ++i) {
        const Placement& p = placements[i];
        const float y1 = std::min(p.y1, static_cast<float>(bottom));
        if (y1 <= p.y0) continue;
        const float u1 = p.x1 - p.x0;
        const float v1 = y1 - p.y0;
        Quad quad;
        set_quad(quad, tiles[i], p.x0, p.y0, p.x1, y1, 0, 0, u1, v1, color);
        draw_quad(context, quad);
    }
    W3D_UnLockHardware(context);
}

}  // namespace mag
