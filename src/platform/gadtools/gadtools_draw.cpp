// The kit's look: raised slate-blue faces lit from the top left, recessed
// while held, a checker of shadow over a disabled gadget; light text with a
// dark drop shadow so it reads on the dark backdrops it is put on.
#include "platform/gadtools/gadtools_draw.h"

#include <algorithm>

#include "platform/gadtools/font8.h"

namespace {

// The roles of the colours: the two ends of the face gradient for raised and for held boxes, two
// bevel rings of lit and dark tones, the text shadow, and the ghosting checker.
constexpr std::uint32_t kFaceTop = 0x5A6CA4;
constexpr std::uint32_t kFaceBottom = 0x34437A;
constexpr std::uint32_t kPressedTop = 0x26305C;
constexpr std::uint32_t kPressedBottom = 0x323E70;
constexpr std::uint32_t kLight = 0xC4D2FF;
constexpr std::uint32_t kLightInner = 0x8494D0;
constexpr std::uint32_t kDark = 0x04060F;
constexpr std::uint32_t kDarkInner = 0x1E2650;
constexpr std::uint32_t kShadow = 0x080B1C;
constexpr std::uint32_t kGhost = 0x1A2142;

// The cycle mark: a loop ending in an arrowhead, 11 x 11 pixels.
constexpr const char* kCycleMark[] = {
    "..#####....",
    ".##...##...",
    "##.....##..",
    "##...######",
    "##....####.",
    "##.....##..",
    "##.........",
    "##.........",
    "##.........",
    ".##....##..",
    "..#####....",
};
// These must match the rows and columns of kCycleMark, since cycle_mark reads exactly this many.
constexpr int kMarkWidth = 11;
constexpr int kMarkHeight = 11;

// Every drawing goes through here, and any pixel outside the bitmap is dropped, so shapes may hang
// off its edges.
void put(BitMap* b, int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < b->width && y < b->height)
        b->pixels[static_cast<std::size_t>(y) * b->width + x] = colour;
}

void hline(BitMap* b, int x, int y, int w, std::uint32_t colour) {
    for (int i = 0; i < w; ++i) put(b, x + i, y, colour);
}

void vline(BitMap* b, int x, int y, int h, std::uint32_t colour) {
    for (int i = 0; i < h; ++i) put(b, x, y + i, colour);
}

// Blends each of the three low bytes on its own as ca + (cb - ca) * num / den, so a channel going
// from 100 to 50 with num 1 and den 2 gives 75. A den below 1 is taken as 1.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, int num, int den) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * num / std::max(den, 1)) << shift;
    }
    return out;
}

// Row 0 gets the top colour and the last row the bottom one; with h of 1, den is 0, mix uses 1,
// and the single row is the top colour.
void face(BitMap* b, int x, int y, int w, int h, std::uint32_t top, std::uint32_t bottom) {
    for (int row = 0; row < h; ++row) hline(b, x, y + row, w, mix(top, bottom, row, h - 1));
}

// Two lines of bevel: lit top-left and dark bottom-right when raised, the
// other way round when recessed.
void bevel(BitMap* b, int x, int y, int w, int h, bool recessed) {
    const std::uint32_t outer_lit = recessed ? kDark : kLight, outer_dark = recessed ? kLight : kDark;
    const std::uint32_t inner_lit = recessed ? kDarkInner : kLightInner;
    const std::uint32_t inner_dark = recessed ? kLightInner : kDarkInner;
    // In each ring the lit lines end a pixel short and the dark lines start a pixel in, so no
    // pixel is drawn twice and the top-right and bottom-left corners keep the face colour.
    hline(b, x, y, w - 1, outer_lit);
    vline(b, x, y, h - 1, outer_lit);
    hline(b, x + 1, y + h - 1, w - 1, outer_dark);
    vline(b, x + w - 1, y + 1, h - 1, outer_dark);
    hline(b, x + 1, y + 1, w - 3, inner_lit);
    vline(b, x + 1, y + 1, h - 3, inner_lit);
    hline(b, x + 2, y + h - 2, w - 3, inner_dark);
    vline(b, x + w - 2, y + 2, h - 3, inner_dark);
}

// The shadow goes first, so the text covers it wherever the two overlap.
void shadowed_text(BitMap* b, int x, int y, const char* text, std::uint32_t colour) {
    font8_draw(b, x + 1, y + 1, text, kShadow);
    font8_draw(b, x, y, text, colour);
}

// Pass 0 draws the shadow one pixel right and down; pass 1 draws the mark at (x, y) over it.
void cycle_mark(BitMap* b, int x, int y, std::uint32_t colour) {
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < kMarkHeight; ++row)
            for (int col = 0; col < kMarkWidth; ++col)
                if (kCycleMark[row][col] == '#')
                    put(b, x + col + 1 - pass, y + row + 1 - pass, pass ? colour : kShadow);
}

}  // namespace

void draw_gadget_box(BitMap* b, const GadgetLook& look) {
    // Boxes under 4 pixels in either direction are skipped, as the two bevel rings take two pixels
    // on each side.
    if (!b || look.width < 4 || look.height < 4) return;
    const int x = look.left, y = look.top, w = look.width, h = look.height;
    if (look.selected)
        face(b, x, y, w, h, kPressedTop, kPressedBottom);
    else
        face(b, x, y, w, h, kFaceTop, kFaceBottom);
    bevel(b, x, y, w, h, look.selected);

    // Disabled wins over held when choosing the text colour.
    const std::uint32_t colour =
        look.disabled ? GT_GHOST_TEXT_COLOUR : look.selected ? GT_PRESSED_TEXT_COLOUR : GT_TEXT_COLOUR;
    const int shift = look.selected ? 1 : 0;  // held gadgets sink by a pixel
    int text_left = x + 2, text_width = w - 4;
    // The mark takes a strip kMarkWidth + 6 = 17 pixels wide at the left, closed by a two-line
    // divider; the text is centred in the w - 22 pixels that remain to its right.
    if (look.cycle) {
        const int mark_area = kMarkWidth + 6;
        cycle_mark(b, x + 4 + shift, y + (h - kMarkHeight) / 2 + shift, colour);
        vline(b, x + mark_area, y + 3, h - 6, kDarkInner);
        vline(b, x + mark_area + 1, y + 3, h - 6, kLightInner);
        text_left = x + mark_area + 2;
        text_width = w - mark_area - 5;
    }
    if (look.text) {
        // Integer centring: text wider than its area gets a negative offset and starts left of it,
        // and only the bitmap's edge clips it.
        const int tx = text_left + (text_width - font8_width(look.text)) / 2 + shift;
        const int ty = y + (h - FONT8_SIZE) / 2 + shift;
        shadowed_text(b, tx, ty, look.text, colour);
    }
    // Ghosting is drawn over everything else: every other pixel, in a checker that moves over by
    // one on each row.
    if (look.disabled)
        for (int row = 0; row < h; ++row)
            for (int col = (row & 1); col < w; col += 2) put(b, x + col, y + row, kGhost);
}

void draw_gadget_label(BitMap* b, int x, int y, const char* text, bool disabled) {
    if (!b || !text) return;
    shadowed_text(b, x, y, text, disabled ? GT_LABEL_GHOST_COLOUR : GT_LABEL_COLOUR);
}
