#include "articles/layout_count.h"

#include <algorithm>

#include "articles/article_format.h"

namespace issue::articles {

namespace {

// Far beyond the reader's 250 pairs; only guards against a runaway count.
constexpr int kPairGuard = 100000;

// Which tests a byte still goes through: after a full or left picture the
// byte under the cursor skips the full and left tests, after a right picture
// it skips every picture test.
enum class From { AllTests, BesideEnd, Glyph };

class Layout {
public:
    explicit Layout(const std::vector<std::uint8_t>& text) : t_(text), size_(static_cast<long>(text.size())) {}

    ArticleLayout run() {
        while (j_ < size_ && result_.cnt_save < kPairGuard && !result_.cut_short) {
            pair();
            ++result_.cnt_save;
        }
        return result_;
    }

private:
    // Lays out one pair: what continues from the last pair, then bytes until
    // line 16, the end mark or the end of the text.
    void pair() {
        line_ = 0;
        x_ = 0;
        right_half_ = false;
        beside_ = false;
        finished_ = false;
        bool redispatch = redispatch_;
        redispatch_ = false;
        if (unfinished_full_) {
            line_ += take_rows(full_remaining_, unfinished_full_);
            redispatch = true;
        }
        if (unfinished_left_) {
            const int lines = take_rows(left_remaining_, unfinished_left_);
            // The rest of the picture stands beside the text from line 0.
            beside_ = true;
            beside_first_ = 0;
            beside_height_ = lines;
            left_complete_ = !unfinished_left_;
        }
        if (unfinished_right_) take_rows(right_remaining_, unfinished_right_);
        line_start_ = redispatch ? static_cast<std::size_t>(j_) : static_cast<std::size_t>(j_ + 1);
        while (line_ < kLinesPerPair && !finished_) {
            if (!redispatch) {
                ++j_;
                if (j_ >= size_) return;
            }
            redispatch = false;
            dispatch();
        }
    }

    // Reads up to the rows left in this pair of a picture with `remaining`
    // lines; returns the lines read and whether it is still unfinished.
    int take_rows(int& remaining, bool& unfinished) {
        const int room = kLinesPerPair - line_;
        const int lines = std::min(remaining, room);
        remaining -= lines;
        unfinished = remaining > 0;
        return lines;
    }

    void dispatch() {
        From from = From::AllTests;
        for (;;) {
            const std::uint8_t b = t_[static_cast<std::size_t>(j_)];
            if (from == From::AllTests && b == kFullPicture) {
                int height = 0;
                if (!parse_picture(height)) return;
                height = std::clamp(height, 1, kLinesPerPair);
                full_remaining_ = height;
                const int lines = take_rows(full_remaining_, unfinished_full_);
                if (unfinished_full_) {
                    finished_ = true;  // the rest is read at the top of the next pair
                    return;
                }
                line_ += lines;
                if (line_ == kLinesPerPair) {
                    finished_ = true;
                    redispatch_ = j_ < size_;  // the byte under the cursor opens the next pair
                    return;
                }
                if (j_ >= size_) return finish();
                from = From::BesideEnd;
                continue;
            }
            if (from == From::AllTests && b == kLeftPicture) {
                const int first = line_;
                int height = 0;
                if (!parse_picture(height)) return;
                height = std::min(std::max(height, 0), kLinesPerPair);
                left_remaining_ = height;
                take_rows(left_remaining_, unfinished_left_);
                beside_ = true;
                beside_first_ = first;
                beside_height_ = height;
                left_complete_ = !unfinished_left_;
                right_half_ = true;
                if (j_ >= size_) return finish();
                from = From::BesideEnd;
                continue;
            }
            if (from != From::Glyph) {
                if (beside_ && left_complete_ && line_ >= beside_first_ + beside_height_) beside_ = false;
                if (b == kRightPicture) {
                    int height = 0;
                    if (!parse_picture(height)) return;
                    right_remaining_ = std::max(height, 0);
                    take_rows(right_remaining_, unfinished_right_);
                    if (j_ >= size_) return finish();
                    from = From::Glyph;
                    continue;
                }
            }
            break;
        }
        const std::uint8_t b = t_[static_cast<std::size_t>(j_)];
        if (b == kEndMark) {
            result_.last_tex_count = kLinesPerPair - line_;
            result_.end_pair = result_.cnt_save;
            return finish();
        }
        if (b == kLineFeed) {
            ++line_;
            x_ = 0;
            right_half_ = beside_;
            line_start_ = static_cast<std::size_t>(j_ + 1);
            return;
        }
        if (b == kColourOn) {
            // Two comma-ended numbers follow; go on after the second comma.
            for (int commas = 0; commas < 2;) {
                if (++j_ >= size_) return cut_short();
                if (t_[static_cast<std::size_t>(j_)] == ',') ++commas;
            }
            return;
        }
        if (b == kColourOff || b == kCarriageReturn) return;
        place(glyph_width(b));
    }

    // Puts a glyph of width w at the current column; breaks the line when
    // the right half has no room for it.
    void place(int w) {
        if (!beside_ && !right_half_) {
            if (x_ + w <= kSeam) {
                x_ += w;
            } else {
                x_ = x_ + w - kSeam;
                right_half_ = true;
            }
            return;
        }
        if (x_ + w <= kRightHalfWidth) {
            x_ += w;
            return;
        }
        result_.breaks.push_back({result_.cnt_save, line_, line_start_});
        ++line_;
        x_ = 0;
        right_half_ = false;
        line_start_ = static_cast<std::size_t>(j_);
        if (line_ == kLinesPerPair) {
            finished_ = true;
            redispatch_ = true;  // the glyph that did not fit opens the next pair
            return;
        }
        x_ = w;  // the glyph starts the new line, in whichever half is in force
    }

    // Reads a picture tag at the cursor: NAME, tag, HEIGHT, tag, one skipped
    // byte. Leaves the cursor on the byte after the skipped one.
    bool parse_picture(int& height) {
        const std::uint8_t tag = t_[static_cast<std::size_t>(j_)];
        long second = j_ + 1;
        while (second < size_ && t_[static_cast<std::size_t>(second)] != tag) ++second;
        long third = second + 1;
        while (third < size_ && t_[static_cast<std::size_t>(third)] != tag) ++third;
        if (third >= size_) {
            cut_short();
            return false;
        }
        long value = 0;
        bool negative = false;
        long k = second + 1;
        if (k < third && t_[static_cast<std::size_t>(k)] == '-') {
            negative = true;
            ++k;
        }
        for (; k < third; ++k) {
            const std::uint8_t d = t_[static_cast<std::size_t>(k)];
            if (d < '0' || d > '9') break;
            value = std::min(value * 10 + (d - '0'), 1000000L);
        }
        height = static_cast<int>(negative ? -value : value);
        j_ = third + 2;
        return true;
    }

    void finish() { finished_ = true; }

    void cut_short() {
        result_.cut_short = true;
        finished_ = true;
        j_ = size_;
    }

    const std::vector<std::uint8_t>& t_;
    const long size_;
    long j_ = -1;
    ArticleLayout result_;

    // Per pair.
    int line_ = 0, x_ = 0;
    bool right_half_ = false, beside_ = false, left_complete_ = true, finished_ = false;
    int beside_first_ = 0, beside_height_ = 0;
    std::size_t line_start_ = 0;

    // Carried from pair to pair.
    bool redispatch_ = false;
    bool unfinished_full_ = false, unfinished_left_ = false, unfinished_right_ = false;
    int full_remaining_ = 0, left_remaining_ = 0, right_remaining_ = 0;
};

}  // namespace

ArticleLayout measure_article(const std::vector<std::uint8_t>& text) { return Layout(text).run(); }

}  // namespace issue::articles
