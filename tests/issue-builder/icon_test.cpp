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

// The sizes the packages install, drawn once for all the cases below (the
// 1024-pixel source takes seconds to draw).
class IconSizes : public testing::Test {
protected:
    static constexpr int kSizes[] = {48, 64, 128, 256, 512};

    static void SetUpTestSuite() {
        dir_ = new issue_test::TempDir;
        const Command icon = icon_command();
        ASSERT_NE(icon, nullptr);
        std::vector<std::string> args;
        for (int size : kSizes) {
            args.push_back(path(size));
            args.push_back(std::to_string(size));
        }
        ASSERT_EQ(icon(args), 0);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string path(int size) { return (dir_->path / ("icon" + std::to_string(size) + ".png")).string(); }

    static issue_test::TempDir* dir_;
};
issue_test::TempDir* IconSizes::dir_ = nullptr;

TEST_F(IconSizes, EachIsASquareOpaquePictureOfTheMark) {
    for (int size : kSizes) {
        SCOPED_TRACE(size);
        const Image image = issue::read_png(path(size));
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

TEST_F(IconSizes, SmallOnesShowTheSameDrawingAsTheLargest) {
    const Image big = issue::read_png(path(512));
    for (int size : {64, 128, 256}) {  // sizes whose pixels cover whole blocks of the largest
        SCOPED_TRACE(size);
        const Image little = issue::read_png(path(size));
        ASSERT_EQ(little.width, size);
        double worst = 0, total = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                for (int c = 0; c < 3; ++c) {
                    const issue::Rgba& p = little.at(x, y);
                    const double got = c == 0 ? p.r : c == 1 ? p.g : p.b;
                    const double diff = std::abs(got - block_mean(big, size, x, y, c));
                    worst = std::max(worst, diff);
                    total += diff;
                }
        // All are resampled from one source: where the largest's blocks line
        // up with the small pixels they differ by rounding only.
        EXPECT_LT(total / (size * size * 3), 1.5);
        EXPECT_LT(worst, 12.0);
    }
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
