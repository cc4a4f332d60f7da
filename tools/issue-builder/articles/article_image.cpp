// The article-image command: an article laid out by the reader's own layout
// and font, all its pairs stacked into one tall PNG, to read an article as
// the reader shows it without scrolling through it.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "art.h"
#include "articles/reader_layout.h"
#include "builder.h"
#include "image.h"

namespace issue::articles {

namespace {

// The dark blue of the text area, under transparent texels.
constexpr Rgba kBackdrop = {12, 20, 48, 255};

Rgba texel(const std::vector<std::uint8_t>& image, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * 256 + static_cast<std::size_t>(x)) * 2;
    const unsigned v = (static_cast<unsigned>(image[at]) << 8) | image[at + 1];
    if ((v & 0x8000) == 0) return kBackdrop;
    auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
    return {five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31), 255};
}

int article_image(const std::vector<std::string>& args) {
    if (args.size() != 3) throw BuildError{"usage: article-image DATA_DIR ARTICLE OUT.png"};
    const std::filesystem::path path = std::filesystem::path(args[0]) / "articles" / args[1];
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError{"cannot open " + path.string()};
    const std::vector<std::uint8_t> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<PairImages> pairs;
    const ReaderLayout layout = reader_layout(text, args[0], &pairs);
    if (!layout.ok) throw BuildError{layout.failure};
    // 440 pixels of each line: the left image, then the right image's
    // first 184 columns.
    Image out(440, static_cast<int>(pairs.size()) * 256, kBackdrop);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 440; ++x)
                out.at(x, static_cast<int>(k) * 256 + y) =
                    x < 256 ? texel(pairs[k].left, x, y) : texel(pairs[k].right, x - 256, y);
    write_png(out, args[2]);
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("article-image", "DATA_DIR ARTICLE OUT.png (an article as the reader lays it out)", article_image);

}  // namespace issue::articles
