#include "articles/article_format.h"

#include <string_view>

namespace issue::articles {

int glyph_width(std::uint8_t byte) {
    if (byte == kTab) return 15;
    if (byte < 0x20) return 0;
    struct Group {
        int width;
        std::string_view bytes;
    };
    // The texture font's advance widths; every byte not listed is 6 wide.
    static constexpr Group kGroups[] = {
        {1, "~"},        {2, "ilI!',"},   {3, "j:"},        {4, "frt\"()-.\\/1"},
        {5, "kJ"},       {7, "BCDHKNRSUXZ&"}, {8, "mAGMOQVY"}, {10, "w%"},
        {11, "@"},       {12, "W"},
    };
    for (const Group& group : kGroups)
        if (group.bytes.find(static_cast<char>(byte)) != std::string_view::npos) return group.width;
    return 6;
}

std::string picture_path_in(const std::string& data_dir, const std::string& tag_path) {
    static constexpr std::string_view kProgData = "PROGDIR:data/";
    if (tag_path.rfind(kProgData, 0) == 0) return data_dir + "/" + tag_path.substr(kProgData.size());
    return tag_path;
}

}  // namespace issue::articles
