// The probe's own small command line, in the style of GNU tools.
#include "probe_command_line.h"

#include "platform/dos/escape.h"

#include <cerrno>
#include <cstring>

#ifndef MAG_VERSION
// The version printed when the build defines none.
#define MAG_VERSION "0"
#endif

namespace probe {

namespace {

constexpr const char* kUsage =
    "Usage: vblank-probe [OPTION]\n"
    "Count a timer-driven interrupt paced at the display's frame period and\n"
    "print the count ten times, a tenth of a second apart.\n"
    "\n"
    "  --help       show this help and end\n"
    "  --version    show the version and end\n"
    "\n"
    "Exit status: 0 when the count ran, 1 when there is no display to measure\n"
    "or the timer cannot be set up, 2 for any argument but these two, 130 when\n"
    "stopped by Ctrl-C.\n";

constexpr const char* kVersion =
    "vblank-probe " MAG_VERSION "\n"
    "Copyright (C) 2026 the mag developers\n"
    "License: MIT <https://spdx.org/licenses/MIT.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Ends with status 0 and the text on standard output.
CommandLineResult End(const char* text) {
    CommandLineResult result;
    result.action = CommandLineResult::EXIT;
    result.text = text;
    return result;
}

// Ends with status 2 on the error output, in one line naming what was refused.
CommandLineResult Refuse(const std::string& what) {
    CommandLineResult result;
    result.action = CommandLineResult::EXIT;
    result.status = kExitUsage;
    result.to_stderr = true;
    result.text = "vblank-probe: " + what + " (see vblank-probe --help)\n";
    return result;
}

}  // namespace

CommandLineResult ParseCommandLine(int argc, char* const* argv) {
    // With no arguments the probe runs.
    if (argc <= 1) return CommandLineResult{};
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i] ? argv[i] : "";
        if (word == "--help" || word == "--version") continue;
        // Words of more than one character starting with '-' count as options. A lone '-', an
        // empty word or a null argv entry is an unexpected argument.
        if (word.size() > 1 && word[0] == '-') return Refuse("unknown option '" + EscapeForConsole(word) + "'");
        return Refuse("unexpected argument '" + EscapeForConsole(word) + "'");
    }
    // Help or version stands alone.
    if (argc > 2) return Refuse("unexpected argument '" + EscapeForConsole(argv[2]) + "'");
    // Exactly one word is left here, and it is one of the two.
    return End(std::strcmp(argv[1], "--help") == 0 ? kUsage : kVersion);
}

int PrintAndEnd(std::FILE* out, const std::string& text, int status) {
    std::fputs(text.c_str(), out);
    // A full disk or a closed pipe shows only when the buffer is written.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        // A failed flush that sets no errno is reported as EIO.
        const int error = errno;
        std::fprintf(stderr, "vblank-probe: write error: %s\n", std::strerror(error ? error : EIO));
        return 1;
    }
    return status;
}

}  // namespace probe
