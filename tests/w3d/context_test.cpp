// The library and its contexts: drivers, display modes, context creation and
// state, draw regions and clearing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "w3d/w3d_helpers.h"

using namespace w3dtest;

namespace {

// Resets the library before and after each test, so fake driver lists, injected failures and
// counters set by one test never reach the next.
class ContextTest : public ::testing::Test {
protected:
    void SetUp() override { W3DTestReset(); }
    void TearDown() override { W3DTestReset(); }
};

// Counts the entries before the null pointer that ends the driver list; an empty list gives 0.
int driver_count(W3D_Driver** drivers) {
    int count = 0;
    while (drivers[count]) ++count;
    return count;
}

TEST_F(ContextTest, OffersOneSoftwareDriver) {
    W3D_Driver** drivers = W3D_GetDrivers();
    ASSERT_EQ(driver_count(drivers), 1);
    EXPECT_STREQ(drivers[0]->name, W3D_HOST_DRIVER_NAME);
    EXPECT_STRNE(drivers[0]->name, "QuarkTex");
}

// Injected names replace the real list until W3DTestResetDrivers; an empty list leaves only the
// terminator, and creating a context then fails with W3D_NODRIVER.
TEST_F(ContextTest, FakeDriverListsReplaceTheRealOne) {
    W3DTestSetDriverNames({"QuarkTex", "Other"});
    W3D_Driver** drivers = W3D_GetDrivers();
    ASSERT_EQ(driver_count(drivers), 2);
    EXPECT_STREQ(drivers[0]->name, "QuarkTex");
    EXPECT_STREQ(drivers[1]->name, "Other");

    W3DTestSetDriverNames({});
    EXPECT_EQ(W3D_GetDrivers()[0], nullptr);
    Target target(8, 8, 0);
    ULONG error = 0;
    EXPECT_EQ(W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &target.bitmap}}), nullptr);
    EXPECT_EQ(error, W3D_NODRIVER);

    W3DTestResetDrivers();
    ASSERT_EQ(driver_count(W3D_GetDrivers()), 1);
    EXPECT_STREQ(W3D_GetDrivers()[0]->name, W3D_HOST_DRIVER_NAME);
}

// One mode request: its limit tags without the terminator, and whether the host mode should come
// back.
struct ModeCase {
    const char* name;
    std::vector<TagItem> tags;
    bool offered;
};

TEST_F(ContextTest, RequestModeOffers640x480At32BitsWithinTheLimits) {
    // The first case gives every limit around 640x480 at depths 15 to 32, plus two further user
    // tags, and still gets the host mode; each case that rules out that size or a 32-bit depth
    // gets no mode.
    const ModeCase cases[] = {
        {"the reader's limits",
         {{W3D_SMR_MINWIDTH, 640}, {W3D_SMR_MAXWIDTH, 640}, {W3D_SMR_MINHEIGHT, 480}, {W3D_SMR_MAXHEIGHT, 480},
          {W3D_SMR_MINDEPTH, 15}, {W3D_SMR_MAXDEPTH, 32}, {TAG_USER + 0x202002, 4}, {TAG_USER + 0x202003, 1}},
         true},
        {"no limits", {}, true},
        {"depth up to 24 only", {{W3D_SMR_MINDEPTH, 15}, {W3D_SMR_MAXDEPTH, 24}}, false},
        {"depth from 33", {{W3D_SMR_MINDEPTH, 33}}, false},
        {"at least 800 wide", {{W3D_SMR_MINWIDTH, 800}}, false},
        {"at most 320 high", {{W3D_SMR_MAXHEIGHT, 320}}, false},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TagItem> tags = c.tags;
        // The TAG_DONE terminator is counted, so the lists here are 1, 2, 3 or 9 entries long.
        tags.push_back(TagItem(TAG_DONE));
        // The call takes an initializer list; hand it ours element by element.
        ULONG mode = 0;
        switch (tags.size()) {
            case 1: mode = W3D_RequestModeTags({tags[0]}); break;
            case 2: mode = W3D_RequestModeTags({tags[0], tags[1]}); break;
            case 3: mode = W3D_RequestModeTags({tags[0], tags[1], tags[2]}); break;
            case 9:
                mode = W3D_RequestModeTags({tags[0], tags[1], tags[2], tags[3], tags[4], tags[5], tags[6], tags[7],
                                            tags[8]});
                break;
            // FAIL ends the whole test function, so a case with a new length needs its own branch
            // above.
            default: FAIL() << "no call for " << tags.size() << " tags";
        }
        // Any request that is not offered the host mode must get 0xFFFFFFFF.
        EXPECT_EQ(mode, c.offered ? W3D_HOST_MODE_ID : 0xFFFFFFFFu);
    }
    // With the request forced to fail, even a call with no limits gets 0xFFFFFFFF.
    W3DTestSetRequestModeFails(true);
    EXPECT_EQ(W3D_RequestModeTags({}), 0xFFFFFFFFu);
}

TEST_F(ContextTest, CreationReportsWhatIsWrong) {
    Target target(8, 8, 0);
    // A copy of a valid bitmap with only its pixel pointer cleared, so the W3D_ILLEGALBITMAP
    // result can come only from the missing pixels.
    BitMap no_pixels = target.bitmap;
    no_pixels.pixels = nullptr;
    struct Case {
        const char* name;
        BitMap* bitmap;
        ULONG driver_type;
        ULONG mode_id;
        ULONG error;
    } cases[] = {
        {"the reader's window", &target.bitmap, W3D_DRIVER_3DHW, W3D_HOST_MODE_ID, W3D_SUCCESS},
        {"any driver", &target.bitmap, W3D_DRIVER_BEST, W3D_HOST_MODE_ID, W3D_SUCCESS},
        {"no bitmap", nullptr, W3D_DRIVER_3DHW, W3D_HOST_MODE_ID, W3D_ILLEGALBITMAP},
        {"bitmap without pixels", &no_pixels, W3D_DRIVER_3DHW, W3D_HOST_MODE_ID, W3D_ILLEGALBITMAP},
        {"unknown driver type", &target.bitmap, 7, W3D_HOST_MODE_ID, W3D_ILLEGALINPUT},
        {"invalid mode", &target.bitmap, W3D_DRIVER_3DHW, 0xFFFFFFFFu, W3D_ILLEGALINPUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Preset to a value no case expects, so each call must write its error, W3D_SUCCESS
        // included.
        ULONG error = 12345;
        W3D_Context* context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, c.bitmap},
                                                              {W3D_CC_YOFFSET, 0},
                                                              {W3D_CC_DRIVERTYPE, c.driver_type},
                                                              {W3D_CC_FAST, 1},
                                                              {W3D_CC_MODEID, c.mode_id}});
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(context != nullptr, c.error == W3D_SUCCESS);
        // Failing cases pass nullptr here as well; the live-context count below confirms that
        // every context made was destroyed.
        W3D_DestroyContext(context);
    }
    EXPECT_EQ(W3DTestLiveContexts(), 0);

    // An injected creation failure comes back through the error pointer as given, here
    // W3D_UNSUPPORTEDFMT.
    W3DTestFailCreateContext(W3D_UNSUPPORTEDFMT);
    ULONG error = 0;
    EXPECT_EQ(W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &target.bitmap}}), nullptr);
    EXPECT_EQ(error, W3D_UNSUPPORTEDFMT);
}

TEST_F(ContextTest, StartsWithOnlyAutomaticTextureManagementOn) {
    Target target(64, 32, 0);
    ULONG error = 1;
    W3D_Context* context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &target.bitmap}});
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(W3D_GetState(context, W3D_AUTOTEXMANAGEMENT), W3D_ENABLE);
    // State bits 1 through 26 must each read back as disabled on a fresh context.
    for (int bit = 1; bit <= 26; ++bit) {
        EXPECT_EQ(W3D_GetState(context, 1u << bit), W3D_DISABLE) << "state bit " << bit;
    }
    // The scissor starts as the whole 64 by 32 bitmap, and the draw region is the bitmap given at
    // creation.
    const W3D_Scissor scissor = W3DTestScissor(context);
    EXPECT_EQ(scissor.left, 0);
    EXPECT_EQ(scissor.top, 0);
    EXPECT_EQ(scissor.width, 64);
    EXPECT_EQ(scissor.height, 32);
    EXPECT_EQ(W3DTestDrawRegion(context), &target.bitmap);

    // Several state bits can be switched in one call.
    EXPECT_EQ(W3D_SetState(context, W3D_SCISSOR | W3D_BLENDING, W3D_ENABLE), W3D_SUCCESS);
    EXPECT_EQ(W3D_GetState(context, W3D_SCISSOR), W3D_ENABLE);
    // A mask that includes a bit still disabled reads back as W3D_DISABLE, even though W3D_SCISSOR
    // alone is on.
    EXPECT_EQ(W3D_GetState(context, W3D_SCISSOR | W3D_TEXMAPPING), W3D_DISABLE);
    EXPECT_EQ(W3D_SetState(context, W3D_SCISSOR, W3D_DISABLE), W3D_SUCCESS);
    EXPECT_EQ(W3D_GetState(context, W3D_SCISSOR), W3D_DISABLE);
    // Only W3D_ENABLE and W3D_DISABLE are taken as a state value; an unknown blend factor is
    // refused in the same way.
    EXPECT_EQ(W3D_SetState(context, W3D_SCISSOR, 3), W3D_ILLEGALINPUT);
    EXPECT_EQ(W3D_SetBlendMode(context, W3D_SRC_ALPHA, 11), W3D_ILLEGALINPUT);
    EXPECT_EQ(W3D_SetBlendMode(context, W3D_SRC_ALPHA, W3D_ONE_MINUS_SRC_ALPHA), W3D_SUCCESS);

    // Each lock raises the depth by one and each unlock lowers it.
    EXPECT_EQ(W3D_LockHardware(context), W3D_SUCCESS);
    EXPECT_EQ(W3DTestLockDepth(context), 1);
    W3D_UnLockHardware(context);
    EXPECT_EQ(W3DTestLockDepth(context), 0);
    EXPECT_EQ(W3D_FlushFrame(context), W3D_SUCCESS);
    EXPECT_EQ(W3D_WaitIdle(context), W3D_SUCCESS);
    W3D_DestroyContext(context);
}

TEST_F(ContextTest, ClearFillsTheWholeRegionIgnoringTheScissor) {
    Target target(16, 8, 0x111111);
    W3D_Context* context = reader_context(target);
    const W3D_Scissor small{2, 2, 3, 3};
    W3D_SetScissor(context, &small);
    // The colour's top byte is dropped: 0xFF00FF80 fills every one of the 16 by 8 pixels with
    // 0x00FF80, inside and outside the 3 by 3 scissor, and leaves the guard areas around the
    // target untouched.
    EXPECT_EQ(W3D_ClearDrawRegion(context, 0xFF00FF80u), W3D_SUCCESS);
    for (int i = 0; i < 16 * 8; ++i) ASSERT_EQ(target.pixels[i], 0x00FF80u) << i;
    EXPECT_TRUE(target.guards_intact());
    W3D_DestroyContext(context);
}

// Presentation switches the target and its rectangle in one call.
TEST_F(ContextTest, DrawRegionSwitchesTargetAndScissor) {
    Target first(32, 32, 0x111111);
    Target second(32, 32, 0x222222);
    W3D_Context* context = reader_context(first);
    W3D_SetState(context, W3D_BLENDING, W3D_DISABLE);
    Image white(16, 16, 0xFFFF);
    ULONG error = 1;
    W3D_Texture* texture = W3D_AllocTexObj(context, &error, {{W3D_ATO_IMAGE, white.bytes.data()},
                                                             {W3D_ATO_FORMAT, W3D_R5G6B5},
                                                             {W3D_ATO_WIDTH, 16},
                                                             {W3D_ATO_HEIGHT, 16}});
    const W3D_Scissor band{0, 10, 32, 5};
    // The band covers rows 10 to 14 of the second target, so only those rows of the 32 by 32 quad
    // land there.
    EXPECT_EQ(W3D_SetDrawRegion(context, &second.bitmap, 0, &band), W3D_SUCCESS);
    draw_quad(context, texture, {0, 0, 32, 32, 0, 0, 16, 16});
    for (int y = 0; y < 32; ++y) {
        // White R5G6B5 texels, 0xFFFF, come out as 0xFFFFFF; column 7 is checked top to bottom on
        // both targets.
        ASSERT_EQ(second.at(7, y), (y >= 10 && y < 15) ? 0xFFFFFFu : 0x222222u) << y;
        ASSERT_EQ(first.at(7, y), 0x111111u) << y;
    }
    // A bad bitmap changes nothing.
    EXPECT_EQ(W3D_SetDrawRegion(context, nullptr, 0, &band), W3D_ILLEGALBITMAP);
    EXPECT_EQ(W3DTestDrawRegion(context), &second.bitmap);
    // Back to the first target; no rectangle means all of it.
    EXPECT_EQ(W3D_SetDrawRegion(context, &first.bitmap, 0, nullptr), W3D_SUCCESS);
    // The same texture drawn with colour {0,0,0,1} writes 0 from corner to corner of the first
    // target, while the second keeps its fill.
    draw_quad(context, texture, {0, 0, 32, 32, 0, 0, 16, 16, {0, 0, 0, 1}});
    EXPECT_EQ(first.at(0, 0), 0u);
    EXPECT_EQ(first.at(31, 31), 0u);
    EXPECT_EQ(second.at(0, 0), 0x222222u);
    W3D_FreeTexObj(context, texture);
    W3D_DestroyContext(context);
}

// A Y offset of 4 starts the region at bitmap row 4: the clear blanks rows 4 to 11, the strip's
// rows 0 and 1 land on bitmap rows 4 and 5, and rows 0 to 3 keep 0x111111.
TEST_F(ContextTest, YOffsetMovesTheDrawRegionDownTheBitmap) {
    Target target(8, 12, 0x111111);
    ULONG error = 1;
    W3D_Context* context = W3D_CreateContextTags(&error, {{W3D_CC_BITMAP, &target.bitmap}, {W3D_CC_YOFFSET, 4}});
    ASSERT_NE(context, nullptr);
    W3D_ClearDrawRegion(context, 0);
    // With texture mapping off, the strip is drawn from its vertex colours alone.
    W3D_SetState(context, W3D_TEXMAPPING, W3D_DISABLE);
    W3D_Vertex v[4]{};
    const float xs[4] = {0, 8, 0, 8};
    const float ys[4] = {0, 0, 2, 2};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = ys[k];
        v[k].color = kFull;
    }
    // Four vertices make a strip of two triangles that covers the 8 by 2 rectangle.
    W3D_Triangles strip{4, v, nullptr, nullptr};
    W3D_DrawTriStrip(context, &strip);
    const std::uint32_t rows[12] = {0x111111, 0x111111, 0x111111, 0x111111, 0xFFFFFF, 0xFFFFFF, 0, 0, 0, 0, 0, 0};
    for (int y = 0; y < 12; ++y) EXPECT_EQ(target.at(3, y), rows[y]) << y;
    W3D_DestroyContext(context);
}

}  // namespace
