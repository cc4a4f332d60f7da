// Drawing a 640x480 picture held as six tiles (the logo and the navigation
// picture): three 256-row tiles on top, three below of which 224 rows are
// picture.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// How a drawing call's level reaches the vertex colours: as brightness
// (r = g = b = level, a = 0.99) or as opacity (a = level, r = g = b = 0.99).
enum class LevelMode { tint, fade };

// Draws the tiles (left to right, top band first) between one hardware lock,
// one strip per tile, down to screen row `bottom` - 1 (480: the whole
// picture). Sets no clip rectangle and does not present.
void draw_full_picture(W3D_Context* context, W3D_Texture* const tiles[6], float level,
                       LevelMode mode, int bottom = 480);

}  // namespace mag
