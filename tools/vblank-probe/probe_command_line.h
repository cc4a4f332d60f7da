// The probe's command line: --help and --version, and nothing else. The probe
// itself takes no arguments; anything else is refused before it measures.
#pragma once

#include <cstdio>
#include <string>

namespace probe {

// Exit status of a refused command line, as GNU tools use for misuse.
constexpr int kExitUsage = 2;

// What the command line asks for: run the probe, or end at once with
// `status` after printing `text` (help and version to standard output, a
// refusal in one line to the error output).
struct CommandLineResult {
    enum Action { RUN, EXIT } action = RUN;
    int status = 0;
    std::string text;
    bool to_stderr = false;
};

// Reads argv (argv[0] is the program's name); prints nothing and keeps no
// state, so it may be called any number of times.
CommandLineResult ParseCommandLine(int argc, char* const* argv);

// Writes help or version text to `out` and flushes it. Returns `status`, or 1
// after one line "vblank-probe: write error: ..." on the error output when
// the text could not be written.
int PrintAndEnd(std::FILE* out, const std::string& text, int status);

}  // namespace probe
