// Shared by the picture tests: a temporary folder and building the fixed
// pictures into it with the builder's own producers.
#pragma once

#include <filesystem>
#include <string>

namespace issue_test {

struct TempDir {
    std::filesystem::path path;
    TempDir();
    ~TempDir();
};

// Runs the producers that make the fixed pictures and the font into `out`.
void build_pictures(const std::filesystem::path& out);

}  // namespace issue_test
