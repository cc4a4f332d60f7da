// Writes every fixed picture into the data folder, each in the size and
// format of the asset table.
#include <functional>

#include "builder.h"
#include "picture_table.h"
#include "pictures/pictures.h"

namespace issue {

namespace {

struct Made {
    std::string path;
    std::function<Image()> make;
};

std::vector<Made> made_pictures() {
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
        {"options/options_text.raw", make_track_lines},
        {"full_picts/article_names.raw", make_article_names},
        {"full_picts/scene.raw", [] { return make_section_picture(false); }},
        {"full_picts/scene_text.raw", [] { return make_captions(false); }},
        {"full_picts/coding.raw", [] { return make_section_picture(true); }},
        {"full_picts/coding_text.raw", [] { return make_captions(true); }},
        {"full_picts/mouse_cursor.raw", make_cursor},
        {"full_picts/down_panel_buttons.raw", make_pressed_buttons},
        {"full_picts/bar.raw", make_bar},
        {"background.rgb", make_options_window},
    };
    for (int k = 1; k <= 10; ++k)
        list.push_back({"options/options_sprite" + std::to_string(k) + ".raw", [k] { return make_track_picture(k - 1); }});
    return list;
}

void produce_pictures(const BuildContext& context) {
    for (const Made& item : made_pictures()) {
        const PictureFile& file = picture_file(item.path);
        const Image image = item.make();
        if (image.width != file.width || image.height != file.height)
            throw BuildError{item.path + " drawn at " + std::to_string(image.width) + "x" +
                             std::to_string(image.height)};
        context.write_file(item.path, to_raw(image, file.format));
    }
}

}  // namespace

MAG_ISSUE_PRODUCER("pictures", 20, produce_pictures);

}  // namespace issue
