// Reading, cutting, uploading and releasing tiled pictures.
#include "assets/tiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "assets/pictures.h"
#include "display/display.h"
#include "platform/dos/dos.h"
#include "state/display.h"
#include "state/pictures.h"

namespace mag {

// Memory from this pointer is always released with std::free (by FreeWith and free_tiles), so any
// replacement must return memory that std::free can release.
void* (*picture_malloc)(std::size_t bytes) = std::malloc;

namespace {

// The deleter matches picture_malloc's default, so the whole-file buffer goes back through
// std::free on every early return of cut_picture.
struct FreeWith {
    void operator()(void* memory) const { std::free(memory); }
};
using WholeFile = std::unique_ptr<UBYTE[], FreeWith>;

// Takes the part after the last '/', else after the last ':', else the whole path;
// "PROGDIR:data/x.raw" gives "x.raw".
const char* file_name_of(const char* path) {
    const char* slash = std::strrchr(path, '/');
    if (slash) return slash + 1;
    const char* colon = std::strrchr(path, ':');
    return colon ? colon + 1 : path;
}

// The size is computed in std::size_t, so width times height times two cannot overflow int. On
// failure the global is left null, while buffers allocated earlier stay for free_tiles.
int allocate_tile(const Tile& tile, const char* malloc_message) {
    auto bytes = static_cast<std::size_t>(tile.width) * tile.height * sizeof(UWORD);
    *tile.buffer = static_cast<UWORD*>(picture_malloc(bytes));
    if (!*tile.buffer) {
        PutStr(malloc_message);
        return 0;
    }
    return 1;
}

// Copies the tile's rectangle row by row (the file's byte order is kept) and
// zeroes what the picture does not cover, so no buffer holds stale memory.
void fill_tile(const Tile& tile, const UBYTE* picture, const PictureFile& file) {
    // For a 640x480 file and a tile with top 448 and height 64, rows = clamp(32, 0, 64) = 32; the
    // other 32 rows are zeroed below.
    const int rows = std::clamp(file.height - tile.top, 0, tile.height);
    const int columns = std::clamp(file.width - tile.left, 0, tile.width);
    auto* out = reinterpret_cast<UBYTE*>(*tile.buffer);
    const std::size_t out_stride = static_cast<std::size_t>(tile.width) * 2;
    const std::size_t in_stride = static_cast<std::size_t>(file.width) * 2;
    // The tile starts top rows down and left pixels in, at two bytes per pixel.
    const UBYTE* in = picture + static_cast<std::size_t>(tile.top) * in_stride + tile.left * 2;
    for (int r = 0; r < rows; ++r) {
        std::memcpy(out + r * out_stride, in + r * in_stride, columns * 2);
        if (columns < tile.width)
            std::memset(out + r * out_stride + columns * 2, 0, out_stride - columns * 2);
    }
    // When rows equals the tile height, this clears zero bytes.
    std::memset(out + rows * out_stride, 0, (tile.height - rows) * out_stride);
}

// The whole file in one read. A short file is padded with zero; a long one
// is read only as far as the picture goes. A read error (as opposed to an
// early end) is reported, since the data would be garbage.
WholeFile read_picture(const PictureFile& file) {
    const std::size_t bytes = static_cast<std::size_t>(file.width) * file.height * 2;
    WholeFile whole(static_cast<UBYTE*>(picture_malloc(bytes)));
    if (!whole) {
        PutStr("sorry, can't malloc");
        return nullptr;
    }
    std::FILE* stream = OpenFile(file.path, "rb");
    if (!stream) {
        Printf("can't open file %s\n", file.message_name);
        return nullptr;
    }
    const std::size_t got = std::fread(whole.get(), 1, bytes, stream);
    // The error flag is read before fclose, because the stream cannot be asked once it is closed.
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) {
        // Unlike the can't-open message, this names the file by the last part of its path.
        Printf("can't read file %s\n", file_name_of(file.path));
        return nullptr;
    }
    // When the whole picture was read, got equals bytes and nothing is cleared.
    std::memset(whole.get() + got, 0, bytes - got);
    return whole;
}

}  // namespace

int cut_picture(const PictureFile& file, std::span<const Tile> tiles, TileOrder order,
                const char* malloc_message) {
    // Every buffer exists before the file is touched; if one fails, those already made stay set
    // for free_tiles.
    if (order == TileOrder::all_before_opening) {
        for (const Tile& tile : tiles)
            if (!allocate_tile(tile, malloc_message)) return 0;
    }
    WholeFile whole = read_picture(file);
    if (!whole) return 0;

    if (order == TileOrder::all_before_opening) {
        for (const Tile& tile : tiles) fill_tile(tile, whole.get(), file);
        return 1;
    }
    // Only adjacent tiles with equal tops join a band: tops 0, 0, 256, 256 give two bands of two
    // tiles.
    for (std::size_t band = 0; band < tiles.size();) {
        std::size_t end = band;
        while (end < tiles.size() && tiles[end].top == tiles[band].top) ++end;
        for (std::size_t i = band; i < end; ++i)
            if (!allocate_tile(tiles[i], malloc_message)) return 0;
        for (std::size_t i = band; i < end; ++i) fill_tile(tiles[i], whole.get(), file);
        band = end;
    }
    return 1;
}

// Each texture handle is written straight into its global, so a refused tile leaves that global
// null and the earlier textures in place for free_tiles.
int upload_tiles(W3D_Context* context, std::span<const Tile> tiles, ULONG format) {
    for (const Tile& tile : tiles) {
        *tile.texture = W3D_AllocTexObj(context, &pictures.error,
                                        {{W3D_ATO_IMAGE, *tile.buffer},
                                         {W3D_ATO_FORMAT, format},
                                         {W3D_ATO_WIDTH, tile.width},
                                         {W3D_ATO_HEIGHT, tile.height}});
        if (!*tile.texture) return 0;
    }
    return 1;
}

void free_tiles(std::span<const Tile> tiles) {
    for (const Tile& tile : tiles) {
        if (*tile.texture) {
            // The texture goes before its buffer, because the texture uses the buffer as its
            // image.
            W3D_FreeTexObj(display.context, *tile.texture);
            *tile.texture = nullptr;
        }
        if (*tile.buffer) {
            std::free(*tile.buffer);
            *tile.buffer = nullptr;
        }
    }
}

}  // namespace mag
