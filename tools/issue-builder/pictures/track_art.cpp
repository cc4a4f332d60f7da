// The ten track cards' own art: one scene per piece of music, drawn over the
// whole 425x160 card with its subject on the right, where the title leaves
// room. Shapes come from the article figures' drawing.
#include "pictures/track_art.h"

#include <algorithm>
#include <cmath>

#include "art.h"
#include "articles/diagram.h"

namespace issue {

namespace {

using articles::disc;
using articles::line;
using articles::Point;
using articles::polygon;
using articles::ring;
using articles::rounded_box;

// Float value of pi for the angle arithmetic below; a full turn is 2 * kPi.
constexpr float kPi = 3.14159265f;


// Draws the arc of an ellipse centred on c from angle `from` to `to` as 120 straight segments,
// with the ellipse turned by `tilt` radians about c. Because image y grows downward, growing
// angles run clockwise on screen. With tilt 0, angle 0 lands at (c.x + rx, c.y), and angles
// between pi and 2 pi give points above the centre.
void ellipse_ring(Image& img, Point c, float rx, float ry, float tilt, float from, float to, Rgba colour, float width) {
    const int steps = 120;
    for (int i = 0; i < steps; ++i) {
        // Each segment joins two neighbouring sample angles, so for a full turn each one spans 2
        // pi / 120 radians.
        const float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
        auto at = [&](float a) {
            const float x = rx * std::cos(a), y = ry * std::sin(a);
            // Puts the point on the untilted ellipse, then turns it by tilt about c.
            return Point{c.x + x * std::cos(tilt) - y * std::sin(tilt), c.y + x * std::sin(tilt) + y * std::cos(tilt)};
        };
        line(img, at(a0), at(a1), colour, width);
    }
}

// Ephemere: soap bubbles drifting up a pale morning sky.
void bubbles(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x7FB8F0)}, {0.6f, rgb(0xC8DCF8)}, {1.0f, rgb(0xF4E4F0)}});
    Prng rng(0xB0B1u);
    for (int k = 0; k < 16; ++k) {
        // The first four bubbles draw their radius scale from 34 rather than 16, so they come out
        // larger than the other twelve.
        const float r = 6.0f + rng.unit() * (k < 4 ? 34.0f : 16.0f);
        // Centres start at column 200, which keeps the bubbles in the right part of the card.
        const Point c{200.0f + rng.unit() * 215.0f, 10.0f + rng.unit() * 130.0f};
        disc(img, c, r, rgb(0xFFFFFF, 40));
        ring(img, c, r, 1.6f, rgb(0xFFFFFF, 200));
        ellipse_ring(img, c, r - 2.5f, r - 2.5f, 0.0f, 0.2f, 1.3f, rgb(0xF0A0FF, 150), 1.5f);   // the film's colours
        ellipse_ring(img, c, r - 2.5f, r - 2.5f, 0.0f, 1.6f, 2.6f, rgb(0x80E0FF, 150), 1.5f);
        // The glint sits up and to the left of the centre by 0.38r and 0.42r; its radius never
        // drops below 1.5 px, so small bubbles still show one.
        disc(img, {c.x - r * 0.38f, c.y - r * 0.42f}, std::max(1.5f, r * 0.16f), rgb(0xFFFFFF, 230));
    }
}

// Every size is a multiple of s around the cranium centre (x, y): a disc of radius 22s, a jaw box
// below it, two eye holes, a triangular nose and five tooth lines spaced 5s apart.
void skull(Image& img, float x, float y, float s, Rgba bone) {
    const Rgba hole = rgb(0x100404);
    disc(img, {x, y}, 22 * s, bone);
    rounded_box(img, x - 14 * s, y + 6 * s, 28 * s, 22 * s, 6 * s, bone);
    disc(img, {x - 9 * s, y + 4 * s}, 6.5f * s, hole);
    disc(img, {x + 9 * s, y + 4 * s}, 6.5f * s, hole);
    polygon(img, {{x, y + 10 * s}, {x - 3.5f * s, y + 17 * s}, {x + 3.5f * s, y + 17 * s}}, hole);
    for (int t = -2; t <= 2; ++t) line(img, {x + t * 5 * s, y + 21 * s}, {x + t * 5 * s, y + 28 * s}, hole, 1.4f * s);
    line(img, {x - 12 * s, y + 21 * s}, {x + 12 * s, y + 21 * s}, hole, 1.2f * s);
}

void bone(Image& img, Point a, Point b, float s, Rgba colour) {
    line(img, a, b, colour, 7 * s);
    // Bone thickness and the size of its knobs also scale with s.
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // (nx, ny) is the unit normal of the shaft scaled to 4.5s; for a = (0, 0), b = (10, 0) and s =
    // 1 it is (0, 4.5), so the four knobs fall at (0, plus or minus 4.5) and (10, plus or minus
    // 4.5).
    const float nx = -dy / len * 4.5f * s, ny = dx / len * 4.5f * s;
    for (Point p : {a, b}) {
        disc(img, {p.x + nx, p.y + ny}, 5.5f * s, colour);
        disc(img, {p.x - nx, p.y - ny}, 5.5f * s, colour);
    }
}

// Bones and Skulls: a skull and crossbones under red light.
void skulls(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x100000)}, {0.55f, rgb(0x5A0A08)}, {1.0f, rgb(0x140000)}});
    // Nine faint slanted beams 30 px apart, starting at column 180; each is wide at the top and
    // leans 40 to 56 px to the left by the bottom row.
    for (int k = 0; k < 9; ++k) {
        const float x = 180.0f + k * 30.0f;
        polygon(img, {{x, 0}, {x + 10, 0}, {x - 40, 160}, {x - 56, 160}}, rgb(0xFF3020, 14));
    }
    const Rgba bone_white = rgb(0xE8DCC0);
    // The two bones cross in an X centred at (330, 88); the large skull is drawn after them, so it
    // covers the crossing.
    bone(img, {262, 40}, {398, 136}, 1.3f, scale(bone_white, 0.8f));
    bone(img, {398, 40}, {262, 136}, 1.3f, scale(bone_white, 0.8f));
    skull(img, 330, 66, 1.5f, bone_white);
    // The two small skulls are smaller and darker than the main one.
    skull(img, 234, 110, 0.7f, scale(bone_white, 0.6f));
    skull(img, 404, 124, 0.55f, scale(bone_white, 0.5f));
}

// Ambivalencia: half sun, half moon over the sea.
void sun_and_moon(Image& img, int w, int h) {
    // Column 330 splits the scene into a sun side on the left and a moon side on the right.
    const int split = 330;
    horizontal_gradient(img, 0, 0, w, 110, {{0.0f, rgb(0x301048)}, {0.6f, rgb(0xD05A30)}, {0.7f, rgb(0x281A50)},
                                           {1.0f, rgb(0x081030)}});
    vertical_gradient(img, 0, 110, w, h - 110, {{0.0f, rgb(0x1A1030)}, {1.0f, rgb(0x060818)}});
    // Stars are drawn only in the sky right of the split, from six columns past it and above row
    // 100.
    starfield(img, split + 6, 0, w - split - 6, 100, 40, 0xA3Bu);
    // Scans a 113x113 square around (330, 62) and keeps the pixels within radius 54.
    for (int r = -56; r <= 56; ++r)
        for (int c = -56; c <= 56; ++c) {
            const float d = std::sqrt(static_cast<float>(r * r + c * c));
            if (d > 54.0f) continue;
            // Alpha is full inside and falls off over the outermost pixel only: d = 53.5 gives an
            // alpha of about half, which softens the rim.
            const float edge = std::min(1.0f, 54.0f - d);
            // (r + 54) / 108 runs from 0 at the top row of the disc to 1 at the bottom, so each
            // half fades from its first colour to its second going down.
            Rgba p = c < 0 ? mix(rgb(0xFFE070), rgb(0xFF7020), (r + 54) / 108.0f)
                           : mix(rgb(0xE8ECF8), rgb(0x98A4C0), (r + 54) / 108.0f);
            if (c >= 0) {  // craters
                // Two crater circles on the moon half, radius 9 at offset (22, -14) and radius 6
                // at offset (12, 22) from the centre, darkened to 0.82.
                const float k1 = std::hypot(c - 22.0f, r + 14.0f), k2 = std::hypot(c - 12.0f, r - 22.0f);
                if (k1 < 9.0f || k2 < 6.0f) p = scale(p, 0.82f);
            }
            p.a = static_cast<std::uint8_t>(255 * edge);
            img.blend_pixel(split + c, 62 + r, p);
        }
    // The two halves mirrored in the water, broken into ripples.
    for (int y = 112; y < h; y += 3) {
        // Ripples widen by 1.2 px for each row below 112: spread 30 at row 112, 84 at row 157. A
        // gap of 8 px is left around the split.
        const float spread = 30.0f + (y - 112) * 1.2f;
        line(img, {split - spread, static_cast<float>(y)}, {split - 4.0f, static_cast<float>(y)}, rgb(0xFF9040, 120), 1.0f);
        line(img, {split + 4.0f, static_cast<float>(y)}, {split + spread, static_cast<float>(y)}, rgb(0xC8D0F0, 90), 1.0f);
    }
    // The horizon line is drawn last, so it lies over the sky and the water.
    line(img, {0, 110}, {static_cast<float>(w), 110}, rgb(0xFFC080, 160), 1.0f);
}

// Clear Mind: mountains over a still lake at dusk.
void still_lake(Image& img, int w, int h) {
    const int horizon = 100;
    vertical_gradient(img, 0, 0, w, horizon, {{0.0f, rgb(0x10304A)}, {0.7f, rgb(0x5A9AA8)}, {1.0f, rgb(0xC8E0D0)}});
    disc(img, {352, 34}, 13, rgb(0xF4F8E8));
    // Two mountain ranges; the far one goes first so the nearer, darker one covers its foot.
    const std::vector<Point> far = {{150, 100}, {215, 52}, {250, 70}, {300, 38}, {350, 74}, {395, 50}, {425, 66}, {425, 100}};
    const std::vector<Point> near = {{120, 100}, {190, 76}, {240, 88}, {290, 70}, {340, 92}, {425, 80}, {425, 100}};
    polygon(img, far, rgb(0x406A80));
    polygon(img, near, rgb(0x1C3848));
    // The lake holds the same picture upside down, darker.
    for (int y = horizon; y < h; ++y) {
        // Mirrors about the horizon: row 100 reads row 99, row 101 reads row 98, and row 159 reads
        // row 40. The mountains and moon are drawn before this loop, so they show in the water.
        const int source = 2 * horizon - y - 1;
        // The reflected pixel is scaled to 0.7 and then mixed 30% toward the water colour.
        for (int x = 0; x < w; ++x) img.at(x, y) = source >= 0 ? mix(scale(img.at(x, source), 0.7f), rgb(0x0C2030), 0.3f) : rgb(0x0C2030);
    }
    for (int k = 0; k < 9; ++k) {
        // Rows grow with the square of k, so glints spread apart downward: k = 0 is at row 106 and
        // k = 6 at about row 155. Columns step by 53 modulo 190 past 200: 200, 253, 306, 359, then
        // 222.
        const float y = horizon + 6.0f + k * k * 0.7f + k * 4.0f, x = 200.0f + (k * 53) % 190;
        line(img, {x, y}, {x + 30.0f + k * 3.0f, y}, rgb(0xE0F0F0, 110), 1.0f);
    }
}

// A Jazz Fusion Mood: a keyboard in smoky purple light, notes rising.
void keyboard(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x180828)}, {1.0f, rgb(0x401850)}});
    // The plasma covers only the top 110 rows.
    plasma(img, 0, 0, w, 110, 0.03f, 3.1f, {{0.0f, rgb(0x301040)}, {0.5f, rgb(0x8040A0)}, {1.0f, rgb(0x301040)}}, 0.35f);
    // An octave and a half of keys under a black lid, lit from above.
    const int kx = 248, ky = 96, kw = 13, kh = 52;
    // The lid is an 8-row bar above the keys, reaching from four columns left of the first key to
    // column 425.
    img.fill_rect(kx - 4, ky - 8, 425 - kx + 4, 8, rgb(0x141018));
    img.fill_rect(kx - 4, ky - 8, 425 - kx + 4, 1, rgb(0x6A5A80));
    // White keys are 13 px apart and filled 12 px wide, leaving a 1-px gap; from column 248 that
    // makes 14 keys, k = 0 to 13.
    for (int k = 0; kx + k * kw < 425; ++k) {
        const int x = kx + k * kw;
        vertical_gradient(img, x, ky, kw - 1, kh, {{0.0f, rgb(0xC8C0D0)}, {0.2f, rgb(0xF8F4EC)}, {1.0f, rgb(0xE0D8E8)}});
        img.fill_rect(x, ky + kh - 3, kw - 1, 3, rgb(0xA8A0B8));
    }
    for (int k = 0; kx + k * kw < 425; ++k) {
        // Counts white keys from 0 within each group of seven.
        const int in_octave = k % 7;
        if (in_octave == 2 || in_octave == 6) continue;  // no black key between E-F and B-C
        // A black key is 7 px wide and sits over the gap after white key k, from 4 px left of that
        // gap to 2 px past it.
        const int x = kx + (k + 1) * kw - 4;
        vertical_gradient(img, x, ky, 7, 30, {{0.0f, rgb(0x000000)}, {0.8f, rgb(0x2A2430)}, {1.0f, rgb(0x4A4058)}});
        img.fill_rect(x + 1, ky + 27, 5, 2, rgb(0x5A5068));
    }
    const char* notes[] = {"\xE2\x99\xAA", "\xE2\x99\xAB", "\xE2\x99\xAA", "\xE2\x99\xAC", "\xE2\x99\xAB"};
    // Position and size of each of the five symbols.
    const int nx[] = {230, 280, 330, 372, 404}, ny[] = {70, 44, 62, 30, 58}, size[] = {26, 30, 22, 32, 20};
    for (int k = 0; k < 5; ++k) {
        // A black copy offset by 2 px is drawn first as a drop shadow; the lit copy then
        // alternates between two colours by parity.
        draw_text(img, "DejaVuSans.ttf", size[k], nx[k] + 2, ny[k] + 2, notes[k], rgb(0x000000, 120));
        draw_text(img, "DejaVuSans.ttf", size[k], nx[k], ny[k], notes[k], k % 2 ? rgb(0xFFC8F0) : rgb(0xFFE0A0));
    }
}

// Groove That S**t: a record spinning under disco light.
void record(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x200828)}, {1.0f, rgb(0x500838)}});
    const Point c{335, 80};
    // Sixteen light rays, one every pi / 8 radians, each a narrow wedge of 0.12 radians reaching
    // 260 px from the centre, well past the card's edges. Even and odd rays take alternating
    // colours.
    for (int k = 0; k < 16; ++k) {
        const float a = k * kPi / 8.0f;
        polygon(img, {c, {c.x + 260 * std::cos(a), c.y + 260 * std::sin(a)}, {c.x + 260 * std::cos(a + 0.12f), c.y + 260 * std::sin(a + 0.12f)}},
                k % 2 ? rgb(0xFF40C0, 40) : rgb(0x40C0FF, 34));
    }
    disc(img, c, 74, rgb(0x08080C));
    // Seventeen groove rings, from radius 30 up to 70 in steps of 2.5.
    for (float r = 30; r < 72; r += 2.5f) ring(img, c, r, 0.8f, rgb(0x303040, 160));
    // Angles -2.4 to -1.5 give an arc above the centre, running from the upper left to the top.
    ellipse_ring(img, c, 58, 58, 0.0f, -2.4f, -1.5f, rgb(0xC0C0E0, 120), 3.0f);  // light on the grooves
    // Label, its ring and the spindle hole are drawn after the grooves, so they cover the middle
    // of the record.
    disc(img, c, 27, rgb(0xE03050));
    ring(img, c, 20, 1.0f, rgb(0xFFD0D8, 180));
    disc(img, c, 3, rgb(0x08080C));
    // The tone arm.
    line(img, {415, 8}, {400, 84}, rgb(0xB8BCC8), 3.5f);
    // The arm runs from its pivot at (415, 8) down to the head at about (384, 98).
    line(img, {400, 84}, {384, 98}, rgb(0xB8BCC8), 3.5f);
    rounded_box(img, 377, 94, 12, 8, 2, rgb(0x404048));
    // The pivot disc is drawn after the arm, so it covers the arm's end.
    disc(img, {415, 8}, 8, rgb(0x707480));
}

// July: the sun over the sea and a palm on the beach.
void beach(Image& img, int w, int h) {
    // Three bands: sky for rows 0..95, sea for rows 96..129 and sand from row 130 down.
    vertical_gradient(img, 0, 0, w, 96, {{0.0f, rgb(0x3890E0)}, {1.0f, rgb(0xB8E0F8)}});
    vertical_gradient(img, 0, 96, w, 34, {{0.0f, rgb(0x1878C0)}, {1.0f, rgb(0x30A8D0)}});
    vertical_gradient(img, 0, 130, w, h - 130, {{0.0f, rgb(0xF0D890)}, {1.0f, rgb(0xD8B060)}});
    const Point sun{300, 40};
    // Twelve rays, one every 30 degrees, running from radius 30 to 44. The sun disc of radius 24
    // goes on afterwards, leaving a 6-px gap between them.
    for (int k = 0; k < 12; ++k) {
        const float a = k * kPi / 6.0f;
        line(img, {sun.x + 30 * std::cos(a), sun.y + 30 * std::sin(a)}, {sun.x + 44 * std::cos(a), sun.y + 44 * std::sin(a)},
             rgb(0xFFF0A0, 220), 3.0f);
    }
    disc(img, sun, 24, rgb(0xFFE040));
    // Six rows of wave strokes at rows 102..127, one every 24 px; each stroke is 10 px long and
    // rises 2 px.
    for (int k = 0; k < 6; ++k) {
        const float y = 102.0f + k * 5.0f;
        for (float x = 0; x < w; x += 24.0f)
            line(img, {x, y}, {x + 10, y - 2}, rgb(0xFFFFFF, 110), 1.2f);
    }
    // The palm: a curved trunk and six fronds.
    Point p{392, 150};
    // Fourteen segments, each 7.5 px high. Each one leans 1.6 + 0.25k px to the left and is 0.2 px
    // thinner than the one before. The top ends about 105 px up and 45 px left, near (347, 45),
    // and p is left there for the fronds.
    for (int k = 0; k < 14; ++k) {
        const Point q{p.x - 1.6f - k * 0.25f, p.y - 7.5f};
        line(img, p, q, rgb(0x7A4A20), 7.0f - k * 0.2f);
        p = q;
    }
    for (int k = 0; k < 6; ++k) {
        // Six angles from -pi to 0 in steps of pi / 5, so the fronds fan over the upper half. The
        // +18 on the tip's y makes them droop; k = 0 ends at (p.x - 46, p.y + 18).
        const float a = -kPi + k * kPi / 5.0f;
        const Point tip{p.x + 46 * std::cos(a), p.y + 30 * std::sin(a) + 18};
        // Each frond is a four-point leaf: the top, a point 9 px above and 5 px right of the
        // midpoint, the tip, and a point 2 px below the midpoint.
        polygon(img, {p, {(p.x + tip.x) / 2 + 5, (p.y + tip.y) / 2 - 9}, tip, {(p.x + tip.x) / 2, (p.y + tip.y) / 2 + 2}}, rgb(0x1E7A30));
    }
    // A coconut under the crown, drawn after the fronds so it shows over them.
    disc(img, {p.x + 2, p.y + 4}, 4, rgb(0x5A3010));
}

void conga(Image& img, float x, float y, float s, Rgba body) {
    // Width and height of the drum body, both scaled by s; (x, y) is the centre of the head.
    const float w = 44 * s, hh = 96 * s;
    // A six-sided body: w wide at the head, widest at 1.24w at 45% of the height, and 0.84w wide
    // at the foot.
    polygon(img, {{x - w * 0.5f, y}, {x + w * 0.5f, y}, {x + w * 0.62f, y + hh * 0.45f}, {x + w * 0.42f, y + hh}, {x - w * 0.42f, y + hh},
                  {x - w * 0.62f, y + hh * 0.45f}},
            body);
    // Three stave lines in a darker shade of the body, spreading slightly toward the foot.
    for (int k = -1; k <= 1; ++k)
        line(img, {x + k * w * 0.25f, y + 2}, {x + k * w * 0.3f, y + hh - 2}, scale(body, 0.7f), 1.5f);
    // The rim is an ellipse 0.55w wide and 6s tall; at s = 0.95, w is 41.8, giving about 23 x 5.7.
    ellipse_ring(img, {x, y}, w * 0.55f, 6 * s, 0.0f, 0.0f, 2 * kPi, rgb(0xC0C4CC), 3.0f * s);
    // Fills the head with concentric rings 1 px apart. Each ring's height keeps the rim's ratio of
    // 6s to 0.55w, so the fill has the rim's flattened shape.
    for (float r = 1; r < w * 0.5f; r += 1.0f) ellipse_ring(img, {x, y}, r, r * 6 * s / (w * 0.55f), 0.0f, 0.0f, 2 * kPi, rgb(0xF0E0C0), 1.0f);
}

// Latin Funk Jazz: festival flags over a pair of congas.
void congas(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x401030)}, {0.5f, rgb(0xA03820)}, {1.0f, rgb(0x501008)}});
    const Rgba flags[] = {rgb(0xFFD030), rgb(0x30C0A0), rgb(0xF04080), rgb(0x4080F0), rgb(0xFF8020), rgb(0x90E040)};
    for (int row = 0; row < 2; ++row) {
        // Two strings of pennants 22 px apart; the second string starts 10 px further left.
        const float y0 = 6.0f + row * 22.0f;
        for (int k = 0; k < 12; ++k) {
            const float x = 180.0f + k * 21.0f - row * 10.0f;
            // The sag follows half a sine wave along the string: about 0.8 px at either end and
            // close to 6 px at the middle pennants.
            const float sag = 6.0f * std::sin((k + 0.5f) / 12.0f * kPi);
            // Adding row * 3 shifts the second string three colours along the six-colour list.
            polygon(img, {{x, y0 + sag}, {x + 18, y0 + sag}, {x + 9, y0 + sag + 18}}, flags[(k + row * 3) % 6]);
        }
        // The cord is drawn after its pennants, one row below the string's height, so it shows
        // across their tops.
        line(img, {170, y0 + 1}, {430, y0 + 1}, rgb(0x2A1008), 1.0f);
    }
    conga(img, 300, 64, 0.95f, rgb(0xB05A20));
    // The second drum is smaller, lower and darker, and is drawn after the first, so it overlaps
    // it.
    conga(img, 362, 74, 0.85f, rgb(0x8A3A18));
    // Maracas.
    line(img, {224, 150}, {236, 118}, rgb(0x4A2A10), 3.0f);
    disc(img, {239, 108}, 11, rgb(0x30C0A0));
    line(img, {414, 150}, {404, 122}, rgb(0x4A2A10), 3.0f);
    disc(img, {402, 112}, 10, rgb(0xFFD030));
}

// Return in Space: a ringed planet and a comet among the stars.
void planet(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x02020A)}, {1.0f, rgb(0x0A0A28)}});
    starfield(img, 0, 0, w, h, 220, 0x5FACEu);
    const Point c{330, 82};
    // The far half of the ring, angles pi to 2 pi, lies above the centre and goes on before the
    // planet, so the planet covers it where they meet.
    ellipse_ring(img, c, 84, 20, -0.25f, kPi, 2 * kPi, rgb(0xD8B880, 200), 4.0f);  // the far side of the ring
    for (int r = -46; r <= 46; ++r)
        for (int k = -46; k <= 46; ++k) {
            const float d = std::sqrt(static_cast<float>(r * r + k * k));
            // Keeps a disc of radius 45; as with the sun, alpha fades only over the outermost
            // pixel.
            if (d > 45.0f) continue;
            // Bands follow r + 0.3k, so they slant slightly. They repeat about every 18 rows (2 pi
            // / 0.35).
            const float band = 0.5f + 0.5f * std::sin((r + 0.3f * k) * 0.35f);
            Rgba p = mix(rgb(0xC07838), rgb(0xF0C890), band);
            // The factor falls toward the lower right: k = r = -45 gives 2.34, clamped to 1, and k
            // = r = 45 gives -0.24, clamped to 0.2.
            p = scale(p, std::clamp(1.05f - (k + r) / 70.0f, 0.2f, 1.0f));  // lit from the upper left
            p.a = static_cast<std::uint8_t>(255 * std::min(1.0f, 45.0f - d));
            img.blend_pixel(static_cast<int>(c.x) + k, static_cast<int>(c.y) + r, p);
        }
    // The near half, angles 0 to pi, lies below the centre and is drawn over the planet, so the
    // ring seems to pass in front of it.
    ellipse_ring(img, c, 84, 20, -0.25f, 0.0f, kPi, rgb(0xF0D8A0, 230), 4.0f);  // the near side, over the planet
    ellipse_ring(img, c, 76, 17, -0.25f, 0.0f, kPi, rgb(0xA08060, 200), 2.0f);
    // A comet heading home.
    for (int k = 0; k < 40; ++k)
        disc(img, {220.0f - k * 3.0f, 34.0f - k * 0.9f}, 3.5f - k * 0.08f, rgb(0xA0E0FF, static_cast<std::uint8_t>(200 - k * 5)));
    // The white head goes on last, over the start of the tail.
    disc(img, {222, 35}, 4, rgb(0xFFFFFF));
}

// Humm: a humming drone on an oscilloscope.
void scope(Image& img, int w, int h) {
    vertical_gradient(img, 0, 0, w, h, {{0.0f, rgb(0x0C140C)}, {1.0f, rgb(0x040804)}});
    // Screen rectangle: 218x124 with its top-left corner at (196, 14).
    const int x0 = 196, y0 = 14, sw = 218, sh = 124;
    // The bezel reaches 6 px beyond the screen on every side and is drawn first, so the screen
    // sits inside it.
    rounded_box(img, x0 - 6, y0 - 6, sw + 12, sh + 12, 10, rgb(0x30342C));
    rounded_box(img, x0, y0, sw, sh, 8, rgb(0x061A0C));
    // Seven vertical lines split the screen into eight columns; the next line draws five
    // horizontal lines, making six rows.
    for (int k = 1; k < 8; ++k) line(img, {x0 + k * sw / 8.0f, y0 + 2.0f}, {x0 + k * sw / 8.0f, y0 + sh - 2.0f}, rgb(0x40A060, 50), 1.0f);
    for (int k = 1; k < 6; ++k) line(img, {x0 + 2.0f, y0 + k * sh / 6.0f}, {x0 + sw - 2.0f, y0 + k * sh / 6.0f}, rgb(0x40A060, 50), 1.0f);
    // A low tone and its octave, beating slowly: the glow first, then the trace.
    for (int pass = 0; pass < 2; ++pass) {
        Point last{};
        for (int x = 0; x < sw - 8; ++x) {
            // t runs from 0 to just under 1 across the 210 traced columns.
            const float t = x / static_cast<float>(sw - 8);
            // Three cycles of the tone plus six cycles of its octave at 0.35 strength. The
            // envelope is 1 at both ends and 0.5 in the middle. The peak of about 1.35 times 38 is
            // about 51 px, within the screen's half-height of 62.
            const float v = (std::sin(t * 2 * kPi * 3.0f) + 0.35f * std::sin(t * 2 * kPi * 6.0f + 0.7f)) *
                            (0.75f + 0.25f * std::cos(t * 2 * kPi));
            const Point p{x0 + 4.0f + x, y0 + sh / 2.0f - v * 38.0f};
            // The first column only sets the starting point; each later column draws a segment
            // from the previous one.
            if (x > 0) line(img, last, p, pass == 0 ? rgb(0x40FF80, 50) : rgb(0xC0FFD0), pass == 0 ? 6.0f : 1.6f);
            last = p;
        }
    }
    // Three knobs under the screen, at row 152.
    for (int k = 0; k < 3; ++k) disc(img, {x0 + 30.0f + k * 26.0f, y0 + sh + 14.0f}, 4, rgb(0x707868));
}

}  // namespace

void draw_track_art(Image& image, int index, int width, int height) {
    // Any index other than 0..8, negative ones included, reaches the default and draws the
    // oscilloscope.
    switch (index) {
        case 0: bubbles(image, width, height); break;
        case 1: skulls(image, width, height); break;
        case 2: sun_and_moon(image, width, height); break;
        case 3: still_lake(image, width, height); break;
        case 4: keyboard(image, width, height); break;
        case 5: record(image, width, height); break;
        case 6: beach(image, width, height); break;
        case 7: congas(image, width, height); break;
        case 8: planet(image, width, height); break;
        default: scope(image, width, height); break;
    }
}

const char* track_tagline(int index) {
    static const char* const kTaglines[10] = {
        "bright arpeggios that drift up and away",
        "a minor-key stomp on heavy drums",
        "half sunset, half night: a latin sway",
        "slow pads for a quiet read",
        "a walking bass under extended chords",
        "tight drums and a bass that never sits still",
        "warm and easy, for long summer days",
        "congas, a funky bass and jazzy chords",
        "long echoes on the way home",
        "a humming drone and a gentle pulse",
    };
    // Index must be 0..9: it reads the ten-entry table directly, with no check.
    return kTaglines[index];
}

Rgba track_accent(int index) {
    static const std::uint32_t kAccents[10] = {0x80C8FF, 0xFF3020, 0xFF9030, 0x60D0D0, 0xC080FF,
                                               0xFF40C0, 0xFFD040, 0xFFB020, 0xD8B880, 0x60FF90};
    // Same 0..9 range and order as draw_track_art and track_tagline.
    return rgb(kAccents[index]);
}

}  // namespace issue
