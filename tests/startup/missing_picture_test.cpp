// A picture file that is missing stops the start-up at its cutting function
// and goes through the common shutdown, with exit status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "assets/expected_tiles.h"
#include "assets/picture_fixture.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/reader_run.h"
#include "startup/startup.h"

namespace {

using namespace picture_fixture;

TEST(MissingPicture, StopsTheStartUpAndClosesDown) {
    struct Case {
        std::string missing;
        std::vector<std::string> lines;  // the last lines of the run
    };
    const Case cases[] = {
        {"full_picts/16bit-logo.raw",
         {"load graphics data......can't open file 16bit-logo", "can't do decompres logo", "Closing down..."}},
        {"menu_panel/unpressed.raw",
         {"load graphics data......can't open file unpressed.raw", "can't do decompres menu",
          "Closing down..."}},
        {"options/options_sprite10.raw",
         {"load graphics data......can't open file options_sprite10.raw",
          "can't do decompres Options Sprites", "Closing down..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        W3DTestReset();
        HeadlessClearCloseRequest();
        ProgramFolder folder;
        folder.write_all();
        // The options window's background, in case the options stage reads it.
        std::ofstream(folder.data("background.rgb"), std::ios::binary)
            << std::string(870 * 220, '\x40');
        folder.remove(c.missing);

        // The options window is answered with Return as soon as it shows.
        const int status = readerrun::run_reader();

        EXPECT_EQ(status, 0);
        const std::vector<std::string> lines = ConsoleLines();
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.lines.size()), lines.end()), c.lines);
        for (const ExpectedTile& tile : expected_tiles()) {
            EXPECT_EQ(*tile.buffer, nullptr) << tile.name << " left after the shutdown";
        }
        EXPECT_EQ(W3DTestLiveTextures(), 0);
    }
}

}  // namespace
