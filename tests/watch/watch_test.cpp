// mag --watch without the watcher thread: what the builder's output says
// becomes one console line per fault, the rebuilt files are found by their
// bytes, and each changed file asks for the right reload.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "watch/build_run.h"
#include "watch/reload.h"
#include "watch/watcher.h"

namespace {

namespace fs = std::filesystem;

// Builder output turns into faults three ways: an "issue-builder: " line drops that prefix and, if
// present, a stage name and colon (issue.toml lines keep their path); each indented line after an
// "N finding(s)" header becomes one fault with its indent removed; and report lines, even indented
// ones, give nothing.
TEST(WatchFaults, OneLinePerFaultWithFileAndLine) {
    const struct {
        const char* what;
        std::string output;
        std::vector<std::string> faults;
    } cases[] = {
        {"a converter fault", "issue-builder: articles: articles/intro.txt:3: word \"Aaaa\" is 474 pixels wide\n",
         {"articles/intro.txt:3: word \"Aaaa\" is 474 pixels wide"}},
        {"a manifest fault", "issue-builder: issue.toml:29: scene 3: caption is empty\n",
         {"issue.toml:29: scene 3: caption is empty"}},
        {"a picture's size", "issue-builder: pictures: pictures/bar.png is 8 x 8; it must be 16 x 16\n",
         {"pictures/bar.png is 8 x 8; it must be 16 x 16"}},
        {"findings after the report",
         "articles:\n  intro.txt: 10 pairs, scroll range 1904, target 1803 (band 1623..1983, +5.6%)\n"
         "issue-builder: articles-check: 2 finding(s) in the articles:\n"
         "  articles/scene3.txt:104: picture file missing: x.raw\n"
         "  scene3.txt: 12 pairs, scroll range 900, target 2332 (band 2099..2565, -61%): outside the band\n",
         {"articles/scene3.txt:104: picture file missing: x.raw",
          "scene3.txt: 12 pairs, scroll range 900, target 2332 (band 2099..2565, -61%): outside the band"}},
        {"the report alone", "articles:\n  intro.txt: 10 pairs, scroll range 1904\n", {}},
    };
    // The case name is printed with a failure so the failing input can be found.
    for (const auto& c : cases) EXPECT_EQ(mag::build_faults(c.output), c.faults) << c.what;
}

// Gives each test its own temporary directory, removed again with everything in it after the test.
struct Folders : ::testing::Test {
    fs::path root;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mag-watch-test-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place, so the pattern must be a writable string, and
        // root is read from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const std::string& relative, const std::string& bytes) {
        // The ofstream does not create missing folders, so parents are made first; binary mode
        // keeps the bytes exactly as given.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << bytes;
    }
};

TEST_F(Folders, ChangedFilesAreThoseWhoseBytesDifferOrThatExistOnOneSide) {
    write("stage/articles/intro.txt", "new text");
    write("live/articles/intro.txt", "old text");
    write("stage/music/a.mod", "same");
    write("live/music/a.mod", "same");
    write("stage/articles/pictures/added.raw", "x");
    write("live/articles/pictures/gone.raw", "y");
    EXPECT_EQ(mag::changed_files((root / "stage").string(), (root / "live").string()),
              (std::vector<std::string>{"articles/intro.txt", "articles/pictures/added.raw",
                                        "articles/pictures/gone.raw"}));
}

// An article picture asks for the article, the font file for the font, and a music module for that
// module by its bare file name; full_picts and sounds files ask for pictures and sounds, and
// neither set asks for what it lacks.
TEST(WatchPlan, EachKindOfFileAsksForItsReload) {
    const mag::ReloadPlan plan = mag::plan_reload(
        {"articles/pictures/floppy.raw", "music/01-ephemere_by_Brenlo.mod", "16bit-tex_font.raw"});
    EXPECT_TRUE(plan.article);
    EXPECT_TRUE(plan.font);
    EXPECT_FALSE(plan.pictures);
    EXPECT_FALSE(plan.sounds);
    EXPECT_EQ(plan.modules, std::vector<std::string>{"01-ephemere_by_Brenlo.mod"});
    const mag::ReloadPlan fixed = mag::plan_reload({"full_picts/scene_text.raw", "sounds/click.raw"});
    EXPECT_TRUE(fixed.pictures);
    EXPECT_TRUE(fixed.sounds);
    EXPECT_FALSE(fixed.article);
}

}  // namespace
