// DOS: the program's folder, console output, tick waits and ending the program.
//
// Console output goes through these calls so that tests can read it back
// line by line. Paths starting with "PROGDIR:" name files beside the
// executable, except the data: "PROGDIR:data/..." names the data
// folder (see DataDir).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/exec/types.h"
#include "platform/host/host.h"

// Ticks per second of Delay.
constexpr LONG TICKS_PER_SECOND = 50;

// Waits n ticks of 1/50 s (none for n <= 0). The headless build advances its
// virtual clock instead of sleeping.
void Delay(LONG ticks);
// Waits as Delay, but returns as soon as done() holds: for waits on what
// another process does (see TimerSleepUntilNsOr for the headless build).
void DelayUntil(LONG ticks, bool (*done)());

// Formats to standard output (C printf conventions) and flushes at once, so
// that a line printed without its new line shows before a long stage.
LONG Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Writes the text and a new line, as C puts.
LONG PutStr(const char* text);
// Formats to the error output.
LONG ErrPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Exit(status) ends the program (platform/host/host.h). The headless
// backend throws this, which tests catch; nothing after the call runs.
struct DosExit {
    LONG status;
};

// The host path of an Amiga-style path: "PROGDIR:data" becomes the data
// folder, any other "PROGDIR:" the program's folder; other paths are
// returned unchanged.
std::string HostPath(const char* path);
// fopen on HostPath(path). For reading, only a regular file opens: a FIFO,
// a device or a folder gives null, as a missing file does, and never blocks.
std::FILE* OpenFile(const char* path, const char* mode);
// A stream of OpenFile read in large pieces: made unbuffered, so that each
// read goes straight into the caller's memory and the stream asks the system
// for no buffer size. Called before the stream's first read.
void ReadUnbuffered(std::FILE* file);
// A piece of memory that ReadParts fills.
struct ReadPart {
    void* data;
    std::size_t bytes;
};
// Reads the stream's next bytes into the parts, in order: what one fread of
// their total into a single buffer, split between them afterwards, would
// give them. A file that ends early fills what it has and leaves the rest as
// it was. Returns the bytes read; one system call when the file has them all
// (up to 1024 parts). Only for a stream made unbuffered by ReadUnbuffered,
// so that no bytes wait in it.
std::size_t ReadParts(std::FILE* file, const ReadPart* parts, std::size_t count);
// The size in bytes of the regular file that the stream reads, or -1.
long FileBytes(std::FILE* file);
// Sets the folder that "PROGDIR:" names (default: the executable's folder).
void SetProgDir(const std::string& folder);
const std::string& ProgDir();
// The data folder: the one set by SetDataDir (mag --data); else
// "data" in the program's folder when it exists there (a build folder);
// else "../share/mag/data" from the program's folder when that exists (an
// installed program); else "data" in the program's folder. Looked up anew
// on every call, so a folder made later is found.
std::string DataDir();
// Sets the data folder; an empty string goes back to the lookup above.
void SetDataDir(const std::string& folder);
// True where the host brings the data folder's files in only as they are
// opened (the browser's page fetches them behind the options window): there
// a file that is not here yet is not missing. Valid after OpenHost.
bool DataArrivesOnOpen();

// Everything written by Printf, PutStr and ErrPrintf so far, as one string
// (every build keeps it; tests read it, the real build never does).
const std::string& ConsoleText();
// The console text split at new lines; an unfinished last line is included.
std::vector<std::string> ConsoleLines();
void ClearConsoleText();
// Whether Printf also writes to the real standard output (default yes).
void SetConsoleEcho(bool echo);
