// Opening and releasing the display in both modes on two desktops, the
// failures of the drawing target and the context, and what each presenter
// leaves in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display.h"
#include "display/present.h"
#include "platform/dos/dos.h"
#include "platform/graphics/graphics.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/timer/timer.h"
#include "platform/w3d/w3d_testing.h"
#include "state/clips.h"
#include "state/display.h"
#include "state/settings.h"

namespace {

using namespace mag;

// Console echo is off and its text cleared so tests read what open_display printed. TearDown
// releases the display and undoes every bitmap refusal, context failure, desktop size and mode
// choice, so each test starts from a 1920x1080 desktop in neither mode.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetConsoleEcho(false);
        ClearConsoleText();
        HeadlessResetRecord();
        W3DTestReset();
    }
    void TearDown() override {
        release_display();
        HeadlessRefuseBitmaps(false);
        // -1 turns the count-based refusal off again.
        HeadlessRefuseBitmapsAfter(-1);
        W3DTestReset();
        HeadlessSetDesktop(1920, 1080, 0);
        settings.fullscreen_mode = settings.window_mode = 0;
    }
    // Exactly one of the two mode settings is set to 1; the other is set to 0.
    static void use_mode(bool full) {
        settings.fullscreen_mode = full ? 1 : 0;
        settings.window_mode = full ? 0 : 1;
    }
    // Everything of the display is gone.
    static void expect_released() {
        // Host windows and live contexts are checked, and also the display state's pointers, so a
        // release that frees without clearing fails, as does one that clears without freeing.
        EXPECT_TRUE(HeadlessWindows().empty());
        EXPECT_EQ(W3DTestLiveContexts(), 0);
        EXPECT_EQ(display.context, nullptr);
        EXPECT_EQ(display.window, nullptr);
    }
};

TEST_F(DisplayTest, OpensCentredWithItsTitleInputAndABlackTargetAndReleasesAll) {
    struct Case {
        const char* name;
        bool full;
        int desktop_w, desktop_h;
        WORD left, top;
        UWORD dragbar;
    };
    // Windows are centred: on 1920x1080, (1920-640)/2 = 640 and (1080-480)/2 = 300; on 600x400,
    // (600-640)/2 = -20 and (400-480)/2 = -40, so negative edges are kept, not clamped. Full
    // screen always sits at 0,0 with a dragbar value of 0.
    const Case cases[] = {
        {"window on 1920x1080", false, 1920, 1080, 640, 300, 1},
        {"window on 600x400: off the top-left corner", false, 600, 400, -20, -40, 1},
        {"full screen on 1920x1080", true, 1920, 1080, 0, 0, 0},
        {"full screen on 600x400", true, 600, 400, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessSetDesktop(c.desktop_w, c.desktop_h, 0);
        use_mode(c.full);
        ASSERT_EQ(open_display(), 1) << ConsoleText();
        ASSERT_NE(display.window, nullptr);
        EXPECT_EQ(display.window->LeftEdge, c.left);
        EXPECT_EQ(display.window->TopEdge, c.top);
        EXPECT_EQ(display.window->Width, 640);
        EXPECT_EQ(display.window->Height, 480);
        EXPECT_STREQ(display.window->Title, "Talmora #2");
        EXPECT_EQ(display.window->Flags & 0x10a00u, 0x10a00u)
            << "borderless, reporting the mouse, trapping the right button";
        EXPECT_EQ(display.window->IDCMPFlags & 0x400418u, 0x400418u) << "buttons, movement, raw keys and ticks";
        EXPECT_EQ(display.dragbar_value, c.dragbar);
        // The draw region comes from the test Warp3D layer; in both modes it has to be the same
        // bitmap as display.bm.
        BitMap* target = W3DTestDrawRegion(display.context);
        if (c.full) {
            EXPECT_EQ(target, display.screen->RastPort.BitMap) << "the first screen buffer: the screen's own bitmap";
            EXPECT_EQ(display.bufferrastport.BitMap, nullptr) << "no off-screen bitmap in full-screen mode";
        } else {
            EXPECT_EQ(target, display.bufferrastport.BitMap);
            EXPECT_EQ(display.flags, 0x12u);
        }
        EXPECT_EQ(target, display.bm);
        ASSERT_EQ(target->width, 640);
        ASSERT_EQ(target->height, 480);
        int lit = 0;
        // Only the low 24 bits count, so an alpha byte in a pixel doesn't make it lit.
        for (int i = 0; i < 640 * 480; ++i) lit += (target->pixels[i] & 0xFFFFFF) != 0;
        EXPECT_EQ(lit, 0) << "the target starts black";
        // The success line is the only console output of a good opening.
        EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"create Warp3D context success!"});
        release_display();
        expect_released();
        // The console is cleared so the next case's check sees only its own lines.
        ClearConsoleText();
    }
}

TEST_F(DisplayTest, AFailedTargetOrContextEndsTheOpeningWithItsLine) {
    struct Case {
        const char* name;
        bool full;
        int bitmaps_first;    // bitmaps allocated before the refusal (-1: none refused)
        ULONG context_error;  // W3D_SUCCESS: none
        std::string line;
    };
    // The bitmap counts follow the allocation order given in the comments. An unknown context code
    // is printed with its number; a known one is printed with its own text.
    const Case cases[] = {
        // The window's own bitmap comes first, then the off-screen one.
        {"no off-screen bitmap", false, 1, W3D_SUCCESS, "No Bitmap"},
        // The screen's bitmap, the window's, then the second screen buffer's.
        {"no second screen buffer", true, 2, W3D_SUCCESS, "can't allocate the screen buffers"},
        {"a context error of no known code", false, -1, static_cast<ULONG>(-99),
         "can't create Warp3D context (error -99)"},
        {"a known context error", true, -1, static_cast<ULONG>(W3D_NODRIVER), "no driver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearConsoleText();
        use_mode(c.full);
        HeadlessRefuseBitmapsAfter(c.bitmaps_first);
        W3DTestFailCreateContext(c.context_error);
        EXPECT_EQ(open_display(), 0);
        // Both failures are switched off right after the opening, so release_display and the next
        // case run without them.
        HeadlessRefuseBitmapsAfter(-1);
        W3DTestFailCreateContext(W3D_SUCCESS);
        const std::vector<std::string> lines = ConsoleLines();
        // Only the last line is checked, which is the line that ended the opening.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line);
        // After a failed opening, no context is left, and release_display must still leave nothing
        // behind.
        EXPECT_EQ(display.context, nullptr);
        release_display();
        expect_released();
    }
}

// With every bitmap refused in window mode, the opening fails at the window stage, with that
// single line instead of "No Bitmap".
TEST_F(DisplayTest, AWindowOfNoBitmapsAtAllFailsAsAWindow) {
    use_mode(false);
    HeadlessRefuseBitmaps(true);
    EXPECT_EQ(open_display(), 0);
    EXPECT_EQ(ConsoleLines(), std::vector<std::string>{"Unable to open window"});
    release_display();
    expect_released();
}

// Each presenter leaves its rectangle as the scissor and as the draw
// region's clip; page flipping draws into the buffer not on view.
TEST_F(DisplayTest, PresentersLeaveTheirRectangleAndTheRightTarget) {
    // A presenter to call, paired with the clip rectangle it must leave in force.
    struct Presenter {
        const char* name;
        void (*present)(W3D_Context*, Screen*);
        const W3D_Scissor* rectangle;
    };
    const Presenter presenters[] = {
        {"SwitchDisplay", SwitchDisplay, &clips.SwiDisp},
        {"SwitchDisplayText", SwitchDisplayText, &clips.s},
        {"SwitchDisplayMenu", SwitchDisplayMenu, &clips.menuclip_s},
        {"SwitchDisplayOptions", SwitchDisplayOptions, &clips.options_s},
        {"SwitchDisplayDownPanel", SwitchDisplayDownPanel, &clips.DownPanel},
    };
    // Each mode opens and releases a display of its own.
    for (bool full : {false, true}) {
        use_mode(full);
        ASSERT_EQ(open_display(), 1);
        set_drawing_state();
        for (const Presenter& p : presenters) {
            SCOPED_TRACE(std::string(full ? "page flipping, " : "copying, ") + p.name);
            // A different scissor is set first, so a match afterwards shows the presenter set it.
            W3D_SetScissor(display.context, &clips.for_exit_button);  // something else before
            BitMap* before = W3DTestDrawRegion(display.context);
            p.present(display.context, display.screen);
            const W3D_Scissor now = W3DTestScissor(display.context);
            EXPECT_EQ(now.left, p.rectangle->left);
            EXPECT_EQ(now.top, p.rectangle->top);
            EXPECT_EQ(now.width, p.rectangle->width);
            EXPECT_EQ(now.height, p.rectangle->height);
            BitMap* after = W3DTestDrawRegion(display.context);
            EXPECT_EQ(after, display.bm);
            if (full) {
                // When page flipping, the target after presenting is buffer[drawBuffer]'s bitmap
                // and not the other buffer's.
                EXPECT_NE(after, before) << "the next frame goes into the other buffer";
                EXPECT_EQ(after, display.buffer[display.drawBuffer]->sb_BitMap);
                EXPECT_NE(after, display.buffer[display.drawBuffer ^ 1]->sb_BitMap);
            } else {
                // When copying, the target stays the off-screen bitmap after every presenter.
                EXPECT_EQ(after, display.bufferrastport.BitMap);
            }
        }
        release_display();
        expect_released();
    }
}

// The frame wait of the headless build moves the virtual clock by whole
// frames of the desktop's rate, the remainder carried so that N waits take
// exactly N / rate seconds.
TEST_F(DisplayTest, FrameWaitsTakeTheirRatesTime) {
    // Expected virtual time for a number of frame waits at a desktop rate, where a rate of 0 means
    // 60 Hz.
    struct Case {
        int rate;  // 0: none reported, 60 Hz
        int frames;
        std::uint64_t ns;
    };
    // At 75 Hz, 3 frames take 3/75 s = 40,000,000 ns. At 144 Hz, one frame is 6,944,444 ns, but
    // 144 frames must make exactly 1,000,000,000 ns; a truncated step would give only 144 ×
    // 6,944,444 = 999,999,936 ns, so the remainder has to be carried.
    for (const Case c : {Case{0, 60, 1000000000u}, Case{50, 25, 500000000u}, Case{75, 3, 40000000u},
                         Case{75, 300, 4000000000u}, Case{144, 144, 1000000000u}, Case{144, 1, 6944444u}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", " + std::to_string(c.frames) + " frames");
        HeadlessSetDesktop(1920, 1080, c.rate);
        const std::uint64_t start = TimerNowNs();
        const std::uint64_t frames_before = FrameCounter();
        for (int i = 0; i < c.frames; ++i) WaitTOF();
        // A tolerance of 1 ns allows only for the rounding of a single frame.
        EXPECT_NEAR(static_cast<double>(TimerNowNs() - start), static_cast<double>(c.ns), 1.0);
        EXPECT_EQ(FrameCounter() - frames_before, static_cast<std::uint64_t>(c.frames));
    }
}

}  // namespace
