// Fixtures for the article layout: a program folder with a font whose
// texels name their own cell, row and column, pictures whose texels name
// their own row, a drawing context, and readers for the pair images.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/exec/types.h"
#include "platform/graphics/graphics.h"
#include "platform/w3d/w3d.h"

namespace texttest {

using Bytes = std::vector<UBYTE>;

// A fresh program folder; PROGDIR: points at it while the object lives.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::filesystem::path path(const std::string& relative) const { return root_ / relative; }
    // Writes the file below the folder (folders made as needed); returns its
    // host path.
    std::string write(const std::string& relative, const Bytes& bytes) const;
    std::string write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path root_;
};

// A 640x480 target with a context in the reader's drawing state, installed
// as mag::context while it lives.
class Target {
public:
    Target();
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    W3D_Context* context() const { return context_; }
    std::uint32_t pixel(int x, int y) const { return bitmap_->pixels[y * bitmap_->width + x]; }

private:
    BitMap* bitmap_ = nullptr;
    W3D_Context* context_ = nullptr;
};

// Font texel of cell n, cell row r, cell column c: (n << 8) | (r << 4) | c.
// Its high byte is never 0xFF, so colour mode paints nothing with it.
Bytes coded_font();
// Font whose texels are lit (0xFFFF) where r + c is even, else 0x0001.
Bytes lit_font();
constexpr UWORD LIT = 0xFFFF;
constexpr UWORD UNLIT = 0x0001;

// A picture `width` texels wide and `rows` rows high whose texel at row r,
// column c is 0x8000 | (r << 5) | (c >> 4) (r < 1024).
Bytes picture(int width, int rows);
inline UWORD picture_texel(int row, int column) {
    return static_cast<UWORD>(0x8000 | (row << 5) | (column >> 4));
}

// Glyph texel expected from the coded font.
inline UWORD glyph_texel(int cell, int row, int column) {
    return static_cast<UWORD>(cell << 8 | row << 4 | column);
}
inline UWORD glyph_texel(char c, int row, int column) {
    return glyph_texel(static_cast<UBYTE>(c) - 32, row, column);
}

// The texel of pair `pair` at line pixel px (0..255 left image, 256..511 the
// right image's columns 0..255) and texel row `row`, as stored (big-endian).
UWORD texel(int pair, int px, int row);
// True when every texel of the pair's row range [first, last) in both images
// is 0.
bool rows_blank(int pair, int first, int last);

// The article's markup.
std::string full_tag(const std::string& name, const std::string& height);
std::string left_tag(const std::string& name, const std::string& height);
std::string right_tag(const std::string& name, const std::string& height);
std::string colour_tag(const std::string& low, const std::string& high);
inline const std::string END = "\xA4";
inline const std::string COLOUR_OFF = "\xE1";
std::string repeat(const std::string& text, int times);

}  // namespace texttest
