// Figures of the articles on sound chips and file formats: the SID's
// waveforms and envelope, Paula's four channels, the AY's envelope shapes,
// the chunks of an IFF picture and the geometry of two disk images.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_readers.h"

namespace issue::articles {

namespace {

// Single-precision pi for the angle and sine arithmetic below.
constexpr float kPi = 3.14159265f;

// Returns the same colour with only its alpha replaced.
Rgba with_alpha_of(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

void dashed_vertical(Image& img, int x, int y0, int y1, Rgba colour) {
    // Draws three-pixel dashes every six pixels, clipping the last one so it ends by y1. Example:
    // from 112 to 176 it draws dashes at 112, 118 and so on up to 172, the last 3 pixels tall.
    for (int y = y0; y < y1; y += 6) img.fill_rect(x, y, 1, std::min(3, y1 - y), colour);
}

// A wave in a box: `wave` maps a phase 0..1 (several cycles) to -1..1.
void wave_box(Image& img, int x, int y, int w, int h, const std::string& label, Rgba colour,
              const std::function<float(float)>& wave, int samples = 200) {
    // An unlabelled frame, plus a faint midline at alpha 140 that marks zero.
    labelled_box(img, x, y, w, h, rgb(0x141E44), ink::kLine, "");
    img.fill_rect(x + 4, y + h / 2, w - 8, 1, with_alpha_of(ink::kLine, 140));
    Point prev{};
    // The samples + 1 points span x + 5 to x + w - 5. A value of 1 reaches h / 2 - 7 above the
    // midline, which is 21 pixels for h = 56. The label sits 5 pixels above the box.
    for (int k = 0; k <= samples; ++k) {
        const float t = static_cast<float>(k) / samples;
        const Point p = {x + 5 + t * (w - 10), y + h / 2 - wave(t) * (h / 2 - 7)};
        if (k > 0) line(img, prev, p, colour, 1.6f);
        prev = p;
    }
    text_centred(img, x + w / 2, y - 5, label, colour, 10, kBold);
}

}  // namespace

Image picture_sid_voice() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    // Four boxes 98 wide, set 106 apart starting at x = 12; each shows 2.5 cycles of its wave.
    const int w = 98, h = 56, y = 24;
    const float cycles = 2.5f;
    wave_box(img, 12, y, w, h, "triangle", ink::kCyan, [&](float t) {
        // Phase p rises as 4p - 1 from -1 to 1 over the first half of a cycle, then falls as 3 -
        // 4p back to -1 over the second half.
        const float p = std::fmod(t * cycles, 1.0f);
        return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
    });
    wave_box(img, 118, y, w, h, "sawtooth", ink::kYellow,
             [&](float t) { return 2 * std::fmod(t * cycles, 1.0f) - 1; });
    // The pulse narrows as the note plays: the width is a register.
    wave_box(img, 224, y, w, h, "pulse", ink::kGreen, [&](float t) {
        // The duty falls from 0.5 at the left edge of the box to 0.2 at the right.
        const float width = 0.5f - 0.3f * t;
        return std::fmod(t * cycles, 1.0f) < width ? 1.0f : -1.0f;
    });
    // Noise comes from a Prng with a fixed seed. Its 64 held values make a stepped line, each
    // value lasting 1/64 of the box, and min(63, ...) keeps t = 1 on the last value.
    Prng noise(0x51D);
    float held[64];
    for (float& v : held) v = noise.unit() * 2 - 1;
    wave_box(img, 330, y, w, h, "noise", ink::kViolet,
             [&](float t) { return held[std::min(63, static_cast<int>(t * 64))]; });

    // The envelope of one note: attack, decay, sustain while the key is
    // held (the gate), release after it.
    const int top = 118, bottom = 176;
    const float on = 40, peak = 76, decayed = 124, off = 300, silent = 410;
    // Sustain sits 40% of the way down from the top: 118 + 58 * 0.4 = 141.2.
    const float sustain = top + (bottom - top) * 0.4f;
    text(img, 12, 104, "the envelope of one note", ink::kText, 11, kBold);
    img.fill_rect(20, bottom, 410, 1, ink::kLine);
    dashed_vertical(img, static_cast<int>(on), top - 6, bottom, ink::kDim);
    dashed_vertical(img, static_cast<int>(off), top - 6, bottom, ink::kDim);
    text_centred(img, static_cast<int>(on), 186, "gate on", ink::kDim, 9);
    text_centred(img, static_cast<int>(off), 186, "gate off", ink::kDim, 9);
    const Point a = {on, static_cast<float>(bottom)}, b = {peak, static_cast<float>(top)}, c = {decayed, sustain},
                d = {off, sustain};
    line(img, a, b, ink::kOrange, 2.2f);
    line(img, b, c, ink::kYellow, 2.2f);
    line(img, c, d, ink::kGreen, 2.2f);
    // Release falls fast at first, then slowly, as the SID's does.
    Point prev = d;
    for (int k = 1; k <= 40; ++k) {
        const float t = k / 40.0f;
        // 1 - (1 - t)^3 covers most of the drop early on. Example: at t = 0.5 the line is already
        // 87.5% of the way from the sustain level to the baseline.
        const Point p = {off + (silent - off) * t, sustain + (bottom - sustain) * (1 - std::pow(1 - t, 3.0f))};
        line(img, prev, p, ink::kCyan, 2.2f);
        prev = p;
    }
    text_centred(img, static_cast<int>((on + peak) / 2) - 6, top + 8, "attack", ink::kOrange, 9, kBold);
    text_centred(img, static_cast<int>((peak + decayed) / 2) + 14, top + 6, "decay", ink::kYellow, 9, kBold);
    text_centred(img, static_cast<int>((decayed + off) / 2), static_cast<int>(sustain) - 5, "sustain", ink::kGreen, 9,
                 kBold);
    text_centred(img, static_cast<int>((off + silent) / 2) + 10, static_cast<int>(sustain) + 2, "release", ink::kCyan,
                 9, kBold);
    return img;
}

Image picture_paula_channels() {
    Image img = card(kFullWidth, rows(9), kFullVisible);
    // Chip memory with four samples, read by DMA into four channels, two
    // on each side.
    labelled_box(img, 12, 14, 92, 110, rgb(0x1A2450), ink::kLine, "");
    text_centred(img, 58, 30, "chip memory", ink::kText, 10, kBold);
    const Rgba colours[4] = {ink::kYellow, ink::kCyan, ink::kGreen, ink::kOrange};
    for (int c = 0; c < 4; ++c) {
        // Strips are 21 pixels apart. Each holds a sine of 3 + 2c half-cycles with an amplitude of
        // 5 around the strip's middle, and channel 3's sine fades out by 1 - t.
        const int y = 38 + c * 21;
        img.fill_rect(20, y, 76, 14, rgb(0x0C1230));
        Point prev{};
        for (int k = 0; k <= 36; ++k) {
            const float t = k / 36.0f;
            const float v = std::sin(t * (3 + c * 2) * kPi) * (c == 3 ? 1 - t : 1.0f);
            const Point p = {22 + t * 72, y + 7 - v * 5};
            if (k) line(img, prev, p, colours[c], 1.1f);
            prev = p;
        }
    }
    // Channels 0 and 3 go to the left output; channels 1 and 2 go to the right.
    const bool left_side[4] = {true, false, false, true};
    const Point left = {356, 40}, right = {356, 100};
    for (int c = 0; c < 4; ++c) {
        const int y = 14 + c * 28;
        arrow(img, {106, y + 12.0f}, {138, y + 12.0f}, ink::kLine, 1.5f, 5);
        labelled_box(img, 140, y, 150, 24, rgb(0x1E2A58), colours[c], "");
        text(img, 148, y + 16, "channel " + std::to_string(c), colours[c], 10, kBold);
        text(img, 214, y + 16, "period, volume", ink::kDim, 9);
        const Point to = left_side[c] ? left : right;
        // Arrows aimed at the same output end 4 pixels above or below its point. Channel 0 ends at
        // y 36 and channel 3 at y 44; channel 1 at 96 and channel 2 at 104.
        arrow(img, {292, y + 12.0f}, {to.x - 2, to.y + (c < 2 ? -4.0f : 4.0f)}, with_alpha_of(colours[c], 220), 1.5f,
              5);
    }
    labelled_box(img, 358, 26, 74, 30, rgb(0x243468), ink::kText, "left", ink::kText, 11);
    labelled_box(img, 358, 86, 74, 30, rgb(0x243468), ink::kText, "right", ink::kText, 11);
    // 3546895 / 124 is about 28604.
    text(img, 12, 140, "rate = 3546895 Hz / period: the shortest, 124, gives about 28600", ink::kDim, 10);
    return img;
}

Image picture_ay_envelope() {
    Image img = card(kFullWidth, rows(7), kFullVisible);
    // Four of the envelope generator's shapes, in its 16 volume steps.
    struct Shape {
        const char* name;
        int (*level)(float);  // 0..15 at a time 0..1
    };
    // Each shape maps a time of 0..1 to a level. Fall once drops from 15 to 0 over the first half,
    // since t * 32 stays under 16 there, and then stays at 0. Ramp repeats three falls, and
    // triangle makes two down-and-up cycles.
    const Shape shapes[4] = {
        {"fall once", [](float t) { return t < 0.5f ? 15 - static_cast<int>(t * 32) : 0; }},
        {"rise once", [](float t) { return t < 0.5f ? static_cast<int>(t * 32) : 0; }},
        {"ramp, repeated", [](float t) { return 15 - static_cast<int>(std::fmod(t * 3, 1.0f) * 16); }},
        {"triangle, repeated",
         [](float t) {
             const float p = std::fmod(t * 2, 1.0f);
             return p < 0.5f ? 15 - static_cast<int>(p * 32) : static_cast<int>((p - 0.5f) * 32);
         }},
    };
    const int w = 98, h = 56, y = 26;
    for (int s = 0; s < 4; ++s) {
        const int x = 12 + s * 106;
        labelled_box(img, x, y, w, h, rgb(0x141E44), ink::kLine, "");
        text_centred(img, x + w / 2, y - 6, shapes[s].name, ink::kYellow, 10, kBold);
        const int steps = 48;
        for (int k = 0; k < steps; ++k) {
            // Draws 48 bars per box. A level becomes a bar of 2 + level * 44 / 15 pixels for h =
            // 56, so level 0 gives 2 and level 15 gives 46. Bar width is (w - 10) / steps = 88 /
            // 48, which integer division makes 1.
            const int level = std::clamp(shapes[s].level(static_cast<float>(k) / steps), 0, 15);
            const int bar = 2 + level * (h - 12) / 15;
            img.fill_rect(x + 5 + k * (w - 10) / steps, y + h - 5 - bar, std::max(1, (w - 10) / steps), bar,
                          with_alpha_of(ink::kCyan, 210));
        }
    }
    text(img, 12, 102, "16 volume steps; one envelope for all three channels", ink::kDim, 10);
    return img;
}

Image picture_iff_chunks() {
    Image img = card(kFullWidth, rows(11), kFullVisible);
    // An unpacked ILBM of 320 x 256 in 5 bitplanes, chunk by chunk, with
    // the real lengths.
    struct Chunk {
        int indent;
        const char* id;
        int length;
        const char* content;
        Rgba colour;
    };
    // BODY holds 40 bytes a row (320 / 8) times 5 planes times 256 rows, which is 51200. FORM
    // counts its 4-byte type plus each chunk's 8-byte header and data: 4 + 28 + 104 + 12 + 51208 =
    // 51356.
    const int body = 320 / 8 * 5 * 256;
    const int form = 4 + (8 + 20) + (8 + 96) + (8 + 4) + (8 + body);
    const Chunk chunks[5] = {
        {0, "FORM", form, "type ILBM, then the chunks below", ink::kYellow},
        {1, "BMHD", 20, "320 x 256, 5 planes, no packing", ink::kCyan},
        {1, "CMAP", 96, "32 colours x 3 bytes: r, g, b", ink::kGreen},
        {1, "CAMG", 4, "the display mode", ink::kViolet},
        {1, "BODY", body, "the rows of the bitplanes", ink::kOrange},
    };
    text(img, 12, 16, "name", ink::kDim, 9);
    text(img, 70, 16, "length, 4 bytes", ink::kDim, 9);
    text(img, 186, 16, "data", ink::kDim, 9);
    for (int k = 0; k < 5; ++k) {
        const Chunk& c = chunks[k];
        const int y = 22 + k * 22, x = 12 + c.indent * 10;
        // Each indent level moves the name box 10 pixels right and narrows it by the same amount,
        // so every name box ends at x = 62.
        labelled_box(img, x, y, 50 - c.indent * 10, 18, rgb(0x1A2450), c.colour, c.id, c.colour, 10, kMonoBold);
        char bytes[32];
        // Prints the length most significant byte first. Example: 51200 prints as 00 00 C8 00.
        std::snprintf(bytes, sizeof bytes, "%02X %02X %02X %02X", (c.length >> 24) & 255, (c.length >> 16) & 255,
                      (c.length >> 8) & 255, c.length & 255);
        labelled_box(img, 66, y, 112, 18, rgb(0x141E44), ink::kLine, bytes, ink::kText, 9, kMono);
        text(img, 186, y + 13, c.content, ink::kText, 10);
        text_right(img, 434, y + 13, std::to_string(c.length), ink::kDim, 9);
    }
    // The BODY interleaves one line of each plane per row of the picture.
    const int by = 146;
    text(img, 12, by - 4, "BODY:", ink::kOrange, 10, kBold);
    const Rgba plane_colours[5] = {ink::kRed, ink::kYellow, ink::kGreen, ink::kCyan, ink::kViolet};
    for (int row = 0; row < 2; ++row)
        for (int p = 0; p < 5; ++p) {
            // Two rows of five plane boxes, 36 pixels apart, with the second row 186 pixels to the
            // right of the first.
            const int x = 54 + row * 186 + p * 36;
            rounded_box(img, x, by - 14.0f, 34, 16, 2, with_alpha_of(plane_colours[p], 150));
            text_centred(img, x + 17, by - 2, "p" + std::to_string(p), ink::kText, 9, kBold);
        }
    text_centred(img, 54 + 90, by + 14, "row 0: 40 bytes per plane", ink::kDim, 9);
    text_centred(img, 240 + 90, by + 14, "row 1, and so on to row 255", ink::kDim, 9);
    text(img, 12, 172, "lengths count the data only, most significant byte first", ink::kDim, 9);
    return img;
}

Image picture_disk_geometry() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    const float r_in = 14, r_out = 56;
    // The Amiga disk: every track has 11 sectors.
    {
        const Point c = {70, 72};
        disc(img, c, r_out, rgb(0x2A3C78));
        // Eleven rings (k = 0..10) split the band between r_in and r_out evenly. Eleven radial
        // lines, one every 2 pi / 11, mark the sectors.
        for (int k = 0; k <= 10; ++k) ring(img, c, r_in + (r_out - r_in) * k / 10, 0.6f, with_alpha_of(ink::kLine, 200));
        for (int s = 0; s < 11; ++s) {
            const float a = s * 2 * kPi / 11;
            line(img, {c.x + r_in * std::cos(a), c.y + r_in * std::sin(a)},
                 {c.x + r_out * std::cos(a), c.y + r_out * std::sin(a)}, ink::kCyan, 1.0f);
        }
        // A matte disc just inside r_in covers the line ends at the hub.
        disc(img, c, r_in - 2, ink::kMatte);
        // 80 * 2 * 11 * 512 = 901120.
        const char* lines[6] = {"80 cylinders", "2 sides", "11 sectors a track", "512 bytes a sector",
                                "= 901120 bytes", ""};
        text(img, 136, 26, "Amiga: ADF", ink::kCyan, 11, kBold);
        for (int k = 0; k < 5; ++k)
            text(img, 136, 44 + k * 15, lines[k], k == 4 ? ink::kText : ink::kDim, 10, k == 4 ? kBold : kSans);
    }
    // The 1541 disk: four zones, more sectors on the longer outer tracks.
    {
        const Point c = {284, 72};
        struct Zone {
            int first, last, sectors;
            Rgba colour;
        };
        const Zone zones[4] = {{1, 17, 21, rgb(0x2A3C78)},
                               {18, 24, 19, rgb(0x6A3A8A)},
                               {25, 30, 18, rgb(0x2A7A6A)},
                               {31, 35, 17, rgb(0x8A6A2A)}};
        // Radius falls linearly with the track number. Example: track 1 sits at r_out = 56, and
        // track 36 at 56 - 42 * 35 / 35 = 14, which is r_in.
        auto radius = [&](int track) { return r_out - (r_out - r_in) * (track - 1) / 35.0f; };
        // Zones are listed from the outside in, and each disc is drawn over the previous, larger
        // one. So each zone keeps only its own ring, and the order of the table matters.
        for (const Zone& z : zones) disc(img, c, radius(z.first), z.colour);
        for (const Zone& z : zones)
            for (int s = 0; s < z.sectors; ++s) {
                const float a = s * 2 * kPi / z.sectors;
                // Sector lines span each zone's ring, from the inner edge of its last track
                // (radius of last + 1) to the outer edge of its first.
                const float r0 = radius(z.last + 1), r1 = radius(z.first);
                line(img, {c.x + r0 * std::cos(a), c.y + r0 * std::sin(a)}, {c.x + r1 * std::cos(a), c.y + r1 * std::sin(a)},
                     with_alpha_of(ink::kText, 110), 0.7f);
            }
        disc(img, c, r_in - 2, ink::kMatte);
        text(img, 350, 26, "C64: D64", ink::kYellow, 11, kBold);
        // 17 * 21 + 7 * 19 + 6 * 18 + 5 * 17 = 683 sectors, and 683 * 256 bytes = 174848.
        const char* lines[5] = {"tracks 1-17: 21", "18-24: 19", "25-30: 18", "31-35: 17", "683 x 256 bytes"};
        for (int k = 0; k < 5; ++k)
            text(img, 350, 44 + k * 15, lines[k], k < 4 ? mix(zones[k].colour, ink::kText, 0.6f) : ink::kDim, 10);
        text(img, 350, 119, "= 174848", ink::kText, 10, kBold);
    }
    text(img, 12, 150, "a sector image keeps the sectors of the standard tracks, in order", ink::kDim, 10);
    return img;
}

}  // namespace issue::articles
