#include "platform/intuition/x_display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// The display number of ":N", ":N.S", "unix:N" or "unix:N.S"; -1 for any
// other form (a host name, a path, nothing).
long local_display_number(const char* display) {
    if (!display) return -1;
    const char* colon = std::strchr(display, ':');
    if (!colon) return -1;
    const std::string host(display, colon);
    if (!host.empty() && host != "unix") return -1;
    const char* digits = colon + 1;
    if (*digits < '0' || *digits > '9') return -1;
    long n = 0;
    for (; *digits >= '0' && *digits <= '9'; ++digits) {
        n = n * 10 + (*digits - '0');
        if (n > 65535) return -1;
    }
    if (*digits != '\0' && *digits != '.') return -1;
    return n;
}

// Connects to a Unix socket (abstract when the name starts with '@') and
// closes it; 0 on success, else errno.
int try_connect(const std::string& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= sizeof address.sun_path) return ENAMETOOLONG;
    std::memcpy(address.sun_path, name.data(), name.size());
    socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    if (name[0] == '@') {
        address.sun_path[0] = '\0';
    } else {
        length += 1;  // the path's terminating NUL
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return errno;
    int error = 0;
    while (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
    }
    close(fd);
    return error;
}

}  // namespace

XDisplayCheck CheckXDisplay(const char* display, const std::string& socket_dir) {
    XDisplayCheck check;
    const long n = local_display_number(display);
    if (n < 0) return check;
    check.checked = true;
    const std::string path = socket_dir + "/X" + std::to_string(n);
    if (try_connect("@" + path) == 0) {
        check.answers = true;
        return check;
    }
    const int error = try_connect(path);
    if (error == 0) {
        check.answers = true;
        return check;
    }
    check.reason = path + ": " + std::strerror(error);
    return check;
}
