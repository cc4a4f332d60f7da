// The program's desktop icon, cut from the issue's logo: the "#2" on its
// night sky, made square and resampled to the sizes desktops ask for.
#include <algorithm>
#include <cmath>

#include "builder.h"
#include "image.h"
#include "picture_table.h"

namespace issue {

namespace {

// Where the "#2" lies on the 640x480 logo, and the sky colour taken beside it.
constexpr int kMarkX = 250, kMarkY = 222, kMarkW = 140, kMarkH = 98;
constexpr int kSkyX = 236, kSkyY = 230;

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

int icon(const std::vector<std::string>& args) {
    if (args.size() != 3) throw BuildError{"usage: icon LOGO.raw OUT.png SIZE"};
    const Image logo = from_raw(read_bytes(args[0]), 640, 480, RawFormat::R5G6B5);
    const int size = std::stoi(args[2]);
    if (size < 16 || size > 1024) throw BuildError{"bad icon size '" + args[2] + "'"};
    Image square(kMarkW, kMarkW, logo.at(kSkyX, kSkyY));
    square.blit(logo.crop(kMarkX, kMarkY, kMarkW, kMarkH), 0, (kMarkW - kMarkH) / 2);
    write_png(resample(square, size), args[1]);
    return 0;
}

}  // namespace

MAG_ISSUE_COMMAND("icon", "LOGO.raw OUT.png SIZE", icon);

}  // namespace issue
