/*
 * Repaints the text area from the navigation picture's six tiles, three on the upper half of the
 * screen and three on the lower, each one faded quad drawn inside a single hardware lock.
 */
#include "display/clear.h"

#include "display/faded_quad.h"
#include "state/pictures.h"

namespace mag {

// The left tiles map columns 180..255 to the same texel columns; the middle and right tiles start
// at texel 0, e.g. screen column 512 takes texel 0 of texa3.
ULONG clear_for_text(W3D_Context* context, float alpha) {
    W3D_LockHardware(context);
    draw_faded_quad(context, pictures.texa, 180, 0, 256, 256, 180, 0, 256, 256, alpha);
    draw_faded_quad(context, pictures.texa2, 256, 0, 512, 256, 0, 0, 256, 256, alpha);
    draw_faded_quad(context, pictures.texa3, 512, 0, 640, 256, 0, 0, 128, 256, alpha);
    // The lower tiles hold picture rows only down to texel row 223.
    draw_faded_quad(context, pictures.texa4, 180, 256, 256, 480, 180, 0, 256, 224, alpha);
    draw_faded_quad(context, pictures.texa5, 256, 256, 512, 480, 0, 0, 256, 224, alpha);
    draw_faded_quad(context, pictures.texa6, 512, 256, 640, 480, 0, 0, 128, 224, alpha);
    W3D_UnLockHardware(context);
    return W3D_SUCCESS;
}

ULONG clear_for_articles_coding_sprite(W3D_Context* context, float alpha) {
    W3D_LockHardware(context);
    draw_faded_quad(context, pictures.texa, 180, 150, 256, 256, 180, 150, 256, 256, alpha);
    draw_faded_quad(context, pictures.texa4, 180, 256, 256, 380, 180, 0, 256, 124, alpha);
    W3D_UnLockHardware(context);
    return W3D_SUCCESS;
}

}  // namespace mag
