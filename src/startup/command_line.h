// The command line of mag: GNU-style options that preset what the options
// window asks, point the reader at another data folder, open an article at
// start and report frame timing. With no option at all the reader starts
// exactly as it always has, options window first.
#pragma once

#include <cstdio>
#include <string>

namespace mag {

// The choices of the options window that the command line can make; -1 is
// "not given" (the window's own default then applies).
struct CommandLine {
    int display = -1;   // 0 full screen, 1 window: the "System:" choice
    int sound = -1;     // 0 music and effects, 1 music only, 2 effects only, 3 none: "Sound:"
    int quality = -1;   // 0 "48000/16/S", 1 "22050/16/M", 2 "11025/8/M": "Ahi Setup:"
    std::string data_dir;  // --data, or empty
    std::string article;   // --article, or empty
    std::string watch_dir;  // --watch: a maker's issue folder, built and watched; or empty
    bool frame_stats = false;
};

extern CommandLine command_line;  // what the command line asked for; all unset when it was empty

// True when any of the options window's choices came from the command line:
// the window is then skipped and the others take the window's defaults.
bool choices_from_command_line();

// The outcome of parsing: run the reader, or end at once with `status` after
// printing `text` (help and version to standard output, a fault to the error
// output).
struct ParseResult {
    enum Action { RUN, EXIT } action = RUN;
    int status = 0;
    std::string text;
    bool to_stderr = false;
    CommandLine options;
};

// Parses argv (argv[0] is the program's name) and checks every value; never
// prints and never touches the globals, so it can be called again. A wrong
// option or value gives EXIT, status 2 and one line naming the fault.
ParseResult parse_command_line(int argc, char* const* argv);

// Writes help or version text to `out` and flushes it. Returns `status`, or
// 1 after one line "mag: write error: ..." on the error output when the text
// could not be written (a full disk, a closed pipe), as GNU tools do.
int print_and_end(std::FILE* out, const std::string& text, int status);

// The program's entry: parses, prints help, version or the fault, applies
// the options (data folder, frame statistics) and runs the reader. Returns
// the exit status.
int mag_command(int argc, char** argv);

}  // namespace mag
