// The maker's article pictures: PNG files named by their tags, converted to
// the reader's A1R5G5B5 files. Each must have the size its tag gives it: the
// column's width for its kind and the tag's lines of 16 rows.
#include <fstream>
#include <regex>

#include "art.h"
#include "articles/diagram.h"
#include "kit/kit.h"
#include "producers.h"

namespace issue::kit {

namespace fs = std::filesystem;

namespace {

}  // namespace

std::map<std::string, Placement> placements(const fs::path& articles) {
    static const std::regex tag(R"(\{(full|left|right) ([^ }]+) ([0-9]+)\})");
    std::map<std::string, Placement> out;
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(articles, error))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        std::ifstream file(path);
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, tag)) continue;
            const int width = match[1].str() == "full" ? articles::kFullWidth : articles::kSideWidth;
            const int height = 16 * std::stoi(match[3].str().substr(0, 4));
            out.try_emplace(match[2].str(), Placement{width, height,
                                                      "articles/" + path.filename().string() + ":" +
                                                          std::to_string(number),
                                                      match[0].str()});
        }
    }
    return out;
}

namespace {

// Soft edges painted elsewhere meet the dark page the way the drawn pictures
// do: mixed with its colour and made opaque, or dropped.
void harden_soft_edges(Image& image) {
    for (Rgba& p : image.pixels) {
        if (p.a == 0 || p.a == 255) continue;
        if (p.a >= 96) {
            const Rgba solid = mix(articles::ink::kMatte, {p.r, p.g, p.b, 255}, p.a / 255.0f);
            p = {solid.r, solid.g, solid.b, 255};
        } else {
            p = {0, 0, 0, 0};
        }
    }
}

std::string size_text(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

}  // namespace

void produce_article_picture_files(const BuildContext& context) {
    const fs::path folder = context.kit->folder / "articles" / "pictures";
    const std::map<std::string, Placement> placed = placements(context.article_sources());
    std::vector<fs::path> files;
    std::error_code error;
    // Pictures left from an earlier build into the same folder would hide a
    // picture that has gone from the issue folder since.
    for (const fs::directory_entry& entry : fs::directory_iterator(context.out / "articles" / "pictures", error))
        if (entry.path().extension() == ".raw") fs::remove(entry.path(), error);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string tag = path.stem().string();
        const std::string name = "articles/pictures/" + path.filename().string();
        Image image = read_png(path.string());
        const auto found = placed.find(tag);
        if (found != placed.end()) {
            const Placement& p = found->second;
            if (image.width != p.width || image.height != p.height)
                throw BuildError{name + " is " + size_text(image.width, image.height) + "; " + p.where +
                                 " places it as " + p.tag + ", which needs " + size_text(p.width, p.height)};
        } else if ((image.width != articles::kFullWidth && image.width != articles::kSideWidth) ||
                   image.height < 16 || image.height > 256 || image.height % 16 != 0) {
            throw BuildError{name + " is " + size_text(image.width, image.height) +
                             "; an article picture is 448 (full) or 256 (left, right) wide and 1 to 16 lines of "
                             "16 rows high"};
        }
        harden_soft_edges(image);
        context.write_file("articles/pictures/" + tag + ".raw", to_raw(image, RawFormat::A1R5G5B5));
    }
}

}  // namespace issue::kit
