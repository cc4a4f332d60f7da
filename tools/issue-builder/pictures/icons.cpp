/*
 * Fills triangles pixel by pixel through blend_pixel, so the colour's alpha mixes each arrow with
 * what is already drawn.
 */
#include "pictures/icons.h"

namespace issue {

void arrow(Image& image, int cx, int cy, int size, Direction direction, Rgba colour) {
    for (int i = 0; i < size; ++i) {
        // Row i from the tip is 2i+1 pixels wide.
        const int along = i - size / 2;
        // Offsets run from tip to base: for size 4, along goes -2, -1, 0, 1.
        for (int j = -i; j <= i; ++j) {
            switch (direction) {
                case Direction::Up: image.blend_pixel(cx + j, cy + along, colour); break;
                case Direction::Down: image.blend_pixel(cx + j, cy - along, colour); break;
                case Direction::Left: image.blend_pixel(cx + along, cy + j, colour); break;
                case Direction::Right: image.blend_pixel(cx - along, cy + j, colour); break;
            }
        }
    }
}

}  // namespace issue
