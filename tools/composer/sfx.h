// The reader's two sound effects: headerless signed 8-bit mono samples
// played at 8000 Hz.
#pragma once

#include <cstdint>
#include <vector>

namespace composer {

inline constexpr int kEffectRate = 8000;

// A short sharp click (about 30 ms) for menu and list actions.
std::vector<std::uint8_t> click_sound();

// A paper page turn (about a quarter second): a swoosh of filtered noise
// that rises, flutters and settles.
std::vector<std::uint8_t> flip_page_sound();

}  // namespace composer
