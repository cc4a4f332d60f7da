// Drawing for the article pictures: the figures of the articles are
// diagrams and small illustrations drawn here in code, on a framed dark card
// or on transparent ground (the reader shows the navigation background
// through transparent texels). Shapes are anti-aliased by coverage; the
// pictures are stored with one alpha bit, so finish() hardens the edges.
#pragma once

#include <string>
#include <vector>

#include "builder.h"
#include "image.h"

namespace issue::articles {

// Sizes of article pictures: a full picture is 448 texels wide (440 show),
// a left or right one 256 (a right one shows its left 184 columns). Every
// line of height is 16 rows.
inline constexpr int kFullWidth = 448;
inline constexpr int kFullVisible = 440;
inline constexpr int kSideWidth = 256;
inline constexpr int kRightVisible = 184;
inline constexpr int rows(int lines) { return lines * 16; }

// The house colours of the figures.
namespace ink {
inline constexpr Rgba kText = {226, 232, 246, 255};
inline constexpr Rgba kDim = {140, 156, 190, 255};
inline constexpr Rgba kLine = {96, 120, 176, 255};
inline constexpr Rgba kYellow = {255, 222, 96, 255};
inline constexpr Rgba kOrange = {255, 156, 48, 255};
inline constexpr Rgba kRed = {240, 80, 72, 255};
inline constexpr Rgba kGreen = {110, 226, 120, 255};
inline constexpr Rgba kCyan = {90, 220, 250, 255};
inline constexpr Rgba kBlue = {96, 140, 255, 255};
inline constexpr Rgba kViolet = {190, 120, 255, 255};
inline constexpr Rgba kCard = {20, 30, 62, 255};
inline constexpr Rgba kMatte = {10, 16, 40, 255};
}  // namespace ink

// Font files of fonts-dejavu used by the figures.
inline constexpr const char* kSans = "DejaVuSans.ttf";
inline constexpr const char* kBold = "DejaVuSans-Bold.ttf";
inline constexpr const char* kMono = "DejaVuSansMono.ttf";
inline constexpr const char* kMonoBold = "DejaVuSansMono-Bold.ttf";
inline constexpr const char* kCondensed = "DejaVuSansCondensed.ttf";

struct Point {
    float x, y;
};

// A w x h picture filled with the figure card: a dark gradient with a thin
// bevelled frame; `visible_width` keeps the frame inside the shown columns.
Image card(int width, int height, int visible_width);

void line(Image& image, Point a, Point b, Rgba colour, float width = 1.5f);
void arrow(Image& image, Point from, Point to, Rgba colour, float width = 1.5f, float head = 7.0f);
void polygon(Image& image, const std::vector<Point>& points, Rgba colour);
void disc(Image& image, Point centre, float radius, Rgba colour);
void ring(Image& image, Point centre, float radius, float width, Rgba colour);
void rounded_box(Image& image, float x, float y, float w, float h, float radius, Rgba fill);
// A box with a border and a label centred in it.
void labelled_box(Image& image, int x, int y, int w, int h, Rgba fill, Rgba border, const std::string& label,
                  Rgba text_colour = ink::kText, int size = 11, const char* font = kBold);
void frame(Image& image, int x, int y, int w, int h, Rgba colour, int thickness = 1);

// Text with its baseline at y; returns the advance. `centred` takes x as the
// centre, `right` as the right end.
int text(Image& image, int x, int baseline, const std::string& s, Rgba colour, int size = 11, const char* font = kSans);
int text_centred(Image& image, int cx, int baseline, const std::string& s, Rgba colour, int size = 11,
                 const char* font = kSans);
int text_right(Image& image, int right, int baseline, const std::string& s, Rgba colour, int size = 11,
               const char* font = kSans);

// Hardens the alpha to the one bit the article pictures keep.
void finish(Image& image);

// Writes data/articles/pictures/NAME.raw in A1R5G5B5, after checking that the
// picture has an article picture's width and whole lines of height.
void write_article_picture(const BuildContext& context, const std::string& name, Image image);

}  // namespace issue::articles
