// Article lengths against the reading view's fixed parameters. Each article
// has a fixed `scroll_value` (text pixels per scroll-bar pixel while the bar
// is dragged); the bar reaches the bottom of its track when the text reaches
// its end only if the scroll range, 50 - L, is close to
// scroll_value * (370 - size_of_bar). The build keeps every article within
// 10% of that.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace issue::articles {

// The reader's `scroll_value` for an article file ("scene1.txt"), from the
// reader's view table (reader/views.h); the introduction has the same value
// at start-up and from the menu.
std::optional<double> scroll_value_for(std::string_view file);

// The scroll bar's height in pixels for an article of `cnt_save` pairs: the
// reader's mag::bar_height_for.
int size_of_bar(int cnt_save);

struct LengthFigures {
    int cnt_save = 0;
    int last_tex_count = 0;
    int size_of_bar = 0;
    int range = 0;        // 50 - L
    double target = 0;    // scroll_value * (370 - size_of_bar)
    double low = 0, high = 0;
    bool in_band() const { return range >= low && range <= high; }
    // Whole lines of 16 pixels to add (positive) or remove to reach the target.
    int lines_to_target() const;
};

LengthFigures length_figures(int cnt_save, int last_tex_count, double scroll_value);

// One line: "scene1.txt: 27 pairs, scroll range 6128, target 6195 (band 5576..6815)".
std::string describe(std::string_view file, const LengthFigures& figures);

}  // namespace issue::articles
