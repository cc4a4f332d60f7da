// The maker's modules and sounds: copied as they are, once checked to be
// what the reader plays.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "kit/kit.h"
#include "producers.h"

namespace issue::kit {

namespace fs = std::filesystem;

namespace {

// The sound effects the reader loads, under sounds/.
constexpr const char* kSounds[] = {"click.raw", "flip_page.raw"};
// Bytes 1080..1083 of a four-channel ProTracker module (M!K! past 64 patterns).
constexpr std::size_t kSignatureAt = 1080;

std::vector<std::uint8_t> read_required(const fs::path& folder, const std::string& name, const std::string& why) {
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) throw BuildError{name + ": missing; " + why};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool four_channel_module(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kSignatureAt + 4) return false;
    const std::string signature(bytes.begin() + kSignatureAt, bytes.begin() + kSignatureAt + 4);
    return signature == "M.K." || signature == "M!K!";
}

}  // namespace

void produce_music_files(const BuildContext& context) {
    const fs::path& folder = context.kit->folder;
    std::vector<std::string> names;
    for (const Titles::Track& track : context.titles().tracks) {
        const std::string name = "music/" + track.file;
        names.push_back(track.file);
        std::vector<std::uint8_t> bytes = read_required(folder, name, "the reader plays it as a track");
        if (!four_channel_module(bytes))
            throw BuildError{name + ": not a four-channel ProTracker module (no M.K. at byte 1080)"};
        context.write_file(name, bytes);
    }
    // A module under another name would never play: say so rather than
    // leave the maker wondering.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "music", error)) {
        const std::string file = entry.path().filename().string();
        if (std::find(names.begin(), names.end(), file) == names.end())
            throw BuildError{"music/" + file + ": not one of the reader's track files (see issue.toml)"};
    }
    for (const char* sound : kSounds) {
        const std::string name = std::string("sounds/") + sound;
        std::vector<std::uint8_t> bytes = read_required(folder, name, "the reader plays it as a sound effect");
        if (bytes.empty()) throw BuildError{name + ": empty; a sound is signed 8-bit samples at 8000 per second"};
        context.write_file(name, bytes);
    }
}

}  // namespace issue::kit
