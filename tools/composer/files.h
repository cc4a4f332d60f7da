// Every file of the data folder that the composer makes: the ten modules
// under music/ (named by the track table) and the two effects under
// sounds/. The issue builder writes them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace composer {

struct DataFile {
    std::string path;  // relative to the data folder
    std::vector<std::uint8_t> bytes;
};

std::vector<DataFile> music_files();

}  // namespace composer
