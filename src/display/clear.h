// Repainting the background of the reading view from the navigation
// picture (texa .. texa6). Every frame of the text area starts with it.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Redraws the navigation picture right of screen column 180 (all but the
// menu strip) faded by alpha. Does not present; the rectangle in force
// clips it. Returns W3D_SUCCESS.
ULONG clear_for_text(W3D_Context* context, float alpha);

// Redraws only the strip x 180..255, y 150..379, where the coding list's
// picture reaches left of the text area. Returns W3D_SUCCESS.
ULONG clear_for_articles_coding_sprite(W3D_Context* context, float alpha);

}  // namespace mag
