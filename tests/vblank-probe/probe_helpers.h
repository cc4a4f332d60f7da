// Running the probe on the stand-ins' virtual clock and reading what it printed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "vblank_probe.h"

namespace probe_test {

// Puts every stand-in back to a fresh start: virtual clock at 0, no injected
// failures, no signals, and a desktop of 227 colour clocks by 312 rows.
void ResetStandIns();

// Everything written to standard output between construction and Finish.
class StdoutCapture {
public:
    StdoutCapture();
    ~StdoutCapture();
    std::vector<std::string> Finish();

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

struct Run {
    int status;
    std::vector<std::string> lines;
};

// probe::main on the stand-ins as they are set now.
Run RunProbe();

// The lines "count = N" for the given values.
std::vector<std::string> CountLines(const std::vector<int>& values);

}  // namespace probe_test
