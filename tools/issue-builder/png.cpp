// PNG files through libpng: always written as 8-bit RGBA, read from any
// colour type libpng can expand to it.
#include <png.h>

#include <cstdio>
#include <memory>

#include "builder.h"
#include "image.h"

namespace issue {

namespace {

// Deleter for File: the stream is closed whenever a File leaves scope, including when a BuildError
// is thrown.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Copies libpng's message into the std::string that read_png or write_png passed as the error
// pointer. That caller's setjmp branch then destroys the libpng structs and throws it in a
// BuildError.
[[noreturn]] void png_fail(png_structp png, png_const_charp message) {
    // libpng requires that an error handler does not return; unwinding through
    // its C frames is avoided by jumping back to the setjmp of the caller.
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    if (text) *text = message;
    png_longjmp(png, 1);
}

// Warnings are dropped and reading or writing goes on.
void png_warn(png_structp, png_const_charp) {}

}  // namespace

Image read_png(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw BuildError{"cannot open " + path};
    unsigned char signature[8];
    // The 8-byte signature is checked before libpng is set up, so a file that is not a PNG gets a
    // clear error.
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        throw BuildError{path + " is not a PNG file"};

    std::string error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, png_fail, png_warn);
    if (!png) throw BuildError{"libpng: out of memory"};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw BuildError{"libpng: out of memory"};
    }
    Image image;
    std::vector<png_bytep> rows;
    // Every later png_error, whether from libpng itself or from the size and layout checks below,
    // comes back here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw BuildError{path + ": " + error};
    }
    png_init_io(png, file.get());
    // Tells libpng that the 8 signature bytes have already been read from the stream.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // Caps each side at 16384 pixels.
    if (w > 16384 || h > 16384) png_error(png, "picture too large");
    const int colour = png_get_color_type(png, info);
    // These transforms together yield 8-bit RGBA from any input; an 8-bit grey PNG without tRNS,
    // for example, becomes R = G = B = grey with A = 255.
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Opaque alpha is added only when the file has neither an alpha channel nor a tRNS chunk to
    // turn into one.
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // Lets png_read_image assemble interlaced files from their passes.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms the transforms gave 4 bytes per pixel, which the row pointers below depend on.
    if (png_get_rowbytes(png, info) != w * 4) png_error(png, "unexpected row layout");

    image = Image(static_cast<int>(w), static_cast<int>(h));
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&image.pixels[static_cast<std::size_t>(y) * w]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

void write_png(const Image& image, const std::string& path) {
    // A picture with no width or height is refused before the file is created.
    if (image.width <= 0 || image.height <= 0) throw BuildError{"cannot write an empty picture to " + path};
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw BuildError{"cannot create " + path};
    std::string error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, png_fail, png_warn);
    if (!png) throw BuildError{"libpng: out of memory"};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw BuildError{"libpng: out of memory"};
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw BuildError{path + ": " + error};
    }
    png_init_io(png, file.get());
    // Always written as 8 bits per channel, RGBA, not interlaced.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            reinterpret_cast<const png_byte*>(&image.pixels[static_cast<std::size_t>(y) * image.width]));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Flushes buffered output so a failed write is caught here; File closes the stream afterwards.
    if (std::fflush(file.get()) != 0) throw BuildError{"cannot write " + path};
}

}  // namespace issue
