// The program's desktop and window icon: the logo's gold "#2" on its night
// sky, drawn from the font's outlines on a 1024-pixel square (the
// high-resolution source of every size) and resampled to the size asked for,
// so that all sizes show the same picture.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "builder.h"
#include "image.h"

namespace issue {

namespace {

constexpr int kSourceSize = 1024;
const char* const kBold = "DejaVuSans-Bold.ttf";

Image make_icon_source() {
    Image img(kSourceSize, kSourceSize, rgb(0x000008));
    vertical_gradient(img, 0, 0, kSourceSize, kSourceSize,
                      {{0.0f, rgb(0x000008)}, {0.55f, rgb(0x0A0A30)}, {1.0f, rgb(0x200830)}});
    starfield(img, 0, 0, kSourceSize, kSourceSize, 260, 0x7A1Au);
    // The mark fills most of the square; small sizes keep it legible.
    const int size = 600;
    const int w = measure_text(kBold, size, "#2");
    chrome_text(img, kBold, size, (kSourceSize - w) / 2, 730, "#2", gold_stops(), 24);
    return img;
}

// Area-weighted resampling: every output pixel averages the source pixels
// it covers (also when enlarging, where it becomes a bilinear-like blend).
Image resample(const Image& src, int size) {
    Image out(size, size);
    const double scale = static_cast<double>(src.width) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double x0 = x * scale, x1 = (x + 1) * scale, y0 = y * scale, y1 = (y + 1) * scale;
            double sum[4] = {0, 0, 0, 0}, weight = 0;
            for (int sy = static_cast<int>(y0); sy < std::min<int>(src.height, static_cast<int>(std::ceil(y1))); ++sy)
                for (int sx = static_cast<int>(x0); sx < std::min<int>(src.width, static_cast<int>(std::ceil(x1)));
                     ++sx) {
                    const double w = (std::min<double>(x1, sx + 1) - std::max<double>(x0, sx)) *
                                     (std::min<double>(y1, sy + 1) - std::max<double>(y0, sy));
                    const Rgba& p = src.at(sx, sy);
                    sum[0] += p.r * w;
                    sum[1] += p.g * w;
                    sum[2] += p.b * w;
                    sum[3] += p.a * w;
                    weight += w;
                }
            auto channel = [&](int i) { return static_cast<std::uint8_t>(std::lround(sum[i] / weight)); };
            out.at(x, y) = {channel(0), channel(1), channel(2), channel(3)};
        }
    return out;
}

// Pairs of file and size: the source is drawn once for all of them.
int icon(const std::vector<std::string>& args) {
    if (args.empty() || args.size() % 2 != 0) throw BuildError{"usage: icon OUT.png SIZE [OUT.png SIZE]..."};
    std::vector<int> sizes;
    for (std::size_t i = 1; i < args.size(); i += 2) {
        int size = 0;
        try {
            size = std::stoi(args[i]);
        } catch (const std::exception&) {
            size = 0;
        }
        if (size < 16 || size > kSourceSize) throw BuildError{"bad icon size '" + args[i] + "' (16 to 1024)"};
        sizes.push_back(size);
    }
    const Image source = make_icon_source();
    for (std::size_t i = 0; i < sizes.size(); ++i)
        write_png(sizes[i] == kSourceSize ? source : resample(source, sizes[i]), args[2 * i]);
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("icon", "OUT.png SIZE [OUT.png SIZE]...", icon);

}  // namespace issue
