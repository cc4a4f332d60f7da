/*
 * Turns an article source into the reader's one-byte format. parse_items splits the source into
 * items: blank lines, prose paragraphs, listing lines, picture tags and the closing {end}. It
 * checks every byte and block tag along the way, then resolve_tables settles the column stops of
 * listing tables. A Writer then emits the bytes item by item. While writing it tracks the article
 * line (pair and line in pair), the current left picture and every right picture, so it knows how
 * many pixels each line may hold. Every failure throws a BuildError of the form "name:line:
 * message", and optional LineNotes record where each written line lands.
 */
#include "articles/convert.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "articles/article_format.h"
#include "builder.h"

namespace issue::articles {

namespace {

// Packs three 5-bit components, each expected in 0..31, beside the opaque bit; nothing is masked,
// so a larger component would spill into its neighbour's bits.
constexpr std::uint16_t rgb5(int r, int g, int b) {
    return static_cast<std::uint16_t>(kOpaqueBit | (r << 10) | (g << 5) | b);
}

// Chosen light enough to read over the dark navigation background.
struct NamedColour {
    std::string_view name;
    std::uint16_t value;
};
// Looked up by exact name in markup_colour; named tags such as {red} resolve here before any
// {colour LLL,HHH} parsing is tried.
constexpr NamedColour kColours[] = {
    {"yellow", rgb5(31, 28, 6)}, {"orange", rgb5(31, 19, 4)}, {"red", rgb5(31, 7, 6)},
    {"green", rgb5(12, 29, 12)}, {"cyan", rgb5(10, 28, 31)},  {"blue", rgb5(15, 19, 31)},
    {"grey", rgb5(20, 20, 21)},  {"white", rgb5(31, 31, 31)},
};

// Right pictures: text beside them stays in the left texture, 8 pixels short
// of the picture.
constexpr int kBesideRightWidth = kSeam - 8;

// Brace initialisation follows field order (kind, byte, colour), so {Piece::Glyph, b} sets a glyph
// byte and {Piece::At, 0, n} puts the stop's pixel column in colour.
struct Piece {
    enum Kind { Glyph, Space, ColourOn, ColourOff, At } kind;
    std::uint8_t byte = 0;      // Glyph
    std::uint16_t colour = 0;   // ColourOn; At: the pixel column to reach
};

enum class ItemKind { Blank, Paragraph, Verbatim, Full, Left, Right, End };

// After resolve_tables, the pieces of a Verbatim item hold no At pieces, only spaces and thin
// spaces; height is the picture's height in lines.
struct Item {
    ItemKind kind;
    int source_line;             // 1-based, of the item's first line
    std::vector<Piece> pieces;   // Paragraph, Verbatim
    std::string picture;         // Full, Left, Right
    int height = 0;
};

// The "name:line: " prefix is the shape that in_source_terms parses to map a built-article line
// back to its source line.
[[noreturn]] void fail(std::string_view name, int line, const std::string& what) {
    throw BuildError{std::string(name) + ":" + std::to_string(line) + ": " + what};
}

// Strips only spaces and tabs; a line of nothing but blanks gives an empty string.
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Splits on spaces alone, so a tab stays inside a word; runs of spaces give no empty words.
std::vector<std::string> split_words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// An empty string is not all digits, so "{at }" and a picture tag with an empty height are
// rejected.
bool all_digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool picture_name_ok(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Parses the text of a colour tag ("colour LLL,HHH"); nullopt if malformed.
std::optional<std::uint16_t> parse_colour_tag(const std::string& tag) {
    static constexpr std::string_view kWord = "colour ";
    // The tag must start with "colour " and be followed by exactly three digits, a comma and three
    // digits; "colour 10,200" fails the length check.
    if (tag.rfind(kWord, 0) != 0) return std::nullopt;
    const std::string numbers = tag.substr(kWord.size());
    if (numbers.size() != 7 || numbers[3] != ',') return std::nullopt;
    const std::string low = numbers.substr(0, 3), high = numbers.substr(4, 3);
    if (!all_digits(low) || !all_digits(high)) return std::nullopt;
    const int l = std::stoi(low), h = std::stoi(high);
    if (l > 255 || h > 255) return std::nullopt;
    // The low number is the low byte: "colour 010,200" gives 10 + 256 * 200 = 51210.
    return static_cast<std::uint16_t>(l + 256 * h);
}

// Inline content of one source line: glyphs, spaces and colour tags.
std::vector<Piece> parse_inline(std::string_view text, std::string_view name, int line) {
    // Walks the text byte by byte; a lone '}' outside a tag is an ordinary glyph, and only '{'
    // opens a tag.
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            pieces.push_back({Piece::Space});
            continue;
        }
        if (c != '{') {
            pieces.push_back({Piece::Glyph, static_cast<std::uint8_t>(c)});
            continue;
        }
        // "{{" is the escape for a literal brace and consumes both bytes.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            pieces.push_back({Piece::Glyph, static_cast<std::uint8_t>('{')});
            ++i;
            continue;
        }
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) fail(name, line, "'{' without '}' (write {{ for a brace)");
        const std::string tag(text.substr(i + 1, close - i - 1));
        i = close;
        if (tag == "tab") {
            pieces.push_back({Piece::Glyph, kTab});
        } else if (tag.rfind("at ", 0) == 0 && all_digits(tag.substr(3)) && tag.size() <= 6) {
            pieces.push_back({Piece::At, 0, static_cast<std::uint16_t>(std::stoi(tag.substr(3)))});
        } else if (tag == "/") {
            pieces.push_back({Piece::ColourOff});
        } else if (auto named = markup_colour(tag)) {
            pieces.push_back({Piece::ColourOn, 0, *named});
        } else if (auto value = parse_colour_tag(tag)) {
            if ((*value & kOpaqueBit) == 0) fail(name, line, "colour {" + tag + "} lacks the opaque bit: its text would not show");
            pieces.push_back({Piece::ColourOn, 0, *value});
        } else {
            // A block tag met inside running text gets its own message, so that "{left x 3} more"
            // explains that picture tags need their own line.
            const std::string word = split_words(tag).empty() ? tag : split_words(tag)[0];
            if (word == "full" || word == "left" || word == "right" || word == "end" || word == "code" || word == "/code")
                fail(name, line, "{" + tag + "} must stand alone on its line");
            if (word == "colour") fail(name, line, "colour tag {" + tag + "} is not {colour LLL,HHH}");
            fail(name, line, "unknown tag {" + tag + "} (write {{ for a brace)");
        }
    }
    return pieces;
}

// An At piece raises the width to at least its column, measuring the line as if the stop were
// already reached; colour pieces add nothing.
int pieces_width(const std::vector<Piece>& pieces) {
    int width = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Glyph) width += glyph_width(piece.byte);
        if (piece.kind == Piece::Space) width += glyph_width(' ');
        if (piece.kind == Piece::At) width = std::max(width, static_cast<int>(piece.colour));
    }
    return width;
}

// Text after a column stop keeps at least a space's width from the text
// before it, so that a column never reads as part of the word to its left.
constexpr int kColumnGap = 6;

// Unlike pieces_width, an At piece counts as zero here; callers handle stops themselves.
int piece_width(const Piece& piece) {
    return piece.kind == Piece::Glyph ? glyph_width(piece.byte) : piece.kind == Piece::Space ? glyph_width(' ') : 0;
}

// Replaces each {at N} of a listing line by spaces and thin spaces that
// bring the line to pixel `stops`[N].
std::vector<Piece> resolve_stops(const std::vector<Piece>& pieces, const std::map<int, int>& stops) {
    // Full spaces are added while a whole space still fits before the target, then thin spaces
    // count one pixel each up to the exact target; a line already past the target gets nothing.
    std::vector<Piece> out;
    int x = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind != Piece::At) {
            out.push_back(piece);
            x += piece_width(piece);
            continue;
        }
        // Every stop of these lines is present, since resolve_tables collected them from the same
        // lines.
        const int target = stops.at(piece.colour);
        for (; x + glyph_width(' ') <= target; x += glyph_width(' ')) out.push_back({Piece::Space});
        for (; x < target; ++x) out.push_back({Piece::Glyph, kThinSpace});
    }
    return out;
}

// Only used in error messages: tabs show as spaces, colour pieces vanish, and text over 40
// characters is cut to 37 plus "...".
std::string pieces_text(const std::vector<Piece>& pieces) {
    std::string text;
    for (const Piece& piece : pieces) {
        if (piece.kind == Piece::Glyph) text += piece.byte == kTab ? ' ' : static_cast<char>(piece.byte);
        if (piece.kind == Piece::Space) text += ' ';
    }
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Consecutive listing lines form a table. Each column stop {at N} lies at
// pixel N, or further right where some row of the table would bring its
// text closer than kColumnGap to the column; the whole column then moves, so
// the rows stay aligned ("2{at 20}Bones" keeps its gap after the digit).
void resolve_tables(std::vector<Item>& items, std::string_view name) {
    // A table is a maximal run of Verbatim items; a blank line ends it, so the rows on either side
    // are aligned separately.
    for (std::size_t first = 0; first < items.size();) {
        if (items[first].kind != ItemKind::Verbatim) {
            ++first;
            continue;
        }
        std::size_t end = first;
        std::set<int> written;
        for (; end < items.size() && items[end].kind == ItemKind::Verbatim; ++end)
            for (const Piece& piece : items[end].pieces)
                if (piece.kind == Piece::At) written.insert(piece.colour);
        std::map<int, int> stops;  // written N -> pixel
        // The set yields stops in ascending order, so every smaller stop already has its final
        // pixel in stops when a larger one is placed.
        for (const int stop : written) {
            int column = stop;
            for (std::size_t k = first; k < end; ++k) {
                int x = 0;
                for (const Piece& piece : items[k].pieces) {
                    if (piece.kind != Piece::At) {
                        x += piece_width(piece);
                        continue;
                    }
                    // Only the first occurrence of this stop in a row counts; if the text before
                    // it is 18 pixels wide, {at 20} moves to 24 for every row of the table.
                    if (piece.colour == stop) {
                        if (x > stop)
                            fail(name, items[k].source_line,
                                 "{at " + std::to_string(stop) + "}: the line is already " + std::to_string(x) +
                                     " pixels wide there");
                        column = std::max(column, x + kColumnGap);
                        break;
                    }
                    // A smaller stop is placed already; a larger one before this
                    // stop is passed text, which the check above reports.
                    const auto placed = stops.find(piece.colour);
                    x = std::max(x, placed != stops.end() ? placed->second : static_cast<int>(piece.colour));
                }
            }
            stops[stop] = column;
        }
        for (std::size_t k = first; k < end; ++k) items[k].pieces = resolve_stops(items[k].pieces, stops);
        first = end;
    }
}

// Splits a source file into items; checks the characters and the block tags.
std::vector<Item> parse_items(std::string_view source, std::string_view name) {
    // Lines are numbered from 1; a final newline does not produce an extra empty line, because the
    // loop ends when start reaches the size.
    std::vector<Item> items;
    bool in_code = false, ended = false;
    int code_line = 0;
    int number = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t stop = source.find('\n', start);
        if (stop == std::string_view::npos) stop = source.size();
        const std::string_view line = source.substr(start, stop - start);
        start = stop + 1;
        ++number;
        for (char c : line) {
            const auto b = static_cast<unsigned char>(c);
            // Tabs and printable ASCII pass; any other byte, including a carriage return, stops
            // the conversion.
            if (b != '\t' && (b < 0x20 || b > 0x7E))
                fail(name, number, "byte " + std::to_string(b) + " is not plain ASCII text");
        }
        const std::string trimmed = trim(line);
        if (ended) {
            if (!trimmed.empty()) fail(name, number, "text after {end}");
            continue;
        }
        // A line is a block tag only when it is wholly enclosed in braces and does not begin with
        // the "{{" escape.
        const std::vector<std::string> words =
            trimmed.size() >= 2 && trimmed.front() == '{' && trimmed.back() == '}' && trimmed[1] != '{'
                ? split_words(trimmed.substr(1, trimmed.size() - 2))
                : std::vector<std::string>{};
        const std::string word = words.empty() ? "" : words[0];
        // {code}, {/code} and {end} must be a single word; "{code x}" falls through and is then
        // parsed as inline text.
        if (word == "code" && words.size() == 1) {
            if (in_code) fail(name, number, "{code} inside a {code} block");
            in_code = true;
            code_line = number;
            continue;
        }
        if (word == "/code" && words.size() == 1) {
            if (!in_code) fail(name, number, "{/code} without {code}");
            in_code = false;
            continue;
        }
        if (word == "end" && words.size() == 1) {
            if (in_code) fail(name, number, "{end} inside a {code} block");
            items.push_back({ItemKind::End, number});
            ended = true;
            continue;
        }
        // Picture tags are checked before the listing test, so they are recognised even inside a
        // {code} block; the height has at most four digits.
        if (word == "full" || word == "left" || word == "right") {
            if (words.size() != 3 || !picture_name_ok(words[1]) || !all_digits(words[2]) || words[2].size() > 4)
                fail(name, number, "picture tag is not {" + word + " NAME HEIGHT} (NAME of letters, digits, _ and -)");
            Item item{word == "full" ? ItemKind::Full : word == "left" ? ItemKind::Left : ItemKind::Right, number};
            item.picture = words[1];
            item.height = std::stoi(words[2]);
            items.push_back(item);
            continue;
        }
        // The two-space test uses the untrimmed line, so a line indented by a tab is prose, not a
        // listing line.
        if (in_code || line.substr(0, 2) == "  ") {
            std::string text(line);
            const std::size_t last = text.find_last_not_of(" \t");
            text.erase(last == std::string::npos ? 0 : last + 1);
            if (text.empty()) {
                items.push_back({ItemKind::Blank, number});
            } else {
                items.push_back({ItemKind::Verbatim, number, parse_inline(text, name, number)});
            }
            continue;
        }
        if (trimmed.empty()) {
            items.push_back({ItemKind::Blank, number});
            continue;
        }
        std::vector<Piece> pieces = parse_inline(trimmed, name, number);
        if (std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return p.kind == Piece::At; }))
            fail(name, number, "{at N} works in listing and table lines only (two spaces in front, or {code})");
        // Consecutive prose lines join into one paragraph with a space between them, and the item
        // keeps the first line's source number.
        if (!items.empty() && items.back().kind == ItemKind::Paragraph) {
            items.back().pieces.push_back({Piece::Space});
            items.back().pieces.insert(items.back().pieces.end(), pieces.begin(), pieces.end());
        } else {
            items.push_back({ItemKind::Paragraph, number, std::move(pieces)});
        }
    }
    // An unclosed {code} is reported at its opening line, a missing {end} at the last line.
    if (in_code) fail(name, code_line, "{code} block without {/code}");
    if (!ended) fail(name, number, "the article has no {end} line");
    resolve_tables(items, name);
    return items;
}

// Writes the one-byte format while following the reader's lines and pairs.
class Writer {
public:
    // notes may be null; then nothing is recorded.
    Writer(std::string_view name, std::vector<LineNote>* notes) : name_(name), notes_(notes) {}

    // Must be called before each item, so that notes point at the item's source line.
    void at_source_line(int line) { source_line_ = line; }

    // Moves the output out, so it is called once, after the last item.
    std::string take() { return std::move(out_); }

    void blank() { end_line(); }

    // Listing lines never wrap; one wider than the room left on its line fails instead.
    void verbatim(const Item& item) {
        keep_clear_after_left();
        const int limit = room(item.source_line);
        const int width = pieces_width(item.pieces);
        if (width > limit)
            fail(name_, item.source_line,
                 "line \"" + pieces_text(item.pieces) + "\" is " + std::to_string(width) + " pixels wide; " +
                     std::to_string(limit) + " fit here");
        for (const Piece& piece : item.pieces) put(piece);
        end_line();
    }

    // A run of colour tags alone has zero width and starts no word of its own, so "a {red} word"
    // gives the words "a" and "{red}word".
    void paragraph(const Item& item) {
        // Words are runs of pieces between spaces; a word of colour tags
        // alone sticks to the word after it.
        std::vector<std::vector<Piece>> words(1);
        for (const Piece& piece : item.pieces) {
            if (piece.kind == Piece::Space) {
                if (pieces_width(words.back()) > 0) words.emplace_back();
            } else {
                words.back().push_back(piece);
            }
        }
        // A trailing zero-width word, such as a closing {/} after a space, is appended to the word
        // before it.
        if (pieces_width(words.back()) == 0 && words.size() > 1) {
            std::vector<Piece> tail = words.back();
            words.pop_back();
            words.back().insert(words.back().end(), tail.begin(), tail.end());
        }
        // A paragraph that runs beside a left picture runs on into the right
        // half of the line below it, where the reader puts it anyway; one
        // that would start there starts at the margin below.
        const bool began_beside = line_ >= left_start_ && line_ < left_end_;
        std::size_t i = 0;
        while (i < words.size()) {
            // Only a paragraph that began beside the left picture may use the line just below it;
            // any other paragraph skips that line.
            if (!began_beside || !right_half_after_left()) keep_clear_after_left();
            const int limit = room(item.source_line);
            int x = pieces_width(words[i]);
            if (x > limit)
                fail(name_, item.source_line,
                     "word \"" + pieces_text(words[i]) + "\" is " + std::to_string(x) + " pixels wide; " +
                         std::to_string(limit) + " fit here");
            for (const Piece& piece : words[i]) put(piece);
            ++i;
            const int space = glyph_width(' ');
            // Greedy filling: each line takes its first word, which must fit on its own, then adds
            // words while the next space and word still fit.
            while (i < words.size() && x + space + pieces_width(words[i]) <= limit) {
                put({Piece::Space});
                for (const Piece& piece : words[i]) put(piece);
                x += space + pieces_width(words[i]);
                ++i;
            }
            end_line();
        }
    }

    void picture(const Item& item) {
        const int line = item.source_line;
        keep_clear_after_left();
        // Right after a full or left picture the reader recognises only a
        // right picture tag, and right after a right picture none at all.
        if (last_ == Last::Right || (last_ != Last::Text && item.kind != ItemKind::Right))
            fail(name_, line, "a picture tag right after another picture would be drawn as text; put a line between");
        const int h = item.height;
        const int in_pair = line_ % kLinesPerPair;
        const bool beside_left = left_end_ > line_;
        switch (item.kind) {
            case ItemKind::Full:
                if (h < 1 || h > kLinesPerPair) fail(name_, line, "a full picture is 1 to 16 lines high");
                if (beside_left) fail(name_, line, "a full picture cannot start beside a left picture");
                if (right_overlaps(line_, line_ + h)) fail(name_, line, "the full picture would cover a right picture");
                break;
            case ItemKind::Left:
                if (h < 1 || h > kLinesPerPair) fail(name_, line, "a left picture is 1 to 16 lines high");
                if (beside_left) fail(name_, line, "a left picture cannot start beside another");
                if (in_pair + h > kLinesPerPair)
                    fail(name_, line,
                         "the left picture would run from line " + std::to_string(in_pair) + " of a 16-line pair into the next; move it " +
                             std::to_string(in_pair + h - kLinesPerPair) + " lines up or below the pair's end");
                break;
            default:
                if (h < 1) fail(name_, line, "a right picture is at least 1 line high");
                if (right_overlaps(line_, line_ + h)) fail(name_, line, "two right pictures overlap");
                break;
        }
        note(std::string("{") + (item.kind == ItemKind::Full ? "full " : item.kind == ItemKind::Left ? "left " : "right ") +
             item.picture + " " + std::to_string(h) + "}");
        const std::uint8_t tag = item.kind == ItemKind::Full   ? kFullPicture
                                 : item.kind == ItemKind::Left ? kLeftPicture
                                                               : kRightPicture;
        // The tag byte opens the entry and also separates the file name and the height.
        out_ += static_cast<char>(tag);
        out_ += std::string(kPicturePrefix) + item.picture + ".raw";
        out_ += static_cast<char>(tag);
        out_ += std::to_string(h);
        out_ += static_cast<char>(tag);
        out_ += static_cast<char>(kLineFeed);  // the byte the reader skips after a tag
        // Only a full picture advances the line count; left and right pictures leave text to run
        // beside them.
        if (item.kind == ItemKind::Full) {
            line_ += h;
            last_ = Last::Full;
        } else if (item.kind == ItemKind::Left) {
            // Only the most recent left picture is tracked; a new one replaces the previous range.
            left_start_ = line_;
            left_end_ = line_ + h;
            last_ = Last::Left;
        } else {
            rights_.push_back({line_, line_ + h});
            last_ = Last::Right;
        }
    }

    // Emits no line end through end_line, so the line count stays where the text stopped.
    void end_mark() {
        note("{end}");
        out_ += static_cast<char>(kEndMark);
        out_ += static_cast<char>(kLineFeed);
    }

private:
    enum class Last { Text, Full, Left, Right };
    struct Range {
        int first, end;
    };

    int pair() const { return line_ / kLinesPerPair; }

    bool right_overlaps(int first, int end) const {
        return std::any_of(rights_.begin(), rights_.end(), [&](const Range& r) { return r.first < end && first < r.end; });
    }

    // Pixels of text that fit on the current line.
    int room(int source_line) {
        // The line after a left picture counts as beside it when right_half_after_left holds, so a
        // continuing paragraph gets the right-half width there.
        const bool beside_left = (line_ >= left_start_ && line_ < left_end_) || right_half_after_left();
        const bool beside_right = right_overlaps(line_, line_ + 1);
        if (beside_left && beside_right) fail(name_, source_line, "no room for text between a left and a right picture");
        // room_ is kept for the note that end_line writes for this line.
        room_ = beside_left ? kRightHalfWidth : beside_right ? kBesideRightWidth : kLineWidth;
        return room_;
    }

    void note(const std::string& text) {
        // Tag notes carry a width and a room of 0, which article-lines shows as an empty width
        // column.
        if (notes_) notes_->push_back({line_, source_line_, 0, 0, text});
    }

    // The reader starts the line after a left picture's last line in the
    // right half still (a new pair resets the half by itself). A paragraph
    // running beside the picture uses that line as one more line beside it;
    // a new paragraph, a listing line or a picture would be out of place
    // there, so for them the line is left empty and what follows starts at
    // the left margin again.
    bool right_half_after_left() const {
        // A right picture on that line cancels the continuation, and keep_clear_after_left then
        // skips the line instead.
        return line_ == left_end_ && line_ % kLinesPerPair != 0 && !right_overlaps(line_, line_ + 1);
    }

    void keep_clear_after_left() {
        if (line_ == left_end_ && line_ % kLinesPerPair != 0) end_line();
    }

    void put_colour_tag() {
        char digits[16];
        // The colour is written low byte first as two three-digit decimals, each followed by a
        // comma: 51210 gives "010,200,".
        std::snprintf(digits, sizeof digits, "%03d,%03d,", colour_ & 0xFF, colour_ >> 8);
        out_ += static_cast<char>(kColourOn);
        out_ += digits;
        // The pair is recorded so that put can repeat the tag before the first glyph of a later
        // pair.
        colour_pair_ = pair();
    }

    void put(const Piece& piece) {
        switch (piece.kind) {
            case Piece::Glyph:
                // Colour mode ends with every pair; start it again.
                if (colour_on_ && colour_pair_ != pair()) put_colour_tag();
                out_ += static_cast<char>(piece.byte);
                x_ += glyph_width(piece.byte);
                text_ += piece.byte == kTab ? ' ' : static_cast<char>(piece.byte);
                break;
            case Piece::Space:
                out_ += ' ';
                x_ += glyph_width(' ');
                text_ += ' ';
                break;
            case Piece::ColourOn:
                colour_on_ = true;
                colour_ = piece.colour;
                put_colour_tag();
                break;
            case Piece::ColourOff:
                colour_on_ = false;
                out_ += static_cast<char>(kColourOff);
                break;
            case Piece::At:
                break;  // resolved into blanks when the line was read
        }
        // Colour pieces set last_ to Text as well, so a colour tag alone between two pictures
        // separates them.
        last_ = Last::Text;
    }

    void end_line() {
        // A room is recorded only when something was written, so blank lines show no width/room
        // pair.
        if (notes_) notes_->push_back({line_, source_line_, x_, x_ > 0 ? room_ : 0, text_});
        x_ = 0;
        text_.clear();
        room_ = kLineWidth;
        out_ += static_cast<char>(kLineFeed);
        ++line_;
        last_ = Last::Text;
    }

    std::string_view name_;
    std::vector<LineNote>* notes_;
    int source_line_ = 0;
    int x_ = 0;
    int room_ = kLineWidth;
    std::string text_;
    std::string out_;
    int line_ = 0;  // article line (pair * 16 + line in pair) of the next byte
    // -1 means no left picture yet, so no line lies in the range and none is equal to left_end_.
    int left_start_ = -1, left_end_ = -1;
    // Never cleared, so a new right picture is checked against every earlier one in the article.
    std::vector<Range> rights_;
    bool colour_on_ = false;
    std::uint16_t colour_ = 0;
    // -1 before any colour tag, so a value from pair 0 never matches by accident.
    int colour_pair_ = -1;
    Last last_ = Last::Text;
};

}  // namespace

std::optional<std::uint16_t> markup_colour(std::string_view name) {
    for (const NamedColour& colour : kColours)
        if (colour.name == name) return colour.value;
    return std::nullopt;
}

std::string convert_article(std::string_view source, std::string_view name, std::vector<LineNote>* notes) {
    Writer writer(name, notes);
    // Parsing completes before any writing, so a source error is thrown before any notes exist; a
    // layout error leaves the notes of the lines written before it.
    for (const Item& item : parse_items(source, name)) {
        writer.at_source_line(item.source_line);
        switch (item.kind) {
            case ItemKind::Blank: writer.blank(); break;
            case ItemKind::Paragraph: writer.paragraph(item); break;
            case ItemKind::Verbatim: writer.verbatim(item); break;
            case ItemKind::Full:
            case ItemKind::Left:
            case ItemKind::Right: writer.picture(item); break;
            case ItemKind::End: writer.end_mark(); break;
        }
    }
    return writer.take();
}

}  // namespace issue::articles
