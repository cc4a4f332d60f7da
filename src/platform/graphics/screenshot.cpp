// Screenshots: the folder, the name, and the PNG writer.
#include "platform/graphics/screenshot.h"

#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/dos/dos.h"

namespace {

// An empty path is rejected before stat is called, so the empty candidates of ScreenshotFolder are
// skipped.
bool is_folder(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Any existing entry counts as taken, a folder included.
bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// An unset variable reads as the empty string.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in the user-dirs.dirs file, with $HOME
// put in; empty when there is no such entry.
std::string user_dirs_entry(const std::string& home) {
    // With XDG_CONFIG_HOME unset or empty, the file is looked for under ~/.config. A missing file
    // reads no lines and gives "".
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    std::ifstream file(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(file, line)) {
        // Only a line that starts with the key and ends with a quote is taken, and the first such
        // line wins. For example, XDG_PICTURES_DIR="$HOME/Pictures" with home /home/u gives
        // /home/u/Pictures.
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // Only a leading $HOME is replaced; any other value is returned exactly as written.
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        return value;
    }
    return "";
}

}  // namespace

std::string ScreenshotFolder() {
    const std::string home = env("HOME");
    // Without HOME, the last two candidates are empty, so only $XDG_PICTURES_DIR can be chosen
    // before ".".
    std::string candidates[] = {env("XDG_PICTURES_DIR"), home.empty() ? "" : user_dirs_entry(home),
                                home.empty() ? "" : home + "/Pictures"};
    for (const std::string& folder : candidates)
        if (is_folder(folder)) return folder;
    return ".";
}

std::string ScreenshotPath(const std::string& folder) {
    const std::string base = folder + "/" + ScreenshotName();
    std::string path = base + ".png";
    // Suffixes -2 up to -999 are tried in turn, and the loop ends with the last name it tried.
    for (int n = 2; exists(path) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

bool WritePicturePng(const std::string& path, const std::uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One output row holds 3 bytes per pixel; the unused top byte of each pixel is dropped.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    // ok is volatile because it is changed after setjmp and must keep its value when libpng jumps
    // back here.
    volatile bool ok = png && info;
    // On a write error libpng jumps back to this setjmp, which sets ok to false and skips the rest
    // of the writing.
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                row[x * 3 + 0] = static_cast<png_byte>(source[x] >> 16);
                row[x * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
                row[x * 3 + 2] = static_cast<png_byte>(source[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    // Null structures are passed as null, so a failed create is released the same way as a
    // successful one.
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // A failed close also counts as a failed write, since buffered bytes may not have reached the
    // file.
    if (std::fclose(file) != 0) ok = false;
    // A failed write leaves no partial PNG behind.
    if (!ok) std::remove(path.c_str());
    return ok;
}

// The name is chosen before the write, so a failure message still names the file that was tried.
std::string SaveScreenshot(const std::uint32_t* pixels, int width, int height) {
    const std::string path = ScreenshotPath(ScreenshotFolder());
    if (!WritePicturePng(path, pixels, width, height)) {
        Printf("screenshot: can't write %s\n", path.c_str());
        return "";
    }
    Printf("screenshot: %s\n", path.c_str());
    return path;
}
