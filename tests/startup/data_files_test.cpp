// Every file of the built data folder missing, empty, cut to half its length
// and replaced by random bytes of its own length, each in a whole run of the
// reader on the headless backend: the run goes where that file is read (the
// start, an article of a list, a music track), and either ends with the
// file's failure line and the shutdown, or reads on and leaves through the
// exit item. No run may hang or crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/startup.h"
#include "state/loop.h"
#include "state/reset.h"
#include "state/sections.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuilt = MAG_DATA_DIR;

// `tagged` applies to modules only: random bytes behind the module's own
// format tag, so that the module library itself gets to read them.
enum class Damage { missing, empty, half, random, tagged };
const char* const kDamageNames[] = {"missing", "empty", "half", "random", "tagged"};

struct Case {
    std::string file;  // below data/
    Damage damage;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.file << " " << kDamageNames[static_cast<int>(c.damage)]; }

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool starts(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Every file of the built folder, four times (modules five).
std::vector<Case> all_cases() {
    std::vector<std::string> files;
    if (fs::is_directory(kBuilt))
        for (const auto& entry : fs::recursive_directory_iterator(kBuilt))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kBuilt).generic_string());
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const std::string& file : files) {
        for (Damage damage : {Damage::missing, Damage::empty, Damage::half, Damage::random})
            cases.push_back({file, damage});
        if (starts(file, "music/")) cases.push_back({file, Damage::tagged});
    }
    return cases;
}

// --- where a file is read, and what the reader says when it is missing ------

// What the user does so that the file gets read: nothing beyond the start,
// open article `index` (1-based) of the scene ('S') or coding ('C') list, or
// choose music track `index` with its digit key ('M').
struct Route {
    char place = 0;
    int index = 0;
};

// The article that shows a picture of articles/pictures/.
std::string article_showing(const std::string& picture) {
    for (const auto& entry : fs::directory_iterator(kBuilt / "articles"))
        if (entry.path().extension() == ".txt" &&
            read_file(entry.path()).find("pictures/" + picture) != std::string::npos)
            return entry.path().filename().string();
    return "";
}

// The number in a name such as "scene11.txt" or "music/04-clear_mind.mod".
int number_in(const std::string& text) {
    const auto first = text.find_first_of("0123456789");
    return first == std::string::npos ? 0 : std::atoi(text.c_str() + first);
}

Route route_of(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    if (starts(file, "articles/pictures/")) {
        const std::string shown_in = article_showing(name);
        return shown_in.empty() || shown_in == "intro.txt" ? Route{} : route_of("articles/" + shown_in);
    }
    if (starts(file, "articles/scene")) return {'S', number_in(name)};
    if (starts(file, "articles/coding")) return {'C', number_in(name)};
    if (starts(file, "music/") && number_in(name) > 1) return {'M', number_in(name)};
    return {};
}

const char* const kNoModule = "some think going wrong whyle trying to crate mod_player process!";

// After the start, a damaged article or track costs that article or track
// only: the reader names the file and reads on to the exit item.
std::string article_failed(const Route& route) {
    const std::string name = (route.place == 'S' ? "scene" : "coding") + std::to_string(route.index) + ".txt";
    return "can't render text of PROGDIR:data/articles/" + name + ", the list stays";
}
std::string track_failed(const std::string& file) {
    if (route_of(file).place == 0) return "play_module_false!";  // the first track, at the start
    return "can't play PROGDIR:data/" + file + ", the track stays silent";
}

// The last lines of a run in which `file` is missing. A run that ends at
// once, without the shutdown, ends on the line given here alone.
std::vector<std::string> missing_tail(const std::string& file) {
    struct Cut {
        const char* file;
        const char* message;  // the name the loader prints
        const char* stage;
    };
    static const Cut cut[] = {
        {"full_picts/16bit-logo.raw", "16bit-logo", "can't do decompres logo"},
        {"full_picts/16bit-navig.raw", "16bit-navig.raw", "can't do decompres navigation"},
        {"menu_picts/", "", "can't do decompres clips"},
        {"menu_panel/", "", "can't do decompres menu"},
        {"options/options.raw", "", "can't do decompres options"},
        {"options/options_sprite", "", "can't do decompres Options Sprites"},
        {"full_picts/article_names.raw", "", "can't do decompres article names"},
        {"full_picts/scene.raw", "", "can't do decompres pict_scene"},
        {"full_picts/coding.raw", "", "can't do decompres pict_coding"},
        {"full_picts/mouse_cursor.raw", "", "can't do decompres Mouse Cursor"},
        {"full_picts/down_panel_buttons.raw", "", "can't do decompres pressed buttons"},
        {"options/options_text.raw", "", "can't do loadoptionstext"},
        {"full_picts/scene_text.raw", "", "can't do loadscenetext"},
        {"full_picts/coding_text.raw", "", "can't do loadcodingtext"},
    };
    const std::string name = fs::path(file).filename().string();
    const std::string path = "PROGDIR:data/" + file;
    for (const Cut& c : cut) {
        if (file.rfind(c.file, 0) != 0) continue;
        const std::string said = "can't open file " + (*c.message ? std::string(c.message) : name);
        const bool text = std::strstr(c.stage, "load") != nullptr;
        return {text ? said : "load graphics data......" + said, c.stage, "Closing down..."};
    }
    if (file == "background.rgb") return {"can't open file"};
    if (starts(file, "sounds/")) return {"load sounds over ahi...can't open sound file"};
    if (file == "full_picts/bar.raw")
        return {"can't open file bar.raw", "cat't construct a progress bar data", "Closing down..."};
    if (file == "16bit-tex_font.raw")
        return {"can't open file " + path, "can't upload font for text to video memory", "Closing down..."};
    if (file == "articles/intro.txt") return {"can't open file " + path, "can't render text", "Closing down..."};
    const Route route = route_of(file);
    if (starts(file, "articles/pictures/")) {
        if (route.place == 0)
            return {"can't open file " + path, "can't do render text", "can't render text", "Closing down..."};
        return {"can't open file " + path, "can't do render text", article_failed(route), "Closing down..."};
    }
    if (starts(file, "articles/")) return {"can't open file " + path, article_failed(route), "Closing down..."};
    if (starts(file, "music/")) return {"can't open module", kNoModule, track_failed(file), "Closing down..."};
    return {"(no failure known for " + file + ")"};
}

// What a damaged file must give. Pictures, the font, the bar and samples
// are read as far as they go (the rest stays blank or silent), and so are
// articles and modules cut short, and empty articles. An empty or random
// module is no module. Random bytes in an article name pictures that do not
// exist, and random bytes behind a module's tag may or may not make a
// module: either way is sound as long as the run ends properly.
struct Expected {
    bool reads_on = false;     // the run reaches its place and leaves through the exit item
    bool may_read_on = false;  // either that, or the tail below
    std::vector<std::string> tail;
};

Expected expected(const Case& c) {
    const bool module = starts(c.file, "music/");
    const bool article = starts(c.file, "articles/") && fs::path(c.file).extension() == ".txt";
    if (c.damage == Damage::missing) return {false, false, missing_tail(c.file)};
    if (module && c.damage == Damage::half) return {true, false, {}};
    if (module && c.damage == Damage::tagged) return {false, true, {kNoModule, track_failed(c.file), "Closing down..."}};
    if (module) return {false, false, {"this module suck!", kNoModule, track_failed(c.file), "Closing down..."}};
    if (article && c.damage == Damage::random) {
        const Route route = route_of(c.file);
        if (route.place == 0) return {false, true, {"can't render text", "Closing down..."}};
        return {false, true, {article_failed(route), "Closing down..."}};
    }
    return {true, false, {}};
}

// --- the program folder ----------------------------------------------------------

// A copy of the built folder (hard links where the file system allows) with
// one file damaged; PROGDIR: points at it while the object lives.
class DamagedFolder {
public:
    explicit DamagedFolder(const Case& c) {
        char name[] = "/tmp/mag_data_files_XXXXXX";
        root_ = mkdtemp(name);
        for (const auto& entry : fs::recursive_directory_iterator(kBuilt)) {
            const fs::path to = root_ / "data" / fs::relative(entry.path(), kBuilt);
            if (entry.is_directory()) {
                fs::create_directories(to);
                continue;
            }
            std::error_code linked;
            fs::create_hard_link(entry.path(), to, linked);
            if (linked) fs::copy_file(entry.path(), to);
        }
        SetProgDir(root_.string());
        const fs::path target = root_ / "data" / c.file;
        const std::string bytes = read_file(kBuilt / c.file);
        // Never write through a link into the built folder: a fresh file.
        fs::remove(target);
        if (c.damage == Damage::missing) return;
        std::string damaged;
        if (c.damage == Damage::half) damaged = bytes.substr(0, bytes.size() / 2);
        if (c.damage == Damage::random || c.damage == Damage::tagged) {
            std::uint32_t seed = 2166136261u;  // the file's name decides its bytes
            for (char ch : c.file) seed = (seed ^ static_cast<unsigned char>(ch)) * 16777619u;
            std::mt19937 random(seed);
            damaged.resize(bytes.size());
            for (char& b : damaged) b = static_cast<char>(random());
        }
        if (c.damage == Damage::tagged && bytes.size() >= 1084) damaged.replace(1080, 4, bytes, 1080, 4);
        std::ofstream(target, std::ios::binary) << damaged;
    }
    ~DamagedFolder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

private:
    fs::path root_;
};

// --- one whole run -----------------------------------------------------------------

// Ends the test program with a message when a run does not end in time: a
// hang fails its own case and no other.
class Guard {
public:
    Guard(std::string what, int seconds) {
        watcher_ = std::thread([this, what, seconds] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                std::fprintf(stderr, "%s: the run did not end within %d s; the reader said:\n%s\n", what.c_str(),
                             seconds, ConsoleText().c_str());
                std::abort();
            }
        });
    }
    ~Guard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_one();
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread watcher_;
};


bool titled(const Window* window, const char* title) {
    return window && window->Title && std::strcmp(window->Title, title) == 0;
}

// Whether the reader stands where the route leads.
bool arrived(const Route& route) {
    using namespace mag;
    switch (route.place) {
        case 'S':
            return sections.flag_article_inside && sections.flag_scene_back_from_article &&
                   sections.articles_count_scene == route.index - 1;
        case 'C':
            return sections.flag_article_inside && sections.flag_coding_back_from_article &&
                   sections.articles_count_coding == route.index - 1;
        case 'M':
            return sections.articles_count_options == route.index - 1 && sections.flag_intro_inside &&
                   sections.flag_article_inside;
        default:
            return sections.flag_intro_inside && sections.flag_article_inside;
    }
}

struct Outcome {
    int status = -1;
    bool arrived = false;  // the reader stood where the route leads when the exit item was chosen
};

// The options window is answered with Return, the logo skipped with Space;
// then, one step per wait of the interaction loop, the route's input and Q.
Outcome run_along(const Route& route) {
    static Outcome run;
    static std::vector<std::function<void(Window*)>> steps;
    static std::size_t next;
    static bool answered, skipped;
    run = {};
    next = 0;
    answered = skipped = false;
    steps.clear();
    const auto key = [](UWORD code) { return [code](Window* w) { HeadlessPostRawKey(w, code); }; };
    const auto click = [](int y) {
        return [y](Window* w) {
            HeadlessPostMouseButton(w, SELECTDOWN, 400, static_cast<WORD>(y));
            HeadlessPostMouseButton(w, SELECTUP, 400, static_cast<WORD>(y));
        };
    };
    if (route.place == 'S' || route.place == 'C') {
        steps.push_back(key(route.place == 'S' ? 0x21 : 0x33));
        steps.push_back(click(180 + 20 * (route.index - 1)));
    }
    if (route.place == 'M') steps.push_back(key(static_cast<UWORD>(route.index)));  // raw 0x01..0x0A
    steps.push_back([route](Window* w) {
        run.arrived = arrived(route);
        HeadlessPostRawKey(w, 0x10);  // Q
    });

    HeadlessResetRecord();
    HeadlessHashFrames(false);
    HeadlessClearCloseRequest();
    HeadlessSetIdleLimit(50);
    ClearConsoleText();
    SetConsoleEcho(false);
    W3DTestReset();
    mag::reset_state();
    HeadlessOnPresent([](const HeadlessPresentation& shown) {
        if (!answered && titled(shown.window, "Talmora #2 options window")) {
            answered = true;
            HeadlessPostVanillaKey(const_cast<Window*>(shown.window), 13);
        } else if (!skipped && titled(shown.window, "Talmora #2")) {
            skipped = true;
            HeadlessPostRawKey(const_cast<Window*>(shown.window), 0x40);
        }
    });
    HeadlessOnIdle([](Window* w) {
        if (!titled(w, "Talmora #2") || next >= steps.size()) return false;
        steps[next++](w);
        return true;
    });
    try {
        run.status = mag::mag_main();
    } catch (const DosExit& exit) {
        run.status = exit.status;
    }
    HeadlessOnPresent(nullptr);
    HeadlessOnIdle(nullptr);
    HeadlessSetIdleLimit(600);
    HeadlessHashFrames(true);
    return run;
}

// --- the table -------------------------------------------------------------------

class DataFileTest : public ::testing::TestWithParam<Case> {};

bool is_failure_line(const std::string& line) {
    for (const char* word : {"can't", "cat't", "failed", "suck", "false", "wrong", "Unable"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

TEST_P(DataFileTest, EndsWithItsLineOrReadsOn) {
    const Case& c = GetParam();
    const Expected want = expected(c);
    const Route route = route_of(c.file);
    DamagedFolder folder(c);
    Outcome run;
    {
        Guard guard(c.file + " " + kDamageNames[static_cast<int>(c.damage)], 60);
        run = run_along(route);
    }
    const std::vector<std::string> lines = ConsoleLines();
    const std::string console = ConsoleText();
    EXPECT_EQ(run.status, 0) << console;
    const bool read_on = run.arrived && !lines.empty() && lines.back() == "Closing down..." &&
                         std::none_of(lines.begin(), lines.end(), is_failure_line);
    const bool tail_matches =
        lines.size() >= want.tail.size() && !want.tail.empty() &&
        std::equal(want.tail.begin(), want.tail.end(), lines.end() - static_cast<long>(want.tail.size()));
    if (want.reads_on) {
        EXPECT_TRUE(read_on) << "expected to read on to the exit item\n" << console;
    } else if (want.may_read_on) {
        EXPECT_TRUE(read_on || tail_matches) << "expected to read on or to end with "
                                             << ::testing::PrintToString(want.tail) << "\n" << console;
    } else {
        EXPECT_TRUE(tail_matches) << "expected to end with " << ::testing::PrintToString(want.tail) << "\n"
                                  << console;
    }
    // A run that went through the shutdown leaves nothing behind.
    if (!lines.empty() && lines.back() == "Closing down...") {
        EXPECT_EQ(W3DTestLiveTextures(), 0);
    }
}

std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    std::string label = info.param.file + "_" + kDamageNames[static_cast<int>(info.param.damage)];
    for (char& ch : label)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return label;
}

// No built data folder means no rows; GoogleTest then reports the table as
// uninstantiated, a failure, rather than letting it pass with nothing run.
INSTANTIATE_TEST_SUITE_P(Built, DataFileTest, ::testing::ValuesIn(all_cases()), case_name);

}  // namespace
