/*
 * Makes a randomly suffixed folder under the system temp folder, writes test files into it, and
 * removes the whole tree when the TempFolder is destroyed.
 */
#include "article_helpers.h"

#include <fstream>
#include <random>

namespace article_test {

TempFolder::TempFolder(const std::string& name) {
    std::random_device random;
    // The random suffix keeps two folders made with one name apart.
    path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the bytes unchanged, with no newline translation.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace article_test
