// The hand-drawn glyphs of the article font (printable ASCII).
#pragma once

#include <string>

namespace issue {

// One glyph: ten rows of '#' (ink) and '.' (blank), each row as wide as the
// byte's advance less its spacing column (one column for glyphs of advance 1
// and 2 as well).
struct FontGlyph {
    char byte;
    const char* rows[10];
};

// The glyph of a printable ASCII byte other than space and '~'; nullptr for
// every other byte (those are blank or drawn from an outline font).
const FontGlyph* hand_drawn_glyph(unsigned char byte);

// The rows of a Latin-1 letter with an accent (five columns wide), built
// from a drawn base letter and a drawn accent; false for other bytes.
bool accented_glyph(unsigned char byte, std::string rows[10]);

}  // namespace issue
