/*
 * Measures article length against the reader's scroll figures. scroll_value_for finds a file's
 * drag factor in the reader's view tables. length_figures turns a pair count and the end mark's
 * line into the scroll range and a target band of ±10%. describe prints those figures as one
 * report line.
 */
#include "articles/length_check.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "reader/bar.h"
#include "reader/steps.h"
#include "reader/view_geometry.h"
#include "reader/views.h"

namespace issue::articles {

namespace {

// View paths are matched against this prefix plus the bare file name, e.g. "scene1.txt".
constexpr std::string_view kArticlePrefix = "PROGDIR:data/articles/";
constexpr double kTolerance = 0.10;

}  // namespace

std::optional<double> scroll_value_for(std::string_view file) {
    auto as_written = [](float value) {
        // The decimal the table is written with (the shortest that reads back
        // as the same float), so that the reports print 5.9, not 5.9000001.
        char digits[32];
        // to_chars without a precision writes the shortest digits that read back as the same
        // float; strtod then turns them into the double.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::strtod(std::string(digits, end).c_str(), nullptr);
    };
    auto in = [&](const mag::ArticleView& view) {
        // The match must be exact; a file found in no table falls through to nullopt.
        return std::string_view(view.path) == std::string(kArticlePrefix) + std::string(file);
    };
    // The introduction has the same drag factor at start-up and from the menu.
    if (in(mag::kIntroAtStart)) return as_written(mag::kIntroAtStart.scroll_value);
    for (const mag::ArticleView& view : mag::kSceneArticles)
        if (in(view)) return as_written(view.scroll_value);
    for (const mag::ArticleView& view : mag::kCodingArticles)
        if (in(view)) return as_written(view.scroll_value);
    return std::nullopt;
}

int size_of_bar(int cnt_save) { return mag::bar_height_for(cnt_save); }

// Rounds to the nearest line, e.g. target 6195 and range 6128 give 67/16 = 4.19, so 4 lines to
// add.
int LengthFigures::lines_to_target() const { return static_cast<int>(std::lround((target - range) / 16.0)); }

LengthFigures length_figures(int cnt_save, int last_tex_count, double scroll_value) {
    LengthFigures f;
    f.cnt_save = cnt_save;
    f.last_tex_count = last_tex_count;
    f.size_of_bar = size_of_bar(cnt_save);
    f.range = mag::TOP_Y - mag::bottom_limit_for(cnt_save, last_tex_count);
    // The reader holds scroll_value as a single-precision float.
    f.target = static_cast<double>(static_cast<float>(scroll_value)) * (mag::TRACK_ROWS - f.size_of_bar);
    // E.g. target 6195 gives 5575.5..6814.5, which describe prints as 5576..6815.
    f.low = f.target * (1 - kTolerance);
    f.high = f.target * (1 + kTolerance);
    return f;
}

std::string describe(std::string_view file, const LengthFigures& f) {
    char line[256];
    std::snprintf(line, sizeof line, "%.*s: %d pairs, scroll range %d, target %.0f (band %.0f..%.0f, %+.1f%%)",
                  static_cast<int>(file.size()), file.data(), f.cnt_save, f.range, f.target, std::ceil(f.low),
                  std::floor(f.high), f.target > 0 ? 100.0 * (f.range - f.target) / f.target : 0.0);
    return line;
}

}  // namespace issue::articles
