// Decodes the compiled-in icon once and hands it to every host window.
#include "platform/intuition/window_icon.h"

#include <png.h>

#include <vector>

namespace {

// Pixels are packed rows of 4 bytes each (R, G, B, A). An empty rgba marks a failed decode.
struct DecodedIcon {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

DecodedIcon decode_icon() {
    DecodedIcon icon;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Any decoding failure returns the empty icon, which SetHostWindowIcon then refuses.
    if (!png_image_begin_read_from_memory(&image, window_icon_png, window_icon_png_size)) return icon;
    image.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE depends on the format set just above, so the format must be set first: a
    // 32x32 icon needs 4096 bytes.
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return icon;
    }
    icon.width = static_cast<int>(image.width);
    icon.height = static_cast<int>(image.height);
    icon.rgba = std::move(pixels);
    return icon;
}

}  // namespace

bool SetHostWindowIcon(SDL_Window* window) {
    // Decoded on the first call only; later windows reuse the same pixels, or the same failure.
    static const DecodedIcon icon = decode_icon();
    if (!window || icon.rgba.empty()) return false;
    // The surface borrows the pixels, with rows of width * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // SDL copies the pixels into the window system's property.
    SDL_SetWindowIcon(window, surface);
    // Freeing a borrowing surface leaves the shared pixels intact for later windows.
    SDL_FreeSurface(surface);
    return true;
}
