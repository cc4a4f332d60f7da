// The article lint: faults in an article of the one-byte format that the
// reader would show wrongly or not at all. Run by `issue-builder
// lint-articles DATA_DIR` and by the build after the articles are written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace issue::articles {

// Every finding of one article, each a line of text that names the article's
// line. `data_dir` is the data folder the picture tags refer to.
//   - tags not closed: a picture tag without its three delimiters, a height
//     of digits and the skipped byte; a colour tag other than 3 digits,
//     comma, 3 digits, comma;
//   - bytes without a font cell (below 0x20 other than TAB, LF and CR);
//   - picture files missing or shorter than their height needs, heights out
//     of range, a picture tag the reader would take for text;
//   - colours without the opaque bit;
//   - no end mark, or text after it;
//   - more than 250 pairs;
//   - lines the reader breaks by itself (wider than 440 pixels, or 184
//     beside a left picture).
std::vector<std::string> lint_article(const std::string& file, const std::vector<std::uint8_t>& text,
                                      const std::string& data_dir);

}  // namespace issue::articles
