// Reloading what a rebuild changed, on the main task between inputs: the
// open article (its text, its pictures, the font), the fixed pictures, the
// playing module and the sound effects.
#pragma once

#include <string>
#include <vector>

namespace mag {

// What a list of changed data files (paths relative to the data folder)
// asks to reload.
struct ReloadPlan {
    bool article = false;   // an article or an article picture: the open article is laid out again
    bool font = false;      // the font: reloaded, and the open article laid out again
    bool pictures = false;  // a fixed picture: every picture texture is made again
    bool sounds = false;    // a sound effect
    std::vector<std::string> modules;  // music files, by file name
};
ReloadPlan plan_reload(const std::vector<std::string>& changed);

// Reloads what the plan names from the data folder and shows the result:
// the open article at its scroll position (or its end, when it has become
// shorter), the playing module from its start. Relies on the reader being
// up (display, textures, font) and idle in the interaction loop. Returns 1,
// or 0 after printing why (the reader then ends, as after any failure of
// its input handler).
int apply_reload(const ReloadPlan& plan);

}  // namespace mag
