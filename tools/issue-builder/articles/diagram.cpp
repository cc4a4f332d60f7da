/*
 * Draws the article figures. Each anti-aliased shape (line, polygon, disc, ring, rounded box)
 * works out a bounding box and hands cover() a test for whether a point lies inside. cover()
 * samples 16 points per pixel and blends the colour with its alpha scaled by the share of hits.
 * Text helpers place strings through measure_text and draw_text, and card() lays the dark gradient
 * ground. write_article_picture checks the size, hardens the alpha with finish() and writes
 * A1R5G5B5, so all drawing must come before it.
 */
#include "articles/diagram.h"

#include <algorithm>
#include <cmath>

#include "art.h"

namespace issue::articles {

namespace {

// Coverage of a pixel by a shape, from a 4x4 grid of samples.
template <typename Inside>
void cover(Image& image, float x0, float y0, float x1, float y1, Rgba colour, Inside inside) {
    // The box is clamped to the image and its far edges are inclusive (hence ceil), so a shape
    // partly off the picture draws only its visible part.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0))), py0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int px1 = std::min(image.width - 1, static_cast<int>(std::ceil(x1)));
    const int py1 = std::min(image.height - 1, static_cast<int>(std::ceil(y1)));
    for (int py = py0; py <= py1; ++py) {
        for (int px = px0; px <= px1; ++px) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(px + (sx + 0.5f) / 4.0f, py + (sy + 0.5f) / 4.0f)) ++hits;
            // Pixels with no hits are left alone; otherwise alpha scales with the hits, e.g. 8 of
            // 16 hits on alpha 255 gives 255*8/16 = 127.
            if (hits == 0) continue;
            Rgba c = colour;
            c.a = static_cast<std::uint8_t>(colour.a * hits / 16);
            image.blend_pixel(px, py, c);
        }
    }
}

float segment_distance(Point p, Point a, Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // t is where p projects onto ab, as a fraction of its length; a zero-length segment uses t =
    // 0, so the distance is measured to a.
    float t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0f;
    // Clamping keeps the nearest point on the segment, which gives the stroke round caps at both
    // ends.
    t = std::clamp(t, 0.0f, 1.0f);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

Image card(int width, int height, int visible_width) {
    Image image(width, height, {0, 0, 0, 0});
    // Gradient and frames stop at the shown columns; the texels past visible_width keep the
    // transparent fill.
    const int w = std::min(width, visible_width);
    vertical_gradient(image, 0, 0, w, height, {{0.0f, rgb(0x1A2650)}, {1.0f, rgb(0x0E1634)}});
    frame(image, 0, 0, w, height, rgb(0x34467C));
    // A darker frame one pixel inside the outer one makes the bevel.
    frame(image, 1, 1, w - 2, height - 2, rgb(0x0A1028));
    return image;
}

void line(Image& image, Point a, Point b, Rgba colour, float width) {
    const float r = width / 2.0f;
    // The box is widened by half the stroke plus a pixel so that the round caps are not clipped.
    cover(image, std::min(a.x, b.x) - r - 1, std::min(a.y, b.y) - r - 1, std::max(a.x, b.x) + r + 1,
          std::max(a.y, b.y) + r + 1, colour, [&](float x, float y) { return segment_distance({x, y}, a, b) <= r; });
}

void polygon(Image& image, const std::vector<Point>& points, Rgba colour) {
    // Fewer than three points enclose no area, so nothing is drawn.
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    cover(image, x0, y0, x1, y1, colour, [&](float x, float y) {
        bool in = false;  // even-odd rule
        for (std::size_t i = 0, k = points.size() - 1; i < points.size(); k = i++) {
            const Point& a = points[i];
            const Point& b = points[k];
            // Toggles for each edge crossing the horizontal line through the sample to its right;
            // the half-open test skips horizontal edges, so b.y - a.y is never zero in the
            // division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

void arrow(Image& image, Point from, Point to, Rgba colour, float width, float head) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Arrows shorter than a pixel are skipped, which also keeps the division by length away from
    // zero.
    if (length < 1) return;
    const float ux = dx / length, uy = dy / length;
    // The shaft stops head pixels short of the tip, and the triangle spreads 0.55*head each side
    // of the base, e.g. head 7 gives a head 7 long and 7.7 wide.
    const Point base = {to.x - ux * head, to.y - uy * head};
    line(image, from, base, colour, width);
    polygon(image, {to, {base.x - uy * head * 0.55f, base.y + ux * head * 0.55f},
                    {base.x + uy * head * 0.55f, base.y - ux * head * 0.55f}},
            colour);
}

void disc(Image& image, Point c, float radius, Rgba colour) {
    cover(image, c.x - radius - 1, c.y - radius - 1, c.x + radius + 1, c.y + radius + 1, colour,
          [&](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= radius * radius; });
}

void ring(Image& image, Point c, float radius, float width, Rgba colour) {
    // The ring is the band centred on radius, e.g. radius 10 and width 2 cover distances 9 to 11.
    const float inner = radius - width / 2, outer = radius + width / 2;
    cover(image, c.x - outer - 1, c.y - outer - 1, c.x + outer + 1, c.y + outer + 1, colour, [&](float x, float y) {
        const float d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        return d2 <= outer * outer && d2 >= inner * inner;
    });
}

void rounded_box(Image& image, float x, float y, float w, float h, float radius, Rgba fill) {
    cover(image, x, y, x + w, y + h, fill, [&](float px, float py) {
        // cover() rounds its range out to whole pixels, so samples outside the exact box are
        // rejected here.
        if (px < x || py < y || px > x + w || py > y + h) return false;
        // The sample is clamped into the rectangle inset by radius; being within radius of that
        // point rounds the corners and leaves the straight edges full.
        const float cx = std::clamp(px, x + radius, x + w - radius), cy = std::clamp(py, y + radius, y + h - radius);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
}

void frame(Image& image, int x, int y, int w, int h, Rgba colour, int thickness) {
    image.fill_rect(x, y, w, thickness, colour);
    image.fill_rect(x, y + h - thickness, w, thickness, colour);
    image.fill_rect(x, y, thickness, h, colour);
    image.fill_rect(x + w - thickness, y, thickness, h, colour);
}

void labelled_box(Image& image, int x, int y, int w, int h, Rgba fill, Rgba border, const std::string& label,
                  Rgba text_colour, int size, const char* font) {
    rounded_box(image, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 4,
                border);
    // The fill is inset 1.5 pixels, leaving a 1.5-pixel ring of the border colour around it.
    rounded_box(image, x + 1.5f, y + 1.5f, w - 3.0f, h - 3.0f, 3, fill);
    // The baseline sits 7/20 of the size below the centre, e.g. size 11 gives 77/20 = 3 pixels in
    // integer arithmetic.
    if (!label.empty()) text_centred(image, x + w / 2, y + h / 2 + size * 7 / 20, label, text_colour, size, font);
}

int text(Image& image, int x, int baseline, const std::string& s, Rgba colour, int size, const char* font) {
    return draw_text(image, font, size, x, baseline, s, colour);
}

int text_centred(Image& image, int cx, int baseline, const std::string& s, Rgba colour, int size, const char* font) {
    // Half the measured width is taken off, rounding down, so odd widths sit half a pixel to the
    // left.
    return draw_text(image, font, size, cx - measure_text(font, size, s) / 2, baseline, s, colour);
}

int text_right(Image& image, int right, int baseline, const std::string& s, Rgba colour, int size, const char* font) {
    return draw_text(image, font, size, right - measure_text(font, size, s), baseline, s, colour);
}

void finish(Image& image) { harden_alpha(image, ink::kMatte, 96); }

void write_article_picture(const BuildContext& context, const std::string& name, Image image) {
    // Anything other than 448 or 256 wide, or not a positive multiple of 16 high, is refused, e.g.
    // 448x40 fails because 40 % 16 = 8.
    if ((image.width != kFullWidth && image.width != kSideWidth) || image.height <= 0 || image.height % 16 != 0)
        throw BuildError{"article picture " + name + " is " + std::to_string(image.width) + "x" +
                         std::to_string(image.height) + "; it must be 448 or 256 wide and whole lines of 16 rows high"};
    // The alpha is hardened on this function's own Image parameter just before it is converted.
    finish(image);
    context.write_file("articles/pictures/" + name + ".raw", to_raw(image, RawFormat::A1R5G5B5));
}

}  // namespace issue::articles
