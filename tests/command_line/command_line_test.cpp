// The command line: every option and value, and every fault, from a table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "startup/command_line.h"
#include "startup/start_article.h"

namespace {

// One command line, and what the parse must give: the options when it runs, the status and part of
// the text when it ends.
struct Case {
    std::vector<std::string> args;  // after the program's name
    bool runs;                      // else it ends at once
    int status;                     // when it ends
    // -1 means the option was not given. For display, 1 is window and 0 is fullscreen. For sound,
    // 1 is music only, 2 effects only and 3 none. For quality, the index is one of the three
    // accepted strings.
    int display, sound, quality;    // when it runs
    std::string article;
    bool frame_stats;
    // Matched as a substring of the printed text.
    std::string text;               // part of what it prints, when it ends
};

// The program's name is put first and argv ends with a null, as main receives it. Every pointer
// refers into args, which outlives the call.
mag::ParseResult parse(std::vector<std::string> args) {
    args.insert(args.begin(), "mag");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return mag::parse_command_line(static_cast<int>(args.size()), argv.data());
}

TEST(CommandLine, EachOptionAndFaultFromTheTable) {
    // For cases that end, the option fields are zeros and are not checked.
    const Case cases[] = {
        {{}, true, 0, -1, -1, -1, "", false, ""},
        {{"--window"}, true, 0, 1, -1, -1, "", false, ""},
        {{"--fullscreen"}, true, 0, 0, -1, -1, "", false, ""},
        {{"--window", "--fullscreen"}, true, 0, 0, -1, -1, "", false, ""},  // the last one wins
        {{"--nosound"}, true, 0, -1, 3, -1, "", false, ""},
        {{"--music-only"}, true, 0, -1, 1, -1, "", false, ""},
        {{"--fx-only"}, true, 0, -1, 2, -1, "", false, ""},
        {{"--quality", "48000/16/S"}, true, 0, -1, -1, 0, "", false, ""},
        {{"--quality=22050/16/M"}, true, 0, -1, -1, 1, "", false, ""},
        {{"--quality", "11025/8/M", "--window", "--nosound"}, true, 0, 1, 3, 2, "", false, ""},
        {{"--article", "scene3"}, true, 0, -1, -1, -1, "scene3", false, ""},
        {{"--article=coding10", "--frame-stats"}, true, 0, -1, -1, -1, "coding10", true, ""},
        {{"--win"}, true, 0, 1, -1, -1, "", false, ""},  // a unique abbreviation, as getopt allows
        {{"--help"}, false, 0, 0, 0, 0, "", false, "Usage: mag [OPTION]..."},
        {{"--window", "--help", "--bogus"}, false, 0, 0, 0, 0, "", false, "--fullscreen"},
        {{"--version"}, false, 0, 0, 0, 0, "", false, "mag "},
        {{"--bogus"}, false, 2, 0, 0, 0, "", false, "mag: unknown or ambiguous option '--bogus'"},
        {{"--f"}, false, 2, 0, 0, 0, "", false, "ambiguous option '--f'"},
        {{"-x"}, false, 2, 0, 0, 0, "", false, "mag: unknown option '-x'"},
        {{"--quality"}, false, 2, 0, 0, 0, "", false, "mag: option '--quality' needs a value"},
        {{"--quality", "44100/16/S"}, false, 2, 0, 0, 0, "", false, "invalid quality '44100/16/S'"},
        {{"--quality", "48000/16/s"}, false, 2, 0, 0, 0, "", false, "invalid quality"},
        {{"--article", "scene12"}, false, 2, 0, 0, 0, "", false, "unknown article 'scene12'"},
        {{"--article", "scene0"}, false, 2, 0, 0, 0, "", false, "unknown article 'scene0'"},
        {{"--article", "coding11"}, false, 2, 0, 0, 0, "", false, "unknown article 'coding11'"},
        {{"--article", "scene03"}, false, 2, 0, 0, 0, "", false, "unknown article"},
        {{"--data", "/no/such/folder"}, false, 2, 0, 0, 0, "", false, "no data folder '/no/such/folder'"},
        {{"--watch", "/"}, false, 2, 0, 0, 0, "", false, "no issue folder '/' (it holds issue.toml)"},
        {{"--window", "extra"}, false, 2, 0, 0, 0, "", false, "unexpected argument 'extra'"},
        // A value given to an option that takes none: the option is named,
        // whatever the value (a NUL or a TAB took its place once).
        {{"--window=yes"}, false, 2, 0, 0, 0, "", false, "mag: option '--window' takes no value"},
        {{"--window=1"}, false, 2, 0, 0, 0, "", false, "mag: option '--window' takes no value"},
        {{"--win=\t"}, false, 2, 0, 0, 0, "", false, "mag: option '--window' takes no value"},
        {{"--help="}, false, 2, 0, 0, 0, "", false, "mag: option '--help' takes no value"},
        {{"--frame-stats=x"}, false, 2, 0, 0, 0, "", false, "mag: option '--frame-stats' takes no value"},
        // Values from outside are quoted with their control bytes escaped:
        // no forged second line, no escape sequence reaches the terminal.
        {{"--quality", "x\nmag: all fine"}, false, 2, 0, 0, 0, "", false,
         "mag: invalid quality 'x\\nmag: all fine'"},
        {{"--article", "\x1b[2J\x1b]0;title\x07"}, false, 2, 0, 0, 0, "", false,
         "unknown article '\\x1B[2J\\x1B]0;title\\x07'"},
        {{"--data", "/no/such\rfolder\xff"}, false, 2, 0, 0, 0, "", false, "no data folder '/no/such\\rfolder\\xFF'"},
        {{"--window", "extra\n"}, false, 2, 0, 0, 0, "", false, "unexpected argument 'extra\\n'"},
        {{"--bogus\t"}, false, 2, 0, 0, 0, "", false, "unknown or ambiguous option '--bogus\\t'"},
        {{"-\x1b"}, false, 2, 0, 0, 0, "", false, "unknown option '-\\x1B'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Builds the command line shown in the trace of a failing case.
        for (const std::string& arg : c.args) shown += arg + " ";
        SCOPED_TRACE("mag " + shown);
        const mag::ParseResult result = parse(c.args);
        if (c.runs) {
            ASSERT_EQ(result.action, mag::ParseResult::RUN) << result.text;
            EXPECT_EQ(result.options.display, c.display);
            EXPECT_EQ(result.options.sound, c.sound);
            EXPECT_EQ(result.options.quality, c.quality);
            EXPECT_EQ(result.options.article, c.article);
            EXPECT_EQ(result.options.frame_stats, c.frame_stats);
            // Status and text do not apply to a run.
            continue;
        }
        ASSERT_EQ(result.action, mag::ParseResult::EXIT);
        EXPECT_EQ(result.status, c.status);
        // Only part of the text is checked.
        EXPECT_NE(result.text.find(c.text), std::string::npos) << result.text;
        // Faults are one line on the error output; help and version go to
        // the standard output.
        EXPECT_EQ(result.to_stderr, c.status != 0);
        // The one line of a fault has its first newline as its last character.
        if (c.status != 0) {
            EXPECT_EQ(result.text.find('\n'), result.text.size() - 1) << result.text;
        }
    }
}

// The data folder is created so that it exists, and data_dir must equal the string given. It is
// removed afterwards.
TEST(CommandLine, DataFolderIsTakenAsGiven) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mag-command-line-data";
    std::filesystem::create_directories(folder);
    const mag::ParseResult result = parse({"--data", folder.string()});
    ASSERT_EQ(result.action, mag::ParseResult::RUN) << result.text;
    EXPECT_EQ(result.options.data_dir, folder.string());
    std::filesystem::remove_all(folder);
}

// A data folder given through a symbolic link (an issue kept elsewhere and
// linked into place) is a data folder like any other.
TEST(CommandLine, DataFolderThroughALinkIsTaken) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mag-command-line-kept";
    const std::filesystem::path link = std::filesystem::temp_directory_path() / "mag-command-line-link";
    // Clears a link left from an earlier run, since create_directory_symlink fails on an existing
    // path.
    std::filesystem::remove_all(link);
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(folder, link);
    const mag::ParseResult result = parse({"--data", link.string()});
    EXPECT_EQ(result.action, mag::ParseResult::RUN) << result.text;
    // The link's own path is kept, not the folder it points to.
    EXPECT_EQ(result.options.data_dir, link.string());
    std::filesystem::remove_all(link);
    std::filesystem::remove_all(folder);
}

TEST(CommandLine, ParsingTwiceGivesTheSameResult) {
    // getopt_long keeps state between calls; a second parse must not see it.
    EXPECT_EQ(parse({"--fx-only", "--window"}).options.sound, 2);
    EXPECT_EQ(parse({"--fx-only", "--window"}).options.display, 1);
    EXPECT_EQ(parse({"--bogus"}).status, 2);
    EXPECT_EQ(parse({"--nosound"}).options.sound, 3);
}

// Each name maps to its section and a zero-based row: sceneN and codingN give row N-1. Malformed
// or out-of-range names are refused, with a null out pointer.
TEST(StartArticle, NamesMapToTheirListAndRow) {
    struct Name {
        const char* name;
        mag::StartArticle::Section section;
        int row;
    };
    const Name names[] = {
        {"intro", mag::StartArticle::INTRO, 0},  {"scene1", mag::StartArticle::SCENE, 0},
        {"scene3", mag::StartArticle::SCENE, 2}, {"scene11", mag::StartArticle::SCENE, 10},
        {"coding1", mag::StartArticle::CODING, 0}, {"coding10", mag::StartArticle::CODING, 9},
    };
    for (const Name& n : names) {
        mag::StartArticle found{};
        ASSERT_TRUE(mag::find_start_article(n.name, &found)) << n.name;
        EXPECT_EQ(found.section, n.section) << n.name;
        EXPECT_EQ(found.row, n.row) << n.name;
    }
    for (const char* bad : {"", "Intro", "scene", "scene-1", "scene1x", "coding", "coding0", "scene3.txt"})
        EXPECT_FALSE(mag::find_start_article(bad, nullptr)) << bad;
}

}  // namespace

namespace {

// Splits on '\n'. A final newline gives no empty last line, because the loop stops when start
// reaches the end. For example, "a\nb\n" gives {"a", "b"}. Text with no newline is one line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

TEST(CommandLine, VersionNamesCopyrightLicencesAndNoWarranty) {
    const mag::ParseResult result = parse({"--version"});
    ASSERT_EQ(result.action, mag::ParseResult::EXIT);
    const std::vector<std::string> lines = lines_of(result.text);
    ASSERT_GE(lines.size(), 4u) << result.text;
    // The GNU order: name and version first, the copyright line next.
    EXPECT_EQ(lines[0].rfind("mag ", 0), 0u) << lines[0];
    // No space after the name's own, so the first line holds only the name and one version word.
    EXPECT_EQ(lines[0].find(' ', 4), std::string::npos) << "the first line is only name and version: " << lines[0];
    EXPECT_EQ(lines[1].rfind("Copyright (C) ", 0), 0u) << lines[1];
    EXPECT_NE(result.text.find("MIT"), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("CC BY 4.0"), std::string::npos) << result.text;
    EXPECT_NE(result.text.find("NO WARRANTY"), std::string::npos) << result.text;
    // No line of the version text may be longer than 79 characters.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, TextThatCannotBeWrittenEndsWithStatusOneAndOneLine) {
    struct Sink {
        const char* path;
        int status_given;
        int status_expected;
        bool error_line;
    };
    // The write to /dev/full fails with ENOSPC when flushed, which gives status 1 and one error
    // line. /dev/null takes everything and keeps the status given.
    const Sink sinks[] = {
        {"/dev/full", 0, 1, true},   // a full device: the write fails when flushed
        {"/dev/null", 0, 0, false},  // everything is taken
        {"/dev/null", 2, 2, false},  // the status given is kept when the text is written
    };
    for (const Sink& sink : sinks) {
        SCOPED_TRACE(sink.path);
        std::FILE* out = std::fopen(sink.path, "w");
        ASSERT_NE(out, nullptr);
        // Captures what print_and_end writes to the error output.
        testing::internal::CaptureStderr();
        const int status = mag::print_and_end(out, "mag 1.0.0\nline two\n", sink.status_given);
        const std::string error = testing::internal::GetCapturedStderr();
        // Closed only after print_and_end, whose flush is where /dev/full reports the error.
        std::fclose(out);
        EXPECT_EQ(status, sink.status_expected);
        if (sink.error_line) {
            EXPECT_EQ(error, "mag: write error: No space left on device\n");
        } else {
            EXPECT_EQ(error, "");
        }
    }
}
