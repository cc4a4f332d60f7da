// The options page. The background (512x256) shows its rows 30..241 at screen
// rows 204..415 from column 181, so picture columns 0..458; the track lines
// lie over picture columns 199..454 and rows 36..235. A track picture shows
// its columns 0..424 and rows 0..159 at (196, 44).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"
#include "pictures/pictures.h"
#include "pictures/track_art.h"
#include "titles.h"

namespace issue {

namespace {
const char* const kBold = "DejaVuSans-Bold.ttf";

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

Image make_track_picture(int index, const Titles& titles) {
    const std::string& title = titles.tracks[static_cast<std::size_t>(index)].title;
    Image img(512, 256, rgb(0x000000));
    const int w = 425, h = 160;
    draw_track_art(img, index, w, h);
    // Shade the left part, where the words go, so they read on the
    // lightest scene too.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const float shade = std::clamp(1.0f - (c - 150.0f) / 130.0f, 0.0f, 1.0f) * 0.72f;
            img.at(c, r) = mix(img.at(c, r), rgb(0x060A20), shade);
        }
    int size = 30;
    while (size > 6 && measure_text(kBold, size, title) > w - 60) --size;
    char number[32];
    std::snprintf(number, sizeof number, "TRACK %02d", index + 1);
    shadow_text(img, kBold, 12, 16, 30, number, rgb(0xFFD060), rgb(0x000000, 230));
    chrome_text(img, kBold, size, 16, 84, title, chrome_stops(), 3);
    shadow_text(img, "DejaVuSans.ttf", 11, 18, 112, track_tagline(index), rgb(0xF0F4FF), rgb(0x000000, 230));
    copper_bar(img, 0, 146, w, 10, track_accent(index), 0.9f);
    bevel(img, 0, 0, w, h, 2, false, 0.8f);
    return img;
}

}  // namespace issue
