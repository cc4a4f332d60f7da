/*
 * Gives the picture tests a temporary folder that deletes itself, and builds the pictures and the
 * font into a folder with the builder's own registered producers.
 */
#include "pictures_helpers.h"

#include <unistd.h>

#include <cstring>

#include "builder.h"

namespace issue_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mag-pictures-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the pattern in place, so the edited pattern string is the new
    // folder's path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void build_pictures(const std::filesystem::path& out) {
    const issue::BuildContext context{MAG_SOURCE_DIR, out};
    for (const issue::ProducerEntry& entry : issue::producers())
        if (std::strcmp(entry.name, "pictures") == 0 || std::strcmp(entry.name, "font") == 0) entry.producer(context);
}

}  // namespace issue_test
