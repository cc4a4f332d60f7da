// DOS services shared by every backend: console output, PROGDIR paths, Delay.
#include "platform/dos/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <mutex>

#include "platform/dos/dos_host.h"
#include "platform/timer/timer.h"

namespace {

std::mutex g_console_lock;
std::string g_console;
bool g_echo = true;

std::string& progdir() {
    static std::string dir = [] {
        char buffer[4096];
        ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        if (n <= 0) return std::string(".");
        buffer[n] = 0;
        std::string path(buffer);
        std::size_t slash = path.rfind('/');
        return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    }();
    return dir;
}

LONG write_console(std::FILE* stream, const char* text, std::size_t length) {
    std::lock_guard<std::mutex> guard(g_console_lock);
    g_console.append(text, length);
    if (g_echo) {
        std::fwrite(text, 1, length, stream);
        std::fflush(stream);
    }
    return static_cast<LONG>(length);
}

LONG vformat(std::FILE* stream, const char* format, va_list args) {
    char small[1024];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return -1;
    if (static_cast<std::size_t>(n) < sizeof small) return write_console(stream, small, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, args);
    return write_console(stream, big.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::atomic<void (*)()> g_dos_delay_hook{nullptr};
void (*g_dos_open_hook)(const char* host_path) = nullptr;

bool DataArrivesOnOpen() { return g_dos_open_hook != nullptr; }

namespace {

// Delay's ticks in slices, with done() (when given) looked at in between.
void delay(LONG ticks, bool (*done)()) {
    if (ticks <= 0) return;
    std::uint64_t deadline = TimerNowNs() + static_cast<std::uint64_t>(ticks) * (1000000000ull / TICKS_PER_SECOND);
    // Keep the windows answering during long waits.
    while (TimerNowNs() < deadline) {
        if (done && done()) return;
        if (void (*hook)() = g_dos_delay_hook.load()) hook();
        std::uint64_t now = TimerNowNs();
        std::uint64_t slice = now + 10000000ull;  // 10 ms
        if (slice > deadline) slice = deadline;
        if (done)
            TimerSleepUntilNsOr(slice, done);
        else
            TimerSleepUntilNs(slice);
    }
}

}  // namespace

void Delay(LONG ticks) { delay(ticks, nullptr); }
void DelayUntil(LONG ticks, bool (*done)()) { delay(ticks, done); }

LONG Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LONG n = vformat(stdout, format, args);
    va_end(args);
    return n;
}

LONG PutStr(const char* text) {
    std::string line(text);
    line += '\n';
    return write_console(stdout, line.data(), line.size());
}

LONG ErrPrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LONG n = vformat(stderr, format, args);
    va_end(args);
    return n;
}

namespace {

std::string g_data_dir;

bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string DataDir() {
    if (!g_data_dir.empty()) return g_data_dir;
    const std::string beside = progdir() + "/data";
    if (is_folder(beside)) return beside;
    const std::string installed = progdir() + "/../share/mag/data";
    if (is_folder(installed)) return installed;
    return beside;
}

void SetDataDir(const std::string& folder) {
    g_data_dir = folder;
    while (g_data_dir.size() > 1 && g_data_dir.back() == '/') g_data_dir.pop_back();
}

std::string HostPath(const char* path) {
    static const char prefix[] = "PROGDIR:";
    static const char data[] = "PROGDIR:data";
    if (std::strncmp(path, data, sizeof data - 1) == 0) {
        const char* rest = path + sizeof data - 1;
        if (*rest == 0 || *rest == '/') return DataDir() + rest;
    }
    if (std::strncmp(path, prefix, sizeof prefix - 1) == 0) return progdir() + "/" + (path + sizeof prefix - 1);
    return path;
}

namespace {

bool regular(const struct stat& info) { return S_ISREG(info.st_mode); }

// Reading opens only regular files. A FIFO, a device or a folder named where
// a file is expected would block in open or read, or read as something else;
// it is answered as a missing file. The type is looked at before opening
// (opening some devices does something), and again on what was opened: the
// open does not wait, in case a FIFO took the file's place in between. The
// flag is cleared again on what passes: a file system in user space is
// handed the flag with every read and may refuse to wait.
std::FILE* open_for_reading(const std::string& path, const char* mode) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !regular(info)) {
        errno = ENOENT;
        return nullptr;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (fstat(fd, &info) != 0 || !regular(info) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        errno = ENOENT;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

}  // namespace

std::FILE* OpenFile(const char* path, const char* mode) {
    const std::string host = HostPath(path);
    if (mode[0] == 'r' && !std::strchr(mode, '+')) {
        if (g_dos_open_hook) g_dos_open_hook(host.c_str());
        return open_for_reading(host, mode);
    }
    return std::fopen(host.c_str(), mode);
}

void ReadUnbuffered(std::FILE* file) { std::setvbuf(file, nullptr, _IONBF, 0); }

std::size_t ReadParts(std::FILE* file, const ReadPart* parts, std::size_t count) {
    constexpr std::size_t MAX_VECTORS = 1024;  // what Linux takes in one readv
    const int fd = fileno(file);
    std::size_t total = 0;
    std::size_t next = 0;    // the first part not yet full
    std::size_t filled = 0;  // its bytes already read
    iovec vectors[MAX_VECTORS];
    while (next < count) {
        std::size_t n = 0;
        for (std::size_t k = next; k < count && n < MAX_VECTORS; ++k, ++n) {
            const std::size_t skip = k == next ? filled : 0;
            vectors[n].iov_base = static_cast<char*>(parts[k].data) + skip;
            vectors[n].iov_len = parts[k].bytes - skip;
        }
        const ssize_t got = readv(fd, vectors, static_cast<int>(n));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        total += static_cast<std::size_t>(got);
        auto left = static_cast<std::size_t>(got);
        while (next < count && left >= parts[next].bytes - filled) {
            left -= parts[next].bytes - filled;
            ++next;
            filled = 0;
        }
        filled += left;
    }
    return total;
}

long FileBytes(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0) return -1;
    return static_cast<long>(info.st_size);
}

void SetProgDir(const std::string& folder) { progdir() = folder; }
const std::string& ProgDir() { return progdir(); }

const std::string& ConsoleText() { return g_console; }

std::vector<std::string> ConsoleLines() {
    std::lock_guard<std::mutex> guard(g_console_lock);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < g_console.size()) {
        std::size_t end = g_console.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(g_console.substr(start));
            break;
        }
        lines.push_back(g_console.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void ClearConsoleText() {
    std::lock_guard<std::mutex> guard(g_console_lock);
    g_console.clear();
}

void SetConsoleEcho(bool echo) { g_echo = echo; }
