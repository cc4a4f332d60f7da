// The reader's one-byte article format, as the builder writes and checks it:
// the control bytes, the glyph widths of the texture font, and the geometry
// of a text texture pair. The converter, the layout count and the lint all
// read these, so the three can never disagree about a width.
#pragma once

#include <cstdint>
#include <string>

#include "text/layout.h"
#include "text/markup.h"

namespace issue::articles {

// The control bytes are the reader's own (text/markup.h), under the names
// the builder's code uses.
inline constexpr std::uint8_t kTab = mag::TAB;
inline constexpr std::uint8_t kLineFeed = mag::LINE_FEED;
inline constexpr std::uint8_t kCarriageReturn = mag::CARRIAGE_RETURN;
inline constexpr std::uint8_t kThinSpace = mag::THIN_SPACE;  // '~': a 1-pixel blank
inline constexpr std::uint8_t kEndMark = mag::END_MARK;
inline constexpr std::uint8_t kFullPicture = mag::FULL_TAG;
inline constexpr std::uint8_t kLeftPicture = mag::LEFT_TAG;
inline constexpr std::uint8_t kRightPicture = mag::RIGHT_TAG;
inline constexpr std::uint8_t kColourOn = mag::COLOUR_ON;
inline constexpr std::uint8_t kColourOff = mag::COLOUR_OFF;

// The pair's geometry is the layout's own (text/layout.h).
inline constexpr int kSeam = mag::LEFT_WIDTH;              // where the left texture ends
inline constexpr int kRightHalfWidth = mag::RIGHT_WIDTH;   // shown columns of the right texture
inline constexpr int kLineWidth = kSeam + kRightHalfWidth;  // a text line: 256 left + 184 right pixels
inline constexpr int kLinesPerPair = mag::LINES_PER_PAIR;
inline constexpr int kPairHeight = mag::LINES_PER_PAIR * mag::ROWS_PER_LINE;  // pixels: 16 lines of 16 rows
inline constexpr int kMaxPairs = mag::MAX_TEXT_PAIRS;  // the reader's texture arrays
inline constexpr int kFullPictureWidth = 448; // texels per row of a full picture
inline constexpr int kSidePictureWidth = 256; // texels per row of a left or right picture

// Picture tags name their file with this prefix; the builder writes the file
// to data/articles/pictures/NAME.raw.
inline constexpr const char* kPicturePrefix = "PROGDIR:data/articles/pictures/";

// Advance width in pixels of one article byte in the texture font (TAB and the
// thin space included), from the reader's table. Control bytes other than TAB
// have no glyph and give 0.
int glyph_width(std::uint8_t byte);

// The opaque bit of an A1R5G5B5 texel: colour tags without it draw nothing.
inline constexpr std::uint16_t kOpaqueBit = 0x8000;

// Maps a picture path as written in a tag to the file in the data folder
// DATA_DIR ("PROGDIR:data/x" -> DATA_DIR/x); other paths are returned as given.
std::string picture_path_in(const std::string& data_dir, const std::string& tag_path);

}  // namespace issue::articles
