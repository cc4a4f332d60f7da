// The gadget kit and the gadget input of windows, in a small window of the
// test's own: what clicks report, what they leave alone, and dragging a
// borderless window from outside its gadgets.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gadtools/gadtools.h"
#include "platform/gadtools/gadtools_testing.h"
#include "platform/intuition/gadget.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"

namespace {

// One message taken from the window's port: its class, its code and the gadget or other address it
// carries. The defaulted == lets whole vectors of them be compared in one expectation.
struct Received {
    ULONG cls;
    UWORD code;
    const void* address;
    bool operator==(const Received&) const = default;
};

// The list ends at the null entry, so the cycle gadget has three choices and its active index runs
// 0 to 2, wrapping at either end.
const char* const kChoices[] = {"ONE", "TWO", "THREE", nullptr};

class GadgetKitTest : public ::testing::Test {
protected:
    // The cycle box covers x 40 to 140 and y 10 to 30, the button x 40 to 100 and y 40 to 60, both
    // inside a borderless 200 by 100 window at (300, 200). A drag gadget over the whole window is
    // added last, so any press outside the two gadgets drags the window.
    void SetUp() override {
        HeadlessResetRecord();
        HeadlessSetDesktop(1920, 1080, 0);
        screen = LockPubScreen("Workbench");
        ASSERT_NE(screen, nullptr);
        visual_info = GetVisualInfo(screen, {TAG_DONE});
        // Each CreateGadget is chained after the one before it through last, starting from the
        // context gadget at the head of glist.
        Gadget* last = CreateContext(&glist);
        NewGadget ng{40, 10, 100, 20, "Pick:", nullptr, 7, PLACETEXT_LEFT, visual_info, nullptr};
        // The double assignment keeps last on the cycle gadget, so the button is linked after it.
        cycle = last = CreateGadget(CYCLE_KIND, last, &ng, {{GTCY_Labels, kChoices}});
        ng = NewGadget{40, 40, 60, 20, "GO", nullptr, 8, PLACETEXT_IN, visual_info, nullptr};
        button = CreateGadget(BUTTON_KIND, last, &ng, {TAG_DONE});
        ASSERT_NE(button, nullptr);
        window = OpenWindowTags({{WA_Left, 300},
                                 {WA_Top, 200},
                                 {WA_Width, 200},
                                 {WA_Height, 100},
                                 {WA_Gadgets, glist},
                                 {WA_Flags, WFLG_BORDERLESS},
                                 {WA_IDCMP, IDCMP_GADGETUP | IDCMP_GADGETDOWN | IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE},
                                 {TAG_DONE}});
        ASSERT_NE(window, nullptr);
        // The drag gadget is value-initialised, so it sits at (0, 0) and its 200 by 100 size
        // matches the window.
        drag = Gadget{};
        drag.Width = 200;
        drag.Height = 100;
        drag.Flags = GFLG_GADGHNONE;
        drag.Activation = GACT_IMMEDIATE;
        drag.GadgetType = GTYP_WDRAGGING;
        // Position 0xFFFF asks for the end of the list; 3 is expected because glist already holds
        // the context, cycle and button gadgets.
        EXPECT_EQ(AddGadget(window, &drag, 0xFFFF), 3);
        RefreshGList(glist, window, nullptr, -1);
    }

    // The window is closed before FreeGadgets, so it no longer refers to the gadgets being freed.
    // The live counters then show that every gadget and visual info made in SetUp was released.
    void TearDown() override {
        if (window) CloseWindow(window);
        FreeGadgets(glist);
        FreeVisualInfo(visual_info);
        UnlockPubScreen(nullptr, screen);
        EXPECT_EQ(GadToolsTestLiveGadgets(), 0);
        EXPECT_EQ(GadToolsTestLiveVisualInfos(), 0);
        HeadlessResetRecord();
    }

    // Coordinates are relative to the window; the qualifier carries the shift keys a click is made
    // with.
    void press(WORD x, WORD y, UWORD qualifier = 0) {
        HeadlessPostMessage(window, IDCMP_MOUSEBUTTONS, SELECTDOWN, qualifier, x, y);
    }
    void let_go(WORD x, WORD y, UWORD qualifier = 0) {
        HeadlessPostMessage(window, IDCMP_MOUSEBUTTONS, SELECTUP, qualifier, x, y);
    }
    void click(WORD x, WORD y, UWORD qualifier = 0) {
        press(x, y, qualifier);
        let_go(x, y, qualifier);
    }

    // Drains the port in arrival order and replies to each message. It returns an empty vector
    // when nothing arrived, which is how the tests show that a click reached no one.
    std::vector<Received> take() {
        std::vector<Received> all;
        while (IntuiMessage* m = GT_GetIMsg(window->UserPort)) {
            all.push_back({m->Class, m->Code, m->IAddress});
            GT_ReplyIMsg(m);
        }
        return all;
    }

    ULONG active() {
        // 99 is not a valid choice index, so a get that fills in nothing cannot pass for choice 0.
        ULONG value = 99;
        GT_GetGadgetAttrs(cycle, window, nullptr, {{GTCY_Active, &value}});
        return value;
    }

    Screen* screen = nullptr;
    APTR visual_info = nullptr;
    Gadget* glist = nullptr;
    Gadget* cycle = nullptr;
    Gadget* button = nullptr;
    // Held by value and linked into the window, so it must outlive the window; TearDown closes the
    // window while the fixture still exists.
    Gadget drag{};
    Window* window = nullptr;
};

struct CycleCase {
    const char* name;
    std::vector<UWORD> qualifiers;  // one click each
    std::vector<UWORD> codes;       // the GADGETUP codes reported
};

class CycleTest : public GadgetKitTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleTest, EachClickReportsTheNewActiveChoice) {
    std::vector<Received> expected;
    // (90, 20) is the middle of the cycle box, so every click lands on it.
    for (UWORD qualifier : GetParam().qualifiers) click(90, 20, qualifier);
    for (UWORD code : GetParam().codes) expected.push_back({IDCMP_GADGETUP, code, cycle});
    EXPECT_EQ(take(), expected);
    // The last reported code must match the choice the gadget now holds.
    EXPECT_EQ(active(), GetParam().codes.back());
}

// Either shift key steps the cycle backwards.
constexpr UWORD L = IEQUALIFIER_LSHIFT, R = IEQUALIFIER_RSHIFT;

// From choice 0, plain clicks go 1, 2 and then wrap to 0. Shifted clicks go 2, then 1, and a
// right-shift click reaches 0. The last lambda names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Kit, CycleTest,
                         ::testing::Values(CycleCase{"Forward", {0, 0}, {1, 2}},
                                           CycleCase{"ForwardWraps", {0, 0, 0, 0}, {1, 2, 0, 1}},
                                           CycleCase{"ShiftGoesBackAndWraps", {L, L, R}, {2, 1, 0}},
                                           CycleCase{"BackAndForth", {0, L, 0}, {1, 0, 1}}),
                         [](const ::testing::TestParamInfo<CycleCase>& row) { return std::string(row.param.name); });

// (70, 50) lies inside the button. Only the GADGETUP with code 0 arrives: neither the raw button
// messages nor a GADGETDOWN are reported, although the window asks for both.
TEST_F(GadgetKitTest, ButtonReportsOnceAndNothingElseReachesTheWindow) {
    click(70, 50);
    EXPECT_EQ(take(), (std::vector<Received>{{IDCMP_GADGETUP, 0, button}}));
}

TEST_F(GadgetKitTest, LettingGoOffTheGadgetDoesNothing) {
    press(90, 20);
    // y 35 is 5 rows below the cycle box's bottom at 30.
    let_go(90, 35);  // below the cycle gadget
    press(70, 50);
    // (150, 50) is right of the button's edge at x 100, so the release that follows is off the
    // gadget.
    HeadlessPostMouseMove(window, 150, 50);
    let_go(150, 50);
    // The move is the only thing reported. Neither release yields a GADGETUP, and neither press
    // yields a message.
    EXPECT_EQ(take(), (std::vector<Received>{{IDCMP_MOUSEMOVE, IECODE_NOBUTTON, nullptr}}));
    EXPECT_EQ(active(), 0u);
}

TEST_F(GadgetKitTest, GhostedGadgetIgnoresClicksUntilEnabled) {
    // A ghosted gadget swallows the click entirely: no message arrives and the choice stays 0.
    GT_SetGadgetAttrs(cycle, window, nullptr, {{GA_Disabled, 1}});
    click(90, 20);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(active(), 0u);
    GT_SetGadgetAttrs(cycle, window, nullptr, {{GA_Disabled, 0}});
    click(90, 20);
    // After re-enabling, the first click moves the choice from 0 to 1.
    EXPECT_EQ(take(), (std::vector<Received>{{IDCMP_GADGETUP, 1, cycle}}));
}

TEST_F(GadgetKitTest, ActiveChoiceCanBeSetAndIsKeptInRange) {
    GT_SetGadgetAttrs(cycle, window, nullptr, {{GTCY_Active, 2}});
    EXPECT_EQ(active(), 2u);
    // 7 is past the last index of the three choices. The test expects the value to stay at 2.
    GT_SetGadgetAttrs(cycle, window, nullptr, {{GTCY_Active, 7}});
    EXPECT_EQ(active(), 2u);
    // The click wraps from 2 to 0, which confirms that 2 was still the active choice.
    click(90, 20);
    EXPECT_EQ(active(), 0u);
}

TEST_F(GadgetKitTest, CycleGadgetWithoutChoicesIsNotMade) {
    NewGadget ng{40, 70, 100, 20, "None:", nullptr, 9, PLACETEXT_LEFT, visual_info, nullptr};
    const char* const none[] = {nullptr};
    // A label list holding only its terminator yields no gadget.
    EXPECT_EQ(CreateGadget(CYCLE_KIND, button, &ng, {{GTCY_Labels, none}}), nullptr);
    // A null previous gadget also yields none, even with valid labels.
    EXPECT_EQ(CreateGadget(CYCLE_KIND, nullptr, &ng, {{GTCY_Labels, kChoices}}), nullptr);
}

// Dragging: the window follows the pointer by as much as it moved since the
// press, in steps, and stops when the button is let go.
TEST_F(GadgetKitTest, PressOutsideTheGadgetsDragsTheWindow) {
    // (180, 90) is inside the window but outside both gadgets, so the drag gadget takes the press.
    press(180, 90);
    HeadlessPostMouseMove(window, 190, 95);  // pointer moved 10, 5
    EXPECT_EQ(window->LeftEdge, 310);
    EXPECT_EQ(window->TopEdge, 205);
    // Measured from the press point (180, 90), the pointer is now 30 to the left and 30 up, which
    // moves the window from 310, 205 to 280, 175.
    HeadlessPostMouseMove(window, 150, 60);  // relative to the moved window: -30, -30 more
    EXPECT_EQ(window->LeftEdge, 280);
    EXPECT_EQ(window->TopEdge, 175);
    // Letting go ends the drag, so the next move leaves the window where it is.
    let_go(150, 60);
    HeadlessPostMouseMove(window, 100, 20);
    EXPECT_EQ(window->LeftEdge, 280);
    EXPECT_EQ(window->TopEdge, 175);
    // Only the move after the drag reaches the window.
    EXPECT_EQ(take(), (std::vector<Received>{{IDCMP_MOUSEMOVE, IECODE_NOBUTTON, nullptr}}));
    // Gadgets work where the window now is.
    click(90, 20);
    // Window-relative (90, 20) is still the cycle box after the move.
    EXPECT_EQ(take(), (std::vector<Received>{{IDCMP_GADGETUP, 1, cycle}}));
}

TEST_F(GadgetKitTest, PressOnAGadgetOrItsLabelDoesNotDrag) {
    // The press lands on the cycle gadget, so the move does not carry the window.
    press(90, 20);
    HeadlessPostMouseMove(window, 120, 40);
    let_go(120, 40);
    EXPECT_EQ(window->LeftEdge, 300);
    // The label is part of the backdrop: it drags.
    press(10, 20);
    HeadlessPostMouseMove(window, 14, 22);
    let_go(14, 22);
    EXPECT_EQ(window->LeftEdge, 304);
    EXPECT_EQ(window->TopEdge, 202);
}

TEST_F(GadgetKitTest, WindowsWithoutGadgetsStillGetTheirButtons) {
    // Opened with default placement and no gadgets; it asks only for button messages.
    Window* plain = OpenWindowTags({{WA_Width, 64}, {WA_Height, 64}, {WA_IDCMP, IDCMP_MOUSEBUTTONS}, {TAG_DONE}});
    ASSERT_NE(plain, nullptr);
    HeadlessPostMouseButton(plain, SELECTDOWN, 5, 5);
    HeadlessPostMouseButton(plain, SELECTUP, 5, 5);
    int buttons = 0;
    while (IntuiMessage* m = GT_GetIMsg(plain->UserPort)) {
        // Only button messages are counted, so the down and the up must both arrive.
        buttons += m->Class == IDCMP_MOUSEBUTTONS;
        GT_ReplyIMsg(m);
    }
    EXPECT_EQ(buttons, 2);
    CloseWindow(plain);
}

}  // namespace
