/*
 * Checks that GetTagData returns the data of the first entry carrying the asked tag, stops at
 * TAG_DONE or after count entries, and otherwise gives the default.
 */
#include <gtest/gtest.h>

#include "platform/exec/types.h"

namespace {

constexpr Tag kWidth = TAG_USER + 1;
constexpr Tag kHeight = TAG_USER + 2;
constexpr Tag kTitle = TAG_USER + 3;

TEST(GetTagDataTest, FindsTheFirstEntryBeforeTheEnd) {
    // The second kWidth is never reached, and kTitle sits behind TAG_DONE, so asking for kTitle
    // can only return the default 99.
    const TagItem list[] = {{kWidth, 640}, {kHeight, 480}, {kWidth, 320}, {TAG_DONE}, {kTitle, 7}};
    struct Case {
        const char* name;
        Tag tag;
        std::size_t count;
        std::uintptr_t result;
    } cases[] = {
        {"present", kHeight, 5, 480},
        {"first of two wins", kWidth, 5, 640},
        {"after TAG_DONE is not seen", kTitle, 5, 99},
        {"beyond count is not seen", kHeight, 1, 99},
        {"empty list", kWidth, 0, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetTagData(c.tag, 99, list, c.count), c.result) << c.name;
    }
    // A null list with a nonzero count still yields the default.
    EXPECT_EQ(GetTagData(kWidth, 99, nullptr, 3), 99u);
    // Negative values survive the round trip through the data word.
    const TagItem negative[] = {{kWidth, -5}};
    EXPECT_EQ(static_cast<int>(GetTagData(kWidth, 0, negative, 1)), -5);
}

}  // namespace
