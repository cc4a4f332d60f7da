// Figures of the introduction: which keys do what, the mouse, and the lower
// panel's six buttons.
#include <algorithm>

#include "articles/diagram.h"
#include "articles/pictures_scene.h"
#include "art.h"
#include "pictures/pictures.h"

namespace issue::articles {

namespace {

// Divides each channel by three and forces full opacity. For example, 0xFF becomes 85.
Rgba dim(Rgba c) { return {static_cast<std::uint8_t>(c.r / 3), static_cast<std::uint8_t>(c.g / 3),
                           static_cast<std::uint8_t>(c.b / 3), 255}; }

// One key cap, `units` keys wide (a key is 16 pixels).
void key(Image& img, float x, float y, float units, const std::string& label, Rgba colour, bool used) {
    // Keys are placed 16*units apart and the cap is 2 px narrower than that, which leaves a gap.
    // For example, 1.5 units gives a 22 px cap.
    const float w = units * 16 - 2;
    rounded_box(img, x, y, w, 15, 3, used ? colour : rgb(0x3A4670));
    rounded_box(img, x + 1, y + 1, w - 2, 12, 2, used ? dim(colour) : rgb(0x1C2548));
    // A blank key draws only its cap.
    if (label.empty()) return;
    const Rgba ink_colour = used ? colour : ink::kDim;
    // Labels longer than two characters use size 7.
    const int size = label.size() > 2 ? 7 : 9;
    // The room for the label is w - 3. For a one-unit key, w = 14, so the room is 11 px.
    const int room = static_cast<int>(w) - 3;
    if (measure_text(kCondensed, size, label) <= room) {
        text_centred(img, static_cast<int>(x + w / 2), static_cast<int>(y + 11), label, ink_colour, size, kCondensed);
        return;
    }
    // A label wider than its cap ("Home", "PgUp") is squeezed to fit, as the
    // small print on a real key would be, instead of running over its
    // neighbours.
    const TextMask mask = text_mask(kCondensed, size, label);
    // Offset so that the room-wide strip is centred on the cap.
    const int left = static_cast<int>(x) + (static_cast<int>(w) - room) / 2 + 1;
    for (int row = 0; row < mask.image.height; ++row)
        for (int c = 0; c < room; ++c) {
            // Output column c averages the mask columns from `from` up to (but not including)
            // `to`, mapped in proportion. `to` is forced above `from`, so every column reads at
            // least one source column. For example, with a mask 20 px wide and a room of 11 px, c
            // = 0 reads column 0 and c = 1 reads columns 1–2.
            const int from = c * mask.image.width / room, to = std::max(from + 1, (c + 1) * mask.image.width / room);
            int sum = 0;
            for (int k = from; k < to; ++k) sum += mask.image.at(k, row).a;
            Rgba p = ink_colour;
            // The average alpha is raised by a quarter and capped at 255.
            p.a = static_cast<std::uint8_t>(std::min(255, sum * 5 / (4 * (to - from))));
            // The mask is shifted so that its baseline lands on y + 11, the same baseline the
            // centred labels use.
            img.blend_pixel(left + c, static_cast<int>(y) + 11 - mask.baseline + row, p);
        }
}

}  // namespace

Image picture_intro_keys() {
    Image img = card(kFullWidth, rows(14), kFullVisible);
    const Rgba music = ink::kYellow, menu = ink::kOrange, back = ink::kRed, open = ink::kGreen, move = ink::kCyan;
    const float ox = 12, oy = 14, step = 17;
    // The main block, row by row: label, width in keys, colour (or none).
    struct K {
        const char* label;
        float units;
        // A null pointer marks a key with no action; the caller then draws it in kDim as unused.
        const Rgba* colour;
    };
    // Every row after Esc adds up to 15 units (for example 1.75 + 11 + 2.25), so all rows end at
    // the same right edge. The value of `nx` depends on this.
    const std::vector<std::vector<K>> main_rows = {
        {{"Esc", 1, &back}},
        {{"`", 1, nullptr}, {"1", 1, &music}, {"2", 1, &music}, {"3", 1, &music}, {"4", 1, &music},
         {"5", 1, &music}, {"6", 1, &music}, {"7", 1, &music}, {"8", 1, &music}, {"9", 1, &music},
         {"0", 1, &music}, {"-", 1, nullptr}, {"=", 1, nullptr}, {"", 2, nullptr}},
        {{"Tab", 1.5f, nullptr}, {"Q", 1, &menu}, {"W", 1, nullptr}, {"E", 1, nullptr}, {"R", 1, nullptr},
         {"T", 1, nullptr}, {"Y", 1, nullptr}, {"U", 1, nullptr}, {"I", 1, &menu}, {"O", 1, &menu},
         {"P", 1, nullptr}, {"[", 1, nullptr}, {"]", 1, nullptr}, {"", 1.5f, nullptr}},
        {{"", 1.75f, nullptr}, {"A", 1, nullptr}, {"S", 1, &menu}, {"D", 1, nullptr}, {"F", 1, nullptr},
         {"G", 1, nullptr}, {"H", 1, nullptr}, {"J", 1, nullptr}, {"K", 1, nullptr}, {"L", 1, nullptr},
         {";", 1, nullptr}, {"'", 1, nullptr}, {"Return", 2.25f, &open}},
        {{"Shift", 2.25f, &move}, {"Z", 1, nullptr}, {"X", 1, nullptr}, {"C", 1, &menu}, {"V", 1, nullptr},
         {"B", 1, nullptr}, {"N", 1, nullptr}, {"M", 1, nullptr}, {",", 1, nullptr}, {".", 1, nullptr},
         {"/", 1, nullptr}, {"Shift", 2.75f, &move}},
        {{"", 4, nullptr}, {"", 7, nullptr}, {"", 4, nullptr}},
    };
    for (std::size_t r = 0; r < main_rows.size(); ++r) {
        float x = ox;
        for (const K& k : main_rows[r]) {
            // Row r is drawn at oy + r*17.
            key(img, x, oy + r * step, k.units, k.label, k.colour ? *k.colour : ink::kDim, k.colour != nullptr);
            x += k.units * 16;
        }
    }
    // Home, End, Page Up, Page Down and the cursor keys.
    const float nx = ox + 15 * 16 + 10;
    key(img, nx, oy + step, 1, "", ink::kDim, false);
    key(img, nx + 16, oy + step, 1, "Home", move, true);
    key(img, nx + 32, oy + step, 1, "PgUp", move, true);
    key(img, nx, oy + 2 * step, 1, "", ink::kDim, false);
    key(img, nx + 16, oy + 2 * step, 1, "End", move, true);
    key(img, nx + 32, oy + 2 * step, 1, "PgDn", move, true);
    // The cursor keys form an inverted T on rows 4 and 5.
    key(img, nx + 16, oy + 4 * step, 1, "^", move, true);
    key(img, nx, oy + 5 * step, 1, "<", move, true);
    key(img, nx + 16, oy + 5 * step, 1, "v", move, true);
    key(img, nx + 32, oy + 5 * step, 1, ">", move, true);
    // The keypad: 8/2 lines, 4/9 and 6/3 pages, 7/1 begin and end, Enter opens.
    const float kx = nx + 3 * 16 + 10;
    const char* pad[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"0", "", "."}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::string label = pad[r][c];
            // Keys 5, 0 and '.' and the blank key are drawn as unused.
            const bool used = label != "5" && label != "0" && label != "." && !label.empty();
            // Slot (3, 1) is skipped because the 0 key beside it is two units wide and covers that
            // slot.
            if (r == 3 && c == 1) continue;
            // Keypad rows are drawn one step down (r + 1), leaving the top row for the keys drawn
            // after the Enter key.
            key(img, kx + c * 16, oy + (r + 1) * step, r == 3 && c == 0 ? 2 : 1, label, move, used);
        }
    // The Enter key fills the fourth column over keypad rows 3 and 4: two steps tall minus 2 px.
    rounded_box(img, kx + 48, oy + 3 * step, 14, step * 2 - 2, 3, open);
    rounded_box(img, kx + 49, oy + 3 * step + 1, 12, step * 2 - 4, 2, dim(open));
    text_centred(img, static_cast<int>(kx + 55), static_cast<int>(oy + 4 * step + 3), "Ent", open, 7, kCondensed);
    // Unlabelled, unused keys: the keypad's top row and the key below its fourth one.
    key(img, kx, oy + 0 * step, 1, "", ink::kDim, false);
    key(img, kx + 16, oy + 0 * step, 1, "", ink::kDim, false);
    key(img, kx + 32, oy + 0 * step, 1, "", ink::kDim, false);
    key(img, kx + 48, oy + 0 * step, 1, "", ink::kDim, false);
    key(img, kx + 48, oy + 1 * step, 1, "", ink::kDim, false);

    struct Entry {
        Rgba colour;
        const char* keys;
        const char* what;
    };
    const Entry legend[] = {
        {music, "1 .. 0", "choose the music track"},
        {menu, "I S C O Q", "intro, scene, coding, options, quit"},
        {back, "Esc", "back to the list; quits from the intro"},
        {open, "Return, Enter", "open the highlighted article"},
        {move, "cursor keys, keypad", "scroll, turn pages, go to the ends"},
        {move, "Shift + up/down", "one page up or down"},
    };
    for (int i = 0; i < 6; ++i) {
        // The legend has two columns 218 px apart and three rows 30 px apart, starting at y 134,
        // below the keyboard, whose lowest row ends at 14 + 85 + 15 = 114.
        const int x = 14 + (i % 2) * 218, y = 134 + (i / 2) * 30;
        rounded_box(img, x, y - 9, 8, 8, 2, legend[i].colour);
        text(img, x + 13, y, legend[i].keys, legend[i].colour, 10, kBold);
        text(img, x + 13, y + 12, legend[i].what, ink::kText, 10);
    }
    return img;
}

Image picture_intro_mouse() {
    // The image starts fully transparent.
    Image img(kSideWidth, rows(7), {0, 0, 0, 0});
    const float cx = 60, top = 10;
    // Body, then the two buttons over its upper half and the wheel between.
    rounded_box(img, cx - 34, top, 68, 94, 30, rgb(0x8894B8));
    // The dark face is inset 2 px inside the lighter body, which leaves an outline.
    rounded_box(img, cx - 32, top + 2, 64, 90, 28, rgb(0x2A3358));
    polygon(img, {{cx - 31, top + 44}, {cx - 31, top + 22}, {cx - 24, top + 9}, {cx - 12, top + 4}, {cx - 3, top + 3},
                  {cx - 3, top + 44}},
            ink::kCyan);
    // The right button mirrors the left one about cx, and each stops 3 px from the centre, leaving
    // a gap for the wheel.
    polygon(img, {{cx + 31, top + 44}, {cx + 31, top + 22}, {cx + 24, top + 9}, {cx + 12, top + 4}, {cx + 3, top + 3},
                  {cx + 3, top + 44}},
            ink::kRed);
    rounded_box(img, cx - 4, top + 12, 8, 20, 4, ink::kYellow);
    // Four ridges 4 px apart across the wheel.
    for (int k = 0; k < 4; ++k) img.fill_rect(static_cast<int>(cx - 3), static_cast<int>(top + 15 + k * 4), 6, 1, rgb(0x806010));
    // A short cable rising from the top centre of the body.
    line(img, {cx, top}, {cx + 6, top - 8}, rgb(0x8894B8), 2.0f);
    text(img, 112, 24, "left button", ink::kCyan, 10, kBold);
    text(img, 112, 36, "choose, drag the bar", ink::kText, 9);
    text(img, 112, 56, "wheel", ink::kYellow, 10, kBold);
    text(img, 112, 68, "scroll, step lists", ink::kText, 9);
    text(img, 112, 88, "right button", ink::kRed, 10, kBold);
    text(img, 112, 100, "back to the list", ink::kText, 9);
    return img;
}

Image picture_intro_panel() {
    Image img(kSideWidth, rows(4), {0, 0, 0, 0});
    img.blit(make_panel(0), 2, 4);
    // The numbers of the buttons, as in the list beside.
    const int marks[6][2] = {{70, 20}, {70, 50}, {40, 40}, {71, 40}, {17, 40}, {93, 40}};  // 1 and 2 beside their arrows
    for (int i = 0; i < 6; ++i) {
        disc(img, {marks[i][0] + 2.0f, marks[i][1] + 0.0f}, 5, ink::kYellow);
        text_centred(img, marks[i][0] + 2, marks[i][1] + 3, std::to_string(i + 1), ink::kMatte, 8, kBold);
    }
    const char* names[6] = {"1 line up", "2 line down", "3 page up", "4 page down", "5 to the start", "6 to the end"};
    for (int i = 0; i < 6; ++i) text(img, 116, 12 + i * 10, names[i], ink::kText, 9);
    return img;
}

}  // namespace issue::articles
