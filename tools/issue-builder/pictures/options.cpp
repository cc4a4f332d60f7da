// The options page. The background (512x256) shows its rows 30..241 at screen
// rows 204..415 from column 181, so picture columns 0..458; the track lines
// lie over picture columns 199..454 and rows 36..235. A track picture shows
// its columns 0..424 and rows 0..159 at (196, 44).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"
#include "pictures/pictures.h"
#include "titles.h"

namespace issue {

namespace {
const char* const kBold = "DejaVuSans-Bold.ttf";

struct TrackLook {
    std::vector<Stop> palette;
    float plasma_scale;
    Rgba copper;
    int pattern;  // 0 plasma, 1 starfield tunnel, 2 copper sky, 3 rings
};

TrackLook look(int index) {
    const TrackLook looks[10] = {
        {{{0.0f, rgb(0x60C0FF)}, {0.5f, rgb(0xF0F8FF)}, {1.0f, rgb(0x60C0FF)}}, 0.030f, rgb(0x80E0FF), 2},
        {{{0.0f, rgb(0x200000)}, {0.5f, rgb(0x901010)}, {1.0f, rgb(0x200000)}}, 0.060f, rgb(0xFF3020), 0},
        {{{0.0f, rgb(0x402000)}, {0.5f, rgb(0xE07020)}, {1.0f, rgb(0x301040)}}, 0.045f, rgb(0xFF9030), 3},
        {{{0.0f, rgb(0x103050)}, {0.5f, rgb(0x4090A0)}, {1.0f, rgb(0x103050)}}, 0.020f, rgb(0x60D0D0), 1},
        {{{0.0f, rgb(0x301040)}, {0.5f, rgb(0xC06020)}, {1.0f, rgb(0x301040)}}, 0.040f, rgb(0xFFC040), 0},
        {{{0.0f, rgb(0x300030)}, {0.5f, rgb(0xE020A0)}, {1.0f, rgb(0x200060)}}, 0.055f, rgb(0xFF40C0), 3},
        {{{0.0f, rgb(0xFF9020)}, {0.5f, rgb(0xFFE080)}, {1.0f, rgb(0x60A0FF)}}, 0.025f, rgb(0xFFD040), 2},
        {{{0.0f, rgb(0x402000)}, {0.5f, rgb(0xC08020)}, {1.0f, rgb(0x204010)}}, 0.050f, rgb(0xFFB020), 0},
        {{{0.0f, rgb(0x000010)}, {0.5f, rgb(0x102060)}, {1.0f, rgb(0x000010)}}, 0.015f, rgb(0x8080FF), 1},
        {{{0.0f, rgb(0x102010)}, {0.5f, rgb(0x408040)}, {1.0f, rgb(0x102010)}}, 0.035f, rgb(0x80FF80), 3},
    };
    return looks[index];
}

}  // namespace

Image make_options_background() {
    Image img(512, 256, rgb(0x000000));
    vertical_gradient(img, 0, 0, 512, 256, {{0.0f, rgb(0x140820)}, {1.0f, rgb(0x06061A)}});
    plasma(img, 0, 0, 512, 256, 0.04f, 2.6f,
           {{0.0f, rgb(0x201040)}, {0.5f, rgb(0x603010)}, {1.0f, rgb(0x201040)}}, 0.5f);
    starfield(img, 0, 30, 190, 212, 80, 0x0B7u);
    // Left: the page's title and a loudspeaker.
    chrome_text(img, kBold, 24, 20, 70, "TRACKS", gold_stops(), 3);
    shadow_text(img, "DejaVuSans.ttf", 10, 22, 90, "click a line, or use", rgb(0xE0E8FF));
    shadow_text(img, "DejaVuSans.ttf", 10, 22, 104, "the keys 1 .. 9 and 0", rgb(0xE0E8FF));
    const int cx = 96, cy = 176;
    for (int r = -62; r <= 62; ++r)
        for (int c = -62; c <= 62; ++c) {
            const float d = std::sqrt(static_cast<float>(r * r + c * c));
            if (d > 58.0f) continue;
            Rgba p;
            if (d > 52.0f)
                p = mix(rgb(0x8090C0), rgb(0x202840), (r + 58) / 116.0f);  // rim
            else if (d > 18.0f)
                p = scale(rgb(0x1A1A2A), 0.8f + 0.4f * std::sin(d * 0.9f) * 0.5f);  // cone with ridges
            else
                p = mix(rgb(0xFFE8A0), rgb(0x804010), (r + 18) / 36.0f);  // dust cap
            img.blend_pixel(cx + c, cy + r, p);
        }
    // Dark glass behind the ten track lines.
    for (int r = 31; r < 241; ++r)
        for (int c = 194; c < 459; ++c) img.at(c, r) = mix(scale(img.at(c, r), 0.25f), rgb(0x060A20), 0.45f);
    bevel(img, 194, 31, 265, 210, 2, true, 1.0f);
    copper_bar(img, 0, 242, 512, 8, rgb(0xFF60A0), 0.9f);
    return img;
}

Image make_track_picture(int index) {
    Image img(512, 256, rgb(0x000000));
    const int w = 425, h = 160;
    const TrackLook l = look(index);
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x000000)}, {1.0f, scale(l.copper, 0.15f)}});
    switch (l.pattern) {
        case 0: plasma(img, 0, 0, w, h, l.plasma_scale, index * 0.7f, l.palette, 0.85f); break;
        case 1:
            plasma(img, 0, 0, w, h, l.plasma_scale, index * 0.7f, l.palette, 0.5f);
            starfield(img, 0, 0, w, h, 260, 0x7A0u + static_cast<std::uint32_t>(index));
            break;
        case 2:
            vertical_gradient(img, 0, 0, w, h, l.palette);
            for (int k = 0; k < 7; ++k) copper_bar(img, 0, 8 + k * 22, w, 12, l.copper, 0.5f);
            break;
        default:
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c) {
                    const float d = std::sqrt((c - 320.0f) * (c - 320.0f) + (r - 80.0f) * (r - 80.0f));
                    const float v = 0.5f + 0.5f * std::sin(d * l.plasma_scale * 4.0f);
                    img.blend_pixel(c, r, gradient_at(l.palette, v));
                }
            break;
    }
    // Darken the left half so the title reads.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) img.at(c, r) = scale(img.at(c, r), 0.45f + 0.55f * c / w);
    // Dark glass behind the words, so they read on the lightest pattern too.
    int size = 34;
    while (measure_text(kBold, size, kTracks[index].title) > w - 40) --size;
    const int glass = std::min(w - 8, std::max(measure_text(kBold, size, kTracks[index].title),
                                               measure_text("DejaVuSans.ttf", 11, kTracks[index].mood)) + 28);
    for (int r = 12; r < 124; ++r)
        for (int c = 6; c < 6 + glass; ++c) img.at(c, r) = mix(img.at(c, r), rgb(0x060A20), 0.55f);
    bevel(img, 6, 12, glass, 112, 1, true, 0.8f);
    char number[32];
    std::snprintf(number, sizeof number, "TRACK %02d", index + 1);
    shadow_text(img, kBold, 12, 16, 30, number, rgb(0xFFD060));
    chrome_text(img, kBold, size, 16, 84, kTracks[index].title, chrome_stops(), 3);
    shadow_text(img, "DejaVuSans.ttf", 11, 18, 112, kTracks[index].mood, rgb(0xE8ECFF));
    copper_bar(img, 0, 146, w, 10, l.copper, 0.9f);
    bevel(img, 0, 0, w, h, 2, false, 0.8f);
    return img;
}

}  // namespace issue
