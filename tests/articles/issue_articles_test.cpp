// Every article of the issue: converted from content/articles/ with its
// pictures, it must lay out without a lint finding and within the length
// band of its view parameters.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

#include "article_helpers.h"
#include "articles/article_format.h"
#include "articles/convert.h"
#include "articles/layout_count.h"
#include "articles/length_check.h"
#include "articles/lint.h"
#include "articles/reader_layout.h"
#include "builder.h"
#include "reader/view_geometry.h"
#include "reader/views.h"
#include "titles.h"

namespace {

namespace fs = std::filesystem;

// The article pictures of every section, made once for all the cases.
class IssueArticles : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        data_ = new article_test::TempFolder("mag-issue-articles");
        const issue::BuildContext context{MAG_SOURCE_DIR, data_->path()};
        for (const issue::ProducerEntry& entry : issue::producers())
            if (std::string(entry.name).rfind("article-pictures", 0) == 0) entry.producer(context);
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static article_test::TempFolder* data_;
};

article_test::TempFolder* IssueArticles::data_ = nullptr;

TEST_P(IssueArticles, LayOutCleanlyWithinTheirBand) {
    const std::string file = GetParam();
    std::ifstream in(fs::path(MAG_SOURCE_DIR) / "content" / "articles" / file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing";
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string converted;
    try {
        converted = issue::articles::convert_article(source, file);
    } catch (const issue::BuildError& error) {
        FAIL() << error.message;
    }
    const std::vector<std::uint8_t> text(converted.begin(), converted.end());
    for (const std::string& finding : issue::articles::lint_article(file, text, data_->path().string()))
        ADD_FAILURE() << finding;
    const auto counted = issue::articles::measure_article(text);
    const auto layout = issue::articles::reader_layout(text, data_->path().string());
    ASSERT_TRUE(layout.ok) << layout.failure;
    EXPECT_EQ(layout.cnt_save, counted.cnt_save);
    EXPECT_EQ(layout.last_tex_count, counted.last_tex_count);
    const auto figures =
        issue::articles::length_figures(layout.cnt_save, layout.last_tex_count, *issue::articles::scroll_value_for(file));
    EXPECT_TRUE(figures.in_band()) << issue::articles::describe(file, figures);
}

// Every way of moving through an article brings its bar to the bottom of
// the track when the text reaches its end, give or take 10%: the cursor
// keys (arrow_keys_y per 4 text pixels), the page keys (page_keys_y per page
// of 370 pixels) and the drag (scroll_value text pixels per bar pixel). The
// bar's travel is taken unclamped over the article's laid-out scroll range:
// above the band the bar sits at the bottom while text is still to come,
// below it the bar stops short of the bottom at the end of the text.
TEST_P(IssueArticles, ViewParametersFitTheLaidOutLength) {
    const std::string file = GetParam();
    std::ifstream in(fs::path(MAG_SOURCE_DIR) / "content" / "articles" / file, std::ios::binary);
    ASSERT_TRUE(in) << file << " is missing";
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string converted = issue::articles::convert_article(source, file);
    const auto layout = issue::articles::reader_layout(std::vector<std::uint8_t>(converted.begin(), converted.end()),
                                                       data_->path().string());
    ASSERT_TRUE(layout.ok) << layout.failure;
    const auto figures = issue::articles::length_figures(layout.cnt_save, layout.last_tex_count, 1.0);
    const double range = figures.range;                       // text pixels from top to end
    const double track = mag::TRACK_ROWS - figures.size_of_bar;  // bar pixels from top to bottom

    std::vector<std::pair<std::string, const mag::ArticleView*>> views;
    const std::string path = "PROGDIR:data/articles/" + file;
    if (path == mag::kIntroAtStart.path) {
        views.emplace_back("at start-up", &mag::kIntroAtStart);
        views.emplace_back("from the menu", &mag::kIntroFromMenu);
    }
    for (const mag::ArticleView& view : mag::kSceneArticles)
        if (path == view.path) views.emplace_back("in the scene list", &view);
    for (const mag::ArticleView& view : mag::kCodingArticles)
        if (path == view.path) views.emplace_back("in the coding list", &view);
    ASSERT_FALSE(views.empty()) << file << " has no view parameters";
    for (const auto& [where, view] : views) {
        const struct {
            const char* how;
            double travel;  // the bar's travel while the text goes from its top to its end
        } ways[] = {
            {"cursor keys", range / 4 * static_cast<double>(view->arrow_keys_y)},
            {"page keys", range / mag::TRACK_ROWS * static_cast<double>(view->page_keys_y)},
            {"dragging", range / static_cast<double>(view->scroll_value)},
        };
        for (const auto& way : ways)
            EXPECT_NEAR(way.travel / track, 1.0, 0.10)
                << file << " " << where << ", " << way.how << ": the bar travels " << way.travel << " of its "
                << track << " pixels over the text's " << range;
    }
}

// The house style of the issue: an article opens with its name (the strip
// above it, without the section's prefix) in yellow, and every heading, a
// coloured line of its own between empty lines, is cyan.
TEST_P(IssueArticles, OpenWithTheirNameAndUseCyanHeadings) {
    const std::string file = GetParam();
    std::string name = issue::kIntro.name;
    for (const auto& title : issue::kScene)
        if (file == title.file) name = std::string(title.name).substr(std::string("Scene: ").size());
    for (const auto& title : issue::kCoding)
        if (file == title.file) name = std::string(title.name).substr(std::string("Coding: ").size());
    std::ifstream in(fs::path(MAG_SOURCE_DIR) / "content" / "articles" / file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty()) << file;
    EXPECT_EQ(lines[0], "{yellow}" + name + "{/}") << file;
    const std::regex heading(R"(\{([a-z]+)\}[^{}]+\{/\})");
    std::smatch m;
    for (std::size_t k = 1; k + 1 < lines.size(); ++k)
        if (lines[k - 1].empty() && lines[k + 1].empty() && std::regex_match(lines[k], m, heading)) {
            EXPECT_EQ(m[1].str(), "cyan") << file << ":" << k + 1 << ": " << lines[k];
        }
}

std::string source_of(const std::string& file) {
    std::ifstream in(fs::path(MAG_SOURCE_DIR) / "content" / "articles" / file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An empty line between two lines of one paragraph reads as a paragraph
// break in mid-sentence.
TEST_P(IssueArticles, ParagraphsRunOnWithoutAnEmptyLine) {
    const std::string file = GetParam();
    std::vector<issue::articles::LineNote> notes;
    try {
        issue::articles::convert_article(source_of(file), file, &notes);
    } catch (const issue::BuildError& error) {
        FAIL() << error.message;
    }
    for (std::size_t i = 1; i + 1 < notes.size(); ++i) {
        const auto &before = notes[i - 1], &line = notes[i], &after = notes[i + 1];
        if (line.width == 0 && line.text.empty() && before.width > 0 && after.width > 0 &&
            before.source_line == after.source_line && line.source_line == before.source_line)
            ADD_FAILURE() << file << ":" << line.source_line << ": an empty line after \"" << before.text << "\"";
    }
}

// In the introduction's table of tracks every digit keeps a gap before the
// track's name ("2 Bones and Skulls", not "2Bones").
TEST(IssueIntro, TrackTableKeepsAGapAfterEveryDigit) {
    const std::string converted = issue::articles::convert_article(source_of(issue::kIntro.file), issue::kIntro.file);
    int rows = 0;
    std::size_t start = 0;
    while (start < converted.size()) {
        std::size_t stop = converted.find('\n', start);
        if (stop == std::string::npos) stop = converted.size();
        const std::string line = converted.substr(start, stop - start);
        start = stop + 1;
        if (line.size() < 4 || line.compare(0, 2, "  ") != 0 || line[2] < '0' || line[2] > '9') continue;
        ++rows;
        int gap = 0;
        for (std::size_t i = 3; i < line.size() && (line[i] == ' ' || line[i] == '~'); ++i)
            gap += issue::articles::glyph_width(static_cast<unsigned char>(line[i]));
        EXPECT_GE(gap, 6) << "\"" << line << "\"";
    }
    EXPECT_GE(rows, 5) << "the table of tracks is gone";
}

std::vector<std::string> issue_files() {
    std::vector<std::string> files = {issue::kIntro.file};
    for (const auto& title : issue::kScene) files.push_back(title.file);
    for (const auto& title : issue::kCoding) files.push_back(title.file);
    return files;
}

// Each section draws its own pictures into the same folder: a name used by
// two producers would silently replace one article's picture.
TEST(ArticlePictures, NoTwoProducersWriteTheSameName) {
    std::map<std::string, std::string> owner;
    for (const issue::ProducerEntry& entry : issue::producers()) {
        if (std::string(entry.name).rfind("article-pictures", 0) != 0) continue;
        article_test::TempFolder folder("mag-pictures-of");
        entry.producer(issue::BuildContext{MAG_SOURCE_DIR, folder.path()});
        for (const auto& file : fs::directory_iterator(folder.path() / "articles" / "pictures")) {
            const std::string name = file.path().filename().string();
            const auto [it, fresh] = owner.emplace(name, entry.name);
            EXPECT_TRUE(fresh) << name << " is made by " << it->second << " and " << entry.name;
        }
    }
    EXPECT_GT(owner.size(), 20u);
}

// A picture drawn on a framed card must keep its drawing inside the frame: a
// label, a shadow or a tick that runs too far paints over the card's outer
// line, which the reader shows as a broken border.
TEST(ArticlePictures, FramedCardsKeepTheirFrameWhole) {
    article_test::TempFolder folder("mag-card-frames");
    for (const issue::ProducerEntry& entry : issue::producers())
        if (std::string(entry.name).rfind("article-pictures", 0) == 0)
            entry.producer(issue::BuildContext{MAG_SOURCE_DIR, folder.path()});
    int cards = 0;
    for (const auto& file : fs::directory_iterator(folder.path() / "articles" / "pictures")) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string name = file.path().stem().string();
        for (const int width : {448, 256}) {
            const std::size_t row_bytes = static_cast<std::size_t>(width) * 2;
            if (raw.size() % (row_bytes * 16) != 0) continue;
            const int height = static_cast<int>(raw.size() / row_bytes);
            const auto at = [&](int x, int y) {
                const std::size_t i = static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x) * 2;
                return static_cast<unsigned>((static_cast<unsigned char>(raw[i]) << 8) | static_cast<unsigned char>(raw[i + 1]));
            };
            // A card: an opaque top row of one colour across the shown
            // columns, and a second colour one pixel inside it. Drawings may
            // touch the inner line; the outer one is the border on screen.
            const unsigned outer = at(0, 0), inner = at(1, 1);
            int shown = 0;
            while (shown < width && at(shown, 0) == outer) ++shown;
            if (!(outer & 0x8000) || outer == inner || (shown != 440 && shown != 256 && shown != 184)) continue;
            ++cards;
            for (int y = 1; y + 1 < height; ++y) {
                EXPECT_EQ(at(shown - 1, y), outer) << name << ": right edge broken at row " << y;
                EXPECT_EQ(at(0, y), outer) << name << ": left edge broken at row " << y;
            }
            for (int x = 0; x < shown; ++x) EXPECT_EQ(at(x, height - 1), outer) << name << ": bottom edge at column " << x;
            break;
        }
    }
    EXPECT_GT(cards, 20) << "the framed pictures were not recognised";
}

INSTANTIATE_TEST_SUITE_P(Issue, IssueArticles, testing::ValuesIn(issue_files()),
                         [](const testing::TestParamInfo<std::string>& row) {
                             return row.param.substr(0, row.param.find('.'));
                         });

}  // namespace
