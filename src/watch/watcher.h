// The watcher of mag --watch: its state, shared by the watcher thread and
// the main task, and the rebuild it runs.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/exec/exec.h"
#include "platform/intuition/intuition.h"

namespace mag {

struct Watch {
    std::string issue;    // the maker's issue folder
    std::string work;     // our own temporary folder, holding the three below
    std::string live;     // work/data: the data folder the reader reads
    std::string stage;    // work/stage: where each rebuild goes
    std::string log;      // work/build.log: the builder's output
    std::string builder;  // the issue builder's path
    std::thread thread;
    std::atomic<bool> stop{false};
    std::mutex lock;                     // guards lines, changed and rebuilt
    std::vector<std::string> lines;      // console lines for the main task to print
    std::vector<std::string> changed;    // data files a finished rebuild changed, relative to the data folder
    bool rebuilt = false;                // `changed` waits for the main task; stage must stay as it is
    std::atomic<MsgPort*> port{nullptr};  // the reader window's port, posted to so that its wait wakes
    MsgPort* reply_port = nullptr;       // where the wake message comes back; kept for the process's life
    IntuiMessage wake{};                 // the one wake message: a class the input handler ignores
    bool wake_out = false;               // the wake message is on its way (watcher thread only)
};
extern Watch watch;  // the live preview's state; idle unless mag --watch

// Builds the issue into the stage folder and, when the build succeeds, lists
// the files whose bytes differ from the live folder's (or that are gone)
// for the main task; the faults of a failed build become console lines.
// Waits first until the main task has applied the previous rebuild. Any
// thread; the watcher thread calls it after each save.
void watch_rebuild();

// The data files whose bytes differ between two folders (or that exist in
// only one), relative to them, sorted.
std::vector<std::string> changed_files(const std::string& from, const std::string& to);

}  // namespace mag
