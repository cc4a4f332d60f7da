// Live preview of a maker's issue folder: mag --watch DIR builds DIR with
// the issue builder, reads the result, and rebuilds on every save; the
// reader shows what changed without a restart and keeps the last good
// version when a build fails.
//
// Three pieces: the watcher thread (watcher.cpp) waits for saves
// (file_events.h), runs the builder into a staging folder (build_run.h) and
// lists the files whose bytes changed; the main task takes that list
// between inputs and reloads (reload.h). Nothing here touches the reader's
// state off the main task.
#pragma once

#include <string>

namespace mag {

// Called by the command line before the reader starts: makes the work
// folders, builds `issue_folder` into the live data folder (the builder's
// lines go to the console), points the data folder there, and starts the
// watcher. False after printing why when the first build fails or no
// builder is found.
bool watch_start(const std::string& issue_folder);

// Called at the start of the shutdown, while the window still exists: stops
// the watcher so that nothing more is posted to the window. Safe when no
// watch was started, and more than once.
void watch_stop();

// Removes the work folders once the reader has ended (nothing reads them
// any more). Safe when no watch was started.
void watch_clean_up();

// The interaction loop's between-inputs hook while watching: prints what
// the watcher reported and applies a finished rebuild. Main task only;
// returns 0 when the reload failed (it has printed why).
int watch_between_inputs();

}  // namespace mag
