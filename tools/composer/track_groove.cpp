// "Groove That S**t": funk in E Dorian at 104 beats per minute. Tight drums
// with ghost notes, a syncopated bass that jumps octaves and stops short,
// clavinet chords on the off-beat sixteenths, brass stabs that punctuate
// the vamp, and a square lead over the chorus chords.
#include "lines.h"
#include "tracks.h"

namespace composer {

// section lays down drums and usually bass. Clav and brass are added by comp, and the square lead
// by write. brk gets a cut on kTop, and the play list is queued last.
Module compose_groove(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 104);

    Voice kick = song.add(make_drum(Drum::kKick, "kick", 60));
    Voice snare = song.add(make_drum(Drum::kSnare, "snare", 48));
    Voice hat = song.add(make_drum(Drum::kHat, "closed hat", 30));
    Voice open = song.add(make_drum(Drum::kOpenHat, "open hat", 26));
    Voice low = song.add(make_tone(Tone::kFunkBass, 24, "funk bass", 54));
    ChordSet clav;
    // Four clav voices, one per kind. Min7 and Dom9 serve vamp and hold; Maj7 and Dom7Sharp9 serve
    // chorus.
    for (K k : {K::kMin7, K::kDom9, K::kMaj7, K::kDom7Sharp9})
        clav.voices.push_back(
            {k, song.add(make_tone(Tone::kClav, chord_voicing(k), 36, std::string("clav ") + chord_name(k), 46))});
    ChordSet brass;
    // Brass has only Min7 and Dom9, which is enough because stabs and stabs2 are comped only over
    // vamp.
    for (K k : {K::kMin7, K::kDom9})
        brass.voices.push_back({k, song.add(make_tone(Tone::kBrass, chord_voicing(k), 36,
                                                      std::string("brass stab ") + chord_name(k), 40))});
    Voice lead = song.add(make_tone(Tone::kSquareLead, 48, "square lead", 32, 6));

    const int kDrums = 0, kBass = 1, kClav = 2, kTop = 3;
    // 'g' and 'h' give the snare and hat fixed third values (14 and 20), while 's' and 'H' pass -1
    // for the same voices.
    const std::vector<Hit> kit = {{'k', kick, -1}, {'s', snare, -1}, {'g', snare, 14},
                                  {'h', hat, 20},  {'H', hat, -1},   {'o', open, -1}};
    const Key key{E, scale::kDorian};

    const Progression vamp = {bar(E, K::kMin7), bar(A, K::kDom9), bar(E, K::kMin7), bar(A, K::kDom9)};
    const Progression chorus = {bar(C, K::kMaj7), bar(B, K::kDom7Sharp9), bar(C, K::kMaj7), bar(B, K::kDom7Sharp9)};
    // A single 64-row span keeps the break and its build on E minor seven throughout.
    const Progression hold = {bar(E, K::kMin7, 64)};
    const Chord em{E, K::kMin7};
    const Chord c{C, K::kMaj7};

    const std::string beat = bars("khHgshkgHgkhshog", 3) + "khHgshkgsgsgssss";
    const std::string beat2 = bars("khHgshkgHgkhsHkg", 3) + "khHgshkgHgkhsgsg";
    const std::string bass_vamp = bars(
        "R..R^.8^.R^.7^5^"
        "R.^R..8^R.^R7.5b",
        2);
    const std::string bass_chorus = bars(
        "R..R..R.^.R.8.7."
        "R.^R..R.^.8.R.a.",
        2);
    const std::string bass_hold = bars("R..R^.8^.R^.7^5^", 3) + "R.^R..8^R.^R7.5.";
    const std::string clav_rows = bars(".x.x..X.^x.x..X^", 4);
    const std::string clav_rows2 = bars("x..x.x.X^.x..xX^", 4);
    const std::string stabs =
        "................"
        "..........X..X.."
        "................"
        "......X.X.X..X^.";
    const std::string stabs2 =
        "X.....^........."
        "..........X..X.."
        "X.....^........."
        "X.X...X.X.X.X.^.";

    MelodyStyle style{key, 64, 83, 71, 0.5, 0.15, 32, true, 0x24};
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        Rng rng(seed);
        return melody(prog, rhythm, style, rng);
    };
    const std::string hook =
        "X-----x.x.x-x---"
        "x.x.x---X-------"
        "X-----x.x.x-x---"
        "x.x.x.x.X-------";
    const std::string hook2 =
        "..x.x.X---x.x.x-"
        "X-------..x.x.x."
        "..x.x.X---x.x.x-"
        "x-x-x-x-X-------";

    // The bass is skipped when line is empty, which only intro does; its drums still play.
    auto section = [&](const Progression& prog, const std::string& drums, const std::string& line, const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kDrums, drums, kit);
        if (!line.empty()) bass(song, p, kBass, prog, line, low, 28, -1, after);
        return p;
    };

    int intro = section(vamp, beat, "", em);
    int intro2 = section(vamp, beat, bass_vamp, em);
    int a = section(vamp, beat, bass_vamp, em);
    comp(song, a, kClav, vamp, clav_rows, clav, 52, -1);
    int a2 = section(vamp, beat2, bass_vamp, em);
    comp(song, a2, kClav, vamp, clav_rows, clav, 52, -1);
    comp(song, a2, kTop, vamp, stabs, brass, 52, -1);
    // after is C major seven, the chord chorus opens with. The first time a3 plays, b follows it;
    // the second time, brk follows it on hold.
    int a3 = section(vamp, beat2, bass_vamp, c);
    comp(song, a3, kClav, vamp, clav_rows2, clav, 52, -1);
    comp(song, a3, kTop, vamp, stabs2, brass, 52, -1);
    int b = section(chorus, beat, bass_chorus, c);
    comp(song, b, kClav, chorus, clav_rows2, clav, 52, -1);
    write(song, b, kTop, lead, tune(chorus, hook, 71));
    int b2 = section(chorus, beat2, bass_chorus, em);
    comp(song, b2, kClav, chorus, clav_rows, clav, 52, -1);
    write(song, b2, kTop, lead, tune(chorus, hook2, 72));
    int brk = section(hold, bars("k...s..kk.k.s...", 4), bass_hold, em);
    // brk has nothing of its own on kTop. The cut sits at its row 0, and brk follows a3, whose
    // kTop carries brass stabs.
    song.cut(brk, 0, kTop);
    int brk2 = section(hold, beat, bass_hold, c);
    comp(song, brk2, kClav, hold, clav_rows, clav, 52, -1);
    // style is captured by reference, so only b3's melody gets center 76. b and b2 were generated
    // before this line.
    style.center = 76;
    int b3 = section(chorus, beat2, bass_chorus, em);
    comp(song, b3, kClav, chorus, clav_rows2, clav, 52, -1);
    write(song, b3, kTop, lead, tune(chorus, hook, 73));
    int outro = section(vamp, beat2, bass_vamp, em);
    comp(song, outro, kClav, vamp, clav_rows, clav, 52, -1);
    comp(song, outro, kTop, vamp, stabs2, brass, 52, -1);

    // The 15 plays use 11 patterns: a2 sounds three times, and a3 and b2 twice each.
    for (int p : {intro, intro2, a, a2, a3, b, b2, a2, a3, brk, brk2, b3, b2, a2, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
