// The issue builder as a child process, its output in a file.
#include "watch/build_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/dos/dos.h"

// Declared here so that posix_spawn hands the builder the reader's own environment, PATH and all.
extern char** environ;

namespace mag {

namespace {

// True only for a regular file this process may execute, so a folder named issue-builder with its
// execute bit set is passed over.
bool executable(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

// Search order is the program's folder first, then each PATH folder from left to right; empty PATH
// entries are skipped, so "/usr/bin::/bin" tries /usr/bin and then /bin, never the current folder.
std::string find_issue_builder() {
    const std::string beside = ProgDir() + "/issue-builder";
    if (executable(beside)) return beside;
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
        if (!folder.empty() && executable(folder + "/issue-builder")) return folder + "/issue-builder";
    return "";
}

BuildRun run_issue_builder(const std::string& builder, const std::string& issue, const std::string& out,
                           const std::string& log) {
    BuildRun run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The file actions run in the child in the order added: the log is opened as stdout first,
    // then stdout is duplicated onto stderr, so both streams land in one file at one shared
    // offset.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // With stdin from /dev/null, the builder cannot block waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string command = "build";
    // argv needs non-const char*, so "build" is held in a named string that lives until
    // posix_spawn has copied it.
    std::vector<char*> argv = {const_cast<char*>(builder.c_str()), command.data(), const_cast<char*>(issue.c_str()),
                               const_cast<char*>(out.c_str()), nullptr};
    pid_t child = -1;
    // posix_spawn returns the error number rather than setting errno, which is why strerror takes
    // `failed`.
    const int failed = posix_spawn(&child, builder.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        run.errors.push_back("cannot run " + builder + ": " + std::strerror(failed));
        return run;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    std::ifstream file(log, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // A builder killed by a signal is not WIFEXITED and so counts as failed.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!run.ok) run.errors = build_faults(run.output);
    // A failed run always carries at least one error line.
    if (!run.ok && run.errors.empty()) run.errors.push_back(builder + " failed without saying why");
    return run;
}

std::vector<std::string> build_faults(const std::string& output) {
    std::vector<std::string> faults;
    std::stringstream lines(output);
    std::string line;
    bool findings = false;  // inside a list of findings, one per indented line
    while (std::getline(lines, line)) {
        if (starts_with(line, "issue-builder: ")) {
            // 15 is the length of "issue-builder: ".
            line.erase(0, 15);
            // "articles: articles/scene1.txt:3: ..." names its producer first.
            const std::size_t colon = line.find(": ");
            // The prefix is dropped only when no '/' or '.' comes before the first ": ", so it is
            // a producer name and not a path: in "articles: articles/scene1.txt:3: x" the colon is
            // at 8 and the first '/' at 18, giving "articles/scene1.txt:3: x".
            if (colon != std::string::npos && line.find_first_of("/.") > colon) line.erase(0, colon + 2);
            // The header that opens a list of findings is not a fault itself; it only switches on
            // the indented lines that follow.
            findings = line.find("finding(s) in the articles:") != std::string::npos;
            if (!findings) faults.push_back(line);
        } else if (findings && starts_with(line, "  ")) {
            faults.push_back(line.substr(2));
        } else {
            // Any other line ends a list of findings.
            findings = false;
        }
    }
    return faults;
}

}  // namespace mag
