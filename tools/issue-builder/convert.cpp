// Converter commands for magazine makers: PNG to the reader's raw formats and
// back, so that an artist can redraw any picture in a paint program.
#include <fstream>
#include <iterator>

#include "builder.h"
#include "image.h"
#include "picture_table.h"

namespace issue {

namespace {

RawFormat parse_format(const std::string& name) {
    if (name == "r5g6b5") return RawFormat::R5G6B5;
    if (name == "a1r5g5b5") return RawFormat::A1R5G5B5;
    if (name == "rgb24") return RawFormat::RGB24;
    throw BuildError{"unknown format '" + name + "' (r5g6b5, a1r5g5b5 or rgb24)"};
}

int parse_size(const std::string& text) {
    std::size_t used = 0;
    int value = 0;
    try {
        // stoi stops at the first character that is not part of a number, and used records how far
        // it got: "12px" gives used 2 of 4 and is refused below. A failed conversion sets used to
        // 0, so it fails the same check.
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Only whole-string integers from 1 to 16384 are accepted.
    if (used != text.size() || value <= 0 || value > 16384) throw BuildError{"bad picture size '" + text + "'"};
    return value;
}

int png2raw(const std::vector<std::string>& args) {
    if (args.size() != 3) throw BuildError{"usage: png2raw IN.png OUT.raw FORMAT"};
    const Image image = read_png(args[0]);
    // The raw file carries no size, so raw2png must be given WIDTH and HEIGHT to read it back.
    write_bytes(args[1], to_raw(image, parse_format(args[2])));
    return 0;
}

int raw2png(const std::vector<std::string>& args) {
    if (args.size() != 5) throw BuildError{"usage: raw2png IN.raw OUT.png FORMAT WIDTH HEIGHT"};
    const RawFormat format = parse_format(args[2]);
    const int width = parse_size(args[3]), height = parse_size(args[4]);
    // from_raw throws when the file holds fewer than WIDTH x HEIGHT pixels; any extra bytes are
    // ignored.
    write_png(from_raw(read_bytes(args[0]), width, height, format), args[1]);
    return 0;
}

// Enlarges a picture by whole pixels over an opaque backdrop: a quick way to
// judge small glyphs and icons at the size they are drawn.
int zoom(const std::vector<std::string>& args) {
    if (args.size() != 3 && args.size() != 4) throw BuildError{"usage: zoom IN.png OUT.png FACTOR [RRGGBB]"};
    const Image in = read_png(args[0]);
    const int factor = parse_size(args[2]);
    // Without a colour argument the backdrop is black. "FF8000" parses to 0xFF8000, and the casts
    // below keep one byte each: r 255, g 128, b 0.
    const std::uint32_t hex = args.size() == 4 ? static_cast<std::uint32_t>(std::stoul(args[3], nullptr, 16)) : 0;
    Image out(in.width * factor, in.height * factor,
              {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex), 255});
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.blend_pixel(x, y, in.at(x / factor, y / factor));
    write_png(out, args[1]);
    return 0;
}

}  // namespace

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw BuildError{"cannot open " + path};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw BuildError{"cannot write " + path};
}

// Each registration runs during static initialisation and adds the command to commands() under its
// name and usage text.
MAG_ISSUE_COMMAND("png2raw", "IN.png OUT.raw r5g6b5|a1r5g5b5|rgb24", png2raw);
MAG_ISSUE_COMMAND("zoom", "IN.png OUT.png FACTOR [RRGGBB]", zoom);
MAG_ISSUE_COMMAND("raw2png", "IN.raw OUT.png r5g6b5|a1r5g5b5|rgb24 WIDTH HEIGHT", raw2png);

}  // namespace issue
