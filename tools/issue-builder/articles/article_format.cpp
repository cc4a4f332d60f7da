#include "articles/article_format.h"

#include <string_view>

#include "text/widths.h"

namespace issue::articles {

int glyph_width(std::uint8_t byte) {
    // The layout skips control bytes; only TAB moves the pen.
    if (byte < 0x20 && byte != kTab) return 0;
    return mag::glyph_widths[byte];
}

std::string picture_path_in(const std::string& data_dir, const std::string& tag_path) {
    static constexpr std::string_view kProgData = "PROGDIR:data/";
    if (tag_path.rfind(kProgData, 0) == 0) return data_dir + "/" + tag_path.substr(kProgData.size());
    return tag_path;
}

}  // namespace issue::articles
