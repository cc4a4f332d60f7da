// "Ephemere": light and airy. D major at 112 beats per minute: a plucked
// arpeggio carries the harmony, a bell sings over it, soft drums and a warm
// bass sit underneath. Intro, two verses, a lifted middle, a drumless break
// and an outro that hangs on the dominant so the loop falls back home.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Each pattern gets drums, warm bass and a pluck arpeggio from section; most also get a bell line
// from write afterwards. The play list runs only once all ten patterns are built.
Module compose_ephemere(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 112);

    Voice kick = song.add(make_drum(Drum::kSoftKick, "soft kick", 60));
    Voice snare = song.add(make_drum(Drum::kSnare, "snare", 40));
    Voice hat = song.add(make_drum(Drum::kHat, "closed hat", 22));
    Voice shaker = song.add(make_drum(Drum::kShaker, "shaker", 24));
    Voice low = song.add(make_tone(Tone::kWarmBass, 24, "warm bass", 52));
    Voice pluck = song.add(make_tone(Tone::kPluck, 50, "bright pluck", 34));
    Voice bell = song.add(make_tone(Tone::kBell, 60, "bell", 46));

    const int kDrums = 0, kBass = 1, kArp = 2, kLead = 3;
    // The third values repeat the last arguments given to make_drum above: kick 60, snare 40, hat
    // 22, shaker 24. Only 'H' departs from its voice, at 30 against 22.
    const std::vector<Hit> kit = {{'k', kick, 60}, {'s', snare, 40}, {'h', hat, 22}, {'H', hat, 30}, {'z', shaker, 24}};
    const Key key{D, scale::kMajor};

    const Progression verse = {bar(D, K::kMajor), bar(A, K::kMajor), bar(B, K::kMinor), bar(G, K::kMajor)};
    const Progression lift = {bar(G, K::kMajor), bar(A, K::kMajor), bar(Fs, K::kMinor), bar(B, K::kMinor)};
    const Progression turn = {bar(E, K::kMinor), bar(A, K::kMajor), bar(D, K::kMajor), bar(A, K::kMajor)};
    const Progression hang = {bar(G, K::kMajor), bar(A, K::kMajor), bar(G, K::kMajor), bar(A, K::kMajor)};

    const std::string arp_run = bars("0123432101234321", 4);
    const std::string arp_wide = bars("0.2.4.2.1.3.5.3.", 4);
    // bars(..., 3) is followed by a different 16-character bar, so the section's last bar differs
    // from the first three; bass_a below is built the same way.
    const std::string groove_a = bars("k.h.s.hzk.kHs.hz", 3) + "k.h.s.hzk.s.ssss";
    const std::string groove_soft = bars("k...z...k...z...", 4);
    const std::string bass_a = bars("R.....R.R.....5.", 3) + "R.....R.R...5.b.";
    const std::string bass_long = bars("R...............", 4);

    MelodyStyle bells{key, 66, 86, 74, 0.45, 0.12, 46, false, 0};
    // bells is captured by reference and read when tune runs, so a change to bells.center affects
    // only melodies generated while it holds.
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed) {
        // A fresh generator per call makes each bell line depend only on its seed (11 to 17) and
        // the style at that moment.
        Rng r(seed);
        return melody(prog, rhythm, bells, r);
    };
    const std::string call =
        "x..x..x.x......."
        "x.x.x...x......."
        "x..x..x.x......."
        "x..x..x.x.......";
    const std::string answer =
        "....x.x.x..x.x.."
        "x.......x.x.x..."
        "....x.x.x..x.x.."
        "x.x.x...x.......";
    const std::string long_notes =
        "x.....x.x......."
        "x.......x......."
        "x.....x.x......."
        "x.....x.x.......";

    // The lead channel is left empty here, so brk2 and intro1 and intro2, which get no write call,
    // play without a bell.
    auto section = [&](const Progression& prog, const std::string& drums, const std::string& line,
                       const std::string& arps, const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kDrums, drums, kit);
        bass(song, p, kBass, prog, line, low, 38, 52, after);
        arp(song, p, kArp, prog, arps, pluck, 62, 34);
        return p;
    };
    const Chord home{D, K::kMajor};
    const Chord to_lift{G, K::kMajor};

    int intro1 = section(verse, bars("z...z...z...z.z.", 4), bass_long, arp_run, home);
    int intro2 = section(verse, groove_soft, bass_a, arp_run, home);
    int a1 = section(verse, groove_a, bass_a, arp_run, home);
    write(song, a1, kLead, bell, tune(verse, call, 11));
    // to_lift is G major, the chord lift opens with. a2 is followed by b1 in two of its three
    // plays; the other is followed by brk.
    int a2 = section(verse, groove_a, bass_a, arp_run, to_lift);
    write(song, a2, kLead, bell, tune(verse, answer, 12));
    int b1 = section(lift, groove_a, bass_a, arp_wide, {E, K::kMinor});
    write(song, b1, kLead, bell, tune(lift, long_notes, 13));
    int b2 = section(turn, groove_a, bass_a, arp_wide, home);
    write(song, b2, kLead, bell, tune(turn, answer, 14));
    int brk = section(verse, bars("z.......z.......", 4), bass_long, arp_wide, home);
    write(song, brk, kLead, bell, tune(verse, long_notes, 15));
    int brk2 = section(lift, groove_soft, bass_long, arp_run, {E, K::kMinor});
    int a3 = section(verse, groove_a, bass_a, arp_run, home);
    // The value is raised only for a3's melody and then set back to 74, its starting value. The
    // outro's melody and all earlier ones use the original center.
    bells.center = 79;
    write(song, a3, kLead, bell, tune(verse, call, 16));
    bells.center = 74;
    int outro = section(hang, groove_soft, bass_a, arp_run, home);
    write(song, outro, kLead, bell, tune(hang, long_notes, 17));

    // Seventeen plays draw on ten patterns: a2, b1 and b2 each sound three times, and a1 twice.
    song.play(intro1);
    song.play(intro2);
    song.play(a1);
    song.play(a2);
    song.play(b1);
    song.play(b2);
    song.play(a1);
    song.play(a2);
    song.play(brk);
    song.play(brk2);
    song.play(b1);
    song.play(b2);
    song.play(a3);
    song.play(a2);
    song.play(b1);
    song.play(b2);
    song.play(outro);
    return song.finish();
}

}  // namespace composer
