// Figures of the articles on watching demos, compos and voting, parties and
// cracktros: motion on displays of other rates, a worked vote count, a party
// weekend, and the parts of a cracktro and its trainer menu.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"
#include "articles/diagram.h"
#include "articles/pictures_readers.h"

namespace issue::articles {

namespace {

// Keeps the colour and replaces only its alpha, so bars, boxes and guide lines can be drawn
// see-through over the card.
Rgba with_alpha_of(Rgba c, std::uint8_t alpha) { return {c.r, c.g, c.b, alpha}; }

void dashed_line(Image& img, Point a, Point b, Rgba colour) {
    // One dash per 6 pixels of length, truncated: a 60-pixel line gets 10 dashes, and a line
    // shorter than 6 pixels gets none and draws nothing.
    const int dashes = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 6);
    for (int k = 0; k < dashes; k += 1) {
        // Each dash fills the first half of its slot, so for 10 dashes dash 0 runs from t 0 to
        // 0.05 and the gap from 0.05 to 0.1.
        const float t0 = static_cast<float>(k) / dashes, t1 = (k + 0.5f) / dashes;
        line(img, {a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, {a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1},
             colour, 1.0f);
    }
}

// A numbered disc, for pointing at parts of a figure.
void marker(Image& img, float x, float y, const std::string& number, Rgba colour) {
    disc(img, {x, y}, 7, colour);
    // The baseline sits 4 pixels below the centre so a 10-point digit falls inside the 7-pixel
    // disc.
    text_centred(img, static_cast<int>(x), static_cast<int>(y) + 4, number, ink::kMatte, 10, kBold);
}

}  // namespace

Image picture_frame_steps() {
    Image img = card(kFullWidth, rows(10), kFullVisible);
    // A dot moving one step per demo frame (50 a second), over 0.2 s: what
    // each refresh of the display, or each frame of a video, shows.
    struct Chart {
        const char* title;
        const char* subtitle;
        const char* caption;
        // Also the value of k at which frame must reach 10, the last demo frame of the 0.2 s.
        int pictures;  // shown in 0.2 s
        // Maps the index of a refresh or video picture to the demo frame it shows, by integer
        // division.
        int (*frame)(int);
    };
    // For 60 Hz, 5r/6 over r = 0..12 gives 0,0,1,2,3,4,5,5,6,7,8,9,10, so frames 0 and 5 are shown
    // twice; for 30 fps, 5r/3 gives 0,1,3,5,6,8,10, steps of 1 and 2.
    const Chart charts[3] = {
        {"50 Hz display", "10 refreshes", "even steps", 10, [](int r) { return r; }},
        {"60 Hz display", "12 refreshes", "a pause every 5 frames", 12, [](int r) { return 5 * r / 6; }},
        {"30 fps video", "6 pictures", "steps of 1 and 2", 6, [](int r) { return 5 * r / 3; }},
    };
    // A height of 90 for 10 demo frames gives 9 pixels per frame; the charts stand 142 pixels
    // apart, leaving 22 between them.
    const int top = 40, height = 90, width = 120;
    for (int i = 0; i < 3; ++i) {
        const Chart& c = charts[i];
        const int x0 = 16 + i * 142;
        const int bottom = top + height;
        text(img, x0, 16, c.title, ink::kText, 11, kBold);
        text(img, x0, 30, c.subtitle, ink::kDim, 10);
        img.fill_rect(x0, bottom, width + 2, 1, ink::kLine);
        img.fill_rect(x0, top - 2, 1, height + 3, ink::kLine);
        // The ideal, perfectly smooth motion, from position 0 at the lower left to position 10 at
        // the upper right.
        dashed_line(img, {static_cast<float>(x0), static_cast<float>(bottom)},
                    {static_cast<float>(x0 + width), static_cast<float>(top)}, with_alpha_of(ink::kDim, 150));
        // Integer maths: position 3 lies 27 pixels above the bottom, position 10 on top.
        auto y_of = [&](int position) { return static_cast<float>(bottom - position * height / 10); };
        for (int r = 0; r < c.pictures; ++r) {
            // Each picture gets an equal share of the 120 pixels: 12 for 50 Hz, 10 for 60 Hz, 20
            // for 30 fps.
            const float a = x0 + static_cast<float>(r) * width / c.pictures;
            const float b = x0 + static_cast<float>(r + 1) * width / c.pictures;
            const int here = c.frame(r), next = c.frame(r + 1);
            // Orange marks a picture that repeats the previous one or is followed by a jump of
            // more than one frame; at 60 Hz picture 0 stays cyan and picture 1, its repeat, turns
            // orange.
            const bool odd = (r > 0 && c.frame(r - 1) == here) || next - here > 1;
            const Rgba colour = odd ? ink::kOrange : ink::kCyan;
            line(img, {a, y_of(here)}, {b, y_of(here)}, colour, 2.5f);
            // The riser to the next level is skipped only on the last picture when it would have
            // no height.
            if (r + 1 < c.pictures || next != here) line(img, {b, y_of(here)}, {b, y_of(next)}, ink::kLine, 1.0f);
            // The loop marks only where each picture begins.
            disc(img, {a + 1, y_of(here)}, 2.2f, colour);
        }
        // Closes every chart at position 10, where each frame function ends at r equal to
        // pictures.
        disc(img, {static_cast<float>(x0 + width), y_of(10)}, 2.2f, ink::kCyan);
        text(img, x0, bottom + 14, "time: 0.2 s, up: position", ink::kDim, 9);
        // Only the 50 Hz chart gets the green caption.
        text(img, x0, bottom + 27, c.caption, i == 0 ? ink::kGreen : ink::kOrange, 10, kBold);
    }
    return img;
}

Image picture_vote_tally() {
    Image img = card(kFullWidth, rows(12), kFullVisible);
    text(img, 12, 18, "ten forms, places worth 3, 2 and 1 points", ink::kText, 11, kBold);
    struct Group {
        int voters;
        const char* order;  // first, second, third
    };
    // The voter counts add up to the ten forms of the heading.
    const Group groups[3] = {{4, "ACB"}, {3, "BCD"}, {3, "CBA"}};
    // Indexed by letter minus 'A', so the orders may use only A to D.
    const Rgba entry_colour[4] = {ink::kYellow, ink::kCyan, ink::kGreen, ink::kViolet};
    for (int g = 0; g < 3; ++g) {
        const int y = 32 + g * 50;
        labelled_box(img, 12, y, 160, 42, rgb(0x1E2A58), ink::kLine, "");
        text(img, 20, y + 16, std::to_string(groups[g].voters) + " voters", ink::kText, 10, kBold);
        for (int place = 0; place < 3; ++place) {
            const char entry = groups[g].order[place];
            const int x = 20 + place * 50;
            text(img, x, y + 33, std::to_string(place + 1) + ".", ink::kDim, 10);
            text(img, x + 14, y + 33, std::string(1, entry), entry_colour[entry - 'A'], 12, kBold);
            text(img, x + 26, y + 33, "+" + std::to_string(3 - place), ink::kDim, 9);
        }
    }
    // The totals, counted from the forms above.
    int points[4] = {}, firsts[4] = {};
    // Each form gives 3, 2 and 1 points by place: A 15, B 19, C 23, D 3, 60 in all; first places A
    // 4, B 3, C 3, D 0.
    for (const Group& group : groups)
        for (int place = 0; place < 3; ++place) {
            points[group.order[place] - 'A'] += group.voters * (3 - place);
            if (place == 0) firsts[group.order[place] - 'A'] += group.voters;
        }
    text(img, 196, 44, "points", ink::kText, 10, kBold);
    text(img, 360, 44, "first places", ink::kDim, 9);
    for (int e = 0; e < 4; ++e) {
        const int y = 56 + e * 30;
        text(img, 196, y + 15, std::string(1, static_cast<char>('A' + e)), entry_colour[e], 13, kBold);
        // 6 pixels per point: C's 23 points make a 138-pixel bar with its number at x 354, still
        // left of the first-places column at 384.
        rounded_box(img, 212, y + 3, points[e] * 6.0f, 16, 3, with_alpha_of(entry_colour[e], 200));
        text(img, 216 + points[e] * 6, y + 15, std::to_string(points[e]), ink::kText, 11, kBold);
        text(img, 384, y + 15, std::to_string(firsts[e]), ink::kDim, 10, kBold);
    }
    // Fixed text, not derived from the totals; it must be rewritten whenever the groups change.
    text_centred(img, 220, 188, "A has the most first places, C the most points", ink::kOrange, 10, kBold);
    return img;
}

Image picture_party_weekend() {
    Image img = card(kFullWidth, rows(9), kFullVisible);
    // Three days, noon to the small hours, in columns; the evenings belong
    // to the competitions.
    const char* days[3] = {"Friday", "Saturday", "Sunday"};
    // At 6 pixels per hour, a block from 2 to 6 spans y 42 to 66, and the 4-hourly labels stand 24
    // pixels apart.
    const int x0 = 70, column = 122, top = 30, hour = 6;  // 6 rows per hour from 12:00
    for (int d = 0; d < 3; ++d) text_centred(img, x0 + d * column + column / 2, 18, days[d], ink::kText, 11, kBold);
    const char* times[5] = {"12:00", "16:00", "20:00", "00:00", "04:00"};
    for (int t = 0; t < 5; ++t) {
        const int y = top + t * 4 * hour;
        text_right(img, x0 - 6, y + 4, times[t], ink::kDim, 9, kMono);
        for (int x = x0; x < x0 + 3 * column; x += 6) img.fill_rect(x, y, 3, 1, ink::kLine);
    }
    struct Block {
        int day;
        float from, to;  // hours after noon
        const char* label;
        Rgba colour;
    };
    // Times run past midnight as hours after noon: Friday's last block ends at 16, which is 04:00,
    // the last ruled line.
    const Block blocks[] = {
        {0, 2, 6, "doors open", ink::kBlue},           {0, 6, 8.5f, "opening", ink::kViolet},
        {0, 8.5f, 11, "first compos", ink::kOrange},   {0, 11, 16, "talking, working", ink::kBlue},
        {1, 0.5f, 5, "talks, workshops", ink::kGreen}, {1, 5, 7.5f, "deadlines", ink::kRed},
        {1, 8, 12, "main compos", ink::kOrange},       {1, 12, 15, "concert", ink::kViolet},
        {2, 0, 2.5f, "last votes", ink::kRed},         {2, 2.5f, 5, "prize-giving", ink::kYellow},
        {2, 5.5f, 8, "doors close", ink::kBlue},
    };
    for (const Block& b : blocks) {
        const float x = static_cast<float>(x0 + b.day * column + 4);
        const float y = top + b.from * hour, h = (b.to - b.from) * hour;
        // The box is inset 4 pixels at the sides and 1 at top and bottom, leaving a 2-pixel gap
        // between blocks that meet.
        rounded_box(img, x, y + 1, column - 8.0f, h - 2, 3, with_alpha_of(b.colour, 150));
        text_centred(img, static_cast<int>(x) + (column - 8) / 2, static_cast<int>(y + h / 2) + 4, b.label, ink::kText,
                     9, kBold);
    }
    return img;
}

Image picture_cracktro_anatomy() {
    Image img = card(kFullWidth, rows(14), kFullVisible);
    // A screen of 256 x 192 with the classic parts of a crack intro.
    const int sx = 12, sy = 14, sw = 256, sh = 192;
    // The frame is a one-pixel border left showing around the black screen filled over it.
    img.fill_rect(sx - 1, sy - 1, sw + 2, sh + 2, ink::kLine);
    img.fill_rect(sx, sy, sw, sh, rgb(0x000008));
    const Rgba bar_colours[3] = {rgb(0xE04040), rgb(0x40A0FF), rgb(0xF0C040)};
    // Three bars 12 pixels high, one every 14 pixels from 10 pixels below the top.
    for (int b = 0; b < 3; ++b) copper_bar(img, sx, sy + 10 + b * 14, sw, 12, bar_colours[b]);
    chrome_text(img, "DejaVuSans-Bold.ttf", 34, sx + 62, sy + 50, "LOGO", gold_stops(), 2);
    starfield(img, sx, sy + 70, sw, 80, 70, 0xC0FFEE);
    // A small wire cube in the middle.
    const float cx = sx + 128.0f, cy = sy + 110.0f, r = 22;
    Point corners[8];
    for (int k = 0; k < 8; ++k) {
        // Bits 0, 1 and 2 of k choose the signs of x, y and z, so the eight k values give the
        // eight corners.
        const float x = (k & 1 ? 1 : -1) * r, y = (k & 2 ? 1 : -1) * r, z = (k & 4 ? 1 : -1) * r;
        const float a = 0.6f, b = 0.45f;
        // Turns the cube by 0.6 around the vertical axis, then tilts it by 0.45; depth is then
        // dropped for a flat projection.
        const float x1 = x * std::cos(a) + z * std::sin(a), z1 = -x * std::sin(a) + z * std::cos(a);
        const float y1 = y * std::cos(b) - z1 * std::sin(b);
        corners[k] = {cx + x1, cy + y1};
    }
    // Each corner joins those differing in one bit, drawn only from the corner with that bit
    // clear, so each of the 12 edges is drawn once.
    for (int k = 0; k < 8; ++k)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(k & bit)) line(img, corners[k], corners[k | bit], ink::kCyan, 1.3f);
    // The scroller along a sine.
    const std::string scroll = "GREETINGS TO ALL";
    int x = sx + 8;
    for (std::size_t k = 0; k < scroll.size(); ++k) {
        // Letter k rises and falls by up to 6 pixels, 0.7 radians further along the sine each
        // letter.
        const int y = sy + 176 + static_cast<int>(6 * std::sin(static_cast<float>(k) * 0.7f));
        // The width returned by text, plus one pixel, advances to the next letter.
        x += text(img, x, y, std::string(1, scroll[k]), rgb(0xFFFFFF), 14, kBold) + 1;
    }
    // Only parts 1 to 4 are pointed at on the screen; the tune, part 5, appears only in the
    // legend.
    marker(img, sx + 40.0f, sy + 34.0f, "1", ink::kYellow);
    marker(img, sx + 244.0f, sy + 16.0f, "2", ink::kRed);
    marker(img, sx + 170.0f, sy + 96.0f, "3", ink::kCyan);
    marker(img, sx + 244.0f, sy + 172.0f, "4", ink::kGreen);
    struct Entry {
        const char* number;
        Rgba colour;
        const char* first;
        const char* second;
    };
    const Entry legend[5] = {
        {"1", ink::kYellow, "the logo", "the group's name"},
        {"2", ink::kRed, "colour bars", "a new colour every line"},
        {"3", ink::kCyan, "an effect", "stars, or an object in motion"},
        {"4", ink::kGreen, "the scroller", "greetings, news, addresses"},
        {"5", ink::kViolet, "the tune", "plays until the game starts"},
    };
    for (int k = 0; k < 5; ++k) {
        // Legend rows stand 36 pixels apart, each marker drawn 4 pixels above its row's first
        // line.
        const int y = 30 + k * 36;
        marker(img, 290, y - 4.0f, legend[k].number, legend[k].colour);
        text(img, 302, y, legend[k].first, ink::kText, 11, kBold);
        text(img, 302, y + 13, legend[k].second, ink::kDim, 9);
    }
    text(img, 284, 212, "fire or space: start the game", ink::kDim, 9);
    return img;
}

Image picture_trainer_menu() {
    Image img = card(kFullWidth, rows(6), kFullVisible);
    // A 416 by 76 black screen, inside which the menu text is centred on x 220.
    img.fill_rect(12, 10, 416, 76, rgb(0x000008));
    text_centred(img, 220, 26, "TRAINER MENU  +3", ink::kYellow, 12, kMonoBold);
    const char* options[3][2] = {{"F1  UNLIMITED LIVES", "YES"}, {"F3  UNLIMITED TIME", "NO"},
                                 {"F5  START AT LEVEL", "1"}};
    // Options stand 13 pixels apart, each value aligned on the right at x 344.
    for (int k = 0; k < 3; ++k) {
        const int y = 44 + k * 13;
        text(img, 96, y, options[k][0], ink::kCyan, 11, kMono);
        text_right(img, 344, y, options[k][1], ink::kGreen, 11, kMonoBold);
    }
    text_centred(img, 220, 84, "FIRE TO START", ink::kDim, 10, kMono);
    return img;
}

}  // namespace issue::articles
