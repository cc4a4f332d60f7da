// A maker's issue folder: the manifest's faults and the pictures' and
// modules' faults name the file and the line or the expected size; the
// folder `new` writes builds to the repository's data folder, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "builder.h"
#include "kit/kit.h"
#include "kit/manifest.h"
#include "pictures_helpers.h"
#include "producers.h"
#include "titles.h"

namespace {

namespace fs = std::filesystem;
using issue::BuildError;

// Each call writes the repository's titles out afresh as manifest text; the tests below parse it
// back or splice single faults into it.
std::string manifest() { return issue::kit::write_manifest(issue::repository_titles()); }

// The message of the BuildError that f throws, or "" when it throws none.
template <typename F>
std::string error_of(F f) {
    // Only BuildError is caught, so any other exception escapes and fails the test; an empty
    // result is how callers check that a step succeeded.
    try {
        f();
    } catch (const BuildError& error) {
        return error.message;
    }
    return "";
}

// Only the first occurrence is replaced; when `from` is missing the test records a failure and
// gets the text unchanged, so a stale case fails loudly instead of quietly testing the good
// manifest.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The 1-based line of the first occurrence of `what` in the manifest.
int line_of(const std::string& text, const std::string& what) {
    const std::size_t at = text.find(what);
    // The line number is one plus the newlines before the match: a match on the third line has two
    // newlines before it and gives 3.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

TEST(KitManifest, WrittenManifestReadsBackAsTheTitles) {
    // The file name given here only prefixes the error messages, as the fault cases below check
    // with "issue.toml:LINE:".
    const issue::Titles titles = issue::kit::parse_manifest(manifest(), "issue.toml");
    const issue::Titles& expected = issue::repository_titles();
    EXPECT_EQ(titles.intro.name, expected.intro.name);
    for (std::size_t k = 0; k < titles.scene.size(); ++k) EXPECT_EQ(titles.scene[k].caption, expected.scene[k].caption);
    for (std::size_t k = 0; k < titles.coding.size(); ++k) EXPECT_EQ(titles.coding[k].name, expected.coding[k].name);
    for (std::size_t k = 0; k < titles.tracks.size(); ++k) EXPECT_EQ(titles.tracks[k].title, expected.tracks[k].title);
}

TEST(KitManifest, QuotesAndBackslashesSurviveTheTrip) {
    issue::Titles titles = issue::repository_titles();
    // The raw string keeps the backslash literal; write_manifest must escape both it and the
    // quotes for the name to come back equal.
    titles.scene[2].name = R"(Scene: "Quoted" \ back)";
    const issue::Titles back = issue::kit::parse_manifest(issue::kit::write_manifest(titles), "issue.toml");
    EXPECT_EQ(back.scene[2].name, titles.scene[2].name);
}

TEST(KitManifest, EachFaultNamesTheFileAndItsLine) {
    const std::string good = manifest();
    const std::string scene3 = "file = \"scene3.txt\"";
    const struct {
        const char* what;
        std::string text;
        // A line of 0 means the fault has no single line to name, and only the text in `contains`
        // is checked.
        int line;                // the line the message must name
        const char* contains;    // and what it must say
    } cases[] = {
        {"an unclosed string", replaced(good, "caption = \"Introduction\"", "caption = \"Introduction"),
         line_of(good, "caption = \"Introduction\""), "issue.toml:"},
        {"a misspelt key", replaced(good, "caption = \"Introduction\"", "captoin = \"Introduction\""),
         line_of(good, "caption = \"Introduction\""), "unknown key 'captoin'"},
        {"a number for a title", replaced(good, "title = \"July\"", "title = 7"), line_of(good, "title = \"July\""),
         "title must be a string"},
        {"an empty caption", replaced(good, "caption = \"Tracker Music\"", "caption = \"\""),
         line_of(good, "caption = \"Tracker Music\""), "scene 3: caption is empty"},
        {"a renamed article file", replaced(good, scene3, "file = \"scene-three.txt\""), line_of(good, scene3),
         "file must be \"scene3.txt\""},
        {"a caption too wide for its row",
         replaced(good, "caption = \"Tracker Music\"", "caption = \"Tracker Music and Everything Around It Too\""),
         line_of(good, "caption = \"Tracker Music\""), "pixels wide; its place holds 220"},
        {"a table without its name", replaced(good, "name = \"Scene: Tracker Music\"\n", ""),
         line_of(good, scene3) - 1, "scene 3 has no name"},
        {"ten scene tables", replaced(good, "[[scene]]\n" + scene3, "[[coding]]\n" + scene3).substr(0), 0,
         "[[scene]] tables; the issue needs 11"},
        {"an unknown table", good + "\n[extra]\nx = 1\n", line_of(good + "\n[extra]", "[extra]"),
         "unknown key 'extra'"},
    };
    // The "ten scene tables" case relies on [[scene]] being followed directly by scene 3's file
    // key, so line_of(good, scene3) - 1 is that table's header line, the line the missing name is
    // reported on; the name line removed comes after it, so its number does not shift.
    for (const auto& c : cases) {
        const std::string message = error_of([&] { issue::kit::parse_manifest(c.text, "issue.toml"); });
        EXPECT_NE(message.find(c.contains), std::string::npos) << c.what << ": " << message;
        if (c.line > 0) {
            // rfind(prefix, 0) == 0 is a starts-with test: the message must begin with
            // "issue.toml:", the line and a colon.
            EXPECT_EQ(message.rfind("issue.toml:" + std::to_string(c.line) + ":", 0), 0u) << c.what << ": " << message;
        }
    }
}

// A maker's folder with only what a test puts in it.
struct KitFolder : ::testing::Test {
    // `folder` is the maker's input, `out` receives what the producers build; both are deleted
    // with the fixture.
    issue_test::TempDir folder, out;
    issue::Kit kit;

    // The kit pairs the empty folder with the repository's titles, so producers see the standard
    // titles but only the files a test writes.
    void SetUp() override { kit = issue::Kit{folder.path, issue::repository_titles()}; }
    // Passing the kit sends the producers to the maker's folder; the picture helpers build with
    // the two-argument context instead.
    issue::BuildContext context() const { return issue::BuildContext{folder.path, out.path, &kit}; }

    void write(const std::string& relative, const std::string& bytes) {
        fs::create_directories((folder.path / relative).parent_path());
        // Binary mode keeps bytes such as '\0' unchanged; the temporary stream is flushed and
        // closed at the end of the statement.
        std::ofstream(folder.path / relative, std::ios::binary) << bytes;
    }
    void write_png(const std::string& relative, int width, int height) {
        fs::create_directories((folder.path / relative).parent_path());
        // A solid opaque (200, 100, 50) picture, so the converted bytes of any pixel can be
        // predicted.
        issue::write_png(issue::Image(width, height, {200, 100, 50, 255}), (folder.path / relative).string());
    }
    // Returns "" when the producer finishes without a BuildError.
    std::string run(void (*producer)(const issue::BuildContext&)) {
        return error_of([&] { producer(context()); });
    }
};

TEST_F(KitFolder, FixedPictureOfTheWrongSizeNamesTheExpectedSize) {
    write_png("pictures/full_picts/16bit-logo.png", 600, 480);
    EXPECT_EQ(run(issue::produce_pictures), "pictures/full_picts/16bit-logo.png is 600 x 480; it must be 640 x 480");
}

TEST_F(KitFolder, FixedPictureUnderAnUnknownNameIsRefused) {
    write_png("pictures/full_picts/logo.png", 640, 480);
    // Only the start of the message is pinned; whatever follows may list the allowed names or say
    // more.
    EXPECT_EQ(run(issue::produce_pictures).rfind("pictures/full_picts/logo.png: no fixed picture has this name", 0),
              0u);
}

TEST_F(KitFolder, PaintedFixedPictureReplacesTheDrawnOne) {
    write_png("pictures/full_picts/bar.png", 16, 16);
    ASSERT_EQ(run(issue::produce_pictures), "");
    const std::vector<std::uint8_t> bar = issue::read_bytes((out.path / "full_picts/bar.raw").string());
    // A 16 x 16 picture at two bytes per texel gives 512 bytes.
    ASSERT_EQ(bar.size(), 512u);
    // (200, 100, 50) in R5G6B5: 24, 25, 6.
    EXPECT_EQ(bar[0], 0xC3);
    // 24 << 11 | 25 << 5 | 6 is 0xC326, stored high byte first.
    EXPECT_EQ(bar[1], 0x26);
}

TEST_F(KitFolder, ArticlePictureMustHaveTheSizeItsTagGives) {
    write("articles/scene1.txt", "{yellow}A{/}\n\n{left floppy 8}\ntext\n{end}\n");
    write_png("articles/pictures/floppy.png", 448, 128);
    EXPECT_EQ(run(issue::kit::produce_article_picture_files),
              "articles/pictures/floppy.png is 448 x 128; articles/scene1.txt:3 places it as {left floppy 8}, "
              "which needs 256 x 128");
}

TEST_F(KitFolder, ArticlePictureNoTagNamesMustStillFitAColumn) {
    write_png("articles/pictures/spare.png", 300, 40);
    EXPECT_EQ(run(issue::kit::produce_article_picture_files).rfind("articles/pictures/spare.png is 300 x 40; ", 0),
              0u);
    // Writing the same name overwrites the refused picture; 256 x 48 is accepted and converted to
    // a .raw file.
    write_png("articles/pictures/spare.png", 256, 48);
    EXPECT_EQ(run(issue::kit::produce_article_picture_files), "");
    EXPECT_TRUE(fs::exists(out.path / "articles/pictures/spare.raw"));
}

TEST_F(KitFolder, LintFindingsNameTheSourceLine) {
    // Three source lines of one paragraph become one line of the built
    // article: the tag is on line 6 of the source, line 4 of the result.
    write("articles/scene3.txt", "{yellow}Tracker Music{/}\n\nOne\ntwo\nthree.\n{full nowhere 2}\n{end}\n");
    // The font and the built articles are produced first, each required to succeed, so the lint's
    // message is the only error examined.
    ASSERT_EQ(run(issue::produce_font), "");
    ASSERT_EQ(run(issue::articles::produce_articles), "");
    const std::string message = run(issue::articles::check_articles);
    // Each finding sits on its own indented line after the first line of the message.
    EXPECT_NE(message.find("\n  articles/scene3.txt:6: picture file missing"), std::string::npos) << message;
}

TEST_F(KitFolder, ModulesMustBeFourChannelProTrackerModules) {
    for (const issue::Titles::Track& track : kit.titles.tracks) {
        // 1084 + 64 zero bytes with "M.K." at bytes 1080 to 1083: the smallest form this test
        // gives each track.
        std::string module(1084 + 64, '\0');
        module.replace(1080, 4, "M.K.");
        write("music/" + track.file, module);
    }
    // The two sounds are written too; with them and the ten modules the producer reports no error.
    write("sounds/click.raw", "\x01\x02");
    write("sounds/flip_page.raw", "\x03");
    EXPECT_EQ(run(issue::kit::produce_music_files), "");

    const std::string first = "music/" + kit.titles.tracks[0].file;
    // 2000 bytes reach past byte 1080 but hold no M.K. there, so it is the tag check that rejects
    // the file.
    write(first, std::string(2000, 'x'));
    EXPECT_EQ(run(issue::kit::produce_music_files),
              first + ": not a four-channel ProTracker module (no M.K. at byte 1080)");
    fs::remove(folder.path / first);
    // Once the file is gone the fault changes from a bad module to a missing track.
    EXPECT_EQ(run(issue::kit::produce_music_files), first + ": missing; the reader plays it as a track");
}

// Building the folder that `new` wrote gives the bytes of the repository's
// data folder, built here from the sources as they are now.
TEST(KitNew, BuildingTheNewFolderGivesTheRepositorysDataFolder) {
    issue_test::TempDir repository_data, kit_folder, kit_data;
    issue::build_all(issue::BuildContext{MAG_SOURCE_DIR, repository_data.path});
    // The fresh temporary folder is removed so write_new_issue starts from a path that does not
    // exist; the last test shows it refuses a folder with content.
    fs::remove(kit_folder.path);
    issue::kit::write_new_issue(MAG_SOURCE_DIR, kit_folder.path, &repository_data.path);
    ASSERT_TRUE(issue::kit::is_issue_folder(kit_folder.path));
    const issue::Kit kit = issue::kit::load(kit_folder.path);
    issue::build_all(issue::BuildContext{kit_folder.path, kit_data.path, &kit});

    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(repository_data.path)) {
        // Directories are skipped; only regular files are compared and counted.
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), repository_data.path);
        ++files;
        ASSERT_TRUE(fs::exists(kit_data.path / relative)) << relative;
        // Every file of the repository build must exist in the kit build with the same bytes.
        EXPECT_TRUE(issue::read_bytes(entry.path().string()) ==
                    issue::read_bytes((kit_data.path / relative).string()))
            << relative << " differs";
    }
    int kit_files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kit_data.path))
        kit_files += entry.is_regular_file() ? 1 : 0;
    // Equal counts on both sides also rule out extra files in the kit build, and more than 100
    // keeps an empty build from passing.
    EXPECT_EQ(kit_files, files);
    EXPECT_GT(files, 100);
}

TEST(KitNew, RefusesAFolderThatHoldsSomething) {
    issue_test::TempDir folder;
    // One file is enough for the folder to count as not empty.
    std::ofstream(folder.path / "notes.txt") << "mine";
    const std::string message = error_of([&] { issue::kit::write_new_issue(MAG_SOURCE_DIR, folder.path); });
    EXPECT_NE(message.find("exists and is not empty"), std::string::npos) << message;
}

}  // namespace
