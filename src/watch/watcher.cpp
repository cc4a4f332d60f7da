// The watcher thread and the main task's side of mag --watch.
#include "watch/watcher.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "input/get_input.h"
#include "platform/dos/dos.h"
#include "platform/dos/escape.h"
#include "state/display.h"
#include "watch/build_run.h"
#include "watch/file_events.h"
#include "watch/reload.h"
#include "watch/watch.h"

namespace mag {

// Shared by the watcher thread and the main task: lines, changed and rebuilt under `lock`, while
// port and stop are read without it.
Watch watch;

namespace fs = std::filesystem;

namespace {

// A pause of the watcher thread while the main task catches up.
constexpr auto kPoll = std::chrono::milliseconds(20);
// An editor's save is several events: wait this long for the last one.
constexpr int kSettleMs = 40;

// Reads the whole file; a file that cannot be opened reads as empty.
std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void say(const std::string& line) {
    std::lock_guard<std::mutex> guard(watch.lock);
    watch.lines.push_back(line);
}

// Wakes the main task's wait on the window's port, unless the wake message
// is still on its way there.
void wake_main_task() {
    // The port is null until the main task's first pass with a window, and again after watch_stop.
    MsgPort* port = watch.port.load();
    if (!port) return;  // not waiting yet: the loop looks at the watch anyway
    // watch.wake is a single buffer, so it is posted again only after the main task has replied it
    // to reply_port; GetMsg takes that reply.
    if (watch.wake_out && GetMsg(watch.reply_port)) watch.wake_out = false;
    if (watch.wake_out) return;
    watch.wake = IntuiMessage{};
    watch.wake.ExecMessage.mn_ReplyPort = watch.reply_port;
    watch.wake_out = true;
    PutMsg(port, &watch.wake.ExecMessage);
}

// file_events_wait returns after at most 100 ms without events, so `stop` is looked at that often;
// when watching cannot start, the main task is still woken to print why.
void watcher_thread() {
    FileEvents events;
    if (!file_events_open(events, watch.issue)) {
        say("watch: cannot watch " + EscapeForConsole(watch.issue) + " for changes");
        wake_main_task();
        return;
    }
    while (!watch.stop.load()) {
        if (!file_events_wait(events, 100, kSettleMs)) continue;
        watch_rebuild();
        wake_main_task();
    }
    file_events_close(events);
}

// Mirrors one stage file into live; a file missing from stage is removed from live.
void copy_over(const std::string& relative) {
    const fs::path from = fs::path(watch.stage) / relative;
    const fs::path to = fs::path(watch.live) / relative;
    std::error_code error;
    if (!fs::exists(from, error)) {
        fs::remove(to, error);
        return;
    }
    fs::create_directories(to.parent_path(), error);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

}  // namespace

// The first walk reports files only in `from` or differing from their twin; the second reports
// files only in `to` and skips comparing, since shared files were compared already. Stage {a, b}
// against live {b same, c} gives {a, c}.
std::vector<std::string> changed_files(const std::string& from, const std::string& to) {
    std::vector<std::string> changed;
    std::error_code error;
    auto walk = [&](const std::string& root, const std::string& other, bool compare) {
        if (!fs::is_directory(root, error)) return;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
            if (!entry.is_regular_file(error)) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            const fs::path twin = fs::path(other) / relative;
            if (!fs::exists(twin, error))
                changed.push_back(relative);
            else if (compare && (fs::file_size(twin, error) != entry.file_size(error) ||
                                 bytes_of(twin) != bytes_of(entry.path())))
                changed.push_back(relative);
        }
    };
    walk(from, to, true);
    walk(to, from, false);
    std::sort(changed.begin(), changed.end());
    return changed;
}

// Waits until the main task has taken the previous rebuild, so the stage is not replaced while
// copy_over reads it; it gives up when asked to stop.
void watch_rebuild() {
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(watch.lock);
            if (!watch.rebuilt) break;
        }
        if (watch.stop.load()) return;
        std::this_thread::sleep_for(kPoll);
    }
    std::error_code error;
    // The stage is emptied so that files the builder no longer writes show up as changed and
    // copy_over removes them from live.
    fs::remove_all(watch.stage, error);
    const BuildRun run = run_issue_builder(watch.builder, watch.issue, watch.stage, watch.log);
    std::lock_guard<std::mutex> guard(watch.lock);
    if (!run.ok) {
        // The reader keeps showing the last good build.
        for (const std::string& fault : run.errors) watch.lines.push_back("watch: " + fault);
        return;
    }
    watch.changed = changed_files(watch.stage, watch.live);
    // `rebuilt` is set even when nothing changed; the main task then only clears it.
    watch.rebuilt = true;
}

bool watch_start(const std::string& issue_folder) {
    // An absolute path keeps the builder and the watch on the same folder whatever the working
    // directory.
    watch.issue = fs::absolute(issue_folder).lexically_normal().string();
    watch.builder = find_issue_builder();
    if (watch.builder.empty()) {
        ErrPrintf("mag: --watch needs issue-builder beside mag or on PATH\n");
        return false;
    }
    std::string pattern = (fs::temp_directory_path() / "mag-watch-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so `pattern` becomes the new folder's path.
    if (!mkdtemp(pattern.data())) {
        ErrPrintf("mag: cannot make a folder under %s\n", fs::temp_directory_path().c_str());
        return false;
    }
    watch.work = pattern;
    watch.live = watch.work + "/data";
    watch.stage = watch.work + "/stage";
    watch.log = watch.work + "/build.log";
    Printf("watch: building %s...\n", EscapeForConsole(watch.issue).c_str());
    // The first build goes straight into live, with no stage to compare.
    const BuildRun run = run_issue_builder(watch.builder, watch.issue, watch.live, watch.log);
    if (!run.ok) {
        for (const std::string& fault : run.errors) ErrPrintf("mag: %s\n", EscapeForConsole(fault).c_str());
        watch_clean_up();
        return false;
    }
    SetDataDir(watch.live);
    // The reply port exists before the thread starts, because wake_main_task uses it.
    watch.reply_port = CreateMsgPort();
    watch.stop = false;
    between_inputs_hook = watch_between_inputs;
    watch.thread = std::thread(watcher_thread);
    Printf("watch: reading %s; every save is shown\n", EscapeForConsole(watch.issue).c_str());
    return true;
}

void watch_stop() {
    // Clearing the port first makes wake_main_task post nothing while the thread finishes.
    watch.port = nullptr;
    if (!watch.thread.joinable()) return;
    watch.stop = true;
    watch.thread.join();
}

void watch_clean_up() {
    watch_stop();
    if (watch.work.empty()) return;
    std::error_code error;
    fs::remove_all(watch.work, error);
    watch.work.clear();
}

int watch_between_inputs() {
    // The window's port is published on each pass, so the thread can wake the main task's wait.
    if (display.window) watch.port = display.window->UserPort;
    std::vector<std::string> lines;
    std::vector<std::string> changed;
    bool rebuilt = false;
    {
        std::lock_guard<std::mutex> guard(watch.lock);
        // The swap empties the shared list in one step, and printing happens outside the lock.
        lines.swap(watch.lines);
        rebuilt = watch.rebuilt;
        changed = watch.changed;
    }
    for (const std::string& line : lines) PutStr(line.c_str());
    if (!rebuilt) return 1;
    // Copying outside the lock is possible because watch_rebuild leaves the stage alone while
    // `rebuilt` is still true.
    for (const std::string& file : changed) copy_over(file);
    {
        std::lock_guard<std::mutex> guard(watch.lock);
        watch.rebuilt = false;  // the stage may be built anew
        watch.changed.clear();
    }
    // A rebuild whose output is identical reloads nothing.
    if (changed.empty()) return 1;
    std::string list;
    for (const std::string& file : changed) list += (list.empty() ? "" : ", ") + EscapeForConsole(file);
    Printf("watch: showing %s\n", list.c_str());
    // A 0 here ends the reader.
    return apply_reload(plan_reload(changed));
}

}  // namespace mag
