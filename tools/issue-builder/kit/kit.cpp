// Reading a maker's issue folder: its manifest and its fixed pictures.
#include "kit/kit.h"

#include <fstream>
#include <iterator>

#include "kit/manifest.h"

namespace issue::kit {

namespace fs = std::filesystem;

bool is_issue_folder(const fs::path& folder) {
    std::error_code error;
    // The error_code overload makes a missing or unreadable path answer false instead of throwing.
    return fs::is_regular_file(folder / kManifest, error);
}

Kit load(const fs::path& folder) {
    std::ifstream file(folder / kManifest, std::ios::binary);
    if (!file) throw BuildError{"cannot open " + (folder / kManifest).string()};
    // The whole manifest is read into one string before it is parsed.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Kit{folder, parse_manifest(text, kManifest)};
}

std::string fixed_picture_png_name(const PictureFile& file) {
    // replace_extension swaps only the last extension: background.rgb becomes
    // pictures/background.png.
    return "pictures/" + fs::path(file.path).replace_extension(".png").string();
}

std::optional<Image> fixed_picture_png(const BuildContext& context, const PictureFile& file) {
    if (!context.kit) return std::nullopt;
    const std::string name = fixed_picture_png_name(file);
    std::error_code error;
    // A picture the maker left out gives nullopt, not an error.
    if (!fs::exists(context.kit->folder / name, error)) return std::nullopt;
    Image image = read_png((context.kit->folder / name).string());
    // A PNG of the wrong size is refused, with both sizes named, rather than scaled.
    if (image.width != file.width || image.height != file.height)
        throw BuildError{name + " is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                         "; it must be " + std::to_string(file.width) + " x " + std::to_string(file.height)};
    return image;
}

void check_picture_names(const Kit& kit) {
    const fs::path folder = kit.folder / "pictures";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    // Every regular file at any depth under pictures/ is checked; folders and other entries are
    // skipped.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // generic_string gives forward slashes on every platform, so the name compares with
        // fixed_picture_png_name's form.
        const std::string name = fs::relative(entry.path(), kit.folder).generic_string();
        bool known = false;
        // Each file is compared against every fixed picture's PNG name; the first unknown file
        // ends the check with an error.
        for (const PictureFile& file : picture_files()) known = known || name == fixed_picture_png_name(file);
        if (!known)
            throw BuildError{name + ": no fixed picture has this name (the guide lists them: " +
                             "pictures/ then the path under data/, ending in .png)"};
    }
}

}  // namespace issue::kit
