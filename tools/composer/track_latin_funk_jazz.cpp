// "Latin Funk Jazz": D Dorian at 112 beats per minute. Congas in a tumbao,
// cowbell and timbales over a funk kick and snare, an anticipated bass, an
// electric-piano montuno on the syncopated eighths, and a short-breathed
// brass line that takes over from the congas in the middle.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Builds the Latin Funk Jazz module. The section lambda lays a drum groove and, when asked, the
// bass and the electric-piano montuno on channels 0 to 2 of a new pattern. Channel 3 then carries
// either a conga tumbao or a brass line from tune, never both in one pattern. The brass melodies
// all read the shared style by reference, so the change to its center before solo2 reaches every
// melody written after it. Eighteen play slots reuse twelve patterns.
Module compose_latin_funk_jazz(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 112);

    Voice kick = song.add(make_drum(Drum::kKick, "kick", 54));
    Voice snare = song.add(make_drum(Drum::kSnare, "snare", 40));
    Voice cowbell = song.add(make_drum(Drum::kCowbell, "cowbell", 24));
    Voice timbale = song.add(make_drum(Drum::kTimbale, "timbale", 40));
    Voice conga_hi = song.add(make_drum(Drum::kCongaHigh, "conga", 40));
    Voice conga_lo = song.add(make_drum(Drum::kCongaLow, "tumba", 42));
    Voice slap = song.add(make_drum(Drum::kCongaSlap, "conga slap", 38));
    Voice low = song.add(make_tone(Tone::kFunkBass, 24, "funk bass", 48));
    ChordSet montuno;
    // These are exactly the four chord kinds that vamp and bridge use: min7, dom9, maj7 and dom7.
    for (K k : {K::kMin7, K::kDom9, K::kMaj7, K::kDom7})
        montuno.voices.push_back({k, song.add(make_tone(Tone::kEPiano, chord_voicing(k), 36,
                                                        std::string("montuno piano ") + chord_name(k), 38))});
    Voice horn = song.add(make_tone(Tone::kBrass, 48, "brass", 42));

    // kHands is shared: groove writes congas to it in some patterns, and write puts the brass
    // there in others.
    const int kDrums = 0, kBass = 1, kPiano = 2, kHands = 3;
    // 'C' sets the third field to 32, and 'T' is the only hit with a fourth field (-4).
    const std::vector<Hit> kit = {{'k', kick, -1},    {'s', snare, -1},   {'c', cowbell, -1},
                                  {'C', cowbell, 32}, {'t', timbale, -1}, {'T', timbale, -1, -4}};
    // This table is separate from kit, so 's' here plays the conga slap, not the snare.
    const std::vector<Hit> hands = {{'h', conga_hi, 18}, {'o', conga_hi, -1}, {'l', conga_lo, -1}, {'s', slap, -1}};
    const Key key{D, scale::kDorian};

    const Progression vamp = {bar(D, K::kMin7), bar(G, K::kDom9), bar(D, K::kMin7), bar(G, K::kDom9)};
    const Progression bridge = {bar(Bb, K::kMaj7), bar(A, K::kMin7), bar(G, K::kMin7), bar(A, K::kDom7)};
    const Chord dm{D, K::kMin7};
    const Chord bb{Bb, K::kMaj7};

    // Three cowbell-and-snare bars, then a timbale fill bar that closes the phrase.
    const std::string drums = bars("C.c.s.ckk.c.s.c.", 3) + "C.c.s.ckt.t.tTtT";
    const std::string drums_b = bars("k.c.s.c.k.ckscc.", 3) + "k.c.s.ckt.tTt.TT";
    // A two-bar figure repeated twice, filling the same 64 steps as the one-bar drum strings.
    const std::string tumbao = bars(
        "h.h.s.h.h.h.o.o."
        "h.h.s.h.h.l.o.l.",
        2);
    const std::string tumbao2 = bars(
        "h.o.s.h.h.l.o.o."
        "s.h.s.h.o.l.o.l.",
        2);
    const std::string anticipated = bars(
        "R.....5...R..5.8"
        "R..R..5.^.R.7.b.",
        2);
    const std::string bridge_bass = bars(
        "R.....5.^.R...8."
        "R..R..5.^.R.5.b.",
        2);
    const std::string montuno_rows = bars(
        "x.x..x.x.x..x.x."
        ".x.x..x.x..x.x..",
        2);

    // Unlike other tracks, tune passes this style itself, not a copy, so later edits to it change
    // every melody made after them.
    MelodyStyle style{key, 62, 81, 69, 0.5, 0.15, 44, false, 0};
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        Rng rng(seed);
        return melody(prog, rhythm, style, rng);
    };
    const std::string shout =
        "x.x.x.X.....x.x."
        "X.x.x.....x.x.X."
        "x.x.x.X.....x.x."
        "x.x.x.x.X.......";
    const std::string shout2 =
        "..x.x.x.X...x.x."
        "x.....x.x.x.X..."
        "..x.x.x.X...x.x."
        "x.x.x.X.X.......";

    // An empty bass string leaves the bass channel unwritten, and `piano` false leaves the montuno
    // out. Both are used for the sparse intro and break.
    auto section = [&](const Progression& prog, const std::string& d, const std::string& line, bool piano,
                       const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kDrums, d, kit);
        if (!line.empty()) bass(song, p, kBass, prog, line, low, 26, -1, after);
        if (piano) comp(song, p, kPiano, prog, montuno_rows, montuno, 50, -1);
        return p;
    };

    // The intro uses only drums and congas; bass enters in intro2 and the piano in a.
    int intro = section(vamp, drums, "", false, dm);
    groove(song, intro, kHands, tumbao, hands);
    int intro2 = section(vamp, drums, anticipated, false, dm);
    groove(song, intro2, kHands, tumbao, hands);
    int a = section(vamp, drums, anticipated, true, dm);
    groove(song, a, kHands, tumbao, hands);
    int a2 = section(vamp, drums_b, anticipated, true, bb);
    groove(song, a2, kHands, tumbao2, hands);
    int b = section(bridge, drums_b, bridge_bass, true, bb);
    write(song, b, kHands, horn, tune(bridge, shout, 91));
    int b2 = section(bridge, drums_b, bridge_bass, true, dm);
    write(song, b2, kHands, horn, tune(bridge, shout2, 92));
    int solo = section(vamp, drums, anticipated, true, dm);
    write(song, solo, kHands, horn, tune(vamp, shout2, 93));
    // Raises the melody's centre for solo2's line only, since it is the last tune call.
    style.center = 74;
    int solo2 = section(vamp, drums_b, anticipated, true, bb);
    write(song, solo2, kHands, horn, tune(vamp, shout, 94));
    int brk = section(vamp, drums, "", false, dm);
    groove(song, brk, kHands, tumbao2, hands);
    int brk2 = section(vamp, drums_b, anticipated, false, dm);
    groove(song, brk2, kHands, tumbao, hands);
    int outro = section(vamp, drums, anticipated, true, dm);
    groove(song, outro, kHands, tumbao2, hands);

    // Patterns a, a2, b and b2 are queued up to three times. The brass sections b and b2 follow
    // the conga sections a and a2.
    for (int p : {intro, intro2, a, a2, b, b2, a, solo, solo2, b, b2, brk, brk2, a, a2, b, b2, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
