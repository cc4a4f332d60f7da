// Test fixtures for the picture loaders: a temporary program folder holding
// every raw picture of the issue, each filled with a pattern that tells its
// pixels apart, and a small drawing target to look at textures through.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "platform/dos/dos.h"
#include "platform/exec/types.h"
#include "platform/graphics/graphics.h"
#include "platform/w3d/w3d.h"

namespace picture_fixture {

struct RawPicture {
    const char* path;  // below data/
    int width;
    int height;
};

// Every raw picture the loaders read, in the order they are read.
inline const std::vector<RawPicture>& raw_pictures() {
    static const std::vector<RawPicture> list = [] {
        std::vector<RawPicture> l = {
            {"full_picts/16bit-logo.raw", 640, 480},     {"full_picts/16bit-navig.raw", 640, 480},
            {"menu_picts/01-intro.raw", 256, 384},       {"menu_picts/02-options.raw", 256, 384},
            {"menu_picts/03-scene.raw", 256, 384},       {"menu_picts/04-coding.raw", 256, 384},
            {"menu_panel/unpressed.raw", 256, 128},      {"menu_panel/pressed.raw", 256, 128},
            {"options/options.raw", 512, 256},
        };
        static const char* sprites[10] = {
            "options/options_sprite1.raw", "options/options_sprite2.raw",
            "options/options_sprite3.raw", "options/options_sprite4.raw",
            "options/options_sprite5.raw", "options/options_sprite6.raw",
            "options/options_sprite7.raw", "options/options_sprite8.raw",
            "options/options_sprite9.raw", "options/options_sprite10.raw"};
        for (const char* sprite : sprites) l.push_back({sprite, 512, 256});
        for (RawPicture p : std::vector<RawPicture>{
                 {"full_picts/article_names.raw", 512, 256},
                 {"full_picts/scene.raw", 512, 384},
                 {"full_picts/coding.raw", 512, 384},
                 {"full_picts/mouse_cursor.raw", 32, 32},
                 {"full_picts/down_panel_buttons.raw", 256, 256},
                 {"options/options_text.raw", 256, 256},
                 {"full_picts/scene_text.raw", 256, 256},
                 {"full_picts/coding_text.raw", 256, 256},
             })
            l.push_back(p);
        return l;
    }();
    return list;
}

// A pixel value that differs between neighbouring pixels, rows and files, so
// a tile cut from the wrong place shows.
inline UWORD pattern(const std::string& path, int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(std::hash<std::string>{}(path));
    h ^= static_cast<std::uint32_t>(x) * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    h *= 0xC2B2AE3Du;
    h ^= h >> 15;
    return static_cast<UWORD>(h);
}

// The word a tile buffer holds at `index`, read as the file's big-endian bytes.
inline UWORD word_at(const UWORD* buffer, int index) {
    const auto* bytes = reinterpret_cast<const UBYTE*>(buffer);
    return static_cast<UWORD>(bytes[2 * index] << 8 | bytes[2 * index + 1]);
}

using PixelSource = std::function<UWORD(int x, int y)>;

// A fresh program folder with data/ below it; PROGDIR: points at it while the
// object lives. Writes no file until asked.
class ProgramFolder {
public:
    ProgramFolder() {
        char name[] = "/tmp/mag_pictures_XXXXXX";
        root_ = mkdtemp(name);
        SetProgDir(root_.string());
        ClearConsoleText();
        SetConsoleEcho(false);
    }
    ~ProgramFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::filesystem::path data(const std::string& relative) const { return root_ / "data" / relative; }

    // Writes the first `bytes` bytes of the picture (its pixels row by row,
    // big-endian), and filler bytes 0xA5 past the picture's end; -1 means
    // exactly the picture.
    void write(const RawPicture& picture, const PixelSource& pixel, long bytes = -1) const {
        const long exact = 2L * picture.width * picture.height;
        if (bytes < 0) bytes = exact;
        std::vector<char> content(static_cast<std::size_t>(bytes), static_cast<char>(0xA5));
        for (long i = 0; i < std::min(bytes, exact) / 2; ++i) {
            const UWORD w = pixel(static_cast<int>(i % picture.width), static_cast<int>(i / picture.width));
            content[2 * i] = static_cast<char>(w >> 8);
            content[2 * i + 1] = static_cast<char>(w & 0xFF);
        }
        if (bytes % 2 == 1 && bytes <= exact) {
            const long i = bytes / 2;
            content[2 * i] = static_cast<char>(
                pixel(static_cast<int>(i % picture.width), static_cast<int>(i / picture.width)) >> 8);
        }
        const auto file = data(picture.path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    // Every picture with its own pattern.
    void write_all() const {
        for (const RawPicture& p : raw_pictures()) {
            const std::string path = p.path;
            write(p, [path](int x, int y) { return pattern(path, x, y); });
        }
    }

    // Every picture filled with one pixel value.
    void write_all(UWORD value) const {
        for (const RawPicture& p : raw_pictures()) write(p, [value](int, int) { return value; });
    }

    void remove(const std::string& relative) const { std::filesystem::remove(data(relative)); }

private:
    std::filesystem::path root_;
};

inline const RawPicture& raw_picture(const std::string& path) {
    for (const RawPicture& p : raw_pictures())
        if (path == p.path) return p;
    throw std::runtime_error("no such picture: " + path);
}

// A 640x480 target with a rasteriser context in the reader's drawing state
// (texturing, Gouraud, source-alpha blending; no scissor).
class Target {
public:
    Target() {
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
    }
    ~Target() {
        if (context_) W3D_DestroyContext(context_);
        if (bitmap_) FreeBitMap(bitmap_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    W3D_Context* context() const { return context_; }
    BitMap* bitmap() const { return bitmap_; }
    std::uint32_t pixel(int x, int y) const { return bitmap_->pixels[y * bitmap_->width + x]; }
    void fill(std::uint32_t rgb) const {
        for (int i = 0; i < bitmap_->width * bitmap_->height; ++i) bitmap_->pixels[i] = rgb;
    }

    // One quad of the texture's texels 0,0 .. w,h at x,y, full level.
    void draw(W3D_Texture* texture, int x, int y, int w, int h) const {
        W3D_Vertex v[4] = {};
        const float xs[4] = {float(x), float(x + w), float(x), float(x + w)};
        const float ys[4] = {float(y), float(y), float(y + h), float(y + h)};
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
            v[i].w = 1.0f;
            v[i].u = xs[i] - float(x);
            v[i].v = ys[i] - float(y);
            v[i].color = {0.99f, 0.99f, 0.99f, 0.99f};
        }
        W3D_Triangles strip{};
        strip.vertexcount = 4;
        strip.v = v;
        strip.tex = texture;
        W3D_LockHardware(context_);
        W3D_DrawTriStrip(context_, &strip);
        W3D_UnLockHardware(context_);
    }

private:
    BitMap* bitmap_ = nullptr;
    W3D_Context* context_ = nullptr;
};

inline int red(std::uint32_t rgb) { return (rgb >> 16) & 0xFF; }
inline int green(std::uint32_t rgb) { return (rgb >> 8) & 0xFF; }
inline int blue(std::uint32_t rgb) { return rgb & 0xFF; }

}  // namespace picture_fixture
