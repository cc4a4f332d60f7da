// Screenshots: the folder, the name, and the PNG writer.
#include "platform/graphics/screenshot.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/escape.h"

namespace {

bool is_folder(const std::string& path) {
    struct stat info {};
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// user-dirs.dirs is a few lines written by xdg-user-dirs-update; only its
// first 64 KiB are read, whatever is found in its place.
constexpr std::size_t kUserDirsBytes = 64 * 1024;

std::string read_user_dirs(const std::string& path) {
    std::FILE* file = OpenFile(path.c_str(), "rb");
    if (!file) return "";
    std::string bytes(kUserDirsBytes, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

// XDG_PICTURES_DIR="$HOME/Pictures" in the user-dirs.dirs file, with $HOME
// put in; empty when there is no such entry.
std::string user_dirs_entry(const std::string& home) {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    const std::string bytes = read_user_dirs(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
        return value;
    }
    return "";
}

}  // namespace

std::vector<std::string> ScreenshotFolders() {
    const std::string home = env("HOME");
    const std::string pictures[] = {env("XDG_PICTURES_DIR"), home.empty() ? "" : user_dirs_entry(home),
                                    home.empty() ? "" : home + "/Pictures"};
    std::vector<std::string> folders;
    for (const std::string& folder : pictures) {
        if (!is_folder(folder)) continue;
        folders.push_back(folder);
        break;
    }
    for (const std::string& folder : {home, std::string(".")})
        if (is_folder(folder) && (folders.empty() || folders.back() != folder)) folders.push_back(folder);
    if (folders.empty()) folders.push_back(".");
    return folders;
}

std::string ScreenshotFolder() { return ScreenshotFolders().front(); }

std::string ScreenshotPath(const std::string& folder) {
    const std::string base = folder + "/" + ScreenshotName();
    std::string path = base + ".png";
    for (int n = 2; exists(path) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".png";
    return path;
}

bool WritePicturePng(const std::string& path, const std::uint32_t* pixels, int width, int height,
                     std::string* why) {
    if (!pixels || width <= 0 || height <= 0) {
        if (why) *why = "no picture";
        return false;
    }
    // Never over a file that is there (the name was free a moment ago).
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    volatile bool ok = png && info;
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
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    const int write_error = std::ferror(file) ? errno : 0;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        if (why) *why = std::strerror(errno);
    } else if (!ok && why) {
        *why = write_error ? std::strerror(write_error) : "the PNG could not be written";
    }
    if (!ok) std::remove(path.c_str());
    return ok;
}

std::string SaveScreenshot(const std::uint32_t* pixels, int width, int height) {
    // A folder that refuses the picture says why, and the next one is tried.
    for (const std::string& folder : ScreenshotFolders()) {
        const std::string path = ScreenshotPath(folder);
        std::string why;
        if (WritePicturePng(path, pixels, width, height, &why)) {
            Printf("screenshot: %s\n", EscapeForConsole(path).c_str());
            return path;
        }
        Printf("screenshot: can't write %s: %s\n", EscapeForConsole(path).c_str(), why.c_str());
    }
    PutStr("screenshot: not saved");
    return "";
}
