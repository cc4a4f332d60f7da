/*
 * Lists every generated data file in a fixed order: one module per track index, at "music/" plus
 * the track table's file name with bytes from track_file, followed by the click and page-flip
 * sounds.
 */
#include "files.h"

#include "issue-builder/titles.h"
#include "sfx.h"
#include "tracks.h"

namespace composer {

std::vector<DataFile> music_files() {
    std::vector<DataFile> out;
    for (int i = 0; i < kTrackCount; ++i)
        out.push_back({std::string("music/") + issue::kTracks[i].file, track_file(i)});
    out.push_back({"sounds/click.raw", click_sound()});
    out.push_back({"sounds/flip_page.raw", flip_page_sound()});
    return out;
}

}  // namespace composer
