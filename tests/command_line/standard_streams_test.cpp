// The reader started without its standard streams, or with its output a
// pipe whose reader has gone: each case runs in a child process of its own,
// which reports by its exit status what it found.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "startup/standard_streams.h"

namespace {

// Runs body() in a child; its exit status, or 128 + the signal that ended it.
int in_child(int (*body)()) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool is_dev_null(int fd) {
    struct stat here {}, null {};
    return fstat(fd, &here) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(here.st_mode) &&
           here.st_rdev == null.st_rdev;
}

TEST(StandardStreams, EachMissingDescriptorIsOpenedOnDevNull) {
    for (int missing = 0; missing <= 2; ++missing) {
        SCOPED_TRACE(missing);
        static int closed;
        closed = missing;
        EXPECT_EQ(in_child([] {
                      close(closed);
                      mag::guard_standard_streams();
                      if (!is_dev_null(closed)) return 1;
                      // What the reader opens next gets a number of its own.
                      const int next = open("/dev/null", O_RDONLY);
                      return next > 2 ? 0 : 2;
                  }),
                  0);
    }
    EXPECT_EQ(in_child([] {
                  close(0);
                  close(1);
                  close(2);
                  mag::guard_standard_streams();
                  return is_dev_null(0) && is_dev_null(1) && is_dev_null(2) ? 0 : 1;
              }),
              0);
}

TEST(StandardStreams, OpenDescriptorsAreLeftAsTheyAre) {
    EXPECT_EQ(in_child([] {
                  int ends[2];
                  if (pipe(ends) != 0 || dup2(ends[1], 1) != 1) return 3;
                  mag::guard_standard_streams();
                  struct stat out {};
                  return fstat(1, &out) == 0 && S_ISFIFO(out.st_mode) ? 0 : 1;
              }),
              0);
}

TEST(StandardStreams, AWriteIntoAClosedPipeFailsInsteadOfEndingTheProcess) {
    EXPECT_EQ(in_child([] {
                  int ends[2];
                  if (pipe(ends) != 0 || dup2(ends[1], 1) != 1) return 3;
                  close(ends[0]);  // the pipe's reader has gone (mag | head -n1)
                  mag::guard_standard_streams();
                  const ssize_t written = write(1, "line\n", 5);
                  return written < 0 && errno == EPIPE ? 0 : 1;
              }),
              0);
}

}  // namespace
