// Saves in a folder tree, through Linux's inotify: the watcher's only way of
// hearing about the maker's files. Tests of the rest need no stand-in here:
// they call the rebuild directly (watcher.h).
#pragma once

#include <map>
#include <string>

namespace mag {

struct FileEvents {
    int fd = -1;
    std::map<int, std::string> folders;  // the folder of each watch, to add the folders made inside it
};

// Starts watching `folder` and every folder below it (folders made later
// are added as they appear). False when inotify refuses.
bool file_events_open(FileEvents& events, const std::string& folder);
void file_events_close(FileEvents& events);

// Waits up to `timeout_ms` for a change to a file, then goes on reading
// until `settle_ms` pass without one (an editor's save is several events).
// True when something changed. Files whose names start with '.' or end
// in '~' (editors' own) are not changes.
bool file_events_wait(FileEvents& events, int timeout_ms, int settle_ms);

}  // namespace mag
