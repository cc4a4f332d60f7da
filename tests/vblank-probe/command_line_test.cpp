// The probe's command line: help, version, every refusal, and text that
// cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "probe_command_line.h"

namespace {

// Builds argv as main would see it: the program name first and a null after the last argument,
// with argc not counting the null. The pointers refer to the strings in args, which live until the
// call returns.
probe::CommandLineResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "vblank-probe");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    return probe::ParseCommandLine(static_cast<int>(args.size()), argv.data());
}

TEST(ProbeCommandLine, EachWordFromTheTable) {
    struct Case {
        std::vector<std::string> args;
        bool runs;
        int status;
        std::string text;  // the start of what it prints
    };
    // Each row gives the arguments, whether parsing should go on to run, and otherwise the exit
    // status and the start of the printed text; a second word after a valid option is refused as
    // unexpected.
    const Case cases[] = {
        {{}, true, 0, ""},
        {{"--help"}, false, 0, "Usage: vblank-probe [OPTION]\n"},
        {{"--version"}, false, 0, "vblank-probe "},
        {{"--bogus"}, false, 2, "vblank-probe: unknown option '--bogus' (see vblank-probe --help)\n"},
        {{"-h"}, false, 2, "vblank-probe: unknown option '-h'"},
        {{"--he"}, false, 2, "vblank-probe: unknown option '--he'"},
        {{"now"}, false, 2, "vblank-probe: unexpected argument 'now'"},
        {{"-"}, false, 2, "vblank-probe: unexpected argument '-'"},
        {{""}, false, 2, "vblank-probe: unexpected argument ''"},
        {{"--help", "--version"}, false, 2, "vblank-probe: unexpected argument '--version'"},
        {{"--version", "x"}, false, 2, "vblank-probe: unexpected argument 'x'"},
        {{"x", "--help"}, false, 2, "vblank-probe: unexpected argument 'x'"},
        // Outside bytes reach the terminal escaped, on one line.
        {{"--\x1b]0;x\x07"}, false, 2, "vblank-probe: unknown option '--\\x1B]0;x\\x07'"},
        {{"a\nb"}, false, 2, "vblank-probe: unexpected argument 'a\\nb'"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // Quotes each argument so empty arguments and control bytes show up in the failure trace.
        for (const std::string& arg : c.args) shown += "'" + arg + "' ";
        SCOPED_TRACE("vblank-probe " + shown);
        const probe::CommandLineResult result = Parse(c.args);
        if (c.runs) {
            EXPECT_EQ(result.action, probe::CommandLineResult::RUN) << result.text;
            // A run prints nothing, so only the action is checked.
            continue;
        }
        // Status and text only mean something once parsing has ended, so the test stops here
        // otherwise.
        ASSERT_EQ(result.action, probe::CommandLineResult::EXIT);
        EXPECT_EQ(result.status, c.status);
        // rfind from position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(result.text.rfind(c.text, 0), 0u) << result.text;
        EXPECT_EQ(result.to_stderr, c.status != 0);
        if (c.status != 0) {
            // Refusals are one line: the only newline is the last character, which the escaped
            // newline and escape-sequence cases depend on.
            EXPECT_EQ(result.text.find('\n'), result.text.size() - 1) << result.text;
        }
    }
}

TEST(ProbeCommandLine, VersionNamesCopyrightLicenceAndNoWarranty) {
    const std::string text = Parse({"--version"}).text;
    const std::size_t first_end = text.find('\n');
    ASSERT_NE(first_end, std::string::npos);
    // The first line starts with "vblank-probe " (13 characters); no space after that means the
    // version is a single word.
    EXPECT_EQ(text.substr(0, first_end).find(' ', 13), std::string::npos) << text;
    EXPECT_EQ(text.substr(first_end + 1).rfind("Copyright (C) ", 0), 0u) << text;
    EXPECT_NE(text.find("License: MIT"), std::string::npos) << text;
    EXPECT_NE(text.find("NO WARRANTY"), std::string::npos) << text;
}

TEST(ProbeCommandLine, TextThatCannotBeWrittenEndsWithStatusOne) {
    // Writes to /dev/full fail with no space left, so PrintAndEnd must report the write error and
    // return 1 although it was asked for 0.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    testing::internal::CaptureStderr();
    const int status = probe::PrintAndEnd(full, "vblank-probe 1\n", 0);
    const std::string error = testing::internal::GetCapturedStderr();
    std::fclose(full);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error, "vblank-probe: write error: No space left on device\n");

    // A sink that accepts the write lets the requested status pass through unchanged.
    std::FILE* null = std::fopen("/dev/null", "w");
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(probe::PrintAndEnd(null, "vblank-probe 1\n", 0), 0);
    std::fclose(null);
}

}  // namespace
