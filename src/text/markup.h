// The one-byte markup of an article file, as the layout reads it and the
// issue builder writes and checks it. Every other byte from 0x20 up is a
// glyph of the font (the thin space included, drawn blank); the other control
// bytes are skipped.
#pragma once

#include "platform/exec/types.h"

namespace mag {

constexpr UBYTE TAB = 0x09;              // a blank 15 pixels wide
constexpr UBYTE LINE_FEED = 0x0A;        // ends the line
constexpr UBYTE CARRIAGE_RETURN = 0x0D;  // ignored
constexpr UBYTE THIN_SPACE = 0x7E;       // '~': a blank 1 pixel wide
constexpr UBYTE END_MARK = 0xA4;         // the article ends on this line
// A picture is written TAG path TAG lines TAG with one of the three tags;
// the byte after the last tag (a line feed) is skipped.
constexpr UBYTE FULL_TAG = 0xB0;         // a picture across the whole line
constexpr UBYTE LEFT_TAG = 0xB6;         // a picture on the left, the text beside it
constexpr UBYTE RIGHT_TAG = 0xBE;        // a picture on the right
constexpr UBYTE COLOUR_OFF = 0xE1;       // back to the font's own colour
constexpr UBYTE COLOUR_ON = 0xE5;        // glyphs in the colour of "ddd,ddd," that follows (low, high texel byte)
constexpr LONG COLOUR_TAG_TAIL = 8;      // bytes of "ddd,ddd," after COLOUR_ON

// True for the bytes above that mark something up rather than lay out a
// glyph or a blank (the font has no picture for them).
constexpr bool is_markup_byte(UBYTE b) {
    return b == END_MARK || b == FULL_TAG || b == LEFT_TAG || b == RIGHT_TAG || b == COLOUR_OFF || b == COLOUR_ON;
}

}  // namespace mag
