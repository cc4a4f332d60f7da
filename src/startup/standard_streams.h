// The process's standard streams, made safe before anything else runs.
#pragma once

namespace mag {

// Opens /dev/null on each of descriptors 0, 1 and 2 that the reader was
// started without, so that no file or connection opened later (the X
// server's, above all) takes one of their numbers and gets the reader's
// console lines written into it. Also ignores SIGPIPE: a closed pipe on
// standard output or error fails the write, and the reader reads on. Called
// first thing in main, before any library opens a file; idempotent.
void guard_standard_streams();

}  // namespace mag
