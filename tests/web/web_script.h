// The input the browser test gives the page, step by step, and the native
// reference run gives the headless reader: after the introduction comes to
// rest, each step's input, then the picture at the next rest. The browser
// test (browser_test.mjs) names the same steps with the same keys.
#pragma once

#include <vector>

namespace webscript {

// A click is the button pressed and let go where the pointer is; the pointer
// gets there in a step of its own (a move starts a new pass of the input
// loop, so a move and a click given together would meet the reader in
// another state than when they come one after the other, as in a browser).
enum class Kind { None, Key, Move, Click };

struct Step {
    const char* name;
    Kind kind;
    int code;  // raw key code
    int x, y;  // pointer position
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
        {"hover", Kind::Move, 0, 300, 220},    // the pointer over a scene article lights it
        {"article", Kind::Click, 0, 300, 220}, // a click on it opens it
        {"back", Kind::Key, 0x45, 0, 0},       // Esc: back to the list
        {"track", Kind::Key, 0x03, 0, 0},      // 3: the third music track
        {"reading", Kind::Key, 0x17, 0, 0},    // I: the introduction again, read while timed
    };
    return list;
}

}  // namespace webscript
