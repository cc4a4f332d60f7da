/*
 * Builds the table of fixed pictures once, on the first call to picture_files, through a static
 * initialised by a lambda; every later call returns that same vector. The table holds nine
 * start-up pictures, then the ten options_sprite pictures made by a loop, then eleven more, for
 * thirty in all. picture_file searches this table by path.
 */
#include "picture_table.h"

#include "builder.h"

namespace issue {

// Thread-safe static initialisation builds the vector once. Its order is the order the header
// promises callers.
const std::vector<PictureFile>& picture_files() {
    static const std::vector<PictureFile> table = [] {
        using F = RawFormat;
        std::vector<PictureFile> t = {
            {"full_picts/16bit-logo.raw", 640, 480, F::R5G6B5},
            {"full_picts/16bit-navig.raw", 640, 480, F::R5G6B5},
            {"menu_picts/01-intro.raw", 256, 384, F::R5G6B5},
            {"menu_picts/02-options.raw", 256, 384, F::R5G6B5},
            {"menu_picts/03-scene.raw", 256, 384, F::R5G6B5},
            {"menu_picts/04-coding.raw", 256, 384, F::R5G6B5},
            {"menu_panel/unpressed.raw", 256, 128, F::R5G6B5},
            {"menu_panel/pressed.raw", 256, 128, F::R5G6B5},
            {"options/options.raw", 512, 256, F::R5G6B5},
        };
        // For k from 1 to 10 this makes options_sprite1.raw through options_sprite10.raw. Each is
        // 512x256 R5G6B5, which is 262144 bytes by PictureFile::bytes.
        for (int k = 1; k <= 10; ++k)
            t.push_back({"options/options_sprite" + std::to_string(k) + ".raw", 512, 256, F::R5G6B5});
        const std::vector<PictureFile> rest = {
            {"options/options_text.raw", 256, 256, F::A1R5G5B5},
            {"full_picts/article_names.raw", 512, 256, F::A1R5G5B5},
            {"full_picts/scene.raw", 512, 384, F::R5G6B5},
            {"full_picts/scene_text.raw", 256, 256, F::A1R5G5B5},
            {"full_picts/coding.raw", 512, 384, F::R5G6B5},
            {"full_picts/coding_text.raw", 256, 256, F::A1R5G5B5},
            {"full_picts/mouse_cursor.raw", 32, 32, F::A1R5G5B5},
            {"full_picts/down_panel_buttons.raw", 256, 256, F::R5G6B5},
            {"full_picts/bar.raw", 16, 16, F::R5G6B5},
            {"16bit-tex_font.raw", 256, 256, F::A1R5G5B5},
            {"background.rgb", 290, 220, F::RGB24},
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

// A linear scan that returns the first entry whose path matches exactly, so callers get a
// reference into the static table. An unknown path throws rather than returning null.
const PictureFile& picture_file(const std::string& path) {
    for (const PictureFile& file : picture_files())
        if (file.path == path) return file;
    throw BuildError{"no picture " + path + " in the asset table"};
}

}  // namespace issue
