/*
 * Gives the article layout tests a temporary program folder and a drawing target, and builds their
 * inputs. font_of packs one word per texel into a sheet of 16-by-16 cells and picture packs a
 * row-major image, both high byte first; texel and rows_blank read the pair images back in that
 * same byte order.
 */
#include "text/text_helpers.h"

#include <cstdlib>
#include <fstream>

#include "display/display.h"
#include "platform/dos/dos.h"
#include "state/display.h"
#include "state/text.h"
#include "text/layout.h"

namespace texttest {

Folder::Folder() {
    // mkdtemp fills in the X's of this writable buffer in place; root_ copies the result before
    // the buffer goes out of scope.
    char name[] = "/tmp/mag_text_XXXXXX";
    root_ = mkdtemp(name);
    SetProgDir(root_.string());
    ClearConsoleText();
    SetConsoleEcho(false);
}

Folder::~Folder() {
    // The error_code overload keeps remove_all from throwing out of the destructor; a failed
    // removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string Folder::write(const std::string& relative, const Bytes& bytes) const {
    const auto file = root_ / relative;
    // Makes any folders named in relative, so "a/b/c.bin" works without creating a and b first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

std::string Folder::write(const std::string& relative, const std::string& bytes) const {
    return write(relative, Bytes(bytes.begin(), bytes.end()));
}

Target::Target() {
    bitmap_ = AllocBitMap(640, 480, 32, BMF_CLEAR, nullptr);
    ULONG error = 0;
    context_ = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, bitmap_},
                                              {W3D_CC_YOFFSET, 0},
                                              {W3D_CC_DRIVERTYPE, W3D_DRIVER_3DHW},
                                              {W3D_CC_FAST, 1}});
    W3D_SetState(context_, W3D_TEXMAPPING, W3D_ENABLE);
    W3D_SetState(context_, W3D_GOURAUD, W3D_ENABLE);
    W3D_SetState(context_, W3D_BLENDING, W3D_ENABLE);
    W3D_SetBlendMode(context_, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA);
    mag::display.context = context_;
}

Target::~Target() {
    // Article data is released while the context is still installed; the context is then destroyed
    // before the bitmap it draws into.
    mag::free_article_data();
    mag::display.context = nullptr;
    if (context_) W3D_DestroyContext(context_);
    if (bitmap_) FreeBitMap(bitmap_);
}

namespace {

Bytes font_of(UWORD (*texel_of)(int cell, int row, int column)) {
    // 256 cells of 16x16 texels at 2 bytes each: 256 * 256 * 2 = 131072.
    Bytes bytes(131072, 0);
    for (int cell = 0; cell < 256; ++cell) {
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c) {
                const UWORD word = texel_of(cell, r, c);
                // The sheet is 16 cells across, so a texel row is 512 bytes and a band of cells is
                // 8192; cell 17, row 2, column 3 lands at 8192 + 1024 + 32 + 6 = 9254.
                const std::size_t at = static_cast<std::size_t>((cell / 16) * 8192 + r * 512 + (cell % 16) * 32 + c * 2);
                bytes[at] = static_cast<UBYTE>(word >> 8);
                bytes[at + 1] = static_cast<UBYTE>(word & 0xFF);
            }
        }
    }
    return bytes;
}

}  // namespace

Bytes coded_font() {
    return font_of([](int cell, int r, int c) { return glyph_texel(cell, r, c); });
}

Bytes lit_font() {
    return font_of([](int, int r, int c) { return (r + c) % 2 == 0 ? LIT : UNLIT; });
}

Bytes picture(int width, int rows) {
    Bytes bytes(static_cast<std::size_t>(width) * rows * 2);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < width; ++c) {
            const UWORD word = picture_texel(r, c);
            const std::size_t at = (static_cast<std::size_t>(r) * width + c) * 2;
            bytes[at] = static_cast<UBYTE>(word >> 8);
            bytes[at + 1] = static_cast<UBYTE>(word & 0xFF);
        }
    }
    return bytes;
}

UWORD texel(int pair, int px, int row) {
    // Each image row is 256 texels, so px 300, row 2 reads the right image at column 44, byte
    // offset (2 * 256 + 44) * 2 = 1112.
    const UWORD* image = px < 256 ? mag::text.buff[pair] : mag::text.buff2[pair];
    const int column = px < 256 ? px : px - 256;
    const auto* bytes = reinterpret_cast<const UBYTE*>(image) + (row * 256 + column) * 2;
    return static_cast<UWORD>(bytes[0] << 8 | bytes[1]);
}

bool rows_blank(int pair, int first, int last) {
    // Stops at the first nonzero texel; an empty range (first >= last) counts as blank.
    for (int row = first; row < last; ++row)
        for (int px = 0; px < 512; ++px)
            if (texel(pair, px, row) != 0) return false;
    return true;
}

std::string full_tag(const std::string& name, const std::string& height) {
    // One marker byte opens, separates and closes name and height, and a newline ends the tag; the
    // other placement tags differ only in the marker.
    return "\xB0" + name + "\xB0" + height + "\xB0\n";
}
std::string left_tag(const std::string& name, const std::string& height) {
    return "\xB6" + name + "\xB6" + height + "\xB6\n";
}
std::string right_tag(const std::string& name, const std::string& height) {
    return "\xBE" + name + "\xBE" + height + "\xBE\n";
}
std::string colour_tag(const std::string& low, const std::string& high) {
    // No closing marker or newline here: each value is simply followed by a comma.
    return "\xE5" + low + "," + high + ",";
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    // A count of zero or less gives an empty string.
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

}  // namespace texttest
