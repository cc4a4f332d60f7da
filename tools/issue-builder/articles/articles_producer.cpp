// The articles of the issue: converted from their sources (content/articles/
// or a maker's articles/) into data/articles/, then linted and measured
// against the reading view once every other producer (the article pictures
// included) has run. Lengths are
// measured with the reader's own layout and cross-checked with the
// builder's count.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "articles/convert.h"
#include "articles/layout_count.h"
#include "articles/length_check.h"
#include "articles/lint.h"
#include "articles/reader_layout.h"
#include "builder.h"
#include "producers.h"

namespace issue::articles {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> text_files(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError{"cannot open " + path.string()};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}


// Lints and measures every article of data_dir/articles/; prints one line of
// figures per article to `report`, returns the findings.
std::vector<std::string> check_all(const fs::path& data_dir, std::FILE* report) {
    std::vector<std::string> findings;
    for (const fs::path& path : text_files(data_dir / "articles")) {
        const std::string file = path.filename().string();
        const std::vector<std::uint8_t> text = read_file(path);
        std::vector<std::string> found = lint_article(file, text, data_dir.string());
        findings.insert(findings.end(), found.begin(), found.end());
        const std::optional<double> scroll_value = scroll_value_for(file);
        if (!scroll_value) {
            findings.push_back(file + ": the reader opens no article of this name");
            continue;
        }
        const ArticleLayout counted = measure_article(text);
        if (counted.last_tex_count < 0) continue;  // the lint has said so
        const ReaderLayout layout = reader_layout(text, data_dir.string());
        if (!layout.ok) {
            findings.push_back(file + ": the reader's layout fails: " + layout.failure);
            continue;
        }
        // Two views of one layout: a disagreement means one of them is wrong.
        if (layout.cnt_save != counted.cnt_save || layout.last_tex_count != counted.last_tex_count)
            findings.push_back(file + ": the reader lays out " + std::to_string(layout.cnt_save) + " pairs ending " +
                               std::to_string(layout.last_tex_count) + " lines early, the builder's count " +
                               std::to_string(counted.cnt_save) + " and " + std::to_string(counted.last_tex_count));
        const LengthFigures figures = length_figures(layout.cnt_save, layout.last_tex_count, *scroll_value);
        std::fprintf(report, "  %s\n", describe(file, figures).c_str());
        if (!figures.in_band()) {
            const int lines = figures.lines_to_target();
            findings.push_back(describe(file, figures) + ": outside the band; " +
                               (lines > 0 ? "add about " : "remove about ") + std::to_string(std::abs(lines)) +
                               " lines");
        }
    }
    return findings;
}

// A maker's issue: "scene3.txt:97: ..." names a line of the built article;
// the maker needs the line of the source, "articles/scene3.txt:104: ...".
// Every line the converter writes has a note, in order.
std::string in_source_terms(const BuildContext& context, const std::string& finding) {
    const std::size_t colon = finding.find(':');
    const std::size_t second = colon == std::string::npos ? colon : finding.find(':', colon + 1);
    const std::string file = finding.substr(0, colon);
    if (second == std::string::npos || second == colon + 1 ||
        finding.find_first_not_of("0123456789", colon + 1) != second)
        return "articles/" + finding;
    const int line = std::stoi(finding.substr(colon + 1, second - colon - 1));
    std::vector<LineNote> notes;
    try {
        const std::vector<std::uint8_t> bytes = read_file(context.article_sources() / file);
        convert_article(std::string(bytes.begin(), bytes.end()), file, &notes);
    } catch (const BuildError&) {
        return "articles/" + finding;
    }
    if (line < 1 || line > static_cast<int>(notes.size())) return "articles/" + finding;
    return "articles/" + file + ":" + std::to_string(notes[static_cast<std::size_t>(line - 1)].source_line) +
           finding.substr(second);
}

}  // namespace

void produce_articles(const BuildContext& context) {
    // A maker's issue names its files from the issue folder, so that an
    // editor can jump to the line.
    const std::string prefix = context.kit ? "articles/" : "";
    for (const fs::path& source : text_files(context.article_sources())) {
        const std::vector<std::uint8_t> bytes = read_file(source);
        const std::string name = source.filename().string();
        context.write_file("articles/" + name,
                           convert_article(std::string(bytes.begin(), bytes.end()), prefix + name));
    }
}

void check_articles(const BuildContext& context) {
    std::printf("articles:\n");
    const std::vector<std::string> findings = check_all(context.out, stdout);
    std::fflush(stdout);
    if (findings.empty()) return;
    std::string message = std::to_string(findings.size()) + " finding(s) in the articles:";
    for (const std::string& finding : findings)
        message += "\n  " + (context.kit ? in_source_terms(context, finding) : finding);
    throw BuildError{message};
}

namespace {

int lint_articles_command(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BuildError{"usage: lint-articles DATA_DIR"};
    const std::vector<std::string> findings = check_all(args[0], stdout);
    for (const std::string& finding : findings) std::printf("%s\n", finding.c_str());
    return findings.empty() ? 0 : 1;
}

// Prints where every line of an article source lands: pair, line, width.
int article_lines_command(const std::vector<std::string>& args) {
    if (args.size() != 1) throw BuildError{"usage: article-lines SOURCE.txt"};
    const std::vector<std::uint8_t> bytes = read_file(args[0]);
    std::vector<LineNote> notes;
    const std::string name = fs::path(args[0]).filename().string();
    std::string failure;
    try {
        convert_article(std::string(bytes.begin(), bytes.end()), name, &notes);
    } catch (const BuildError& error) {
        failure = error.message;  // shown after the lines that were written
    }
    std::printf("pair.line  source  width/room  text\n");
    for (const LineNote& note : notes) {
        char width[32] = "";
        if (note.room > 0) std::snprintf(width, sizeof width, "%3d/%d", note.width, note.room);
        std::printf("%4d.%-2d  %6d  %10s  %s\n", note.article_line / 16, note.article_line % 16, note.source_line, width,
                    note.text.c_str());
    }
    if (!failure.empty()) throw BuildError{failure};
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("lint-articles", "DATA_DIR", lint_articles_command);
MAG_ISSUE_COMMAND("article-lines", "SOURCE.txt (where each line of an article lands)", article_lines_command);

}  // namespace issue::articles
