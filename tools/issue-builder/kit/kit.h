// A maker's issue folder: the whole issue as plain files, outside the
// repository, built with the same producers as the repository's own issue.
//
//   issue.toml                   the manifest: titles, captions, name strips, track names
//   articles/NAME.txt            the 22 article sources (intro, scene1..11, coding1..10)
//   articles/pictures/TAG.png    the article pictures, named by their tags
//   pictures/PATH.png            fixed pictures, PATH as under data/ (full_picts/16bit-logo);
//                                any left out are drawn as in the repository's issue
//   music/FILE.mod               the ten modules, under the reader's track file names
//   sounds/click.raw, flip_page.raw
//
// Every error names the file, and the line or the expected size.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "builder.h"
#include "image.h"
#include "picture_table.h"
#include "titles.h"

namespace issue {

struct Kit {
    std::filesystem::path folder;
    Titles titles;  // from the manifest
};

namespace kit {

inline constexpr const char* kManifest = "issue.toml";

// True when the folder holds a manifest: `build` then takes it as a maker's
// issue rather than a repository.
bool is_issue_folder(const std::filesystem::path& folder);

// Reads the folder's manifest; throws BuildError naming the file and line.
Kit load(const std::filesystem::path& folder);

// Where a fixed picture's PNG lives in an issue folder, relative to it
// ("pictures/full_picts/16bit-logo.png"; background.rgb becomes
// "pictures/background.png").
std::string fixed_picture_png_name(const PictureFile& file);

// The maker's PNG of a fixed picture when context is a maker's issue and the
// folder has one; throws BuildError naming the file and the expected size
// when its size is wrong. Empty otherwise.
std::optional<Image> fixed_picture_png(const BuildContext& context, const PictureFile& file);

// Throws BuildError for a file under the folder's pictures/ that is no fixed
// picture's PNG (a misspelt name would otherwise be left out unnoticed).
void check_picture_names(const Kit& kit);

// Where the articles in a folder place a picture: the size its tag needs.
struct Placement {
    int width, height;
    std::string where;  // "articles/scene1.txt:12"
    std::string tag;    // "{left floppy 8}"
};
// Every picture the article sources in `articles` name, by tag name; the
// first tag naming a picture fixes its size.
std::map<std::string, Placement> placements(const std::filesystem::path& articles);

// Writes the repository's issue at `repository` as a maker's issue folder
// (`issue-builder new`): the manifest, the article sources, every article
// picture and every fixed picture not lettered with the titles as PNG, the
// modules and the sounds. `folder` must not exist or be empty. Building the
// folder gives the bytes of the repository's data folder. Prints one line
// of what it wrote. `built`, when given, is the repository's data folder
// built already (tests), else it is built here.
void write_new_issue(const std::filesystem::path& repository, const std::filesystem::path& folder,
                     const std::filesystem::path* built = nullptr);

}  // namespace kit
}  // namespace issue
