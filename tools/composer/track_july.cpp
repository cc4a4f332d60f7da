// "July": warm summer pop in G major at 92 beats per minute. A relaxed
// kick, clap and shaker, a round bass, a soft saw pad breathing on the half
// bar, a square lead for the verses and a marimba for the choruses.
#include "lines.h"
#include "tracks.h"

namespace composer {

// Builds the July module. It registers every instrument on the song, defines the chord
// progressions and step strings, and then builds nine patterns through the section lambda, which
// lays drums, bass and pad on channels 0 to 2 of a fresh pattern. Channel 3 gets the square lead
// or the marimba, each line made by tune from its own fixed seed. The patterns are then queued
// with play, several of them more than once, and finish hands back the module.
Module compose_july(const std::string& title) {
    using namespace pc;
    using K = ChordKind;
    Song song(title, 6, 92);

    Voice kick = song.add(make_drum(Drum::kKick, "kick", 54));
    Voice clap = song.add(make_drum(Drum::kClap, "clap", 38));
    Voice shaker = song.add(make_drum(Drum::kShaker, "shaker", 22));
    Voice low = song.add(make_tone(Tone::kWarmBass, 24, "round bass", 46));
    ChordSet pad;
    // The progressions below use only these three chord kinds, and the set holds one pad voice for
    // each kind.
    for (K k : {K::kMajor, K::kMinor, K::kMin7})
        pad.voices.push_back({k, song.add(make_tone(Tone::kPad, chord_voicing(k), 36,
                                                    std::string("warm pad ") + chord_name(k), 36, 7))});
    Voice lead = song.add(make_tone(Tone::kSquareLead, 48, "soft square", 32, 8));
    Voice marimba = song.add(make_tone(Tone::kMarimba, 48, "marimba", 44));

    // Channel 3 carries the square lead in verses and bridges and the marimba in choruses and the
    // outro, so the two instruments never sound at once.
    const int kDrums = 0, kBass = 1, kPad = 2, kLead = 3;
    // 'z' and 'Z' both play the shaker and differ only in the third field, -1 against 30.
    const std::vector<Hit> kit = {{'k', kick, -1}, {'c', clap, -1}, {'z', shaker, -1}, {'Z', shaker, 30}};
    const Key key{G, scale::kMajor};

    const Progression verse = {bar(G, K::kMajor), bar(E, K::kMinor), bar(C, K::kMajor), bar(D, K::kMajor)};
    const Progression verse2 = {bar(G, K::kMajor), bar(E, K::kMinor), bar(A, K::kMin7), bar(D, K::kMajor)};
    const Progression chorus = {bar(C, K::kMajor), bar(D, K::kMajor), bar(B, K::kMinor), bar(E, K::kMinor)};
    // Two full bars, then four chords of 8 steps, so the six chords fill the same four bars as the
    // other progressions.
    const Progression chorus2 = {bar(C, K::kMajor),    bar(D, K::kMajor),   bar(G, K::kMajor, 8),
                                 bar(E, K::kMinor, 8), bar(A, K::kMin7, 8), bar(D, K::kMajor, 8)};
    const Progression bridge = {bar(E, K::kMinor), bar(C, K::kMajor), bar(G, K::kMajor), bar(D, K::kMajor)};
    const Chord g{G, K::kMajor};
    const Chord c{C, K::kMajor};
    const Chord em{E, K::kMinor};

    // Three identical bars, then a fourth with extra kicks and claps that closes the four-bar
    // phrase. Each string here is 64 steps long.
    const std::string beat = bars("k.z.c.zzk.z.c.zZ", 3) + "k.z.c.zzk.kzc.cc";
    const std::string beat_light = bars("k.......c.......", 4);
    const std::string groove_bass = bars("R.....R.R...5...", 3) + "R.....R.R...3.5.";
    const std::string breathe = bars("x.......o.......", 4);

    MelodyStyle style{key, 67, 83, 74, 0.45, 0.12, 34, true, 0x23};
    // The style is copied, so the held and not-held settings never leak into later calls. A new
    // Rng per call makes each line depend only on its seed, not on the order of the calls.
    auto tune = [&](const Progression& prog, std::string_view rhythm, std::uint64_t seed, bool held) {
        Rng rng(seed);
        MelodyStyle s = style;
        s.held = held;
        // Marimba lines (held false) play with no vibrato and at volume 44 instead of the style's
        // 34.
        if (!held) s.vibrato = 0, s.volume = 44;
        return melody(prog, rhythm, s, rng);
    };
    const std::string sing =
        "x.x.x---x.x.x---"
        "x-------........"
        "x.x.x---x.x.x---"
        "x.x.x.x.x-------";
    const std::string sing2 =
        "....x.x.x---x.x."
        "x-------x.x....."
        "....x.x.x---x.x."
        "x.x.x.x.X-------";
    const std::string tap =
        "x.x.x.x.x...x.x."
        "x.x.x.....x.x.x."
        "x.x.x.x.x...x.x."
        "x.x.x.x.X.......";

    // Every call adds a new pattern. `after` is the first chord of the section that usually
    // follows in the play order: v2 passes C because c1 opens on C.
    auto section = [&](const Progression& prog, const std::string& drums, const std::string& line, const Chord& after) {
        int p = song.add_pattern();
        groove(song, p, kDrums, drums, kit);
        bass(song, p, kBass, prog, line, low, 31, -1, after);
        comp(song, p, kPad, prog, breathe, pad, 55, -1);
        return p;
    };

    int intro = section(verse, bars("z...z...z...z.z.", 4), bars("R.......R.......", 4), g);
    song.cut(intro, 0, kLead);
    int intro2 = section(verse, beat_light, groove_bass, g);
    int v1 = section(verse, beat, groove_bass, g);
    write(song, v1, kLead, lead, tune(verse, sing, 81, true));
    int v2 = section(verse2, beat, groove_bass, c);
    write(song, v2, kLead, lead, tune(verse2, sing2, 82, true));
    int c1 = section(chorus, beat, groove_bass, c);
    write(song, c1, kLead, marimba, tune(chorus, tap, 83, false));
    int c2 = section(chorus2, beat, groove_bass, g);
    write(song, c2, kLead, marimba, tune(chorus2, tap, 84, false));
    int br = section(bridge, beat_light, groove_bass, em);
    write(song, br, kLead, lead, tune(bridge, sing2, 85, true));
    int br2 = section(bridge, beat, groove_bass, c);
    write(song, br2, kLead, lead, tune(bridge, sing, 86, true));
    int outro = section(verse2, beat_light, groove_bass, g);
    write(song, outro, kLead, marimba, tune(verse2, tap, 87, false));

    // Fifteen slots drawn from nine patterns; v1, v2, c1 and c2 are built once and queued several
    // times.
    for (int p : {intro, intro2, v1, v2, c1, c2, v1, v2, c1, c2, br, br2, c1, c2, outro}) song.play(p);
    return song.finish();
}

}  // namespace composer
