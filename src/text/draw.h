// Drawing one text pair of the current article.
#pragma once

#include "platform/w3d/w3d.h"

namespace mag {

// Draws pair `index` (tex_text and tex_text2) with its top-left corner at
// screen pixel (x, y) as a 440x256 block faded by alpha (0..1). A pair whose
// top lies above -206 or below 430 cannot show in the text area and is
// skipped. Needs the pair to exist; does not present. Always returns 1.
int draw_text(W3D_Context* context, int x, int y, float alpha, int index);

}  // namespace mag
