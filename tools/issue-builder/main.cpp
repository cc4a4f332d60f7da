// issue-builder: makes the magazine's data folder and converts pictures.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "builder.h"
#include "kit/kit.h"

namespace issue {

namespace {

// Exit codes: 2 for wrong usage, 1 for a BuildError, 0 when the build completes.
int run_build(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: issue-builder build SOURCE_ROOT|ISSUE_DIR OUT_DIR\n");
        return 2;
    }
    try {
        // A folder with a manifest is a maker's issue; any other the repository.
        std::optional<Kit> kit;
        // kit lives until the end of this try block, so the pointer handed to BuildContext stays
        // valid through build_all.
        if (kit::is_issue_folder(args[0])) kit = kit::load(args[0]);
        build_all(BuildContext{args[0], args[1], kit ? &*kit : nullptr});
    } catch (const BuildError& error) {
        std::fprintf(stderr, "issue-builder: %s\n", error.message.c_str());
        return 1;
    }
    return 0;
}

void usage() {
    std::fprintf(stderr, "usage: issue-builder COMMAND ARGS...\n  build SOURCE_ROOT|ISSUE_DIR OUT_DIR\n");
    for (const CommandEntry& entry : commands()) std::fprintf(stderr, "  %s %s\n", entry.name, entry.usage);
}

}  // namespace
}  // namespace issue

// With no command it prints usage and returns 2. "build" is checked before the registered
// commands, and an unknown command also gets usage and 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        issue::usage();
        return 2;
    }
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build") return issue::run_build(args);
    // Registered commands are matched by exact name, and the first match runs. Each one's
    // BuildError is turned into exit code 1.
    for (const issue::CommandEntry& entry : issue::commands()) {
        if (command == entry.name) {
            try {
                return entry.command(args);
            } catch (const issue::BuildError& error) {
                std::fprintf(stderr, "issue-builder: %s\n", error.message.c_str());
                return 1;
            }
        }
    }
    issue::usage();
    return 2;
}
