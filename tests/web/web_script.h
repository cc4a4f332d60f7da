// The input the browser test gives the page, step by step, and the native
// reference run gives the headless reader: after the introduction comes to
// rest, each step's input, then the picture at the next rest. The browser
// test (browser_test.mjs) names the same steps with the same keys.
#pragma once

#include <vector>

namespace webscript {

enum class Kind { None, Key, Click };

struct Step {
    const char* name;
    Kind kind;
    int code;  // raw key code
    int x, y;  // click position
};

constexpr int kSkipLogoKey = 0x40;  // space
// The timed part: Page Down pressed again each time the reader comes to rest,
// in the introduction (the last step).
constexpr int kScrollKey = 0x49;
constexpr int kScrollKeys = 6;

inline const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
        {"intro", Kind::None, 0, 0, 0},
        {"scene", Kind::Key, 0x21, 0, 0},      // S: the scene list
        {"down", Kind::Key, 0x4D, 0, 0},       // cursor down: the next article is lit
        {"article", Kind::Click, 0, 300, 220}, // a click on a scene article
        {"back", Kind::Key, 0x45, 0, 0},       // Esc: back to the list
        {"track", Kind::Key, 0x03, 0, 0},      // 3: the third music track
        {"reading", Kind::Key, 0x17, 0, 0},    // I: the introduction again, read while timed
    };
    return list;
}

}  // namespace webscript
