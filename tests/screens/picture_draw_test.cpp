// Drawing the logo and the navigation picture from their six tiles.
#include <gtest/gtest.h>

#include <functional>

#include "screens/logo.h"
#include "screens/navigation.h"
#include "screens/screen_fixture.h"
#include "state/display.h"

namespace {

using screen_fixture::ScreenTest;

const char* const LOGO = "full_picts/16bit-logo.raw";
const char* const NAVIGATION = "full_picts/16bit-navig.raw";

// Every pixel of the target must come from the picture's own position, at
// the weight the level gives it: a misplaced quad, a wrong texel rectangle or
// a read of the unused rows 224-255 (marked white) shows as a wrong pixel.
TEST_F(ScreenTest, FullPicturesAreDrawnFromTheirTilesAtTheirLevel) {
    struct Case {
        std::string what;
        std::string path;
        std::function<void()> draw;
        std::uint32_t background;
        double weight;  // of the picture's colour
        double alpha;   // of the drawn quads
    };
    const Case cases[] = {
        // Tint: the level scales the colour; alpha stays 0.99.
        {"logo at full level", LOGO, [] { mag::draw_pict_logo(mag::display.context, 0.99f); }, 0x000000, 0.99 * 0.99,
         0.99},
        {"logo at half level", LOGO, [] { mag::draw_pict_logo(mag::display.context, 0.5f); }, 0xFFFFFF, 0.5 * 0.99,
         0.99},
        {"logo at level 0 is black, not see-through", LOGO, [] { mag::draw_pict_logo(mag::display.context, 0.0f); },
         0xFFFFFF, 0.0, 0.99},
        // Fade: the level is the alpha; the colour stays 0.99.
        {"navigation at full level", NAVIGATION, [] { mag::draw_pict_navigation(mag::display.context, 0.99f); },
         0x000000, 0.99 * 0.99, 0.99},
        {"navigation at half level", NAVIGATION, [] { mag::draw_pict_navigation(mag::display.context, 0.5f); },
         0xFFFFFF, 0.99 * 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(c.background);
        c.draw();
        EXPECT_EQ(first_wrong_pixel(c.path, 0, 480, c.weight, c.alpha, c.background), "");
        EXPECT_EQ(W3DTestLockDepth(mag::display.context), 0);
    }
}

TEST_F(ScreenTest, TopLineCoversRowsZeroToTwentyFourOnly) {
    fill(0x123456);
    mag::draw_navigation_top_line(mag::display.context, 0.99f);
    EXPECT_EQ(first_wrong_pixel(NAVIGATION, 0, 25, 0.99 * 0.99, 0.99, 0x123456), "");
    for (int y = 25; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (pixel(x, y) != 0x123456u) {
                ADD_FAILURE() << "pixel " << x << "," << y << " changed";
                return;
            }
        }
    }
}

}  // namespace
