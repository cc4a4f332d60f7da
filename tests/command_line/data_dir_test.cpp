// Where "PROGDIR:data/..." leads: the folder given with --data, the data
// beside the program (a build folder), or the installed share/mag/data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos/dos.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under the temp directory, named by process id so parallel runs
// don't collide, with root_/bin set as the program folder and no data folder given, so "PROGDIR:"
// resolves against root_/bin unless a test adds more.
class DataDir : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("mag-data-dir-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
        // The program folder is process-wide state: TearDown puts this value back, or later tests
        // in the same process would resolve PROGDIR: against the removed temp folder.
        saved_ = ProgDir();
        SetProgDir((root_ / "bin").string());
        SetDataDir("");
    }
    void TearDown() override {
        SetDataDir("");
        SetProgDir(saved_);
        fs::remove_all(root_);
    }
    // The parent folders are created first because std::ofstream does not create them; the file
    // holds one byte, since only its presence matters.
    static void touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    fs::path root_;
    std::string saved_;
};

TEST_F(DataDir, BesideTheProgramWhenNothingElseIsThere) {
    // Neither bin/data nor share/mag/data exists here, and the path still comes back beside the
    // program, even though the file it names is absent.
    EXPECT_EQ(HostPath("PROGDIR:data/articles/intro.txt"), (root_ / "bin/data/articles/intro.txt").string());
}

TEST_F(DataDir, InstalledShareFolderWhenNoDataLiesBesideTheProgram) {
    touch(root_ / "share/mag/data/articles/intro.txt");
    const std::string path = HostPath("PROGDIR:data/articles/intro.txt");
    // Both sides go through fs::canonical, so the test checks the real location and not how the
    // share path is spelled; canonical also requires that the file exists.
    EXPECT_EQ(fs::canonical(path), fs::canonical(root_ / "share/mag/data/articles/intro.txt"));
    std::FILE* file = OpenFile("PROGDIR:data/articles/intro.txt", "rb");
    EXPECT_NE(file, nullptr);
    if (file) std::fclose(file);
}

TEST_F(DataDir, DataBesideTheProgramComesBeforeTheInstalledOne) {
    touch(root_ / "share/mag/data/a.raw");
    // Only the folder bin/data is created, not a.raw inside it, and that alone is enough to win
    // over the installed share folder.
    fs::create_directories(root_ / "bin/data");
    EXPECT_EQ(HostPath("PROGDIR:data/a.raw"), (root_ / "bin/data/a.raw").string());
}

TEST_F(DataDir, GivenFolderComesFirstForEveryDataPathOnly) {
    touch(root_ / "bin/data/a.raw");
    touch(root_ / "mine/a.raw");
    SetDataDir((root_ / "mine/").string());
    EXPECT_EQ(HostPath("PROGDIR:data/a.raw"), (root_ / "mine/a.raw").string());
    // The given folder had a trailing slash, yet the bare "PROGDIR:data" maps to root_/mine with
    // no slash left over.
    EXPECT_EQ(HostPath("PROGDIR:data"), (root_ / "mine").string());
    // Only the data folder moves: other program paths and plain paths stay.
    EXPECT_EQ(HostPath("PROGDIR:database"), (root_ / "bin/database").string());
    EXPECT_EQ(HostPath("PROGDIR:libs/x"), (root_ / "bin/libs/x").string());
    EXPECT_EQ(HostPath("/tmp/data/a.raw"), "/tmp/data/a.raw");
    // Clearing the given folder sends data paths back beside the program.
    SetDataDir("");
    EXPECT_EQ(HostPath("PROGDIR:data/a.raw"), (root_ / "bin/data/a.raw").string());
}

}  // namespace
