// What the audio tests share: the three quality settings, a program folder
// of their own, and a fixture that leaves no player, effect or device behind.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/exec/types.h"

namespace audio_helpers {

struct Quality {
    const char* label;
    ULONG freq, size_of_block, num_of_blocks, offset_byte, num_channels, bit_depth, ahi_type;
};
// The rows of the options window's "Ahi Setup:" choice.
extern const Quality kQualities[3];

// Sets the audio settings of a quality row.
void use_quality(const Quality& quality);
// Sets the sound choice: "music+fx", "music", "fx" or "none".
void use_sound(const std::string& choice);

// Waits in real time until done() holds or the time is up; true if it held.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));

// A fresh temporary folder that PROGDIR: names for the test's life.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    // Writes a file under the folder (sub-folders made as needed); returns
    // its "PROGDIR:" path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes);
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ProgramFolder folder;
};

// Bytes read as 16-bit samples in the host's order, as the renderer writes them.
std::vector<std::int16_t> as_int16(const std::vector<std::uint8_t>& bytes);

}  // namespace audio_helpers
