// The export and contact-sheet commands: every picture of a data folder as
// PNG, or all of them on one labelled sheet, for checking an issue by eye.
#include <algorithm>
#include <filesystem>

#include "art.h"
#include "builder.h"
#include "picture_table.h"

namespace issue {

namespace {

// Converts one table entry's raw file under folder, using the size and format the table gives it.
Image load(const std::filesystem::path& folder, const PictureFile& file) {
    return from_raw(read_bytes((folder / file.path).string()), file.width, file.height, file.format);
}

// Slashes become dashes so every picture lands in one folder, and the text after the last dot
// becomes png: menu_picts/01-intro.raw gives menu_picts-01-intro.png. A name without a dot keeps
// all of it.
std::string png_name(const std::string& path) {
    std::string name = path;
    std::replace(name.begin(), name.end(), '/', '-');
    const auto dot = name.rfind('.');
    return name.substr(0, dot) + ".png";
}

int export_pictures(const std::vector<std::string>& args) {
    if (args.size() != 2) throw BuildError{"usage: export DATA_DIR OUT_DIR"};
    // Creates OUT_DIR and any missing parents before the first write.
    std::filesystem::create_directories(args[1]);
    for (const PictureFile& file : picture_files())
        write_png(load(args[0], file), (std::filesystem::path(args[1]) / png_name(file.path)).string());
    return 0;
}

// A checkerboard under each picture shows its transparent texels.
void checker(Image& sheet, int x, int y, int w, int h) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            sheet.blend_pixel(x + c, y + r, ((r / 8 + c / 8) % 2) ? rgb(0x3A3A44) : rgb(0x24242C));
}

// Lays every picture out first, because the sheet's height is known only once the last shelf is
// closed, and only then draws them.
int contact_sheet(const std::vector<std::string>& args) {
    if (args.size() != 2) throw BuildError{"usage: contact-sheet DATA_DIR OUT.png"};
    const int sheet_width = 1600, gap = 12, label = 16;
    // Shelf packing in table order; small pictures are shown twice as large.
    struct Placed {
        const PictureFile* file;
        int x, y, zoom;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, shelf = 0;
    for (const PictureFile& file : picture_files()) {
        // A 32x32 picture takes 128 by 128 pixels plus the 16-row label band.
        const int zoom = file.width <= 64 ? 4 : 1;
        const int w = file.width * zoom, h = file.height * zoom + label;
        // When the picture would pass the right margin, a new shelf starts below the tallest
        // picture of the shelf just ended.
        if (x + w + gap > sheet_width) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        placed.push_back({&file, x, y, zoom});
        x += w + gap;
        shelf = std::max(shelf, h);
    }
    Image sheet(sheet_width, y + shelf + gap, rgb(0x101014));
    for (const Placed& p : placed) {
        const Image picture = load(args[0], *p.file);
        const int w = p.file->width * p.zoom, h = p.file->height * p.zoom;
        draw_text(sheet, "DejaVuSans.ttf", 11, p.x, p.y + 11,
                  p.file->path + (p.zoom > 1 ? "  (x" + std::to_string(p.zoom) + ")" : ""), rgb(0xE0E0E0));
        checker(sheet, p.x, p.y + label, w, h);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) sheet.blend_pixel(p.x + c, p.y + label + r, picture.at(c / p.zoom, r / p.zoom));
    }
    write_png(sheet, args[1]);
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("export", "DATA_DIR OUT_DIR", export_pictures);
MAG_ISSUE_COMMAND("contact-sheet", "DATA_DIR OUT.png", contact_sheet);

}  // namespace issue
