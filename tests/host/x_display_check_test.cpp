// What the no-display message says about an X display's socket: missing,
// there but nobody listening, or answering; and which DISPLAY values name a
// local display at all.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/intuition/x_display_check.h"

namespace {

// Each test gets its own fresh directory created by mkdtemp, which CheckXDisplay is given as the
// place to look for X<n> sockets.
class XDisplayCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/mag-x-sockets-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override {
        // Closing the descriptors before removing the directory leaves no open socket on a path
        // that is being deleted.
        for (int fd : fds) close(fd);
        std::filesystem::remove_all(dir);
    }
    // A Unix socket at dir/X<n>, listening or only bound (as a server that
    // died leaves it).
    void socket_at(int n, bool listening) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        fds.push_back(fd);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = dir + "/X" + std::to_string(n);
        // The zeroed address and the copy limit of one less than sun_path's size keep the path
        // NUL-terminated even if it is cut short.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        // A socket that is bound but never listening makes a connect fail with ECONNREFUSED, as
        // the refusing test expects.
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (listening) {
            ASSERT_EQ(listen(fd, 4), 0);
        }
    }
    std::string dir;
    std::vector<int> fds;
};

TEST_F(XDisplayCheckTest, NoSocketIsSaidWithThePathTried) {
    const XDisplayCheck check = CheckXDisplay(":7", dir);
    EXPECT_TRUE(check.checked);
    EXPECT_FALSE(check.answers);
    EXPECT_EQ(check.reason, dir + "/X7: " + std::strerror(ENOENT));
}

TEST_F(XDisplayCheckTest, ASocketNobodyListensOnRefuses) {
    socket_at(8, false);
    // Both the "unix" host and the ".0" screen still lead to the X8 socket.
    const XDisplayCheck check = CheckXDisplay("unix:8.0", dir);
    EXPECT_TRUE(check.checked);
    EXPECT_FALSE(check.answers);
    EXPECT_EQ(check.reason, dir + "/X8: " + std::strerror(ECONNREFUSED));
}

TEST_F(XDisplayCheckTest, AListeningServerAnswers) {
    socket_at(9, true);
    const XDisplayCheck check = CheckXDisplay(":9", dir);
    EXPECT_TRUE(check.checked);
    EXPECT_TRUE(check.answers);
    EXPECT_EQ(check.reason, "");
}

TEST_F(XDisplayCheckTest, OnlyLocalDisplaysAreTried) {
    // Remote hosts, an empty value, a missing or non-numeric number, trailing junk and an
    // oversized number all leave checked false.
    for (const char* display : {"otherhost:0", "example.org:0", "", ":", ":x", "localhost", ":1x", ":99999999"}) {
        EXPECT_FALSE(CheckXDisplay(display, dir).checked) << display;
    }
    EXPECT_FALSE(CheckXDisplay(nullptr, dir).checked);
    // ":0.1" is checked even though no socket exists for it.
    EXPECT_TRUE(CheckXDisplay(":0.1", dir).checked);
}

}  // namespace
