// "Return in Space": spacious, D minor at 76 beats per minute. Slow warm
// pads changing every two bars, a sub bass, and a sparse bell melody whose
// echoes (three taps, each quieter) answer from the other side.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Builds the Return in Space module. The section lambda gives each new pattern held pads and one
// sub-bass note per bar. When given a rhythm, it also writes a seeded bell melody on channel 2 and
// three echoes of it onto channel 3. The style's center is raised part-way through, which affects
// only the sections built after that line.
Module compose_return_in_space(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 76);

    // One pad voice per chord kind used by p1 to p4: min9, maj9, sus4 and major.
    ChordSet pad;
    for (K k : {K::kMin9, K::kMaj9, K::kSus4, K::kMajor})
        pad.voices.push_back({k, song.add(make_tone(Tone::kPad, chord_voicing(k), 36,
                                                    std::string("space pad ") + chord_name(k), 40, 9))});
    Voice sub = song.add(make_tone(Tone::kSubBass, 24, "sub bass", 28));
    Voice bell = song.add(make_tone(Tone::kBell, 60, "bell", 44));

    const int kPad = 0, kBass = 1, kBell = 2, kEcho = 3;
    const Key key{D, scale::kMinor};

    // Each 32-step chord lasts two bars. In p2 and p4, A sus4 resolves to A major across two
    // 16-step halves.
    const Progression p1 = {bar(D, K::kMin9, 32), bar(Bb, K::kMaj9, 32)};
    const Progression p2 = {bar(G, K::kMin9, 32), bar(A, K::kSus4, 16), bar(A, K::kMajor, 16)};
    const Progression p3 = {bar(Bb, K::kMaj9, 32), bar(G, K::kMin9, 32)};
    const Progression p4 = {bar(D, K::kMin9, 32), bar(A, K::kSus4, 16), bar(A, K::kMajor, 16)};

    MelodyStyle style{key, 69, 88, 77, 0.5, 0.25, 44, false, 0};
    const std::string sparse =
        "x-------....x---"
        "x---------------"
        "....x-------x---"
        "x---------------";
    const std::string sparse2 =
        "........x---x---"
        "x-------........"
        "x-------x---x---"
        "x---------------";
    const std::string sparse3 =
        "x---------------"
        "....x-------x---"
        "x---------------"
        "........x-------";

    auto section = [&](const Progression& prog, const std::string& rhythm, std::uint64_t seed) {
        int p = song.add_pattern();
        pads(song, p, kPad, prog, pad, 50, -1);
        // The bass's following chord is taken as the section's own first chord, so the patterns
        // can be queued in any order.
        bass(song, p, kBass, prog, bars("R...............", 4), sub, 26, -1, prog.front().chord);
        // With an empty rhythm the seed is never used, so intro and brk pass 0.
        if (rhythm.empty()) return p;
        Rng rng(seed);
        Line line = melody(prog, rhythm, style, rng);
        write(song, p, kBell, bell, line);
        // The furthest tap first, so nearer taps win where they meet.
        write(song, p, kEcho, bell, echo(line, 9, 0.18));
        write(song, p, kEcho, bell, echo(line, 6, 0.32));
        write(song, p, kEcho, bell, echo(line, 3, 0.55));
        return p;
    };

    int intro = section(p1, "", 0);
    int m1 = section(p1, sparse, 111);
    int m2 = section(p2, sparse2, 112);
    int m3 = section(p3, sparse3, 113);
    int m4 = section(p4, sparse, 114);
    int brk = section(p3, "", 0);
    // m3 and m4 are already built, so their later replays keep the lower centre; only m5, m6 and
    // outro rise.
    style.center = 81;
    int m5 = section(p1, sparse2, 115);
    int m6 = section(p2, sparse, 116);
    int outro = section(p4, sparse3, 117);

    // intro returns just before the outro as a second quiet break.
    for (int p : {intro, m1, m2, m3, m4, brk, m5, m6, m3, m4, intro, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
