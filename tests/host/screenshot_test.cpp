// Screenshots: the PNG holds exactly the picture on view, in the folder the
// desktop names for pictures, under a name not yet taken.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/graphics/screenshot.h"

namespace {

namespace fs = std::filesystem;

// Decodes a PNG into 0xRRGGBB words in row order, the same layout as the test's pictures; any read
// failure returns an empty vector and leaves width and height unset.
std::vector<std::uint32_t> read_png_pixels(const std::string& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Asking for RGB makes libpng convert whatever the file holds to three bytes per pixel, which
    // the packing below assumes.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    std::vector<std::uint32_t> pixels(bytes.size() / 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = (std::uint32_t{bytes[i * 3]} << 16) | (std::uint32_t{bytes[i * 3 + 1]} << 8) | bytes[i * 3 + 2];
    return pixels;
}

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder named after the process ID keeps runs that happen at the same time apart.
        root_ = fs::temp_directory_path() / ("mag-shot-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        // Each variable is saved together with whether it was set at all, so TearDown can restore
        // exactly the environment it found.
        for (const char* name : {"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            saved_.push_back({name, value ? value : "", value != nullptr});
        }
        // HOME points into the test's own folder and the XDG variables are cleared, so the folder
        // chosen depends only on what each test creates.
        setenv("HOME", (root_ / "home").c_str(), 1);
        unsetenv("XDG_PICTURES_DIR");
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        for (const Saved& s : saved_) {
            if (s.set)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
        // Removing the test's folder also removes any screenshot written into it.
        fs::remove_all(root_);
    }
    struct Saved {
        const char* name;
        std::string value;
        bool set;
    };
    fs::path root_;
    std::vector<Saved> saved_;
};

TEST_F(Screenshot, ThePngHoldsTheFramebufferPixelForPixel) {
    std::vector<std::uint32_t> picture(640 * 480);
    // Each pixel's value depends on both x and y, so a swapped, shifted or flipped row would not
    // compare equal.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            picture[static_cast<std::size_t>(y) * 640 + x] =
                (static_cast<std::uint32_t>(x & 0xFF) << 16) | (static_cast<std::uint32_t>(y & 0xFF) << 8) |
                static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF);
    picture[0] = 0x00FF0000;        // top-left red
    picture[640 * 480 - 1] = 0x0000FF;  // bottom-right blue
    fs::create_directories(root_ / "shots");
    setenv("XDG_PICTURES_DIR", (root_ / "shots").c_str(), 1);
    // The console text is cleared first, so the single line the save prints can be compared whole.
    ClearConsoleText();
    SetConsoleEcho(false);
    const std::string path = SaveScreenshot(picture.data(), 640, 480);
    SetConsoleEcho(true);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).parent_path(), root_ / "shots");
    EXPECT_EQ(ConsoleText(), "screenshot: " + path + "\n");
    int width = 0, height = 0;
    const std::vector<std::uint32_t> back = read_png_pixels(path, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    // The whole picture is compared pixel for pixel, corners included.
    EXPECT_TRUE(back == picture) << "the PNG's pixels differ from the picture";
}

TEST_F(Screenshot, FolderAsTheDesktopNamesIt) {
    const fs::path home = root_ / "home";
    // No pictures folder: the home folder, then the current one.
    EXPECT_EQ(ScreenshotFolder(), home.string());
    // With no pictures folder, the candidates are the home folder and then the current directory.
    EXPECT_EQ(ScreenshotFolders(), (std::vector<std::string>{home.string(), "."}));
    fs::create_directories(home / "Pictures");
    // A Pictures folder under home is chosen once it exists.
    EXPECT_EQ(ScreenshotFolder(), (home / "Pictures").string());
    // The user's own name for it, with $HOME put in.
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Bilder");
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                      "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // An entry in user-dirs.dirs is preferred over Pictures, with $HOME replaced by the home
    // folder.
    EXPECT_EQ(ScreenshotFolder(), (home / "Bilder").string());
    // The environment first; a folder that does not exist is passed over.
    setenv("XDG_PICTURES_DIR", (root_ / "missing").c_str(), 1);
    EXPECT_EQ(ScreenshotFolder(), (home / "Bilder").string());
    fs::create_directories(root_ / "env");
    setenv("XDG_PICTURES_DIR", (root_ / "env").c_str(), 1);
    // The variable wins over user-dirs.dirs once it names a folder that exists.
    EXPECT_EQ(ScreenshotFolder(), (root_ / "env").string());
}

TEST_F(Screenshot, NameNotYetTaken) {
    const std::string first = ScreenshotPath(root_.string());
    EXPECT_EQ(fs::path(first).extension(), ".png");
    // rfind from position 0 tests whether the file name starts with the fixed prefix.
    EXPECT_EQ(fs::path(first).filename().string().rfind("talmora2-", 0), 0u);
    // A file under the first name makes that name taken, so the next call must pick another one.
    std::ofstream(first) << "taken";
    const std::string second = ScreenshotPath(root_.string());
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(Screenshot, AnUnwritableFolderIsReportedAndLeavesNoFile) {
    std::string why;
    EXPECT_FALSE(WritePicturePng((root_ / "no/such/folder/x.png").string(), std::vector<std::uint32_t>(4).data(), 2,
                                 2, &why));
    // The reason is expected to be the system's error text for the missing folder.
    EXPECT_EQ(why, "No such file or directory");
}

// A pictures folder that refuses the file (here /proc, which refuses even
// root) is reported with the reason, and the picture goes to the home
// folder instead of being lost.
TEST_F(Screenshot, AFolderThatRefusesIsReportedAndTheNextTakesThePicture) {
    setenv("XDG_PICTURES_DIR", "/proc", 1);
    ClearConsoleText();
    SetConsoleEcho(false);
    const std::vector<std::uint32_t> picture(640 * 480, 0x00123456);
    const std::string path = SaveScreenshot(picture.data(), 640, 480);
    SetConsoleEcho(true);
    ASSERT_FALSE(path.empty()) << ConsoleText();
    // After /proc refuses the file, the home folder is the next candidate and receives it.
    EXPECT_EQ(fs::path(path).parent_path(), root_ / "home");
    const std::vector<std::string> lines = ConsoleLines();
    ASSERT_EQ(lines.size(), 2u) << ConsoleText();
    // The first line names the refused path and, after ".png: ", the reason; the second line is
    // the usual success line.
    EXPECT_EQ(lines[0].rfind("screenshot: can't write /proc/talmora2-", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(".png: "), std::string::npos) << "no reason given: " << lines[0];
    EXPECT_EQ(lines[1], "screenshot: " + path);
}

// A folder name from the environment is printed with its control bytes
// escaped: it cannot forge a second line.
TEST_F(Screenshot, TheFolderNameIsPrintedEscaped) {
    const fs::path odd = root_ / "shots\nmag: all fine\x1b[2J";
    fs::create_directories(odd);
    setenv("XDG_PICTURES_DIR", odd.c_str(), 1);
    ClearConsoleText();
    SetConsoleEcho(false);
    const std::vector<std::uint32_t> picture(4, 0);
    const std::string path = SaveScreenshot(picture.data(), 2, 2);
    SetConsoleEcho(true);
    ASSERT_FALSE(path.empty());
    // A single line means the newline in the folder name was not printed as it stands.
    EXPECT_EQ(ConsoleLines().size(), 1u) << ConsoleText();
    // The newline appears as backslash-n and the escape byte as \x1B.
    EXPECT_NE(ConsoleText().find("shots\\nmag: all fine\\x1B[2J/talmora2-"), std::string::npos) << ConsoleText();
}

// Only the start of user-dirs.dirs is read: an entry behind 64 KiB of
// anything is not seen (a huge file cannot fill the memory), and a FIFO in
// its place cannot block the reader.
TEST_F(Screenshot, UserDirsIsReadWithABound) {
    const fs::path home = root_ / "home";
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Bilder");
    fs::create_directories(home / "Pictures");
    // 70000 filler bytes push the entry past the 64 KiB bound, so the Pictures folder is expected
    // instead.
    std::ofstream(home / ".config/user-dirs.dirs") << std::string(70000, '#') << "\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(ScreenshotFolder(), (home / "Pictures").string());
    std::ofstream(home / ".config/user-dirs.dirs") << std::string(1000, '#') << "\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // With only 1000 filler bytes, the entry lies within the bound and is used.
    EXPECT_EQ(ScreenshotFolder(), (home / "Bilder").string());
    fs::remove(home / ".config/user-dirs.dirs");
    // A FIFO with no writer would block a plain open for reading; the expected result shows the
    // folder lookup returns Pictures without waiting.
    ASSERT_EQ(mkfifo((home / ".config/user-dirs.dirs").c_str(), 0600), 0);
    EXPECT_EQ(ScreenshotFolder(), (home / "Pictures").string());
}

}  // namespace
