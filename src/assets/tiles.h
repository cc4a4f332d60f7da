// The shared machinery of the picture loaders: one picture file, the tiles it
// is cut into, and the steps that read, cut, upload and release them.
//
// A picture is described once, as a list of tiles (texture global, tile
// buffer global, the rectangle of the picture it holds, the texture size);
// the cutting, upload and release functions of pictures.h walk those lists.
#pragma once

#include <cstddef>
#include <span>

#include "platform/w3d/w3d.h"

namespace mag {

// A raw picture file under PROGDIR:data/: width x height big-endian 16-bit
// pixels, no header.
struct PictureFile {
    const char* path;          // "PROGDIR:data/..."
    const char* message_name;  // how the can't-open message names it
    int width;
    int height;
};

// One tile: the rectangle left, top .. left + width - 1, top + height - 1 of
// the picture, held in a buffer of width x height pixels that becomes the
// image of one texture. Rows the picture does not supply (the lower band of a
// 640x480 picture) stay zero and are never drawn.
struct Tile {
    W3D_Texture** texture;
    UWORD** buffer;
    int left;
    int top;
    int width;
    int height;
};

// When a picture's tile buffers are allocated: band by band once the file is
// read (tiles with the same top form a band, allocated together and filled
// before the next band is allocated), or all of them before the file is
// opened.
enum class TileOrder { bands_after_reading, all_before_opening };

// Reads the file into a whole-file buffer and copies each tile's rectangle
// into its buffer, allocating the buffers in `order`. Prints the can't-open
// message, the read-error message or `malloc_message` (for tile buffers;
// "sorry, can't malloc" for the whole-file buffer) and returns 0 on failure,
// leaving the tile buffers allocated so far to the release functions.
//
// A short file leaves the missing pixels zero; of a long file only the first
// width x height x 2 bytes are used.
int cut_picture(const PictureFile& file, std::span<const Tile> tiles,
                TileOrder order = TileOrder::bands_after_reading,
                const char* malloc_message = "sorry, can't malloc");

// One W3D_AllocTexObj per tile, in order, with the tile buffer as the image
// and the given format (W3D_R5G6B5 or W3D_A1R5G5B5). Stops and returns 0 at
// the first texture the rasteriser refuses; prints nothing.
int upload_tiles(W3D_Context* context, std::span<const Tile> tiles, ULONG format);

// Frees each tile's texture (with the global context) and then its buffer,
// tile by tile, and clears the globals; skips what does not exist.
void free_tiles(std::span<const Tile> tiles);

// Allocation of whole-file and tile buffers (std::malloc). Tests replace it to
// make an allocation fail; released memory always goes through std::free.
extern void* (*picture_malloc)(std::size_t bytes);

// --- the pictures, in the order of the asset table --------------------------

extern const PictureFile logo_file;
extern const Tile logo_tiles[6];
extern const PictureFile navigation_file;
extern const Tile navigation_tiles[6];
extern const PictureFile clip_files[4];
extern const Tile clip_tiles[4][2];
extern const PictureFile menu_unpressed_file;
extern const Tile menu_unpressed_tiles[1];
extern const PictureFile menu_pressed_file;
extern const Tile menu_pressed_tiles[1];
extern const PictureFile options_file;
extern const Tile options_tiles[2];
extern const PictureFile options_sprite_files[10];
extern const Tile options_sprite_tiles[10][2];
extern const PictureFile options_text_file;
extern const Tile options_text_tiles[1];
extern const PictureFile article_names_file;
extern const Tile article_names_tiles[2];
extern const PictureFile scene_file;
extern const Tile scene_tiles[4];
extern const PictureFile scene_text_file;
extern const Tile scene_text_tiles[1];
extern const PictureFile coding_file;
extern const Tile coding_tiles[4];
extern const PictureFile coding_text_file;
extern const Tile coding_text_tiles[1];
extern const PictureFile mouse_cursor_file;
extern const Tile mouse_cursor_tiles[1];
extern const PictureFile pressed_buttons_file;
extern const Tile pressed_buttons_tiles[1];

}  // namespace mag
