/*
 * Regenerates the generated blocks of the maker's guide from the builder's tables, the article
 * sources and a built data folder. refresh_maker_guide walks the guide from one begin marker to
 * the next and looks each block name up in blocks(). It replaces everything between the marker
 * line and the matching end marker with that generator's output, and keeps all other text
 * unchanged. Every generator has the same two-path signature, though several ignore both paths.
 * maker_guide_command reads the guide under the source root and refreshes it; it then rewrites the
 * file if the text changed, or with --check returns 1 for a stale guide.
 */
#include "articles/maker_guide.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "articles/article_format.h"
#include "articles/convert.h"
#include "articles/length_check.h"
#include "articles/lint.h"
#include "articles/reader_layout.h"
#include "builder.h"
#include "picture_table.h"
#include "titles.h"

namespace issue::articles {

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& path) {
    // Reads in binary mode so the bytes reach the caller unchanged. A file that cannot be opened
    // throws BuildError.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError{"cannot open " + path.string()};
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The format attribute lets GCC and Clang check the arguments against the pattern as they would
// for printf.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    // The result is built in a fixed 512-byte buffer; vsnprintf writes at most 511 characters plus
    // the terminator.
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

// Every article in the order of the reader: the introduction, the scene
// list, the coding list.
std::vector<const ArticleTitle*> issue_articles() {
    std::vector<const ArticleTitle*> list = {&kIntro};
    for (const ArticleTitle& title : kScene) list.push_back(&title);
    for (const ArticleTitle& title : kCoding) list.push_back(&title);
    return list;
}

LengthFigures measure(const fs::path& data_dir, const std::string& file) {
    // Measures the built article under DATA_DIR/articles, not its source. A failing layout throws
    // with the reader's failure text. The scroll value is dereferenced without a check, so every
    // file measured here needs one.
    const std::string text = read_text(data_dir / "articles" / file);
    const ReaderLayout layout = reader_layout(std::vector<std::uint8_t>(text.begin(), text.end()), data_dir.string());
    if (!layout.ok) throw BuildError{file + ": the reader's layout fails: " + layout.failure};
    return length_figures(layout.cnt_save, layout.last_tex_count, *scroll_value_for(file));
}

// Lines above the end mark for a scroll range: the range is 16 pixels a
// line, less the 352 that the first screen shows.
double lines_for_range(double range) { return (range + 352) / 16; }

// Text for a Markdown table cell: the characters that would start emphasis
// or end the cell are escaped.
std::string cell(const std::string& text) {
    std::string out;
    // Puts a backslash before each *, | and backquote. Example: "a|b" becomes "a\|b".
    for (char c : text) {
        if (c == '*' || c == '|' || c == '`') out += '\\';
        out += c;
    }
    return out;
}

std::string titles_block(const fs::path&, const fs::path&) {
    // The two path parameters go unused; the signature matches the Block type used in blocks().
    std::string out = "| File | List caption | Name strip |\n|---|---|---|\n";
    for (const ArticleTitle* title : issue_articles())
        out += "| " + std::string(title->file) + " | " + cell(title->caption) + " | " + cell(title->name) + " |\n";
    return out;
}

std::string tracks_block(const fs::path&, const fs::path&) {
    std::string out = "| Key | File under data/music/ | Title |\n|---|---|---|\n";
    // Keys run 1 to 9 and then 0, because (k + 1) % 10 turns k = 9 into 0. kTracks must hold at
    // least ten entries.
    for (int k = 0; k < 10; ++k)
        out += format("| %d | ", (k + 1) % 10) + cell(kTracks[k].file) + " | " + cell(kTracks[k].title) + " |\n";
    return out;
}

std::string lengths_block(const fs::path&, const fs::path& data_dir) {
    std::string out =
        "| Article | Drag factor | Pairs | Lines now | Target lines | Band in lines | Off target |\n"
        "|---|---|---|---|---|---|---|\n";
    // The drag factor column is the article's scroll value. lines_for_range turns a range into
    // lines: a range of 1248 gives (1248 + 352) / 16 = 100. The band's low end is rounded up and
    // its high end down, so it lists only whole line counts that fit inside it. Off target is the
    // distance from the target in percent: a range of 1680 against a target of 1600 gives +5.0%.
    for (const ArticleTitle* title : issue_articles()) {
        const LengthFigures f = measure(data_dir, title->file);
        out += format("| %s | %g | %d | %.0f | %.0f | %.0f..%.0f | %+.1f%% |\n", title->file,
                      *scroll_value_for(title->file), f.cnt_save, lines_for_range(f.range),
                      lines_for_range(f.target), std::ceil(lines_for_range(f.low)),
                      std::floor(lines_for_range(f.high)), 100.0 * (f.range - f.target) / f.target);
    }
    return out;
}

// The article lines of the build's report, as `issue-builder build` prints
// them (files in name order).
std::string report_block(const fs::path&, const fs::path& data_dir) {
    std::vector<std::string> files;
    for (const ArticleTitle* title : issue_articles()) files.push_back(title->file);
    // Sorted by file name to match the build's report, unlike the reader order the other tables
    // use.
    std::sort(files.begin(), files.end());
    std::string out = "```\narticles:\n";
    for (const std::string& file : files) out += "  " + describe(file, measure(data_dir, file)) + "\n";
    return out + "```\n";
}

// A picture tag alone on its line of an article source: {full|left|right NAME LINES}.
struct PictureTag {
    // Holds the three words exactly as written. lines stays text and is checked only for being all
    // digits.
    std::string kind, name, lines;
};

bool all_of(const std::string& text, bool (*ok)(char)) {
    // Empty text fails, so an empty name or height never passes.
    if (text.empty()) return false;
    for (char c : text)
        if (!ok(c)) return false;
    return true;
}

bool parse_picture_tag(const std::string& line, PictureTag& tag) {
    if (line.size() < 2 || line.front() != '{' || line.back() != '}') return false;
    std::istringstream words(line.substr(1, line.size() - 2));
    std::string extra;
    if (!(words >> tag.kind >> tag.name >> tag.lines) || (words >> extra)) return false;
    if (tag.kind != "full" && tag.kind != "left" && tag.kind != "right") return false;
    const auto name_char = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return all_of(tag.name, name_char) && all_of(tag.lines, digit);
}

// Finds the next "<!-- begin NAME -->" line; `body` is where its block starts.
bool find_block_start(const std::string& text, std::string& name, std::size_t& body) {
    static const std::string open = "<!-- begin ", close = " -->\n";
    // Each opener is tried in turn. One whose name has characters other than lowercase letters and
    // hyphens is passed over, and the search resumes one byte later. The closing " -->" must be
    // followed by a line feed, so the marker has to end its line.
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t name_at = at + open.size();
        const std::size_t stop = text.find(close, name_at);
        // The close is searched from this opener onward, so if it is missing no later opener can
        // close either, and the search ends.
        if (stop == std::string::npos) return false;
        const std::string candidate = text.substr(name_at, stop - name_at);
        const auto name_char = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
        if (!all_of(candidate, name_char)) continue;
        name = candidate;
        // body is the offset just after the marker's line feed, where the generated text begins.
        body = stop + close.size();
        return true;
    }
    return false;
}

std::string article_pictures_block(const fs::path& source_root, const fs::path& data_dir) {
    std::string out = "| Picture | Kind | Texels | Lines | Article |\n|---|---|---|---|---|\n";
    for (const ArticleTitle* title : issue_articles()) {
        // Tags are read from the article sources under the source root; picture sizes are read
        // from the built files under the data folder.
        std::istringstream source(read_text(source_root / "content" / "articles" / title->file));
        std::string line;
        while (std::getline(source, line)) {
            PictureTag tag;
            if (!parse_picture_tag(line, tag)) continue;
            const fs::path file = data_dir / "articles" / "pictures" / (tag.name + ".raw");
            const int width = tag.kind == "full" ? kFullPictureWidth : kSidePictureWidth;
            std::error_code error;
            const auto bytes = fs::file_size(file, error);
            // A tag whose picture was not built throws, which stops the whole refresh.
            if (error) throw BuildError{title->file + std::string(": no picture ") + file.string()};
            // The height in texel rows is bytes / 2 / width, since each texel is 2 bytes. Example:
            // a picture of width W with 2 * W * 48 bytes is listed as W x 48.
            out += format("| %s | %s | %d x %d | %s | %s |\n", tag.name.c_str(), tag.kind.c_str(), width,
                          static_cast<int>(bytes / 2 / static_cast<unsigned>(width)), tag.lines.c_str(),
                          title->file);
        }
    }
    return out;
}

std::string fixed_pictures_block(const fs::path&, const fs::path&) {
    std::string out = "| File under data/ | Size | Format | Bytes |\n|---|---|---|---|\n";
    for (const PictureFile& file : picture_files()) {
        // Any format other than the two named ones is listed as 3-byte RGB.
        const char* kind = file.format == RawFormat::R5G6B5     ? "R5G6B5"
                           : file.format == RawFormat::A1R5G5B5 ? "A1R5G5B5"
                                                                : "RGB, 3 bytes";
        out += format("| %s | %d x %d | %s | %zu |\n", file.path.c_str(), file.width, file.height, kind, file.bytes());
    }
    return out;
}

// A character as a Markdown code span that also survives inside a table.
std::string code_span(unsigned char c) {
    // A backquote needs a span of doubled backquotes with spaces inside it. A pipe is escaped so
    // that it does not end the table cell.
    if (c == '`') return "`` ` ``";
    if (c == '|') return "`\\|`";
    return std::string("`") + static_cast<char>(c) + "`";
}

std::string widths_block(const fs::path&, const fs::path&) {
    std::map<int, std::string> by_width;
    // Groups every character from ! to } by glyph width; std::map keeps the groups in ascending
    // width order. Space, the thin space and TAB are then added with words instead of code spans.
    for (int c = 0x21; c <= 0x7D; ++c) {
        std::string& list = by_width[glyph_width(static_cast<std::uint8_t>(c))];
        list += (list.empty() ? "" : " ") + code_span(static_cast<unsigned char>(c));
    }
    auto add = [&](int width, const std::string& what) {
        std::string& list = by_width[width];
        list += (list.empty() ? "" : ", ") + what;
    };
    // Space is placed at the front of its width's list; the thin space and TAB go at the end,
    // after a comma.
    by_width[glyph_width(' ')] = "space, " + by_width[glyph_width(' ')];
    add(glyph_width(kThinSpace), "`~` (the thin space, drawn blank)");
    add(glyph_width(kTab), "TAB");
    std::string out = "| Pixels | Characters |\n|---|---|\n";
    for (const auto& [width, list] : by_width) out += format("| %d | ", width) + list + " |\n";
    return out;
}

std::string colours_block(const fs::path&, const fs::path&) {
    std::string out = "| Tag | Texel (A1R5G5B5) | As {colour LLL,HHH} |\n|---|---|---|\n";
    for (const char* name : {"yellow", "orange", "red", "green", "cyan", "blue", "grey", "white"}) {
        const std::uint16_t value = *markup_colour(name);
        // The low byte comes first, matching the colour tag's order. Example: a texel of 0x1234 is
        // shown as {colour 052,018}.
        out += format("| {%s} | 0x%04X | {colour %03d,%03d} |\n", name, value, value & 255, value >> 8);
    }
    return out;
}

// The room of the first line of each source line in `notes`.
std::map<int, int> rooms_by_source_line(const std::vector<LineNote>& notes) {
    std::map<int, int> rooms;
    // Notes with room 0 are skipped, and only the first note with a room is kept for each source
    // line. So a source line that spans several output lines reports the room of its first one.
    for (const LineNote& note : notes)
        if (note.room > 0 && !rooms.count(note.source_line)) rooms[note.source_line] = note.room;
    return rooms;
}

std::string layout_block(const fs::path&, const fs::path&) {
    // A source with text beside a left picture, beside a right picture and
    // below both: the converter reports the room of every line it writes.
    std::string words;
    // Forty repetitions give a paragraph of 200 characters for each of the three places.
    for (int k = 0; k < 40; ++k) words += "word ";
    // The source lines are: 1 the left tag, 2 the text beside it, 4 the right tag, 5 the text
    // beside it, 7 the text below both, and 8 the end. These are the keys read below, and map::at
    // throws if the converter reports no room for one of them.
    const std::string source = "{left sample 3}\n" + words + "\n\n{right sample 3}\n" + words + "\n\n" + words +
                               "\n{end}\n";
    std::vector<LineNote> notes;
    convert_article(source, "sample.txt", &notes);
    const std::map<int, int> rooms = rooms_by_source_line(notes);
    std::string out;
    out += format("- A line of text is %d pixels wide: %d in the left texture of its pair and %d in the right "
                  "one.\n",
                  rooms.at(7), kSeam, kRightHalfWidth);
    out += format("- Beside a left picture a line holds %d pixels; beside a right picture, %d.\n", rooms.at(2),
                  rooms.at(5));
    out += format("- A pair of textures holds %d lines of %d rows; an article may have at most %d pairs "
                  "(%d lines).\n",
                  kLinesPerPair, kPairHeight / kLinesPerPair, kMaxPairs, kMaxPairs * kLinesPerPair);
    out += format("- A full picture is %d texels wide, of which %d show; a left or right picture is %d wide, and "
                  "a right picture shows its left %d columns.\n",
                  kFullPictureWidth, kLineWidth, kSidePictureWidth, kRightHalfWidth);
    out += format("- Full and left pictures are 1 to %d lines high (a line is 16 rows); a left picture must end "
                  "within its pair.\n",
                  kLinesPerPair);
    return out;
}

// The small article shown in the guide, its lines and its bytes.
constexpr const char* kSampleArticle =
    "{yellow}A Short Article{/}\n"
    "\n"
    "This paragraph may be typed on as many lines as you like; the builder\n"
    "reflows it into lines that fit the column.\n"
    "\n"
    "  {cyan}key{/}{at 60}a table line, set as written\n"
    "{end}\n";

std::string markup_example_block(const fs::path&, const fs::path&) {
    std::vector<LineNote> notes;
    const std::string bytes = convert_article(kSampleArticle, "sample.txt", &notes);
    std::string out = "```\n" + std::string(kSampleArticle) + "```\n\n`issue-builder article-lines` prints:\n\n```\n";
    out += "pair.line  source  width/room  text\n";
    for (const LineNote& note : notes) {
        // Notes without a room leave the width/room column blank.
        const std::string width = note.room > 0 ? format("%3d/%d", note.width, note.room) : "";
        out += format("%4d.%-2d  %6d  %10s  %s\n", note.article_line / 16, note.article_line % 16, note.source_line,
                      width.c_str(), note.text.c_str());
    }
    out += "```\n\nand the reader gets these bytes (control bytes in hexadecimal, a line feed ends each line):\n\n```\n";
    // A line feed prints as <0A> followed by a real line break. Other control bytes, bytes from
    // 0x7F up, and < itself print as <XX>, so any < in the listing starts an escape.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == kLineFeed)
            out += "<0A>\n";
        else if (b < 0x20 || b >= 0x7F || b == '<')
            out += format("<%02X>", b);
        else
            out += static_cast<char>(b);
    }
    return out + "```\n";
}

std::string lint_example_block(const fs::path&, const fs::path& data_dir) {
    // One-byte text with three faults: a colour without the opaque bit, a
    // picture that is not there, and no end mark.
    const std::string text = "\xE5"
                             "000,060,dark\n"
                             "\xB0PROGDIR:data/articles/pictures/missing.raw\xB0"
                             "4\xB0\n"
                             "text\n";
    // The findings come from lint_article itself, run against the given data folder, so the guide
    // shows its exact wording.
    std::string out = "```\n";
    for (const std::string& finding :
         lint_article("broken.txt", std::vector<std::uint8_t>(text.begin(), text.end()), data_dir.string()))
        out += finding + "\n";
    return out + "```\n";
}

std::string commands_block(const fs::path&, const fs::path&) {
    std::vector<CommandEntry> list = commands();
    // The commands are sorted by name; the build line is written first, by hand, ahead of them.
    std::sort(list.begin(), list.end(),
              [](const CommandEntry& a, const CommandEntry& b) { return std::string(a.name) < b.name; });
    std::string out = "```\nissue-builder build SOURCE_ROOT|ISSUE_DIR OUT_DIR\n";
    for (const CommandEntry& entry : list) out += "issue-builder " + std::string(entry.name) + " " + entry.usage + "\n";
    return out + "```\n";
}

using Block = std::string (*)(const fs::path& source_root, const fs::path& data_dir);

const std::map<std::string, Block>& blocks() {
    // The table is built on the first call. Its keys are the NAME used in the begin and end
    // markers.
    static const std::map<std::string, Block> table = {
        {"titles", titles_block},
        {"tracks", tracks_block},
        {"lengths", lengths_block},
        {"report", report_block},
        {"article-pictures", article_pictures_block},
        {"fixed-pictures", fixed_pictures_block},
        {"widths", widths_block},
        {"colours", colours_block},
        {"layout", layout_block},
        {"markup-example", markup_example_block},
        {"lint-example", lint_example_block},
        {"commands", commands_block},
    };
    return table;
}

int maker_guide_command(const std::vector<std::string>& args) {
    // Takes SOURCE_ROOT and DATA_DIR, with --check allowed only as a third argument. Any other
    // count, or any other third word, throws the usage text.
    const bool check = args.size() == 3 && args[2] == "--check";
    if (args.size() != 2 && !check) throw BuildError{"usage: maker-guide SOURCE_ROOT DATA_DIR [--check]"};
    const fs::path path = fs::path(args[0]) / kMakerGuidePath;
    const std::string doc = read_text(path);
    const std::string fresh = refresh_maker_guide(doc, args[0], args[1]);
    if (check) {
        // In check mode nothing is written. It returns 0 for an up-to-date guide, or 1 after a
        // message naming the refresh command.
        if (fresh == doc) return 0;
        std::fprintf(stderr, "%s is out of date: run issue-builder maker-guide %s %s\n", path.string().c_str(),
                     args[0].c_str(), args[1].c_str());
        return 1;
    }
    // The file is rewritten only when its text changed, truncating it first. A failed write
    // throws.
    if (fresh != doc) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << fresh;
        if (!out) throw BuildError{"cannot write " + path.string()};
    }
    return 0;
}

}  // namespace

// Consumes doc from the front. For each block it copies the text up to and including the begin
// line, drops the old body, appends the generator's output and the end marker, and carries on
// after that marker. Example: "x<!-- begin titles -->\nold<!-- end titles -->y" becomes "x<!--
// begin titles -->\n", then the table, then "<!-- end titles -->y". Text after the last block is
// appended unchanged.
std::string refresh_maker_guide(const std::string& doc, const fs::path& source_root, const fs::path& data_dir) {
    std::string out;
    std::string rest = doc;
    std::string name;
    std::size_t body = 0;
    while (find_block_start(rest, name, body)) {
        const auto block = blocks().find(name);
        // An unknown name throws here; openers with badly formed names were already passed over by
        // find_block_start.
        if (block == blocks().end()) throw BuildError{std::string(kMakerGuidePath) + ": no generated block " + name};
        const std::string end = "<!-- end " + name + " -->";
        const std::size_t stop = rest.find(end, body);
        if (stop == std::string::npos) throw BuildError{std::string(kMakerGuidePath) + ": block " + name + " has no end"};
        out += rest.substr(0, body) + block->second(source_root, data_dir) + end;
        rest = rest.substr(stop + end.size());
    }
    return out + rest;
}

MAG_ISSUE_COMMAND("maker-guide", "SOURCE_ROOT DATA_DIR [--check] (refreshes the figures of docs/making-an-issue.md)",
                  maker_guide_command);

}  // namespace issue::articles
