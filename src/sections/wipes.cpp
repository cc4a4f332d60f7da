// The list wipes. Only the column X(j) of each row changes from frame to
// frame; rows are 40 pixels apart while they move and rest at column 280.
#include "sections/wipes.h"

#include "display/display.h"
#include "display/present.h"
#include "sections/list_rows.h"
#include "sections/lists.h"
#include "state/display.h"

namespace mag {

namespace {

constexpr int REST = LIST_X;

struct Section {
    int rows;
    void (*picture)(W3D_Context*, float);
    void (*caption)(W3D_Context*, int, int, float, int);
};

const Section kScene = {SCENE_ROWS, draw_pict_scene, draw_text_scene};
const Section kCoding = {CODING_ROWS, draw_pict_coding, draw_text_coding};

template <class Column>
void frame(const Section& section, Column column) {
    if (CloseRequested()) return;  // the reader is closing: the wipe stops here
    section.picture(display.context, 0.99f);
    for (int j = 0; j < section.rows; ++j) section.caption(display.context, column(j), kListRows[j].top, 0.99f, j);
    SwitchDisplay(display.context, display.screen);
}

void slide_in(const Section& section) {
    const int n = section.rows;
    for (int p = 640; p >= REST; p -= 10) frame(section, [p](int j) { return p + 40 * j; });
    for (int k = 1; k < n; ++k)
        for (int p = 320; p >= REST; p -= 10)
            frame(section, [p, k](int j) { return j < k ? REST : p + 40 * (j - k); });
    frame(section, [](int) { return REST; });
}

void slide_out(const Section& section) {
    const int n = section.rows;
    for (int k = 0; k < n - 1; ++k)
        for (int p = REST; p <= 320; p += 10)
            frame(section, [p, k](int j) { return j <= k ? p + 40 * (k - j) : REST; });
    for (int p = REST; p <= 640; p += 10) frame(section, [p, n](int j) { return p + 40 * (n - 1 - j); });
}

}  // namespace

void horisont_scene_effect_up() { slide_in(kScene); }
void horisont_coding_effect_up() { slide_in(kCoding); }
void horisont_scene_effect_down() { slide_out(kScene); }
void horisont_coding_effect_down() { slide_out(kCoding); }

}  // namespace mag
