// Drawing a text pair: where it lands on screen and when it is skipped.
#include <gtest/gtest.h>

#include "platform/w3d/w3d_testing.h"
#include "text/draw.h"
#include "text/layout_fixture.h"

namespace {

using namespace texttest;

TEST_F(ArticleTest, PairsAboveOrBelowTheTextAreaAreSkipped) {
    ASSERT_EQ(render("A" + END), 1);
    struct Case {
        int y;
        long strips;
    };
    for (const Case c : {Case{-207, 0}, Case{-206, 2}, Case{50, 2}, Case{430, 2}, Case{431, 0}}) {
        SCOPED_TRACE(c.y);
        const long before = W3DTestStripsDrawn();
        EXPECT_EQ(mag::draw_text(target.context(), 192, c.y, 0.99f, 0), 1);
        EXPECT_EQ(W3DTestStripsDrawn() - before, c.strips);
    }
}

TEST_F(ArticleTest, APairShowsItsLineOf440PixelsAndNoMore) {
    // A right picture fills all 256 columns of the right image with opaque
    // texels; only 184 of them belong to the line.
    ASSERT_EQ(render(right_tag(RIGHT, "1") + END), 1);
    const std::uint32_t background = target.pixel(100, 100);
    mag::draw_text(target.context(), 192, 50, 0.99f, 0);
    EXPECT_EQ(target.pixel(447, 55), background) << "the left image is transparent there";
    EXPECT_NE(target.pixel(448, 53), background);
    EXPECT_NE(target.pixel(631, 65), background);
    EXPECT_EQ(target.pixel(632, 55), background);
    EXPECT_EQ(target.pixel(500, 66), background) << "below the picture's one line";
}

}  // namespace
