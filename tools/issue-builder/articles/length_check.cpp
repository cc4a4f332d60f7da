#include "articles/length_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace issue::articles {

namespace {

struct ScrollValue {
    std::string_view file;
    double value;
};

// The reading view's per-article drag factors (text pixels per bar pixel).
constexpr ScrollValue kScrollValues[] = {
    {"intro.txt", 5.6},     {"scene1.txt", 17.5},   {"scene2.txt", 18.0},  {"scene3.txt", 6.9},
    {"scene4.txt", 11.2},   {"scene5.txt", 13.6},   {"scene6.txt", 8.58},  {"scene7.txt", 7.4},
    {"scene8.txt", 5.9},    {"scene9.txt", 8.16},   {"scene10.txt", 6.14}, {"scene11.txt", 5.7},
    {"coding1.txt", 11.0},  {"coding2.txt", 10.0},  {"coding3.txt", 9.4},  {"coding4.txt", 4.6},
    {"coding5.txt", 5.5},   {"coding6.txt", 11.2},  {"coding7.txt", 9.2},  {"coding8.txt", 9.2},
    {"coding9.txt", 11.65}, {"coding10.txt", 10.73},
};

constexpr double kTolerance = 0.10;

}  // namespace

std::optional<double> scroll_value_for(std::string_view file) {
    for (const ScrollValue& entry : kScrollValues)
        if (entry.file == file) return entry.value;
    return std::nullopt;
}

int size_of_bar(int cnt_save) {
    const int q = std::max(1, (cnt_save * 256 - 306 + 370) / 370);
    return std::max(16, ((370 / q) / 16) * 16);
}

int LengthFigures::lines_to_target() const { return static_cast<int>(std::lround((target - range) / 16.0)); }

LengthFigures length_figures(int cnt_save, int last_tex_count, double scroll_value) {
    LengthFigures f;
    f.cnt_save = cnt_save;
    f.last_tex_count = last_tex_count;
    f.size_of_bar = size_of_bar(cnt_save);
    f.range = 50 - (last_tex_count * 16 + 96 - (cnt_save * 256 - 562));
    // The reader holds scroll_value as a single-precision float.
    f.target = static_cast<double>(static_cast<float>(scroll_value)) * (370 - f.size_of_bar);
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
