// "Bones and Skulls": dark and driving. E minor at 132 beats per minute:
// saturated power-chord riffs over a chugging bass, two drum channels (kick
// and snare, cymbals and toms), a singing saw lead in the middle sections,
// a half-time breakdown that builds back up, and a Phrygian turn (F over E)
// for menace.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Builds the whole track in one pass. Voices are registered first, then each pattern is filled
// channel by channel through section plus a comp or write call. The play list orders the patterns
// only after every one of them exists.
Module compose_bones_and_skulls(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 132);

    Voice kick = song.add(make_drum(Drum::kHeavyKick, "heavy kick", 56));
    Voice snare = song.add(make_drum(Drum::kHeavySnare, "heavy snare", 44));
    Voice hat = song.add(make_drum(Drum::kHat, "closed hat", 36));
    Voice open = song.add(make_drum(Drum::kOpenHat, "open hat", 26));
    Voice crash = song.add(make_drum(Drum::kCrash, "crash", 34));
    Voice tom = song.add(make_drum(Drum::kTom, "tom", 50));
    Voice low = song.add(make_tone(Tone::kDriveBass, 24, "drive bass", 36));
    static constexpr int kFifths[] = {0, 7, 12};
    // All three chord kinds in riff_set map to this one voice, so minor, major and dominant bars
    // alike sound through the {0, 7, 12} voicing passed here.
    Voice power = song.add(make_tone(Tone::kPower, kFifths, 24, "power chord", 30));
    Voice lead = song.add(make_tone(Tone::kSawLead, 48, "saw lead", 36, 3));

    // kTop is shared by the power-chord comp (a, a2, brk, brk2, outro) and the saw lead (b, b2,
    // b3); no pattern writes both.
    const int kSkins = 0, kBass = 1, kMetal = 2, kTop = 3;
    // Each Hit ties a pattern character to a voice. 'S' and 's' both strike the snare and differ
    // only in their third value, -1 against 30.
    const std::vector<Hit> skins = {{'k', kick, -1}, {'S', snare, -1}, {'s', snare, 30}};
    // Every non-dot character in hats ('c', 'h', 'H', 'o', 'T', 't', 'f') has an entry here. The
    // three tom letters differ only in their fourth value: 5, 0 and -5.
    const std::vector<Hit> metal = {{'h', hat, -1},    {'H', hat, 46},    {'o', open, -1},   {'c', crash, -1},
                                    {'t', tom, -1, 5}, {'T', tom, -1, 0}, {'f', tom, -1, -5}};
    ChordSet riff_set;
    // Minor, major and dominant seventh cover every kind in riff, phryg and heavy, the only
    // progressions handed to comp.
    for (K k : {K::kMinor, K::kMajor, K::kDom7}) riff_set.voices.push_back({k, power});

    const Progression riff = {bar(E, K::kMinor), bar(C, K::kMajor), bar(D, K::kMajor), bar(B, K::kDom7)};
    const Progression phryg = {bar(E, K::kMinor), bar(F, K::kMajor), bar(E, K::kMinor), bar(D, K::kMajor)};
    const Progression lead_a = {bar(A, K::kMinor), bar(E, K::kMinor), bar(C, K::kMajor), bar(B, K::kDom7)};
    const Progression lead_b = {bar(A, K::kMinor), bar(E, K::kMinor), bar(F, K::kMajor), bar(B, K::kDom7)};
    // Only heavy gives explicit lengths, two spans of 32 rows each.
    const Progression heavy = {bar(E, K::kMinor, 32), bar(C, K::kMajor, 32)};
    const Chord home{E, K::kMinor};

    const std::string drive_skins = bars("k...S..kk.k.S...", 3) + "k...S..kS.SsS.SS";
    const std::string double_skins = bars("k.k.S.k.k.k.S.kk", 3) + "k.k.S.k.SSsSSsSS";
    const std::string hats =
        "c.h.h.h.h.h.h.H."
        "h.h.h.h.h.h.h.o."
        "h.h.h.h.h.h.h.H."
        "h.h.h.h.T.T.t.f.";
    const std::string bass_drive = bars("R.R.R.R.R.R.8.R.", 3) + "R.R.R.R.8.8.R.b.";
    const std::string riff_rows = bars("X.xxX.xx^.X.xX^.", 4);
    const std::string riff_rows2 = bars("X.xx^.X.xx^.X-x^", 4);

    MelodyStyle style{{E, scale::kMinor}, 64, 83, 71, 0.5, 0.15, 38, true, 0x44};
    // style is captured by reference and read when tune runs. The style.center change further down
    // therefore reaches b3's melody but not b's or b2's, which were generated earlier.
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        // A fresh generator per call ties each line to its own seed (21, 22, 23) rather than to
        // how many melodies came before.
        Rng rng(seed);
        return melody(prog, rhythm, style, rng);
    };
    const std::string cry =
        "X-------x.x.x-x."
        "x-----x.x-------"
        "X-------x.x.x-x."
        "x.x.x.x.X-------";
    const std::string run =
        "x.x.X---x.x.X---"
        "x.x.x.x.X-------"
        "x.x.X---x.x.X---"
        "x-x-x-x-X-------";

    // Every pattern gets skins, metal and bass through this lambda, and after goes straight to
    // bass. For example, b gets A minor, the chord lead_b opens with, and b is always followed by
    // b2 in the play list.
    auto section = [&](const Progression& prog, const std::string& sk, const std::string& mt, const std::string& bl,
                       const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kSkins, sk, skins);
        groove(song, p, kMetal, mt, metal);
        bass(song, p, kBass, prog, bl, low, 28, -1, after);
        return p;
    };

    int intro1 = section(riff, bars("k...............", 3) + "k.......S.S.SSSS", bars("h...h...h...h...", 4),
                         bars("R.......R.......", 4), home);
    int intro2 = section(riff, drive_skins, hats, bass_drive, home);
    int a = section(riff, drive_skins, hats, bass_drive, home);
    comp(song, a, kTop, riff, riff_rows, riff_set, 40, -1);
    int a2 = section(phryg, drive_skins, hats, bass_drive, {A, K::kMinor});
    comp(song, a2, kTop, phryg, riff_rows2, riff_set, 40, -1);
    int b = section(lead_a, double_skins, hats, bass_drive, {A, K::kMinor});
    write(song, b, kTop, lead, tune(lead_a, cry, 21));
    int b2 = section(lead_b, double_skins, hats, bass_drive, home);
    write(song, b2, kTop, lead, tune(lead_b, run, 22));
    int brk = section(heavy, bars("k.......S.......", 4), bars("c...h...h...h...", 1) + bars("h...h...h...h...", 3),
                      bars("R...............", 4), home);
    comp(song, brk, kTop, heavy, bars("X---------------o---------------", 2), riff_set, 40, -1);
    int brk2 = section(heavy, bars("k.......S.......", 3) + "S.S.S.S.SsSsSSSS", hats, bass_drive, home);
    comp(song, brk2, kTop, heavy, bars("X.......x.......", 4), riff_set, 40, -1);
    style.center = 76;
    int b3 = section(lead_a, double_skins, hats, bass_drive, {A, K::kMinor});
    write(song, b3, kTop, lead, tune(lead_a, run, 23));
    int outro = section(riff, drive_skins, hats, bars("R.R.R.R.R.R.8.R.", 3) + "R.R.R.R.R.......", home);
    comp(song, outro, kTop, riff, bars("X.xxX.xx^.X.xX^.", 3) + "X.......X.X.X...", riff_set, 40, -1);

    // The 18 plays use 10 distinct patterns: a is played six times and a2 three times from single
    // patterns.
    for (int p : {intro1, intro2, a, a, a2, a, b, b2, a, a2, brk, brk2, b3, b2, a, a2, a, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
