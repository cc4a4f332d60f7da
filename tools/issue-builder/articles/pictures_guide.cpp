// Figures of the article on file formats: the layout of a module file. (Its
// brush on transparent ground is drawn with the illustrations.)
#include <cmath>

#include "articles/diagram.h"
#include "articles/pictures_scene.h"
#include "art.h"

namespace issue::articles {

namespace {

// Keeps the colour's red, green and blue and replaces only its alpha.
Rgba tint(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace

Image picture_mod_layout() {
    // The boxes are laid left to right, each with its own fixed width; the widths are not
    // proportional to the byte counts.
    Image img = card(kFullWidth, rows(9), kFullVisible);
    text(img, 12, 16, "a four-channel module file", ink::kText, 11, kBold);
    struct Part {
        int width;
        const char* name;
        const char* offset;
        Rgba colour;
    };
    const Part parts[] = {
        {44, "title", "0", ink::kYellow},         {96, "31 samples", "20", ink::kOrange},
        {26, "len", "950", ink::kGreen},          {56, "order", "952", ink::kGreen},
        {40, "M.K.", "1080", ink::kRed},          {92, "patterns", "1084", ink::kCyan},
        {66, "sample data", "", ink::kViolet},
    };
    int x = 12;
    for (const Part& p : parts) {
        rounded_box(img, x + 1, 30, p.width - 2, 24, 3, tint(p.colour, 110));
        text_centred(img, x + p.width / 2, 46, p.name, ink::kText, 9, kBold);
        // An empty offset string is skipped; only "sample data" has one.
        if (*p.offset) text(img, x + 1, 66, p.offset, ink::kDim, 9, kMono);
        // `x` accumulates the widths, so each offset label sits under the left edge of its box.
        x += p.width;
    }
    text(img, 12, 80, "30 bytes per sample: name 22, length, finetune, volume, loop", ink::kDim, 10);
    text(img, 12, 93, "a pattern: 64 rows x 4 channels x 4 bytes = 1024 bytes", ink::kDim, 10);
    // One note cell, bit by bit.
    const int cy = 102, cw = 12;
    struct Field {
        int bits;
        const char* name;
        Rgba colour;
    };
    const Field fields[] = {{4, "smp hi", ink::kOrange}, {12, "period", ink::kCyan}, {4, "smp lo", ink::kOrange},
                            {4, "effect", ink::kRed},     {8, "parameter", ink::kYellow}};
    // The bit row restarts at x 12. Each bit is cw = 12 px wide, and the fields add up to 4 + 12 +
    // 4 + 4 + 8 = 32 bits, or 384 px.
    x = 12;
    for (const Field& f : fields) {
        rounded_box(img, x + 1, cy, f.bits * cw - 2, 18, 3, tint(f.colour, 110));
        text_centred(img, x + f.bits * cw / 2, cy + 13, f.name, ink::kText, 9, kBold);
        x += f.bits * cw;
    }
    text(img, 12, cy + 31, "one note of one channel: 4 bytes, 32 bits", ink::kDim, 10);
    return img;
}

}  // namespace issue::articles
