// Screenshots (F12): the picture on view saved as a PNG file.
#pragma once

#include <cstdint>
#include <string>

// The folder pictures go to, as the desktop's "xdg-user-dir PICTURES" would
// answer: $XDG_PICTURES_DIR, else the PICTURES entry of the user's
// user-dirs.dirs, else ~/Pictures; the first of them that is an existing
// folder. Else the current folder (".").
std::string ScreenshotFolder();

// "talmora2-YYYYMMDD-HHMMSS" at the local time: a screenshot's name
// without its ".png" (screenshot_name.cpp, in every build).
std::string ScreenshotName();

// A file name in `folder` not yet taken: "talmora2-YYYYMMDD-HHMMSS.png" at
// the local time, with "-2", "-3"... added when needed.
std::string ScreenshotPath(const std::string& folder);

// Writes pixels 0x00RRGGBB (width * height, row-major) as an 8-bit RGB PNG.
// False when the file cannot be written.
bool WritePicturePng(const std::string& path, const std::uint32_t* pixels, int width, int height);

// Saves the picture in ScreenshotFolder() and prints "screenshot: PATH" (or
// why it failed) on the console. Returns the path, or empty on failure.
std::string SaveScreenshot(const std::uint32_t* pixels, int width, int height);
