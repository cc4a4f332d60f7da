// Screenshots (F12): the picture on view saved as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The folders pictures go to, in the order they are tried: the pictures
// folder as the desktop's "xdg-user-dir PICTURES" would answer it
// ($XDG_PICTURES_DIR, else the PICTURES entry of the user's user-dirs.dirs,
// of which only the first 64 KiB are read, else ~/Pictures; the first of them
// that is an existing folder), then the home folder, then the current folder
// ("."). Folders that do not exist are left out; never empty.
std::vector<std::string> ScreenshotFolders();
// The first of them.
std::string ScreenshotFolder();

// "talmora2-YYYYMMDD-HHMMSS" at the local time: a screenshot's name
// without its ".png" (screenshot_name.cpp, in every build).
std::string ScreenshotName();

// A file name in `folder` not yet taken: "talmora2-YYYYMMDD-HHMMSS.png" at
// the local time, with "-2", "-3"... added when needed.
std::string ScreenshotPath(const std::string& folder);

// Writes pixels 0x00RRGGBB (width * height, row-major) as an 8-bit RGB PNG
// into a new file. False when the file cannot be written (an existing file
// is left alone), with the reason in *why when given.
bool WritePicturePng(const std::string& path, const std::uint32_t* pixels, int width, int height,
                     std::string* why = nullptr);

// Saves the picture in the first of ScreenshotFolders() that takes it and
// prints "screenshot: PATH"; each folder that refuses it gets a line with
// the reason, and "screenshot: not saved" ends a run where none took it.
// Returns the path, or empty on failure.
std::string SaveScreenshot(const std::uint32_t* pixels, int width, int height);
