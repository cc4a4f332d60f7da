// The preview command: three screens composed from a data folder the way the
// reader draws them (reading view, scene list, options page), so that a
// changed picture can be judged in place before the reader is run.
#include <filesystem>

#include "art.h"
#include "builder.h"
#include "picture_table.h"
#include "pictures/font.h"
#include "reader/view_geometry.h"
#include "screens/menu.h"
#include "screens/options_page.h"
#include "sections/list_rows.h"
#include "sections/lists.h"
#include "titles.h"

namespace issue {

namespace {

// Reads pictures of one data folder: get takes a picture's width, height and format from the
// picture table by its path, then converts the raw bytes of that file under root.
struct Folder {
    std::filesystem::path root;
    Image get(const std::string& path) const {
        const PictureFile& f = picture_file(path);
        return from_raw(read_bytes((root / path).string()), f.width, f.height, f.format);
    }
};

// Places a sub-rectangle of a picture, clipped to the rows top..bottom.
void place(Image& screen, const Image& src, int sx, int sy, int w, int h, int x, int y, int top = 0,
           int bottom = 479, float alpha = 1.0f) {
    // Skips rows outside top..bottom and texels outside src, so a rectangle that overhangs its
    // source draws only the part that exists. Each texel's own alpha is scaled by alpha before
    // blending, and the cast truncates: alpha 255 at 0.5 blends as 127.
    for (int r = 0; r < h; ++r) {
        if (y + r < top || y + r > bottom) continue;
        for (int c = 0; c < w; ++c) {
            if (!src.inside(sx + c, sy + r)) continue;
            Rgba p = src.at(sx + c, sy + r);
            p.a = static_cast<std::uint8_t>(p.a * alpha);
            screen.blend_pixel(x + c, y + r, p);
        }
    }
}

// Text laid out as the reader does: glyph cells of the font, rows 4..13.
void font_line(Image& screen, const Image& font, int x, int y, const std::string& text) {
    // Each byte from 32 up picks a 16-pixel cell, 16 cells to a font row. For example 'A' (65)
    // gives n 33, the cell at x 16, y 32, read from row 36. Bytes below 32 draw nothing but still
    // move the pen by font_advance.
    for (unsigned char b : text) {
        const int n = b - 32;
        if (n >= 0) place(screen, font, (n % 16) * 16, (n / 16) * 16 + 4, font_advance(b), 10, x, y);
        x += font_advance(b);
    }
}

// Composes what every screen shares: the navigation background, the clip picture numbered clip (1
// intro, 2 options, 3 scene, any other value coding) held to rows 36..335, and the pressed strip
// of menu item item, cut from pressed.raw at MENU_PITCH rows per item.
Image base(const Folder& d, int clip, int item) {
    Image screen = d.get("full_picts/16bit-navig.raw");
    // Only a one-digit clip gives a well-formed name: 4 gives menu_picts/04-coding.raw.
    place(screen, d.get("menu_picts/0" + std::to_string(clip) + (clip == 1   ? "-intro.raw"
                                                                  : clip == 2 ? "-options.raw"
                                                                  : clip == 3 ? "-scene.raw"
                                                                              : "-coding.raw")),
          0, 0, 152, 302, mag::CLIP_X, mag::CLIP_Y, 36, 335);
    place(screen, d.get("menu_panel/pressed.raw"), 0, mag::MENU_PITCH * item, mag::MENU_ITEM_WIDTH, 15, mag::MENU_X,
          mag::kMenuRows[item].top);
    return screen;
}

// Writes four PNGs named from args[1]. Each screen starts from its own base, so nothing drawn on
// one shows on the next.
int preview(const std::vector<std::string>& args) {
    if (args.size() != 2) throw BuildError{"usage: preview DATA_DIR OUT_PREFIX"};
    const Folder d{args[0]};
    // Reading view.
    Image reading = base(d, 1, 0);
    place(reading, d.get("full_picts/article_names.raw"), 0, 0, 458, 11, mag::NAME_X, mag::NAME_Y);
    const Image font = d.get("16bit-tex_font.raw");
    const char* lines[] = {"Welcome to the second issue. Every line of this page is drawn with the",
                           "magazine's own font: 10 rows of a 16-pixel line, 440 pixels wide.",
                           "",
                           "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789",
                           "Punctuation: (brackets), \"quotes\", 50% off & more @ 12:30; ok?!",
                           "Wide letters: mmm www WWW MMM, narrow ones: iii lll jjj ttt fff."};
    // Line k starts 16k rows below TOP_Y. The added 4 matches the 4 rows font_line skips at the
    // top of each cell. The empty third line still keeps its place.
    for (int k = 0; k < 6; ++k) font_line(reading, font, mag::TEXT_X, mag::TOP_Y + 16 * k + 4, lines[k]);
    const Image bar = d.get("full_picts/bar.raw");
    // Tiles the 16-row bar pattern three times down 48 rows, one row at a time.
    for (int r = 0; r < 48; ++r) place(reading, bar, 0, r % 16, 8, 1, mag::BAR_X, mag::TRACK_TOP + r);
    write_png(reading, args[1] + "-reading.png");

    // Scene list with the fourth entry highlighted.
    Image scene = base(d, 2, 1);
    const Image pict = d.get("full_picts/scene.raw"), captions = d.get("full_picts/scene_text.raw");
    constexpr int W = mag::LIST_ROW_WIDTH, H = mag::LIST_ROW_HEIGHT;
    place(scene, pict, 0, 0, 459, 384, mag::SECTION_X, mag::SECTION_Y, 36, 415);
    // The caption picture holds one H-row strip per entry, strip i at source row H*i.
    for (int i = 0; i < mag::SCENE_ROWS; ++i)
        place(scene, captions, 0, H * i, W, H, mag::LIST_X, mag::kListRows[i].top, 36, 415);
    // The strip after the last entry is the highlight, laid at half alpha over the fourth list
    // row.
    place(scene, captions, 0, H * mag::SCENE_ROWS, W, H, mag::LIST_X, mag::kListRows[3].top, 36, 415, 0.5f);
    write_png(scene, args[1] + "-scene.png");

    Image coding = base(d, 3, 2);
    place(coding, d.get("full_picts/coding.raw"), 0, 0, 459, 384, mag::SECTION_X, mag::SECTION_Y, 36, 415);
    const Image ccap = d.get("full_picts/coding_text.raw");
    for (int i = 0; i < mag::CODING_ROWS; ++i)
        place(coding, ccap, 0, H * i, W, H, mag::LIST_X, mag::kListRows[i].top, 36, 415);
    // Here the highlight strip lies over the first row.
    place(coding, ccap, 0, H * mag::CODING_ROWS, W, H, mag::LIST_X, mag::kListRows[0].top, 36, 415, 0.5f);
    write_png(coding, args[1] + "-coding.png");

    // Options page on track 3.
    Image options = base(d, 4, 3);
    // Reads from source row 30 on, so the top 30 rows of options.raw are left out.
    place(options, d.get("options/options.raw"), 0, 30, 459, 212, mag::OPTIONS_X, mag::OPTIONS_Y, 36, 415);
    place(options, d.get("options/options_sprite3.raw"), 0, 0, 425, 160, mag::TRACK_PICTURE_X, mag::TRACK_PICTURE_Y,
          36, 415);
    const Image lines_pict = d.get("options/options_text.raw");
    for (int i = 0; i < mag::TRACK_LINES; ++i)
        place(options, lines_pict, 0, H * i, W, H, mag::TRACK_X, mag::kTrackRows[i].top, 36, 415);
    // The highlight comes from the coding captions' extra strip, laid over the third track row.
    place(options, ccap, 0, H * mag::CODING_ROWS, W, H, mag::TRACK_X, mag::kTrackRows[2].top, 36, 415, 0.5f);
    write_png(options, args[1] + "-options.png");
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("preview", "DATA_DIR OUT_PREFIX (writes -reading, -scene, -coding, -options .png)", preview);

}  // namespace issue
