// The one table of the repository's issue titles: the article lists, the
// name strips above open articles and the music tracks. Pictures and
// articles both read it, so a caption always matches its article. A maker's
// issue has the same table in its manifest (kit/manifest.h); `Titles` holds
// either.
#pragma once

#include <array>
#include <string>

namespace issue {

struct ArticleTitle {
    const char* file;     // under data/articles/
    const char* caption;  // the list row (scene or coding list)
    const char* name;     // the strip drawn above the open article
};

inline constexpr ArticleTitle kIntro = {"intro.txt", "Introduction", "Welcome to Talmora #2"};

inline constexpr ArticleTitle kScene[11] = {
    {"scene1.txt", "What Is a Disk Magazine", "Scene: What Is a Disk Magazine"},
    {"scene2.txt", "The Demoscene in Brief", "Scene: The Demoscene in Brief"},
    {"scene3.txt", "Tracker Music", "Scene: Tracker Music"},
    {"scene4.txt", "Pixels by Hand", "Scene: Pixels by Hand"},
    {"scene5.txt", "Demo Parties", "Scene: Demo Parties"},
    {"scene6.txt", "Reading on a Screen", "Scene: Reading on a Screen"},
    {"scene7.txt", "Watching Demos", "Scene: Watching Demos"},
    {"scene8.txt", "Compos and Voting", "Scene: Compos and Voting"},
    {"scene9.txt", "Sound Chips", "Scene: Sound Chips of the Home Computers"},
    {"scene10.txt", "File Formats of the Scene", "Scene: File Formats and How to Open Them"},
    {"scene11.txt", "Cracktros and Intros", "Scene: Cracktros and Intros"},
};

inline constexpr ArticleTitle kCoding[10] = {
    {"coding1.txt", "Textured Quads in Software", "Coding: Textured Quads in Software"},
    {"coding2.txt", "Fades and Blending", "Coding: Fades and Blending"},
    {"coding3.txt", "Bitmap Fonts and Layout", "Coding: Bitmap Fonts and Text Layout"},
    {"coding4.txt", "Tracker Modules and Mixing", "Coding: Tracker Modules and Mixing"},
    {"coding5.txt", "Double Buffering, VBlank", "Coding: Double Buffering and VBlank"},
    {"coding6.txt", "Fixed-Point Arithmetic", "Coding: Fixed-Point Arithmetic"},
    {"coding7.txt", "Dirty Rectangles", "Coding: Dirty Rectangles"},
    {"coding8.txt", "Timing Without VSync", "Coding: Timing Without Vertical Sync"},
    {"coding9.txt", "Copper Bars and Plasma", "Coding: Copper Bars and Plasma"},
    {"coding10.txt", "Starfields and Scrollers", "Coding: Starfields and Scrollers"},
};

struct TrackTitle {
    const char* file;   // under data/music/, fixed by the reader's track table
    const char* title;  // the options-page line and the module's own title
    const char* mood;   // what the music should feel like
};

inline constexpr TrackTitle kTracks[10] = {
    {"01-ephemere_by_Brenlo.mod", "Ephemere", "light and airy, bright arpeggios, mid tempo"},
    {"02-bones_and_skulls_by_Brenlo.mod", "Bones and Skulls", "dark and driving, minor key, heavy drums"},
    {"03-ambivalencia_by_Tamsk.mod", "Ambivalencia", "bittersweet, latin rhythm, minor/major shifts"},
    {"04-clear_mind_by_Orvel.mod", "Clear Mind", "calm ambient pads, slow, few drums"},
    {"05-a_jazz_fusion_mood_by_Brenlo.mod", "A Jazz Fusion Mood", "jazz fusion: extended chords, walking bass"},
    {"06-groove_that_shit_by_Quibb.mod", "Groove That S**t", "funk: syncopated bass and tight drums"},
    {"07-july_by_Zennt.mod", "July", "warm summer pop, major key, relaxed"},
    {"08-latin_funk_jazz_by_Brenlo.mod", "Latin Funk Jazz", "latin percussion, funky bass, jazzy chords"},
    {"09-return_in_space_by_Zennt.mod", "Return in Space", "spacious: long echoes, slow pads, sparse melody"},
    {"10-humm_by_Halvor.mod", "Humm", "minimal, humming drone bass, gentle pulse"},
};

// The titles of one issue as the pictures are lettered with them.
struct Titles {
    struct Article {
        std::string file, caption, name;  // as in ArticleTitle
    };
    struct Track {
        std::string file, title;  // as in TrackTitle
    };
    Article intro;
    std::array<Article, 11> scene;
    std::array<Article, 10> coding;
    std::array<Track, 10> tracks;
};

// The tables above as Titles.
const Titles& repository_titles();

}  // namespace issue
