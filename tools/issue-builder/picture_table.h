// Every fixed picture of the data folder with its size and raw format: what
// the reader loads at start-up, the font, the scroll bar and the options
// window's background. Producers, the export and contact-sheet commands and
// the tests all read this one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace issue {

struct PictureFile {
    std::string path;  // relative to the data folder
    int width;
    int height;
    RawFormat format;
    std::size_t bytes() const {
        return static_cast<std::size_t>(width) * height * (format == RawFormat::RGB24 ? 3 : 2);
    }
};

// In the reader's loading order; the ten track pictures are listed one by one.
const std::vector<PictureFile>& picture_files();
// The entry for a path, or throws BuildError.
const PictureFile& picture_file(const std::string& path);

// Whole-file helpers for the commands and tests; both throw BuildError.
std::vector<std::uint8_t> read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace issue
