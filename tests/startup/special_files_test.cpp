// Only regular files are read. A FIFO, a folder or a device (through a
// symbolic link) where the reader expects one of its files is handled as if
// the file were missing: the same lines, the same way out, and nothing
// blocks. Each case is a whole run, set against a run with the file removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <tuple>

#include "startup/reader_run.h"
#include "startup/shutdown.h"

namespace {

using readerrun::Issue;

enum class Kind { Missing, Fifo, Folder, Device };

const char* label(Kind kind) {
    switch (kind) {
        case Kind::Missing: return "missing";
        case Kind::Fifo: return "a FIFO";
        case Kind::Folder: return "a folder";
        default: return "a link to /dev/null";
    }
}

// The files the reader reads, each with what it is to the reader.
const char* const kFiles[] = {
    "background.rgb",                  // the options window's picture
    "menu_panel/unpressed.raw",        // a picture file
    "16bit-tex_font.raw",              // the font
    "full_picts/bar.raw",              // the scroll bar
    "sounds/click.raw",                // a sample
    "music/01-ephemere_by_Brenlo.mod", // a module
    "articles/intro.txt",              // an article
    "articles/pictures/inside.raw",    // a picture named by an article
};

struct Outcome {
    int status;
    std::vector<std::string> lines;
    bool blocked;
};

// If the reader sits in open() on the FIFO, a writer that comes and goes
// lets it on (it then reads nothing), and the case counts as blocked.
class FifoWatch {
public:
    explicit FifoWatch(const std::filesystem::path& fifo)
        : thread_([this, fifo] {
              const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
              while (!done_.load()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  if (std::chrono::steady_clock::now() < until) continue;
                  const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      blocked_.store(true);
                      close(fd);
                  }
              }
          }) {}
    ~FifoWatch() {
        done_.store(true);
        thread_.join();
    }
    bool blocked() const { return blocked_.load(); }

private:
    std::atomic<bool> done_{false};
    std::atomic<bool> blocked_{false};
    std::thread thread_;
};

Outcome run_with(const char* file, Kind kind) {
    Issue issue;
    // The introduction shows a picture of its own.
    std::string intro = "\xB0PROGDIR:data/articles/pictures/inside.raw\xB0" "2\xB0\n";
    for (int i = 0; i < 40; ++i) intro += "A line of the introduction.\n";
    intro += "\xA4\n";
    issue.put("articles/intro.txt", intro);
    issue.put("articles/pictures/inside.raw", std::string(448 * 16 * 2 * 2, '\x11'));
    W3DTestReset();

    const std::filesystem::path path = issue.data(file);
    std::filesystem::remove(path);
    switch (kind) {
        case Kind::Missing: break;
        case Kind::Fifo: EXPECT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Kind::Folder: std::filesystem::create_directory(path); break;
        case Kind::Device: std::filesystem::create_symlink("/dev/null", path); break;
    }
    Outcome outcome{};
    {
        FifoWatch watch(path);
        outcome.status = readerrun::run_reader(3);
        outcome.blocked = kind == Kind::Fifo && watch.blocked();
    }
    outcome.lines = ConsoleLines();
    // The ways out that end the program at once leave the rest of the
    // start-up behind; release it before the next run.
    if (outcome.lines.empty() || outcome.lines.back() != "Closing down...") mag::shut_down();
    return outcome;
}

TEST(SpecialFiles, AreMissingFilesAndNeverBlock) {
    for (const char* file : kFiles) {
        const Outcome missing = run_with(file, Kind::Missing);
        for (Kind kind : {Kind::Fifo, Kind::Folder, Kind::Device}) {
            SCOPED_TRACE(std::string(file) + " is " + label(kind));
            const Outcome got = run_with(file, kind);
            EXPECT_FALSE(got.blocked) << "the reader blocked opening it";
            EXPECT_EQ(got.status, missing.status);
            EXPECT_EQ(got.lines, missing.lines);
        }
    }
}

// A packager or an issue's maker often lays the data folder out as links: the
// folder itself a link to where the issue is kept, its files links to files
// elsewhere. The reader reads through them as through plain files: the
// same run, line for line, as with the files themselves.
TEST(SpecialFiles, AFolderOfLinksReadsLikeTheFilesThemselves) {
    const auto whole_run = [](bool through_links) {
        Issue issue;
        std::string intro = "\xB0PROGDIR:data/articles/pictures/inside.raw\xB0" "2\xB0\n";
        for (int i = 0; i < 40; ++i) intro += "A line of the introduction.\n";
        intro += "\xA4\n";
        issue.put("articles/intro.txt", intro);
        issue.put("articles/pictures/inside.raw", std::string(448 * 16 * 2 * 2, '\x11'));
        int links = 0;
        if (through_links) {
            // data/ becomes a link to a folder of links, each to a file kept
            // in a store beside it.
            namespace fs = std::filesystem;
            const fs::path data = issue.data("").parent_path();
            const fs::path root = data.parent_path();
            const fs::path kept = root / "kept";
            const fs::path store = root / "store";
            fs::rename(data, kept);
            fs::create_directories(store);
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(kept))
                if (entry.is_regular_file()) files.push_back(entry.path());
            for (const fs::path& file : files) {
                const fs::path stored = store / std::to_string(links++);
                fs::rename(file, stored);
                fs::create_symlink(stored, file);
            }
            fs::create_directory_symlink("kept", root / "data");
        }
        W3DTestReset();
        const int status = readerrun::run_reader(3);
        std::vector<std::string> lines = ConsoleLines();
        if (lines.empty() || lines.back() != "Closing down...") mag::shut_down();
        return std::make_tuple(status, lines, links);
    };
    const auto [plain_status, plain_lines, no_links] = whole_run(false);
    const auto [status, lines, links] = whole_run(true);
    EXPECT_GT(links, 30) << "the issue's files were not all made links";
    EXPECT_EQ(status, plain_status);
    EXPECT_EQ(lines, plain_lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "all textures upload to the video memory!"), lines.end());
    EXPECT_EQ(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("can't open") != std::string::npos; }),
              lines.end());
}

}  // namespace
