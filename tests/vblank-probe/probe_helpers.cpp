#include "probe_helpers.h"

#include <unistd.h>

#include <cstdio>

namespace probe_test {

void ResetStandIns() {
    probeos::UseVirtualClock();
    probeos::ResetExec();
    probeos::ResetTimer();
    probeos::SetHostDisplay(probeos::HostDisplay{true, true, 312, 227});
}

StdoutCapture::StdoutCapture() {
    // Flushing first keeps output buffered before the capture out of the temporary file.
    std::fflush(stdout);
    file_ = std::tmpfile();
    saved_ = dup(STDOUT_FILENO);
    dup2(fileno(file_), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture() { Finish(); }

// Restores the saved descriptor before reading back, then splits at each newline; a second call,
// as from the destructor, finds file_ null and returns nothing.
std::vector<std::string> StdoutCapture::Finish() {
    std::vector<std::string> lines;
    if (!file_) return lines;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    std::rewind(file_);
    std::string line;
    for (int c; (c = std::fgetc(file_)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    std::fclose(file_);
    file_ = nullptr;
    return lines;
}

Run RunProbe() {
    StdoutCapture capture;
    int status = probe::main();
    return Run{status, capture.Finish()};
}

std::vector<std::string> CountLines(const std::vector<int>& values) {
    std::vector<std::string> lines;
    for (int value : values) lines.push_back("count = " + std::to_string(value));
    return lines;
}

}  // namespace probe_test
