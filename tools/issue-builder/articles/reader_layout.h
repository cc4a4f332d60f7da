// The reader's own article layout, run inside the builder: the text engine
// that lays articles out into texture pairs when the reader opens them, here
// only counting the pairs it makes and the end mark's line. The builder's
// length check takes its figures from here, so that an article's band is
// measured with exactly the layout the reader runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace issue::articles {

struct ReaderLayout {
    bool ok = false;           // false: the layout stopped, `failure` says why
    int cnt_save = 0;          // pairs made
    int last_tex_count = 0;    // as the reader sets it
    std::string failure;       // the reader's own message (a missing picture...)
};

// The two images of one laid-out pair, 256 x 256 texels each, A1R5G5B5 with
// the high byte first, as the reader's textures hold them.
struct PairImages {
    std::vector<std::uint8_t> left, right;
};

// Lays `text` out with the reader's layout. Picture tags name files as
// "PROGDIR:data/...", which are read from `data_dir` (the data folder). With
// `pairs`, the images of every pair are kept there, drawn with the font of
// the data folder; without, no font is needed and only the counts are kept.
// Not thread-safe: the reader's layout works on its global state.
ReaderLayout reader_layout(const std::vector<std::uint8_t>& text, const std::string& data_dir,
                           std::vector<PairImages>* pairs = nullptr);

}  // namespace issue::articles
