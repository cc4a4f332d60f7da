// inotify over a folder tree. One watch per folder; a folder made later is
// added when its creation is read.
#include "watch/file_events.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>

namespace mag {

namespace {

// A file counts once it is written and closed; moves, creations and deletions catch editors that
// save by renaming or replacing.
constexpr uint32_t kFileMask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE;

// A folder that cannot be watched is skipped together with everything below it; listing errors end
// the listing quietly.
void add_tree(FileEvents& events, const std::string& folder) {
    const int wd = inotify_add_watch(events.fd, folder.c_str(), kFileMask);
    if (wd < 0) return;
    events.folders[wd] = folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_directory(error)) add_tree(events, entry.path().string());
}

// An empty name is an event on the watched folder itself.
bool editors_own(const char* name) {
    const std::string file = name;
    return file.empty() || file[0] == '.' || file.back() == '~';
}

// Reads what is waiting; true when it held a change to a maker's file.
bool read_changes(FileEvents& events) {
    // The alignment makes the cast to inotify_event valid; each record is a header followed by
    // `len` name bytes.
    alignas(inotify_event) char buffer[16384];
    bool changed = false;
    for (;;) {
        const ssize_t got = read(events.fd, buffer, sizeof buffer);
        // The descriptor is non-blocking, so a drained queue ends the loop here.
        if (got <= 0) return changed;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const char* name = event->len ? event->name : "";
            // A new folder's path is built from its parent's recorded path, so its files are
            // watched from then on.
            if ((event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO))) {
                const auto folder = events.folders.find(event->wd);
                if (folder != events.folders.end()) add_tree(events, folder->second + "/" + name);
            }
            if (!editors_own(name)) changed = true;
        }
    }
}

bool readable(int fd, int timeout_ms) {
    pollfd poller{fd, POLLIN, 0};
    // Gives true only when poll reports data; a timeout or an error gives false.
    return poll(&poller, 1, timeout_ms) > 0 && (poller.revents & POLLIN);
}

}  // namespace

bool file_events_open(FileEvents& events, const std::string& folder) {
    // IN_NONBLOCK is needed by read_changes, which reads until the queue is empty.
    events.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (events.fd < 0) return false;
    add_tree(events, folder);
    // Gives false when not even the top folder could be watched.
    return !events.folders.empty();
}

void file_events_close(FileEvents& events) {
    if (events.fd < 0) return;
    events.folders.clear();
    close(events.fd);
    events.fd = -1;
}

bool file_events_wait(FileEvents& events, int timeout_ms, int settle_ms) {
    if (events.fd < 0 || !readable(events.fd, timeout_ms)) return false;
    bool changed = read_changes(events);
    while (readable(events.fd, settle_ms)) changed = read_changes(events) || changed;
    return changed;
}

}  // namespace mag
