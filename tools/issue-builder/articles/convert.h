// The article converter: turns an article written in the readable source
// markup of content/articles/ into the reader's one-byte format.
//
// Source rules, in short (ASCII 0x20..0x7E, TAB and LF only):
//   - a paragraph (non-empty lines up to a blank line) is reflowed into lines
//     of at most 440 pixels of the texture font, breaking at spaces; beside a
//     left picture lines hold 184 pixels, beside a right picture 248 (the
//     reader does not move text aside for a right picture, so we keep it in
//     the left texture with a small gap);
//   - lines starting with two spaces and lines between {code} and {/code} are
//     written as they stand and must fit the width of their line;
//   - a blank line is an empty line; `~` is the 1-pixel thin space; TAB and
//     {tab} are the 15-pixel blank; {{ is a literal brace;
//   - in listing and table lines, {at N} pads with spaces and thin spaces to
//     pixel N of the line, so that columns of proportional text line up; in
//     a table (listing lines without a blank line between) a column whose
//     text would come closer than a space to the text before it moves right
//     in every row;
//   - {full NAME H}, {left NAME H}, {right NAME H} alone on a line embed
//     data/articles/pictures/NAME.raw, H lines high;
//   - {yellow} {orange} {red} {green} {cyan} {blue} {grey} {white} or
//     {colour LLL,HHH} start colour, {/} ends it;
//   - {end} alone on the last line is the end mark.
//
// The converter follows the reader's line and pair layout as it writes, so
// that it can keep what the reader would lose: a colour that runs past the end
// of a 16-line pair is started again in the next pair, and the line right
// after a left picture, which the reader still starts in the right half,
// takes one more line of a paragraph running beside the picture (or stays
// empty before a new paragraph, a listing line or a picture). Sources that the reader cannot show as meant are refused with a
// message instead: a word or listing line wider than its line, a left picture
// running into the next pair, overlapping pictures, a picture tag right after
// another (the reader would draw it as glyphs), a missing end mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace issue::articles {

// One line of the converted article, for authors who fit text around
// pictures and pair boundaries (`issue-builder article-lines`).
struct LineNote {
    int article_line;  // pair * 16 + line within the pair
    int source_line;   // 1-based line of the source it came from
    int width;         // pixels of text on the line
    int room;          // pixels that fit there (0 for an empty line)
    std::string text;  // the line's text, or the tag of a picture or end mark
};

// Returns the article in the one-byte format. Throws BuildError with
// "NAME:LINE: reason" for the first fault of the source. When `notes` is
// given, every line written is described there.
std::string convert_article(std::string_view source, std::string_view name,
                            std::vector<LineNote>* notes = nullptr);

// The A1R5G5B5 value (opaque bit set) of a colour name of the markup.
std::optional<std::uint16_t> markup_colour(std::string_view name);

}  // namespace issue::articles
