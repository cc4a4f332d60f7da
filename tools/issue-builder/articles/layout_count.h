// How the reader lays an article out into text texture pairs, counted
// without drawing anything: the number of pairs (`cnt_save`), the empty lines
// left in the end mark's pair (`last_tex_count`), and every line the reader
// breaks by itself because it runs past its width (the reader never wraps at
// spaces, so such a line is cut mid-word).
//
// This follows the reader's layout rules step by step: line feeds, the break
// at 440 pixels (184 beside a left picture) with the glyph widths and the
// seam at 256, full pictures advancing the line and ending the pair at line
// 16, pictures continuing into the next pair, the end mark, and the empty
// pair the reader makes after it. It needs no picture files and reports
// what the reader's layout does not tell (the lines it breaks, a missing end
// mark, a tag cut short); the length check takes its figures from the
// reader's own layout (reader_layout.h) and requires the two to agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace issue::articles {

struct AutoBreak {
    int pair;                // pair index of the line that overflowed
    int line;                // its line within the pair
    std::size_t line_start;  // byte offset where that line's text began
};

struct ArticleLayout {
    int cnt_save = 0;         // pairs made, the empty one after the end mark included
    int last_tex_count = -1;  // 16 minus the end mark's line; -1 without an end mark
    int end_pair = -1;        // pair holding the end mark
    std::vector<AutoBreak> breaks;
    bool cut_short = false;   // a tag ran into the end of the text; counting stopped there

    // The bottom scroll limit L of the reading view for this layout.
    int bottom_limit() const { return last_tex_count * 16 + 96 - (cnt_save * 256 - 562); }
    // How far the text scrolls: from the top position 50 down to L.
    int scroll_range() const { return 50 - bottom_limit(); }
};

// Lays out `text` (an article in the one-byte format) as the reader would.
// Picture files are not opened: only their heights matter for the count.
ArticleLayout measure_article(const std::vector<std::uint8_t>& text);

}  // namespace issue::articles
