/*
 * Draws one laid-out text pair as two alpha-faded quads side by side, skipping pairs that lie
 * outside the visible range or have an out-of-range index.
 */
#include "text/draw.h"

#include "display/faded_quad.h"
#include "state/text.h"
#include "text/layout.h"

namespace mag {

namespace {

constexpr int FIRST_VISIBLE_TOP = -206;
constexpr int LAST_VISIBLE_TOP = 430;

}  // namespace

int draw_text(W3D_Context* context, int x, int y, float alpha, int index) {
    if (y < FIRST_VISIBLE_TOP || y > LAST_VISIBLE_TOP) return 1;
    // Keeps the tex_text and tex_text2 lookups inside their arrays.
    if (index < 0 || index >= MAX_TEXT_PAIRS) return 1;
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    // Both quads are drawn within one hardware lock.
    W3D_LockHardware(context);
    draw_faded_quad(context, text.tex_text[index], left, top, left + 256, top + 256, 0, 0, 256, 256, alpha);
    // Only columns 0..183 of the right image belong to the line.
    draw_faded_quad(context, text.tex_text2[index], left + 256, top, left + 440, top + 256, 0, 0, 184, 256, alpha);
    W3D_UnLockHardware(context);
    return 1;
}

}  // namespace mag
