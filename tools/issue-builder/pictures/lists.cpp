// Rows of text over other pictures: the scene and coding captions, the
// options page's track lines and the article-name strips. They are stored
// with one alpha bit, so the anti-aliased edges are mixed with the colour of
// what lies under them on screen and then made opaque or transparent.
#include "art.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

const char* const kBold = "DejaVuSans-Bold.ttf";

// One list row of 20 texel rows: a gold number and a light title.
void list_row(Image& img, int row, int number, const std::string& title) {
    const int base = 20 * row + 14;
    const std::string digits = std::to_string(number);
    const int number_width = measure_text(kBold, 11, digits);
    shadow_text(img, kBold, 11, 24 - number_width, base, digits, rgb(0xFFC040), rgb(0x000000, 255));
    shadow_text(img, kBold, 12, 32, base, title, rgb(0xF2F6FF), rgb(0x000000, 255));
}

// The pulsing highlight: a half-transparent copper bar over the chosen row.
void highlight_row(Image& img, int row) {
    Image bar(256, 20);
    copper_bar(bar, 0, 1, 256, 18, rgb(0x40B0FF));
    // Rounded ends.
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 4; ++c) {
            const int d = std::abs(r - 9) + (3 - c) * 2;
            if (d > 12) bar.at(c, r).a = 0, bar.at(255 - c, r).a = 0;
        }
    img.blit(bar, 0, 20 * row);
}

}  // namespace

Image make_captions(bool coding, const Titles& titles) {
    Image img(256, 256);
    const int rows = coding ? 10 : 11;
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        list_row(img, r, r + 1, coding ? titles.coding[row].caption : titles.scene[row].caption);
    }
    highlight_row(img, rows);
    harden_alpha(img, rgb(0x0A0C20), 90);
    return img;
}

Image make_track_lines(const Titles& titles) {
    Image img(256, 256);
    for (int r = 0; r < 10; ++r) list_row(img, r, r + 1, titles.tracks[static_cast<std::size_t>(r)].title);
    harden_alpha(img, rgb(0x0A0C20), 90);
    return img;
}

Image make_article_names(const Titles& titles) {
    Image img(512, 256);
    // Each strip is drawn on its own, so no descender reaches the next one.
    auto strip = [&](int index, const std::string& name) {
        Image one(512, 11);
        shadow_text(one, kBold, 10, 4, 9, name, rgb(0xFFD878), rgb(0x000000, 255));
        img.blit(one, 0, 11 * index);
    };
    strip(0, titles.intro.name);
    for (std::size_t k = 0; k < titles.scene.size(); ++k) strip(1 + static_cast<int>(k), titles.scene[k].name);
    for (std::size_t k = 0; k < titles.coding.size(); ++k) strip(12 + static_cast<int>(k), titles.coding[k].name);
    harden_alpha(img, rgb(0x16245A), 90);
    return img;
}

}  // namespace issue
