// Writes every fixed picture into the data folder, each in the size and
// format of the asset table: a maker's PNG where the issue folder has one,
// else drawn by code.
#include <functional>

#include "builder.h"
#include "kit/kit.h"
#include "picture_table.h"
#include "pictures/pictures.h"
#include "producers.h"

namespace issue {

namespace {

// Pairs a path in the data folder with the code that draws its picture; the same path is looked up
// in the asset table for the size and format it must have.
struct Made {
    std::string path;
    std::function<Image()> make;
};

// The lambdas that letter with titles hold a reference to it, so every entry must be made while
// that Titles object is still alive.
std::vector<Made> made_pictures(const Titles& titles) {
    std::vector<Made> list = {
        {"full_picts/16bit-logo.raw", make_logo},
        {"full_picts/16bit-navig.raw", make_navigation},
        {"menu_picts/01-intro.raw", [] { return make_clip(1); }},
        {"menu_picts/02-options.raw", [] { return make_clip(2); }},
        {"menu_picts/03-scene.raw", [] { return make_clip(3); }},
        {"menu_picts/04-coding.raw", [] { return make_clip(4); }},
        {"menu_panel/unpressed.raw", [] { return make_menu_panel(false); }},
        {"menu_panel/pressed.raw", [] { return make_menu_panel(true); }},
        {"options/options.raw", make_options_background},
        {"options/options_text.raw", [&titles] { return make_track_lines(titles); }},
        {"full_picts/article_names.raw", [&titles] { return make_article_names(titles); }},
        {"full_picts/scene.raw", [] { return make_section_picture(false); }},
        {"full_picts/scene_text.raw", [&titles] { return make_captions(false, titles); }},
        {"full_picts/coding.raw", [] { return make_section_picture(true); }},
        {"full_picts/coding_text.raw", [&titles] { return make_captions(true, titles); }},
        {"full_picts/mouse_cursor.raw", make_cursor},
        {"full_picts/down_panel_buttons.raw", make_pressed_buttons},
        {"full_picts/bar.raw", make_bar},
        {"background.rgb", make_options_window},
    };
    // Ten track pictures: file options_sprite1.raw draws track index 0 and options_sprite10.raw
    // draws index 9; k is captured by value so each lambda keeps its own number.
    for (int k = 1; k <= 10; ++k)
        list.push_back({"options/options_sprite" + std::to_string(k) + ".raw",
                        [k, &titles] { return make_track_picture(k - 1, titles); }});
    return list;
}

}  // namespace

bool lettered_with_titles(const std::string& path) {
    // A prefix test (rfind from position 0) covers all ten options_sprite files; the other names
    // must match the paths in made_pictures exactly.
    return path == "options/options_text.raw" || path == "full_picts/article_names.raw" ||
           path == "full_picts/scene_text.raw" || path == "full_picts/coding_text.raw" ||
           path.rfind("options/options_sprite", 0) == 0;
}

void produce_pictures(const BuildContext& context) {
    // Kit names are checked before anything is written, and only when a kit is given.
    if (context.kit) kit::check_picture_names(*context.kit);
    for (const Made& item : made_pictures(context.titles())) {
        const PictureFile& file = picture_file(item.path);
        std::optional<Image> painted = kit::fixed_picture_png(context, file);
        // The drawing code runs only when no PNG from the maker was found for this file.
        const Image image = painted ? *painted : item.make();
        // Both painted and drawn pictures must match the table exactly; a 640x479 PNG for the logo
        // stops the build with "full_picts/16bit-logo.raw drawn at 640x479".
        if (image.width != file.width || image.height != file.height)
            throw BuildError{item.path + " drawn at " + std::to_string(image.width) + "x" +
                             std::to_string(image.height)};
        context.write_file(item.path, to_raw(image, file.format));
    }
}

}  // namespace issue
