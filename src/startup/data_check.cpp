#include "startup/data_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "assets/tiles.h"
#include "platform/dos/dos.h"
#include "platform/dos/escape.h"

namespace mag {

namespace {

std::vector<const char*> start_up_files() {
    std::vector<const char*> files = {"PROGDIR:data/background.rgb", logo_file.path, navigation_file.path};
    for (const PictureFile& clip : clip_files) files.push_back(clip.path);
    files.push_back(menu_unpressed_file.path);
    files.push_back(menu_pressed_file.path);
    files.push_back(options_file.path);
    for (const PictureFile& sprite : options_sprite_files) files.push_back(sprite.path);
    for (const PictureFile* picture : {&article_names_file, &scene_file, &coding_file, &mouse_cursor_file,
                                       &pressed_buttons_file, &options_text_file, &scene_text_file, &coding_text_file})
        files.push_back(picture->path);
    files.push_back("PROGDIR:data/full_picts/bar.raw");
    files.push_back("PROGDIR:data/16bit-tex_font.raw");
    files.push_back("PROGDIR:data/articles/intro.txt");
    return files;
}

// Why the file cannot be read, or empty when it can. Nothing is opened that
// is not a regular file (a FIFO would block).
std::string unreadable(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "is a folder";
    if (!S_ISREG(info.st_mode)) return "is not a regular file";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    close(fd);
    return "";
}

}  // namespace

bool data_folder_complete() {
    // Files the host brings in later are looked for when they are opened,
    // each reporting itself if it never comes.
    if (DataArrivesOnOpen()) return true;
    const std::string folder = DataDir();
    for (const char* file : start_up_files()) {
        const std::string why = unreadable(HostPath(file));
        if (why.empty()) continue;
        const char* relative = file + std::strlen("PROGDIR:data/");
        ErrPrintf("mag: the data folder '%s' lacks %s: %s\n", EscapeForConsole(folder).c_str(), relative,
                  why.c_str());
        return false;
    }
    return true;
}

}  // namespace mag
