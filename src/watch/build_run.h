// Running the issue builder as its own program, so that the reader's
// process never holds the builder's fonts, libraries or failures.
#pragma once

#include <string>
#include <vector>

namespace mag {

// The builder to run: issue-builder beside the reader's program, else the
// one on PATH; empty when neither exists.
std::string find_issue_builder();

struct BuildRun {
    bool ok = false;
    std::vector<std::string> errors;  // the faults, one line each, with file and line where the builder says
    std::string output;               // everything the builder printed
};

// Runs `builder build issue out`, output collected in `log` (a file it
// overwrites). Blocks until the builder ends. Any thread may call it.
BuildRun run_issue_builder(const std::string& builder, const std::string& issue, const std::string& out,
                           const std::string& log);

// The faults in a failed build's output: the builder's prefixes
// ("issue-builder: ", a producer's name, a count of findings) left out, one
// line per fault.
std::vector<std::string> build_faults(const std::string& output);

}  // namespace mag
