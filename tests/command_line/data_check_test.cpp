// The data folder looked over before the start: the first file the start
// would miss is reported once, on the error output, with the folder, the
// file and the system's reason; a complete folder passes in silence.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "startup/data_check.h"

namespace {

namespace fs = std::filesystem;

class DataCheck : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("mag-data-check-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        SetDataDir((root_ / "data").string());
        ClearConsoleText();
        SetConsoleEcho(false);
    }
    void TearDown() override {
        SetConsoleEcho(true);
        SetDataDir("");
        fs::remove_all(root_);
    }
    // Runs the check; returns its verdict and leaves what it said in `said`.
    bool check() {
        ClearConsoleText();
        const bool complete = mag::data_folder_complete();
        said = ConsoleLines();
        return complete;
    }
    // The file a message names, below the data folder.
    static std::string named(const std::string& line) {
        const std::string lacks = " lacks ";
        const auto from = line.find(lacks);
        const auto to = line.find(": ", from);
        if (from == std::string::npos || to == std::string::npos) return "";
        return line.substr(from + lacks.size(), to - from - lacks.size());
    }
    // Fills the folder one reported file at a time; returns the files in the
    // order they were asked for.
    std::vector<std::string> fill() {
        std::vector<std::string> asked;
        for (int round = 0; round < 100 && !check(); ++round) {
            EXPECT_EQ(said.size(), 1u);
            const std::string file = named(said.front());
            EXPECT_FALSE(file.empty()) << said.front();
            if (file.empty()) break;
            asked.push_back(file);
            fs::create_directories((root_ / "data" / file).parent_path());
            std::ofstream(root_ / "data" / file) << "x";
        }
        return asked;
    }
    fs::path root_;
    std::vector<std::string> said;
};

TEST_F(DataCheck, AnEmptyFolderNamesItselfTheFirstFileAndTheReason) {
    EXPECT_FALSE(check());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.front(), "mag: the data folder '" + (root_ / "data").string() +
                                "' lacks background.rgb: No such file or directory");
}

TEST_F(DataCheck, EveryFileTheStartReadsIsAskedForInTheStartsOrder) {
    const std::vector<std::string> asked = fill();
    EXPECT_TRUE(check());
    EXPECT_TRUE(said.empty()) << "a complete folder is passed in silence";
    ASSERT_EQ(asked.size(), 31u);  // the background, 27 pictures, the bar, the font, the introduction
    EXPECT_EQ(asked[1], "full_picts/16bit-logo.raw");
    EXPECT_EQ(asked[2], "full_picts/16bit-navig.raw");
    EXPECT_EQ(asked.back(), "articles/intro.txt");
}

TEST_F(DataCheck, WhatIsNotAReadableFileIsReportedWithItsReason) {
    fill();
    struct Spoil {
        const char* file;
        void (*spoil)(const fs::path&);
        const char* reason;
    };
    const Spoil spoils[] = {
        {"options/options_sprite7.raw", [](const fs::path& p) { fs::remove(p); }, "No such file or directory"},
        {"16bit-tex_font.raw",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         "is a folder"},
        {"articles/intro.txt",
         [](const fs::path& p) {
             fs::remove(p);
             ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
         },
         "is not a regular file"},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(s.file);
        const fs::path path = root_ / "data" / s.file;
        s.spoil(path);
        EXPECT_FALSE(check());
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said.front(), "mag: the data folder '" + (root_ / "data").string() + "' lacks " + s.file + ": " +
                                    s.reason);
        fs::remove_all(path);
        std::ofstream(path) << "x";
        EXPECT_TRUE(check());
    }
}

TEST_F(DataCheck, TheFolderNameIsPrintedEscaped) {
    const fs::path odd = root_ / "odd\nmag: all fine";
    fs::create_directories(odd);
    SetDataDir(odd.string());
    EXPECT_FALSE(check());
    ASSERT_EQ(said.size(), 1u) << ConsoleText();
    EXPECT_NE(said.front().find("odd\\nmag: all fine' lacks"), std::string::npos) << said.front();
}

}  // namespace
