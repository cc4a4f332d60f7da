// The browser build's data folder, which arrives behind the start.
//
// The page fetches the data folder in a few packs (web/mag-loader.js): the
// options window's first, the rest while the options window is up. It
// writes each file into the program's file system as its pack arrives.
#pragma once

// Returns once the file at `host_path` can be opened: at once when it is
// there or is none of the data folder's, else when its pack has arrived
// (the page fetches that pack next and shows its progress meanwhile).
// Installed as DOS's open hook by the windowing service's start, and so
// called on whichever thread opens a file.
void WebWaitForFile(const char* host_path);
