// "A Jazz Fusion Mood": F major at 126 beats per minute with a light swing.
// Extended chords (minor ninths, thirteenths, the sharp-nine dominant) on an
// electric piano, a walking upright bass, ride cymbal time with kick and
// snare comping, and a singing saw lead that states a head, stretches out
// in eighth-note solo choruses, and returns.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Patterns get drums, walking bass and comped keys from section, and lead lines from write. Then
// the leadless patterns get a cut and every pattern is swung before the play order is queued.
Module compose_jazz_fusion_mood(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 126);
    // One generator, seeded 501, is passed to every walk call. tune instead seeds a fresh
    // generator per melody.
    Rng walk_rng(501);

    Voice ride = song.add(make_drum(Drum::kRide, "ride", 36));
    Voice kick = song.add(make_drum(Drum::kSoftKick, "kick", 44));
    Voice snare = song.add(make_drum(Drum::kSnare, "snare", 30));
    Voice low = song.add(make_tone(Tone::kUprightBass, 24, "upright bass", 56));
    ChordSet keys;
    // Min9, Dom13, Maj9 and Dom7Sharp9 cover every kind in a, a2, b and b2.
    for (K k : {K::kMin9, K::kDom13, K::kMaj9, K::kDom7Sharp9})
        keys.voices.push_back({k, song.add(make_tone(Tone::kEPiano, chord_voicing(k), 36,
                                                     std::string("electric piano ") + chord_name(k), 42))});
    Voice lead = song.add(make_tone(Tone::kSawLead, 48, "fusion lead", 32, 5));

    const int kDrums = 0, kBass = 1, kKeys = 2, kLead = 3;
    const std::vector<Hit> kit = {
        {'r', ride, -1}, {'R', ride, 44}, {'k', kick, -1}, {'s', snare, -1}, {'g', snare, 16}};
    const Key key{F, scale::kMajor};

    const Progression a = {bar(G, K::kMin9), bar(C, K::kDom13), bar(F, K::kMaj9), bar(D, K::kDom7Sharp9)};
    // a2 keeps a's first two bars, then packs four 8-row spans: A minor nine, D sharp-nine, G
    // minor nine and C thirteen.
    const Progression a2 = {bar(G, K::kMin9),          bar(C, K::kDom13),   bar(A, K::kMin9, 8),
                            bar(D, K::kDom7Sharp9, 8), bar(G, K::kMin9, 8), bar(C, K::kDom13, 8)};
    const Progression b = {bar(Bb, K::kMaj9), bar(Eb, K::kDom13), bar(A, K::kMin9), bar(D, K::kDom7Sharp9)};
    const Progression b2 = {bar(Bb, K::kMaj9), bar(Eb, K::kDom13), bar(F, K::kMaj9), bar(D, K::kDom7Sharp9)};
    const Chord gm{G, K::kMin9};

    const std::string time =
        "R...r.r.r...r.r."
        "r...r.r.r..gr.r."
        "R...r.r.k...r.r."
        "r...r.rgr...rsr.";
    const std::string time_kick =
        "k...r.r.r...r.r."
        "r...r.r.r..gr.k."
        "R...r.r.k...r.r."
        "r...r.rgs...s.sk";
    const std::string light = bars("r...r.r.r...r.r.", 4);
    const std::string comping =
        "x.....x........."
        "....x.....x....."
        "x.....x........."
        "..x.....x...o...";
    const std::string comping2 =
        "..x.......x....."
        "x.....x........."
        "..x.......x....."
        "x...x.....x.....";

    MelodyStyle style{key, 62, 81, 72, 0.5, 0.15, 32, true, 0x33};
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        Rng rng(seed);
        return melody(prog, rhythm, style, rng);
    };
    const std::string head =
        "x.x.x-x-x---..x."
        "x-------x.x.x..."
        "x.x.x-x-x---..x."
        "x.x.x.x.X-------";
    const std::string head2 =
        "..x.x.x-x.x.X---"
        "x-----x.x-------"
        "..x.x.x-x.x.X---"
        "x.x.x.x-X-------";
    const std::string solo =
        "x.x.x.x.x.x.x.x."
        "x-x.x.x.x---x.x."
        "x.x.x.x.x.x.x.x."
        "x.x.x.x.X-------";
    const std::string solo2 =
        "..x.x.x.x.x.x-x."
        "x.x.x.x.x-x-x.x."
        "..x.x.x.x.x.x-x."
        "x-x-x-x-X-------";

    // Drums, walking bass and keys are laid in this order for every pattern; the lead channel is
    // left for write.
    auto section = [&](const Progression& prog, const std::string& drums, const std::string& rows, const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kDrums, drums, kit);
        walk(song, p, kBass, prog, key, low, 29, 50, -1, after, walk_rng);
        comp(song, p, kKeys, prog, rows, keys, 48, -1);
        return p;
    };
    // This is called once per pattern after all lead lines and cuts exist, so lead notes are swung
    // along with drums and keys. kBass is not swung, so the walking bass keeps straight time.
    auto finish_section = [&](int p) {
        // Swing: the off-beat eighths come a third of a beat late.
        swing(song, p, kDrums, 3);
        swing(song, p, kKeys, 3);
        swing(song, p, kLead, 3);
    };

    int intro = section(a, light, comping, gm);
    int h1 = section(a, time, comping, gm);
    write(song, h1, kLead, lead, tune(a, head, 61));
    int h2 = section(a2, time, comping2, {Bb, K::kMaj9});
    write(song, h2, kLead, lead, tune(a2, head2, 62));
    int h3 = section(b, time_kick, comping, {Bb, K::kMaj9});
    write(song, h3, kLead, lead, tune(b, head, 63));
    int h4 = section(b2, time_kick, comping2, gm);
    write(song, h4, kLead, lead, tune(b2, head2, 64));
    // Heads h1 to h4 were generated before this change. Solos s1 to s4 get the new leap, and s3
    // and s4 also get center 76.
    style.leap = 0.25;
    int s1 = section(a, time_kick, comping2, gm);
    write(song, s1, kLead, lead, tune(a, solo, 65));
    int s2 = section(a2, time, comping, {Bb, K::kMaj9});
    write(song, s2, kLead, lead, tune(a2, solo2, 66));
    style.center = 76;
    int s3 = section(b, time_kick, comping2, {Bb, K::kMaj9});
    write(song, s3, kLead, lead, tune(b, solo, 67));
    int s4 = section(b2, time, comping, gm);
    write(song, s4, kLead, lead, tune(b2, solo2, 68));
    int brk = section(a, light, comping2, gm);
    int brk2 = section(a2, light, comping, {Bb, K::kMaj9});
    int outro = section(b2, time, comping, gm);
    // These four patterns get no lead line, and each has a cut at row 0 on kLead. In the play
    // order, brk follows s4 and outro follows h4, both of which carry lead lines.
    for (int p : {intro, brk, brk2, outro}) song.cut(p, 0, kLead);
    // Each pattern appears once in this list, so swing is applied once per pattern, even though h1
    // to h4 are played twice.
    for (int p : {intro, h1, h2, h3, h4, s1, s2, s3, s4, brk, brk2, outro}) finish_section(p);

    // The 16 plays draw on 12 patterns. The head patterns return after the break unchanged.
    for (int p : {intro, h1, h2, h3, h4, s1, s2, s3, s4, brk, brk2, h1, h2, h3, h4, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
