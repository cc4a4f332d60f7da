// Where things are on the screen for the mouse: window pixels, inclusive.
#pragma once

namespace mag::hit {

struct Span {
    int first, last;
    bool holds(int value) const { return value >= first && value <= last; }
};

struct Rect {
    Span x, y;
    bool holds(int px, int py) const { return x.holds(px) && y.holds(py); }
};

// Rows of the article lists, 0..10 (hover and click alike).
inline constexpr Span kListRows[11] = {{172, 187}, {193, 207}, {213, 227}, {233, 247}, {253, 267}, {273, 287},
                                       {293, 307}, {313, 327}, {333, 347}, {353, 367}, {373, 387}};
// The coding list's row 8 opens only on a narrower band.
inline constexpr Span kCodingClickRow8 = {334, 346};

inline constexpr Rect kSceneHover = {{287, 525}, {172, 385}};
inline constexpr Rect kCodingHover = {{287, 525}, {172, 365}};
inline constexpr Span kSceneClickX = {280, 518};
inline constexpr Span kCodingClickX = {281, 517};

// Track rows 0..9 of the options page.
inline constexpr Span kTrackX = {382, 618};
inline constexpr Span kTrackRows[10] = {{214, 227}, {234, 247}, {254, 267}, {275, 286}, {294, 307},
                                        {314, 328}, {334, 348}, {354, 367}, {374, 387}, {395, 407}};

// Main menu rows: intro, scene, coding, options, exit.
inline constexpr Span kMenuX = {11, 174};
inline constexpr Span kMenuRows[5] = {{345, 357}, {361, 373}, {377, 389}, {393, 405}, {409, 421}};

inline constexpr Rect kScrollBarArea = {{621, 639}, {51, 419}};

// The lower panel's buttons.
inline constexpr Span kLineButtonsX = {311, 329};
inline constexpr Rect kLineUp = {{311, 329}, {433, 446}};
inline constexpr Rect kLineDown = {{311, 329}, {462, 472}};
inline constexpr Rect kPageUp = {{298, 310}, {445, 464}};
inline constexpr Rect kPageDown = {{328, 341}, {445, 464}};
inline constexpr Rect kHome = {{269, 294}, {445, 464}};
inline constexpr Rect kEnd = {{344, 370}, {445, 464}};

// The row of `spans` holding value, or -1.
template <int N>
int row_of(const Span (&spans)[N], int value, int count = N) {
    for (int i = 0; i < count && i < N; ++i)
        if (spans[i].holds(value)) return i;
    return -1;
}

}  // namespace mag::hit
