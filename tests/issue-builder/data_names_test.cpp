// The names the reader opens against the names the builder writes.
#include <gtest/gtest.h>

#include <string>

#include "input/tracks.h"
#include "issue-builder/titles.h"

namespace {

TEST(DataNames, TheReadersTrackPathsAreTheBuildersMusicFiles) {
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(std::string(mag::track_path(k)), std::string("PROGDIR:data/music/") + issue::kTracks[k].file)
            << "track " << k + 1;
}

}  // namespace
