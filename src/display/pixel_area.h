// Rectangles of window pixels (inclusive), as the drawing code publishes
// where the mouse finds what it draws. The tables themselves live in the
// header of the code that draws each thing; input/hit_areas.h gathers them.
#pragma once

namespace mag::hit {

struct Span {
    int first, last;
    constexpr bool holds(int value) const { return value >= first && value <= last; }
};

struct Rect {
    Span x, y;
    constexpr bool holds(int px, int py) const { return x.holds(px) && y.holds(py); }
};

// A row of a drawn list: the screen row it is drawn from and the rows on
// which the mouse finds it.
struct Row {
    int top;
    Span hit;
};

// The row of `rows` whose hit band holds value, or -1; only the first
// `count` rows are looked at.
template <int N>
constexpr int row_of(const Row (&rows)[N], int value, int count = N) {
    for (int i = 0; i < count && i < N; ++i)
        if (rows[i].hit.holds(value)) return i;
    return -1;
}

}  // namespace mag::hit
