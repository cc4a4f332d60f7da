// "Humm": minimal. A minor at 96 beats per minute over a humming drone bass
// that sways slowly in pitch; a marimba pulse whose figure grows and
// changes section by section, open fifths held high above, and the gentlest
// kick and shaker keeping time.
#include "lines.h"
#include "tracks.h"

namespace composer {

Module compose_humm(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 96);

    Voice kick = song.add(make_drum(Drum::kSoftKick, "soft kick", 40));
    Voice shaker = song.add(make_drum(Drum::kShaker, "shaker", 18));
    Voice rim = song.add(make_drum(Drum::kRim, "rim", 20));
    Voice hum = song.add(make_tone(Tone::kHumBass, 24, "humming drone", 44));
    Voice marimba = song.add(make_tone(Tone::kMarimba, 48, "marimba", 34));
    static constexpr int kOpen[] = {0, 7, 12};
    Voice fifths = song.add(make_tone(Tone::kGlassPad, kOpen, 36, "open fifths", 26, 11));

    const int kPulse = 0, kDrone = 1, kMarimba = 2, kHigh = 3;
    const std::vector<Hit> kit = {{'k', kick, -1}, {'z', shaker, -1}, {'r', rim, -1}};
    ChordSet high;
    for (K k : {K::kMinor, K::kMajor, K::kMaj7}) high.voices.push_back({k, fifths});

    const Progression a = {bar(A, K::kMinor, 64)};
    const Progression a2 = {bar(A, K::kMinor, 32), bar(F, K::kMaj7, 32)};
    const Progression b = {bar(F, K::kMajor, 32), bar(G, K::kMajor, 32)};
    const Progression b2 = {bar(E, K::kMinor, 32), bar(A, K::kMinor, 32)};

    const std::string s1 = bars("0...1...2...1...", 4);
    const std::string s2 = bars("0.1.2.1.0.1.3.1.", 4);
    const std::string s3 = bars("0.1.2.3.4.3.2.1.", 4);
    const std::string s4 = bars("0..2..1..3..2.4.", 4);
    const std::string pulse = bars("k.......k.......", 4);
    const std::string pulse2 = bars("k...z...k...z...", 4);
    const std::string pulse3 = bars("k.z.r.z.k.z.r.zz", 4);

    auto section = [&](const Progression& prog, const std::string& drums, const std::string& figure) {
        int p = song.add_pattern();
        if (!drums.empty()) groove(song, p, kPulse, drums, kit);
        // The drone holds through each chord and sways: a slow, shallow
        // vibrato on every row the note carries on.
        int row = 0;
        for (const Span& s : prog) {
            song.note(p, row, kDrone, hum, place(s.chord.root, 28), -1);
            row += s.rows;
        }
        for (int r = 0; r < kRows; ++r)
            if (song.cell(p, r, kDrone).note < 0) song.effect(p, r, kDrone, kVibrato, 0x22);
        pads(song, p, kHigh, prog, high, 57, -1);
        if (!figure.empty()) arp(song, p, kMarimba, prog, figure, marimba, 57, -1);
        return p;
    };

    int intro = section(a, "", "");
    int i2 = section(a, "", s1);
    int p1 = section(a2, pulse, s2);
    int p2 = section(a2, pulse2, s2);
    int p3 = section(b, pulse2, s3);
    int p4 = section(b2, pulse3, s3);
    int p5 = section(a2, pulse3, s4);
    int p6 = section(a, pulse, s4);
    int brk = section(b, "", "");
    int p7 = section(b, "", s1);
    int p8 = section(b2, pulse2, s2);
    int p9 = section(a2, pulse3, s3);
    int outro = section(a2, pulse, s1);

    for (int p : {intro, i2, p1, p2, p3, p4, p5, p6, brk, p7, p8, p9, p5, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
