// The desktop and window icon: every size the packages install is a square
// opaque picture of the same drawing, and sizes nobody can use are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "builder.h"
#include "image.h"
#include "pictures_helpers.h"

namespace {

using issue::BuildError;
using issue::Command;
using issue::CommandEntry;
using issue::Image;

Command icon_command() {
    for (const CommandEntry& entry : issue::commands())
        if (std::string(entry.name) == "icon") return entry.command;
    return nullptr;
}

// Mean of each channel over the square block of `image` that covers output
// pixel (x, y) of a `size` picture.
double block_mean(const Image& image, int size, int x, int y, int channel) {
    const int step = image.width / size;
    double sum = 0;
    for (int sy = y * step; sy < (y + 1) * step; ++sy)
        for (int sx = x * step; sx < (x + 1) * step; ++sx) {
            const issue::Rgba& p = image.at(sx, sy);
            sum += channel == 0 ? p.r : channel == 1 ? p.g : p.b;
        }
    return sum / (step * step);
}

TEST(Icon, EverySizeIsASquareOpaquePictureOfTheMark) {
    const Command icon = icon_command();
    ASSERT_NE(icon, nullptr);
    issue_test::TempDir dir;
    const int sizes[] = {48, 64, 128, 256, 512};
    std::vector<std::string> args;
    for (int size : sizes) {
        args.push_back((dir.path / ("icon" + std::to_string(size) + ".png")).string());
        args.push_back(std::to_string(size));
    }
    ASSERT_EQ(icon(args), 0);
    for (int size : sizes) {
        SCOPED_TRACE(size);
        const std::string path = (dir.path / ("icon" + std::to_string(size) + ".png")).string();
        const Image image = issue::read_png(path);
        ASSERT_EQ(image.width, size);
        ASSERT_EQ(image.height, size);
        int transparent = 0, gold = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const issue::Rgba& p = image.at(x, y);
                if (p.a != 255) ++transparent;
                if (p.r > 180 && p.g > 120 && p.b < 110) ++gold;
            }
        EXPECT_EQ(transparent, 0) << "a desktop shows through a transparent icon";
        // The gold "#2" covers a good part of the square at every size.
        EXPECT_GT(gold, size * size / 20) << "gold pixels: " << gold;
    }
}

TEST(Icon, SmallSizesShowTheSameDrawingAsTheLargeOne) {
    const Command icon = icon_command();
    ASSERT_NE(icon, nullptr);
    issue_test::TempDir dir;
    const std::string large = (dir.path / "large.png").string(), small = (dir.path / "small.png").string();
    ASSERT_EQ(icon({large, "512", small, "64"}), 0);
    const Image big = issue::read_png(large), little = issue::read_png(small);
    double worst = 0, total = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c) {
                const issue::Rgba& p = little.at(x, y);
                const double got = c == 0 ? p.r : c == 1 ? p.g : p.b;
                const double diff = std::abs(got - block_mean(big, 64, x, y, c));
                worst = std::max(worst, diff);
                total += diff;
            }
    // Both are resampled from one source: they differ by rounding only.
    EXPECT_LT(total / (64 * 64 * 3), 1.5);
    EXPECT_LT(worst, 12.0);
}

TEST(Icon, SizesOutsideTheSourceAreRefused) {
    const Command icon = icon_command();
    ASSERT_NE(icon, nullptr);
    issue_test::TempDir dir;
    const std::string path = (dir.path / "icon.png").string();
    for (const char* size : {"8", "15", "1025", "4096", "big", ""}) {
        SCOPED_TRACE(size);
        EXPECT_THROW(icon({path, size}), BuildError);
    }
    EXPECT_THROW(icon({path}), BuildError);
    EXPECT_THROW(icon({path, "64", path}), BuildError);
}

}  // namespace
