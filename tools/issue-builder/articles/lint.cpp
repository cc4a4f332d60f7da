/*
 * Checks one article in the reader's one-byte format and returns its findings as "file:line:
 * message" strings. lint_article builds a Lint over references to its arguments and calls run. run
 * first walks the bytes once in scan, which hands each picture tag to picture for its delimiters,
 * height and file. It then asks measure_article for the pair count and the automatic line breaks
 * in check_layout. Every check appends through find, which turns a byte offset into a line number,
 * so scan findings come first, in byte order, followed by the layout findings.
 */
#include "articles/lint.h"

#include <algorithm>
#include <filesystem>

#include "articles/article_format.h"
#include "articles/layout_count.h"

namespace issue::articles {

namespace {

class Lint {
public:
    // The three arguments are held by reference, so they must stay alive for as long as this Lint
    // is used.
    Lint(const std::string& file, const std::vector<std::uint8_t>& text, const std::string& data_dir)
        : file_(file), t_(text), data_dir_(data_dir) {}

    // Meant to be called once: findings_ is never cleared, so a second call would append every
    // finding again.
    std::vector<std::string> run() {
        scan();
        check_layout();
        return findings_;
    }

private:
    int line_of(std::size_t offset) const {
        const auto end = t_.begin() + static_cast<long>(std::min(offset, t_.size()));
        return 1 + static_cast<int>(std::count(t_.begin(), end, kLineFeed));
    }

    void find(std::size_t offset, const std::string& what) {
        findings_.push_back(file_ + ":" + std::to_string(line_of(offset)) + ": " + what);
    }

    // A bounds-checked digit test, so the colour-tag shape check can look ahead near the end of
    // the text without reading out of range.
    bool is_digit(std::size_t i) const { return i < t_.size() && t_[i] >= '0' && t_[i] <= '9'; }

    // The text of the line starting at `offset`, markup left out, and its
    // width in pixels.
    std::pair<std::string, int> line_text(std::size_t offset) const {
        // The width is summed before the text is cut to 37 characters plus "...", so a long line
        // still reports its full width. Bytes that are not printable, and the thin space, show as
        // a space.
        std::string text;
        int width = 0;
        for (std::size_t i = offset; i < t_.size() && t_[i] != kLineFeed; ++i) {
            const std::uint8_t b = t_[i];
            // The colour-on byte and its 8 shape bytes are skipped together: i += 8 plus the
            // loop's ++i.
            if (b == kColourOn) {
                i += 8;
                continue;
            }
            if (b == kColourOff || b == kCarriageReturn) continue;
            width += glyph_width(b);
            text += (b >= 0x20 && b < 0x7F && b != kThinSpace) ? static_cast<char>(b) : ' ';
        }
        if (text.size() > 40) text = text.substr(0, 37) + "...";
        return {text, width};
    }

    void scan() {
        // A single pass over the bytes. Picture and colour tags move i past their bodies, so their
        // contents are never checked as text.
        bool end_seen = false;
        // What the byte after a picture tag may be: after a full or left
        // picture only a right picture tag is recognised, after a right
        // picture no picture tag at all.
        std::size_t after_picture = std::string::npos;
        std::uint8_t last_picture = 0;
        for (std::size_t i = 0; i < t_.size(); ++i) {
            const std::uint8_t b = t_[i];
            // After the end mark only LF and CR are accepted. The first other byte gives one
            // finding and ends the scan.
            if (end_seen) {
                if (b != kLineFeed && b != kCarriageReturn) {
                    find(i, "text after the end mark");
                    return;
                }
                continue;
            }
            // Flags a picture tag standing exactly where the previous tag's skipped byte ended.
            // Example: after a left tag a right tag passes, but after a right tag any picture tag
            // is reported, and so is a full or left tag after a full or left one.
            if (i == after_picture && (b == kFullPicture || b == kLeftPicture || b == kRightPicture) &&
                (last_picture == kRightPicture || b != kRightPicture))
                find(i, "picture tag right after another picture: the reader draws it as text");
            if (b == kFullPicture || b == kLeftPicture || b == kRightPicture) {
                const std::size_t next = picture(i);
                // The unclosed tag has already been reported by picture, and the scan stops here.
                if (next == std::string::npos) return;
                after_picture = next;
                last_picture = b;
                // Set to next - 1 because the loop's ++i then lands on next, the first byte after
                // the skipped one.
                i = next - 1;
                continue;
            }
            if (b == kColourOn) {
                // The tag must be followed by DDD,DDD, which is eight bytes. is_digit and the
                // explicit i + 4 and i + 8 bounds tests keep every index inside the text.
                const bool shaped = is_digit(i + 1) && is_digit(i + 2) && is_digit(i + 3) && i + 4 < t_.size() &&
                                    t_[i + 4] == ',' && is_digit(i + 5) && is_digit(i + 6) && is_digit(i + 7) &&
                                    i + 8 < t_.size() && t_[i + 8] == ',';
                if (!shaped) {
                    find(i, "colour tag not closed: it needs 3 digits, a comma, 3 digits and a comma");
                    // For a tag of the wrong shape, only the tag byte is passed over, so the bytes
                    // after it are checked as ordinary text.
                    continue;
                }
                auto number = [&](std::size_t at) { return (t_[at] - '0') * 100 + (t_[at + 1] - '0') * 10 + (t_[at + 2] - '0'); };
                const int low = number(i + 1), high = number(i + 5);
                // The two numbers are the low and high byte of a 16-bit texel. Example: 000,060
                // gives 0 + 256 * 60 = 15360, and that value is then tested against kOpaqueBit.
                if (low > 255 || high > 255)
                    find(i, "colour tag numbers are bytes (000..255)");
                else if (((low + 256 * high) & kOpaqueBit) == 0)
                    find(i, "colour without the opaque bit: its text does not show");
                // Skips the eight shape bytes; with the loop's ++i the scan resumes after the
                // closing comma.
                i += 8;
                continue;
            }
            if (b == kEndMark) {
                end_seen = true;
                continue;
            }
            // Tags and the end mark were handled above, so only other control bytes reach this
            // test.
            if (b < 0x20 && b != kTab && b != kLineFeed && b != kCarriageReturn)
                find(i, "byte " + std::to_string(b) + " has no font cell");
        }
        // Reported at t_.size(), which line_of maps to the last line.
        if (!end_seen) find(t_.size(), "no end mark: the reader keeps the last article's end line");
    }

    // Checks the picture tag at `at`; returns the offset after its skipped
    // byte, or npos when the tag is not closed.
    std::size_t picture(std::size_t at) {
        // The expected layout is tag, name, tag, height digits, tag, then one skipped byte. The
        // second and third occurrences of this same tag byte act as the delimiters.
        const std::uint8_t tag = t_[at];
        const char* kind = tag == kFullPicture ? "full" : tag == kLeftPicture ? "left" : "right";
        const auto second = std::find(t_.begin() + static_cast<long>(at) + 1, t_.end(), tag);
        const auto third = second == t_.end() ? t_.end() : std::find(second + 1, t_.end(), tag);
        // Both delimiters must exist and at least one byte must follow the third. Otherwise npos
        // tells scan to stop.
        if (third == t_.end() || third + 1 == t_.end()) {
            find(at, std::string(kind) + " picture tag not closed: it needs tag, name, tag, height, tag and one more byte");
            return std::string::npos;
        }
        const std::string name(t_.begin() + static_cast<long>(at) + 1, second);
        const std::string digits(second + 1, third);
        // next lies two past the third delimiter, just after the skipped byte. It stays within the
        // text because third + 1 was checked above.
        const std::size_t next = static_cast<std::size_t>(third - t_.begin()) + 2;
        if (*(third + 1) != kLineFeed) find(at, std::string(kind) + " picture tag is not followed by a line feed (the reader skips that byte)");
        // Allowing at most six digits keeps std::stoi inside int range.
        const bool numeric = !digits.empty() && digits.size() <= 6 &&
                             std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!numeric) {
            find(at, std::string(kind) + " picture height '" + digits + "' is not a number");
            return next;
        }
        const int height = std::stoi(digits);
        // A right picture may be up to 1000 lines high; a full or left picture may be at most one
        // pair's lines.
        const int most = tag == kRightPicture ? 1000 : kLinesPerPair;
        if (height < 1 || height > most)
            find(at, std::string(kind) + " picture height " + digits + " is outside 1.." + std::to_string(most));
        if (name.empty()) {
            find(at, std::string(kind) + " picture tag without a file name");
            return next;
        }
        // rfind with position 0 tests only the prefix.
        if (name.rfind("PROGDIR:data/", 0) != 0) {
            find(at, "picture " + name + " is not under PROGDIR:data/");
            return next;
        }
        const std::filesystem::path path = picture_path_in(data_dir_, name);
        std::error_code error;
        // The error_code overload reports failure through error, so a path that cannot be checked
        // is reported as missing instead of throwing.
        if (!std::filesystem::is_regular_file(path, error)) {
            find(at, "picture file missing: " + name);
            return next;
        }
        // Bytes needed are height lines times 16 rows, times the width in texels, times 2 bytes
        // per texel. Example: a full picture 4 lines high needs 4 * 16 * kFullPictureWidth * 2 =
        // 128 * kFullPictureWidth bytes.
        const std::uintmax_t need = static_cast<std::uintmax_t>(std::max(height, 0)) * 16u *
                                    (tag == kFullPicture ? kFullPictureWidth : kSidePictureWidth) * 2u;
        const std::uintmax_t have = std::filesystem::file_size(path, error);
        // When the file size cannot be read, the comparison is skipped.
        if (!error && have < need)
            find(at, "picture " + name + " has " + std::to_string(have) + " bytes; " + std::to_string(height) +
                         " lines need " + std::to_string(need));
        return next;
    }

    void check_layout() {
        // Each automatic break is reported at the start of the line that gets cut, with that
        // line's visible text and width taken from line_text.
        const ArticleLayout layout = measure_article(t_);
        if (layout.cnt_save > kMaxPairs)
            find(t_.size(), "the article needs " + std::to_string(layout.cnt_save) + " pairs of 16 lines; the reader holds " +
                                std::to_string(kMaxPairs));
        for (const AutoBreak& cut : layout.breaks) {
            const auto [text, width] = line_text(cut.line_start);
            find(cut.line_start, "line \"" + text + "\" (" + std::to_string(width) +
                                     " pixels) is cut by the reader: at most 440 pixels fit, 184 beside a left picture");
        }
    }

    const std::string& file_;
    const std::vector<std::uint8_t>& t_;
    const std::string& data_dir_;
    std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> lint_article(const std::string& file, const std::vector<std::uint8_t>& text,
                                      const std::string& data_dir) {
    // The temporary Lint lives only within this expression, so the references it holds never
    // outlive the arguments.
    return Lint(file, text, data_dir).run();
}

}  // namespace issue::articles
