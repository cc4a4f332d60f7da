// "Ambivalencia": bittersweet bossa. 120 beats per minute, moving between
// A minor and A major: a strummed nylon guitar in the bossa rhythm, an
// upright bass on root and fifth, rim and shaker, and a flute that sings
// the tune. The major sections borrow a minor chord to keep it wistful.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Adds nine samples: three drums, the bass, one nylon sample per chord kind and the flute. It then
// fills ten patterns through section and write and sets the play order before finish adds speed,
// tempo and the loop jump.
Module compose_ambivalencia(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 120);

    Voice kick = song.add(make_drum(Drum::kSoftKick, "soft kick", 48));
    Voice rim = song.add(make_drum(Drum::kRim, "rim", 34));
    Voice shaker = song.add(make_drum(Drum::kShaker, "shaker", 22));
    Voice low = song.add(make_tone(Tone::kUprightBass, 24, "upright bass", 54));
    ChordSet guitar;
    for (K k : {K::kMin7, K::kMaj7, K::kDom7, K::kHalfDim})
        guitar.voices.push_back({k, song.add(make_tone(Tone::kNylon, chord_voicing(k), 36,
                                                       std::string("nylon chord ") + chord_name(k), 40))});
    Voice flute = song.add(make_tone(Tone::kFlute, 48, "flute", 40));

    const int kPerc = 0, kBass = 1, kGuitar = 2, kFlute = 3;
    // Only 'Z' sets a volume, 30; the other keys play at their sample's own.
    const std::vector<Hit> kit = {{'k', kick, -1}, {'r', rim, -1}, {'z', shaker, -1}, {'Z', shaker, 30}};

    const Progression minor = {bar(A, K::kMin7), bar(D, K::kMin7), bar(B, K::kHalfDim, 8), bar(E, K::kDom7, 8),
                               bar(A, K::kMin7)};
    const Progression relative = {bar(A, K::kMin7), bar(D, K::kMin7), bar(G, K::kDom7), bar(C, K::kMaj7)};
    const Progression major = {bar(A, K::kMaj7), bar(Fs, K::kMin7), bar(B, K::kMin7), bar(E, K::kDom7)};
    const Progression borrowed = {bar(A, K::kMaj7), bar(D, K::kMaj7), bar(D, K::kMin7), bar(E, K::kDom7)};
    const Progression homeward = {bar(A, K::kMin7), bar(D, K::kMin7), bar(B, K::kHalfDim), bar(E, K::kDom7)};
    const Key a_minor{A, scale::kMinor};
    const Key a_major{A, scale::kMajor};
    const Chord am{A, K::kMin7};

    // Each rhythm fills one 64-row pattern: 32 characters × 2, 16 × 4, or the 64-character melody
    // rhythms.
    const std::string perc = bars(
        "k.zrz.r.k.r.zrk."
        "k.r.z.r.k.z.r.zZ",
        2);
    const std::string perc_light = bars(
        "z.zrz.r.z.r.zrz."
        "z.r.z.r.z.z.r.zZ",
        2);
    const std::string strum = bars(
        "x..x..x...x..x.."
        "..x..x..x..x..o.",
        2);
    const std::string bossa = bars("R.....5.R.....5.", 4);

    // In field order this gives a range of 64..81, phrases centred on 72, peak 0.5, leap chance
    // 0.1, volume 34, notes cut at rests and vibrato parameter 0x34. The object is shared: tune
    // overwrites its key, and center changes later, so each call sees whatever was set before it.
    MelodyStyle style{a_minor, 64, 81, 72, 0.5, 0.1, 34, true, 0x34};
    // Each call starts its own Rng from the seed it is given.
    auto tune = [&](const Progression& prog, const Key& key, std::string_view rhythm, std::uint64_t seed) {
        Rng rng(seed);
        style.key = key;
        return melody(prog, rhythm, style, rng);
    };
    const std::string sigh =
        "x-----x-x-------"
        "..x-x-x-x-----.."
        "x-----x-x-------"
        "..x-x-x-X-------";
    const std::string lilt =
        "....x-x-x---x---"
        "x-------....x-x-"
        "....x-x-x---x---"
        "x-x-x-------....";
    const std::string open =
        "X-------x-x-x---"
        "x-----------x-x-"
        "x-------x-x-x---"
        "x---x---X-------";

    // Puts percussion, guitar and bass into one new pattern, with the guitar root in 45..56 and
    // the bass root in 33..44. `after` matches the first chord of every pattern that follows it in
    // the order. For example, b2 precedes a, a3 and outro, all opening on A minor 7, and outro
    // loops back to intro.
    auto section = [&](const Progression& prog, const std::string& p, const std::string& comp_rows,
                       const std::string& bass_rows, const Chord& after) {
        int pat = song.add_pattern();
        groove(song, pat, kPerc, p, kit);
        comp(song, pat, kGuitar, prog, comp_rows, guitar, 45, -1);
        bass(song, pat, kBass, prog, bass_rows, low, 33, -1, after);
        return pat;
    };

    // The intro's bass plays only a root at the top of each bar.
    int intro = section(minor, perc_light, strum, bars("R...............", 4), am);
    int intro2 = section(minor, perc, strum, bossa, am);
    int a = section(minor, perc, strum, bossa, am);
    write(song, a, kFlute, flute, tune(minor, a_minor, sigh, 31));
    int a2 = section(relative, perc, strum, bossa, {A, K::kMaj7});
    write(song, a2, kFlute, flute, tune(relative, a_minor, lilt, 32));
    int b = section(major, perc, strum, bossa, {A, K::kMaj7});
    write(song, b, kFlute, flute, tune(major, a_major, open, 33));
    int b2 = section(borrowed, perc, strum, bossa, am);
    write(song, b2, kFlute, flute, tune(borrowed, a_major, lilt, 34));
    int brk = section(borrowed, bars("z...z...z...z...", 4), strum, bars("R.......R.......", 4), {A, K::kMaj7});
    int brk2 = section(major, perc_light, strum, bossa, {A, K::kMaj7});
    write(song, brk2, kFlute, flute, tune(major, a_major, sigh, 35));
    // Raised after all the earlier tunes, so only a3 and outro start their phrases higher.
    style.center = 76;
    int a3 = section(minor, perc, strum, bossa, am);
    write(song, a3, kFlute, flute, tune(minor, a_minor, open, 36));
    int outro = section(homeward, perc_light, strum, bossa, am);
    write(song, outro, kFlute, flute, tune(homeward, a_minor, sigh, 37));

    // These patterns have no flute line. A volume-0 cut on row 0 silences a note still held from
    // the pattern before, as a2 before brk or outro before the loop back to intro.
    for (int p : {intro, intro2, brk}) song.cut(p, 0, kFlute);
    // The order has seventeen entries. outro appears once, so finish puts the loop jump straight
    // into it without making a copy.
    for (int p : {intro, intro2, a, a2, b, b2, a, a2, brk, brk2, b, b2, a3, a2, b, b2, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
