// "Clear Mind": calm ambient. F major with a Lydian glow at 70 beats per
// minute: glassy pads changing every two bars, a sub bass under them, a few
// electric-piano notes with their echo on the other side, and in the middle
// only the softest kick and shaker.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Each pattern gets pads and sub bass, optionally an electric-piano line, and then on kEcho either
// that line's echo or the soft kit. All patterns exist before the play list queues them.
Module compose_clear_mind(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 70);

    ChordSet glass;
    // There is one glass pad voice per kind, each built from that kind's chord_voicing. Maj9, Min9
    // and Sus2 are every kind used by p1 to p4.
    for (K k : {K::kMaj9, K::kMin9, K::kSus2})
        glass.voices.push_back({k, song.add(make_tone(Tone::kGlassPad, chord_voicing(k), 36,
                                                      std::string("glass pad ") + chord_name(k), 40, 41))});
    Voice sub = song.add(make_tone(Tone::kSubBass, 24, "sub bass", 30));
    Voice keys = song.add(make_tone(Tone::kEPiano, 48, "electric piano", 42));
    Voice kick = song.add(make_drum(Drum::kSoftKick, "soft kick", 40));
    Voice shaker = song.add(make_drum(Drum::kShaker, "shaker", 16));

    const int kPad = 0, kBass = 1, kKeys = 2, kEcho = 3;
    const std::vector<Hit> kit = {{'k', kick, -1}, {'z', shaker, -1}, {'Z', shaker, 22}};
    const Key key{F, scale::kLydian};

    const Progression p1 = {bar(F, K::kMaj9, 32), bar(D, K::kMin9, 32)};
    const Progression p2 = {bar(Bb, K::kMaj9, 32), bar(C, K::kSus2, 32)};
    const Progression p3 = {bar(A, K::kMin9, 32), bar(D, K::kMin9, 32)};
    const Progression p4 = {bar(Bb, K::kMaj9, 32), bar(C, K::kSus2, 32)};

    MelodyStyle style{key, 64, 81, 72, 0.5, 0.2, 40, false, 0};
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        Rng rng(seed);
        return melody(prog, rhythm, style, rng);
    };
    const std::string drift =
        "x-------x---x---"
        "x---------------"
        "....x---x---x---"
        "x---------------";
    const std::string float_ =
        "....x-----x-----"
        "x-------........"
        "....x-----x-x---"
        "x---------------";
    const std::string few =
        "x---------------"
        "....x-------x---"
        "x---------------"
        "........x-------";

    auto section = [&](const Progression& prog, const std::string& rhythm, std::uint64_t seed, bool drums) {
        int p = song.add_pattern();
        pads(song, p, kPad, prog, glass, 48, -1);
        // after is the section's own first chord; for p1 that is F major nine.
        bass(song, p, kBass, prog, bars("R...............R...............", 2), sub, 29, -1, prog.front().chord);
        // intro and outro pass an empty rhythm, so they carry only pads and bass, and their seed 0
        // is never used.
        if (!rhythm.empty()) {
            Line line = tune(prog, rhythm, seed);
            write(song, p, kKeys, keys, line);
            // kEcho holds either this echo or the kit below, never both, since both choices hang
            // on drums.
            if (!drums) write(song, p, kEcho, keys, echo(line, 3, 0.45));
        }
        if (drums) groove(song, p, kEcho, bars("k.......z.....z.", 3) + "k.......z...Z.z.", kit);
        return p;
    };

    int intro = section(p1, "", 0, false);
    int a1 = section(p1, drift, 51, false);
    int a2 = section(p2, float_, 52, false);
    int a3 = section(p3, drift, 53, false);
    int a4 = section(p4, few, 54, false);
    int d1 = section(p1, float_, 55, true);
    int d2 = section(p2, drift, 56, true);
    // tune reads style by reference at call time, so d3, d4 and brk get center 77. a1 was built
    // earlier and keeps 72, even when it is replayed after brk.
    style.center = 77;
    int d3 = section(p3, float_, 57, true);
    int d4 = section(p4, drift, 58, true);
    int brk = section(p3, few, 59, false);
    int outro = section(p4, "", 0, false);

    for (int p : {intro, a1, a2, a3, a4, d1, d2, d3, d4, brk, a1, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
