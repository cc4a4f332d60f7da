// Advance widths of the article font: how far each byte of an article moves
// the pen, in pixels. The layout uses it for every glyph; the issue builder
// uses it to reflow paragraphs into lines that the layout will not break.
#pragma once

#include <array>

#include "platform/exec/types.h"

namespace mag {

namespace detail {

constexpr std::array<UBYTE, 256> make_glyph_widths() {
    std::array<UBYTE, 256> widths{};
    for (auto& width : widths) width = 6;  // the space and every byte not named below
    auto set = [&widths](const char* bytes, UBYTE width) {
        for (const char* b = bytes; *b != '\0'; ++b) widths[static_cast<UBYTE>(*b)] = width;
    };
    set("~", 1);
    set("ilI!',", 2);
    set("j:", 3);
    set("frt\"()-.\\/1", 4);
    set("kJ", 5);
    set("BCDHKNRSUXZ&", 7);
    set("mAGMOQVY", 8);
    set("w%", 10);
    set("@", 11);
    set("W", 12);
    set("\t", 15);
    return widths;
}

}  // namespace detail

// glyph_widths[b] is the advance of byte b (the blanks TAB = 15 and ~ = 1
// included).
inline constexpr std::array<UBYTE, 256> glyph_widths = detail::make_glyph_widths();

}  // namespace mag
