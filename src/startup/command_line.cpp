// GNU-style option parsing for mag, and the program's entry around it.
#include "startup/command_line.h"

#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/escape.h"
#include "platform/graphics/frame_stats.h"
#include "startup/data_check.h"
#include "startup/start_article.h"
#include "startup/startup.h"
#include "watch/watch.h"

#ifndef MAG_VERSION
// Used when the build defines no version; the string is spliced into the --version text.
#define MAG_VERSION "0"
#endif

namespace mag {

// Holds the parsed choices after mag_command copies them in; choices_from_command_line and the
// start-up read it.
CommandLine command_line;

bool choices_from_command_line() {
    // A negative field counts as not given, so any one of the three groups being set skips the
    // options window.
    return command_line.display >= 0 || command_line.sound >= 0 || command_line.quality >= 0;
}

namespace {

constexpr const char* kUsage =
    "Usage: mag [OPTION]...\n"
    "Read the Talmora #2 disk magazine.\n"
    "\n"
    "With no option the options window asks for the display, the sound and the\n"
    "audio quality. Any of the first three groups below skips that window; the\n"
    "choices not given take the window's defaults (full screen, music and\n"
    "effects, 48000/16/S).\n"
    "\n"
    "  --window             read in a window on the desktop\n"
    "  --fullscreen         read on a screen of its own\n"
    "  --nosound            no music and no sound effects\n"
    "  --music-only         music without sound effects\n"
    "  --fx-only            sound effects without music\n"
    "  --quality Q          audio quality: 48000/16/S, 22050/16/M or 11025/8/M\n"
    "  --data DIR           read the issue from DIR instead of the installed data\n"
    "  --watch DIR          build the maker's issue folder DIR, read it, and show\n"
    "                       every saved change at once\n"
    "  --article NAME       open an article after the introduction: intro,\n"
    "                       scene1 ... scene11, coding1 ... coding10\n"
    "  --frame-stats        print frame timing figures when the reader ends\n"
    "  --help               show this help and end\n"
    "  --version            show the version and end\n"
    "\n"
    "Keys of the host: F11 or Alt+Return switch between full screen and window,\n"
    "M mutes the music and brings it back, F12 saves a picture of the screen.\n";

// GNU style: name and version, copyright, licence, warranty.
constexpr const char* kVersion =
    "mag " MAG_VERSION "\n"
    "Copyright (C) 2026 the mag developers\n"
    "License: the program MIT <https://spdx.org/licenses/MIT.html>; the issue's\n"
    "articles, pictures, music and sounds CC BY 4.0\n"
    "<https://creativecommons.org/licenses/by/4.0/>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// A quality's index here is the value stored in CommandLine::quality: 0, 1 or 2.
constexpr const char* kQualities[] = {"48000/16/S", "22050/16/M", "11025/8/M"};

// Codes begin at 256 so they can never equal a character getopt_long returns for a short option or
// for ':' and '?'.
enum LongOnly {
    OPT_WINDOW = 256,
    OPT_FULLSCREEN,
    OPT_NOSOUND,
    OPT_MUSIC_ONLY,
    OPT_FX_ONLY,
    OPT_QUALITY,
    OPT_DATA,
    OPT_ARTICLE,
    OPT_WATCH,
    OPT_FRAME_STATS,
    OPT_HELP,
    OPT_VERSION,
};

// The all-null entry ends the table as getopt_long requires. A null flag pointer makes getopt_long
// return each entry's val.
constexpr option kOptions[] = {
    {"window", no_argument, nullptr, OPT_WINDOW},
    {"fullscreen", no_argument, nullptr, OPT_FULLSCREEN},
    {"nosound", no_argument, nullptr, OPT_NOSOUND},
    {"music-only", no_argument, nullptr, OPT_MUSIC_ONLY},
    {"fx-only", no_argument, nullptr, OPT_FX_ONLY},
    {"quality", required_argument, nullptr, OPT_QUALITY},
    {"data", required_argument, nullptr, OPT_DATA},
    {"article", required_argument, nullptr, OPT_ARTICLE},
    {"watch", required_argument, nullptr, OPT_WATCH},
    {"frame-stats", no_argument, nullptr, OPT_FRAME_STATS},
    {"help", no_argument, nullptr, OPT_HELP},
    {"version", no_argument, nullptr, OPT_VERSION},
    {nullptr, 0, nullptr, 0},
};

// Every parse fault ends with status 2 and a single line on stderr, prefixed "mag: " and pointing
// at --help.
ParseResult fault(const std::string& line) {
    ParseResult result;
    result.action = ParseResult::EXIT;
    result.status = 2;
    result.to_stderr = true;
    result.text = "mag: " + line + " (see mag --help)\n";
    return result;
}

// Help and version text go to stdout, with the status ParseResult is constructed with.
ParseResult finish(const char* text) {
    ParseResult result;
    result.action = ParseResult::EXIT;
    result.text = text;
    return result;
}

// A value from the command line, quoted for a message of one line.
std::string quoted(const char* value) { return "'" + EscapeForConsole(value) + "'"; }

// The long option whose code getopt_long gives back, or null.
const char* long_name(int code) {
    // The name check skips the terminating entry, whose val 0 would otherwise match code 0.
    for (const option& o : kOptions)
        if (o.name && o.val == code) return o.name;
    return nullptr;
}

// stat follows links and fails on a missing path, so a link to a folder counts and a missing path
// gives false.
bool is_folder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// The first fault ends parsing. Within one group a later option overrides an earlier one: --window
// --fullscreen gives display 0.
ParseResult parse_command_line(int argc, char* const* argv) {
    ParseResult result;
    CommandLine& options = result.options;
    // getopt_long keeps its place in globals: start from the beginning, and
    // let it print nothing (the faults are reported below, one line each).
    optind = 0;
    opterr = 0;
    // getopt_long may reorder the pointers it is given, so it works on a null-terminated copy.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    for (;;) {
        int index = -1;
        // A leading ':' makes a missing value come back as ':'.
        int c = getopt_long(argc, args.data(), ":", kOptions, &index);
        // -1 means no options remain.
        if (c == -1) break;
        switch (c) {
            case OPT_WINDOW: options.display = 1; break;
            case OPT_FULLSCREEN: options.display = 0; break;
            case OPT_NOSOUND: options.sound = 3; break;
            case OPT_MUSIC_ONLY: options.sound = 1; break;
            case OPT_FX_ONLY: options.sound = 2; break;
            case OPT_QUALITY: {
                // Resetting first means a bad value fails even when an earlier --quality was
                // valid; 22050/16/M gives 1.
                options.quality = -1;
                for (int q = 0; q < 3; ++q)
                    if (std::strcmp(optarg, kQualities[q]) == 0) options.quality = q;
                if (options.quality < 0)
                    return fault("invalid quality " + quoted(optarg) +
                                 " (choose 48000/16/S, 22050/16/M or 11025/8/M)");
                break;
            }
            case OPT_DATA:
                // Paths and names are checked here, so a bad one is reported before any window
                // opens.
                if (!is_folder(optarg)) return fault("no data folder " + quoted(optarg));
                options.data_dir = optarg;
                break;
            case OPT_ARTICLE:
                // Only a successful lookup with find_start_article is needed here; the result is
                // not kept.
                if (!find_start_article(optarg, nullptr))
                    return fault("unknown article " + quoted(optarg) +
                                 " (choose intro, scene1 to scene11 or coding1 to coding10)");
                options.article = optarg;
                break;
            case OPT_WATCH:
                // A watch folder must be a folder holding a regular file named issue.toml.
                if (!is_folder(optarg) || !is_file(std::string(optarg) + "/issue.toml"))
                    return fault("no issue folder " + quoted(optarg) + " (it holds issue.toml)");
                options.watch_dir = optarg;
                break;
            case OPT_FRAME_STATS: options.frame_stats = true; break;
            case OPT_HELP: return finish(kUsage);
            case OPT_VERSION: return finish(kVersion);
            // optind has already moved past the option, so args[optind - 1] is the word that
            // lacked its value, such as a trailing --quality.
            case ':': return fault("option " + quoted(args[optind - 1]) + " needs a value");
            default:
                // A long option that takes no value was given one (--window=1):
                // getopt_long then answers with that option's own code.
                if (const char* name = long_name(optopt))
                    return fault("option '--" + std::string(name) + "' takes no value");
                // An unknown short option may share its word with others: name it alone.
                if (optopt > 0 && optopt < 256) {
                    // Builds the two-character word "-x" for the letter alone, with its
                    // terminator.
                    const char letter[] = {'-', static_cast<char>(optopt), 0};
                    return fault("unknown option " + quoted(letter));
                }
                // This covers an unknown long option and a prefix that matches several names, such
                // as --f, which could be --fullscreen, --fx-only or --frame-stats.
                return fault("unknown or ambiguous option " + quoted(args[optind - 1]));
        }
    }
    // --watch and --data both set where the issue is read from, so giving both is refused.
    if (!options.watch_dir.empty() && !options.data_dir.empty())
        return fault("--watch reads the issue it builds: give --data or --watch, not both");
    // Any word left after the options is refused; only the first one is named.
    if (optind < argc) return fault("unexpected argument " + quoted(argv[optind]));
    return result;
}

// Returns `status` when the text is written, or 1 with a message otherwise. An errno of 0 is
// replaced by EIO so the message always names an error.
int print_and_end(std::FILE* out, const std::string& text, int status) {
    std::fputs(text.c_str(), out);
    // A full disk or a closed pipe shows only when the buffer is written.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        const int error = errno;
        std::fprintf(stderr, "mag: write error: %s\n", std::strerror(error ? error : EIO));
        return 1;
    }
    return status;
}

int mag_command(int argc, char** argv) {
    ParseResult parsed = parse_command_line(argc, argv);
    // Faults go to stderr with their status and no flush check; help and version go through
    // print_and_end.
    if (parsed.action == ParseResult::EXIT) {
        if (parsed.to_stderr) {
            std::fputs(parsed.text.c_str(), stderr);
            return parsed.status;
        }
        return print_and_end(stdout, parsed.text, parsed.status);
    }
    // The data folder is set and the watch is started before the completeness check, because that
    // check reads the folder the reader will use.
    command_line = parsed.options;
    if (!command_line.data_dir.empty()) SetDataDir(command_line.data_dir);
    if (command_line.frame_stats) FrameStatsEnable(true);
    if (!command_line.watch_dir.empty() && !watch_start(command_line.watch_dir)) return 1;
    // A folder without what the start needs is said once, before any window.
    if (!data_folder_complete()) {
        watch_clean_up();
        return 1;
    }
    // The watch is cleaned up and the frame figures printed only after the reader returns, and its
    // status is passed on unchanged.
    int status = mag_main();
    watch_clean_up();
    if (command_line.frame_stats) std::fputs(FrameStatsReport().c_str(), stdout);
    return status;
}

}  // namespace mag
