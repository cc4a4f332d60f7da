// `issue-builder new DIR`: the repository's issue written out as a maker's
// issue folder, so that a maker starts from an issue that builds and reads.
#include <unistd.h>

#include <cstdio>

#include "kit/kit.h"
#include "kit/manifest.h"
#include "pictures/pictures.h"

#ifndef ISSUE_BUILDER_REPOSITORY
// Without a build-time repository path, new looks for the repository in the current directory.
#define ISSUE_BUILDER_REPOSITORY "."
#endif

namespace issue::kit {

namespace fs = std::filesystem;

namespace {

// A folder of the system's temporary files that goes away with this object.
struct Scratch {
    fs::path path;
    // The folder name carries the process id, so two runs at once get different folders. Anything
    // already at that path is removed first.
    Scratch() {
        path = fs::temp_directory_path() / ("issue-builder-new-" + std::to_string(getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Uses the error_code overload, so that a failed removal cannot throw out of a destructor.
    ~Scratch() {
        std::error_code error;
        fs::remove_all(path, error);
    }
};

// Creates the target's parent folders, then overwrites any file already there.
void copy_into(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// args[0] is the new folder and args[1] the optional repository. BuildError thrown inside is
// reported by main.
int new_command(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) throw BuildError{"usage: new DIR [REPOSITORY]"};
    write_new_issue(args.size() == 2 ? fs::path(args[1]) : fs::path(ISSUE_BUILDER_REPOSITORY), args[0]);
    return 0;
}

}  // namespace

// Makes sure the folder is new and the repository holds content/articles. It builds the repository
// into scratch unless built already names an output. It then writes the manifest, copies articles,
// turns built article pictures and fixed pictures back into PNG, and copies music and sounds.
void write_new_issue(const fs::path& repository, const fs::path& folder, const fs::path* built) {
    std::error_code error;
    // An existing but empty folder is accepted.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error))
        throw BuildError{folder.string() + " exists and is not empty; new writes a fresh issue folder"};
    if (!fs::is_directory(repository / "content" / "articles", error))
        throw BuildError{repository.string() + " holds no content/articles/: give the repository as REPOSITORY"};
    const Scratch scratch;
    // The scratch folder is made even when built is given; the pictures and sounds are then read
    // from built instead.
    const struct {
        fs::path path;
    } data{built ? *built : scratch.path};
    if (!built) {
        std::printf("building the repository's issue...\n");
        std::fflush(stdout);
        build_all(BuildContext{repository, data.path});
    }

    fs::create_directories(folder);
    const std::string manifest = write_manifest(repository_titles());
    BuildContext{repository, folder}.write_file(kManifest, manifest);

    int articles = 0, article_pictures = 0, fixed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(repository / "content" / "articles"))
        if (entry.path().extension() == ".txt") {
            copy_into(entry.path(), folder / "articles" / entry.path().filename());
            ++articles;
        }
    fs::create_directories(folder / "articles" / "pictures");
    // Tags are read from the articles just copied. Each tag's built raw file is decoded at the
    // width and height its tag gives, e.g. {full x 3} gives 448 by 48.
    for (const auto& [tag, place] : placements(folder / "articles")) {
        const fs::path raw = data.path / "articles" / "pictures" / (tag + ".raw");
        const Image image = from_raw(read_bytes(raw.string()), place.width, place.height, RawFormat::A1R5G5B5);
        write_png(image, (folder / "articles" / "pictures" / (tag + ".png")).string());
        ++article_pictures;
    }
    for (const PictureFile& file : picture_files()) {
        if (lettered_with_titles(file.path)) continue;  // drawn from the manifest
        const fs::path png = folder / fixed_picture_png_name(file);
        fs::create_directories(png.parent_path());
        write_png(from_raw(read_bytes((data.path / file.path).string()), file.width, file.height, file.format),
                  png.string());
        ++fixed;
    }
    // Music and sounds are copied byte for byte from the build output, with no conversion.
    for (const char* sub : {"music", "sounds"})
        for (const fs::directory_entry& entry : fs::directory_iterator(data.path / sub))
            copy_into(entry.path(), folder / sub / entry.path().filename());
    std::printf("wrote %s: %s, %d articles, %d article pictures, %d fixed pictures, the music and the sounds\n",
                folder.string().c_str(), kManifest, articles, article_pictures, fixed);
}

}  // namespace issue::kit

MAG_ISSUE_COMMAND("new", "DIR [REPOSITORY] (writes the repository's issue as a maker's issue folder)",
                  issue::kit::new_command);
