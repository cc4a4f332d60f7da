// How the gadget kit draws: bevelled boxes, the cycle mark, labels and
// ghosting, straight into a bitmap (clipped to it).
#pragma once

#include <cstdint>

#include "platform/exec/types.h"
#include "platform/graphics/graphics.h"

// One gadget box as it is to be shown now.
struct GadgetLook {
    int left, top, width, height;
    bool cycle;        // a cycle gadget (else a button)
    bool selected;     // held down under the pointer
    bool disabled;     // ghosted
    const char* text;  // the active choice, or the button's own text; may be null
};

void draw_gadget_box(BitMap* bitmap, const GadgetLook& look);
// A label outside its gadget, with its cell's top-left corner at (x, y); it
// covers FONT8_SIZE + 1 pixels down and its width + 1 across (the shadow).
void draw_gadget_label(BitMap* bitmap, int x, int y, const char* text, bool disabled);

// Colours of the kit, for tests that look at what was drawn.
constexpr std::uint32_t GT_LABEL_COLOUR = 0xE8EEFF;
constexpr std::uint32_t GT_LABEL_GHOST_COLOUR = 0x7A84A8;
constexpr std::uint32_t GT_TEXT_COLOUR = 0xFFFFFF;
constexpr std::uint32_t GT_PRESSED_TEXT_COLOUR = 0xFFE28A;
constexpr std::uint32_t GT_GHOST_TEXT_COLOUR = 0x99A2C4;
