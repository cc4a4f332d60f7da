// The options window from the user's side: what each way of starting or
// leaving prints and sets, the driver checks, the window failures and the
// background picture.
#include <gtest/gtest.h>

#include "options/options_fixture.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "platform/gadtools/gadtools.h"
#include "platform/gadtools/gadtools_testing.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/w3d/w3d.h"
#include "platform/w3d/w3d_testing.h"
#include "startup/options.h"
#include "startup/options_window.h"
#include "startup/startup.h"
#include "state/options_window.h"
#include "state/settings.h"
#include "state/startup.h"

namespace {

using namespace options_fixture;
using Lines = std::vector<std::string>;

// --- starting the reader -------------------------------------------------------

struct Audio {
    // Seven audio settings read back after starting, grouped so that a defaulted == compares them
    // in one EXPECT_EQ.
    ULONG freq, size_of_block, num_of_blocks, offset_byte, num_channels, bit_depth, ahi_type;
    bool operator==(const Audio&) const = default;
};
// The three values the audio quality cycle gadget sets, in cycle order. No AHI click gives k48000,
// one gives k22050, two give k11025, and a third wraps back to k48000 (see ForwardWrapsToFirst).
constexpr Audio k48000{48000, 2048, 4, 2, 2, 16, 3};
constexpr Audio k22050{22050, 1024, 2, 1, 1, 16, 1};
constexpr Audio k11025{11025, 512, 1, 0, 1, 8, 0};

// Display and sound flags after starting. In every case exactly one of window_mode and
// fullscreen_mode is 1, and at most one of the three ahi flags is 1. None is 1 for nosound.
struct Flags {
    UWORD window_mode, fullscreen_mode, ahi, ahi_music_only, ahi_fx_only;
    bool operator==(const Flags&) const = default;
};

// A qualifier of 0 steps a cycle gadget forward, and kShift steps it backward, wrapping at either
// end.
struct Click {
    int gadget;
    UWORD qualifier;
};

struct StartCase {
    const char* name;
    std::vector<Click> clicks;  // one per tick, then Return
    Lines lines;
    Flags flags;
    Audio audio;
};

// Each row scripts a sequence of clicks followed by Return, then checks the printed lines and the
// settings the choices leave behind.
class StartTest : public OptionsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartTest, ChoicesBecomeSettings) {
    const StartCase& c = GetParam();
    // Each click becomes its own scripted step, and Return (key 13) is always appended, so every
    // case starts the reader rather than leaving.
    std::vector<std::function<void()>> steps;
    for (Click k : c.clicks) steps.push_back([k] { click(k.gadget, k.qualifier); });
    steps.push_back([] { key(13); });
    script(steps);

    // ended stays false when the options window hands over to the reader instead of ending the
    // program.
    Outcome outcome = run();

    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(lines_after_ok(), c.lines);
    const Flags flags{mag::settings.window_mode, mag::settings.fullscreen_mode, mag::settings.ahi,
                      mag::settings.ahi_music_only, mag::settings.ahi_fx_only};
    EXPECT_EQ(flags, c.flags);
    const Audio audio{mag::settings.freq,        mag::settings.size_of_block, mag::settings.num_of_blocks,
                      mag::settings.offset_byte, mag::settings.num_channels,  mag::settings.bit_depth,
                      mag::settings.ahi_type};
    EXPECT_EQ(audio, c.audio);
    EXPECT_NE(mag::startup.Warp3DBase, nullptr) << "the library stays open for the reader";
}

constexpr UWORD kShift = IEQUALIFIER_LSHIFT;
// Short names for the three gadget indices so the case table below fits on a few lines.
const int SYS = mag::GADGET_SYSTEM, SND = mag::GADGET_SOUND, AHI = mag::GADGET_AHI_SETUP;

// Sound cycles forward through music+fx, music only, fx only and nosound. In
// ShiftStepsBackAndWraps, one backward step from music+fx wraps to nosound and a second lands on
// fx only, while one backward system step from full screen gives windowed. The audio values are
// applied even when nosound is chosen.
INSTANTIATE_TEST_SUITE_P(
    Options, StartTest,
    ::testing::Values(
        StartCase{"ReturnAtOnce", {},
                  {"load engine", "system: full screen mode", "sound: ahi(music+fx)"},
                  {0, 1, 1, 0, 0}, k48000},
        StartCase{"WindowAndNoSound", {{SYS, 0}, {SND, 0}, {SND, 0}, {SND, 0}},
                  {"load engine", "system: windowed mode", "sound: nosound"},
                  {1, 0, 0, 0, 0}, k48000},
        StartCase{"MusicOnlyMedium", {{SND, 0}, {AHI, 0}},
                  {"load engine", "system: full screen mode", "sound: ahi(music only)"},
                  {0, 1, 0, 1, 0}, k22050},
        StartCase{"EffectsOnlyLow", {{SND, 0}, {SND, 0}, {AHI, 0}, {AHI, 0}},
                  {"load engine", "system: full screen mode", "sound: ahi(fx only)"},
                  {0, 1, 0, 0, 1}, k11025},
        StartCase{"ShiftStepsBackAndWraps", {{SND, kShift}, {SYS, kShift}, {SND, kShift}},
                  {"load engine", "system: windowed mode", "sound: ahi(fx only)"},
                  {1, 0, 0, 0, 1}, k48000},
        StartCase{"ForwardWrapsToFirst", {{SYS, 0}, {SYS, 0}, {AHI, 0}, {AHI, 0}, {AHI, 0}},
                  {"load engine", "system: full screen mode", "sound: ahi(music+fx)"},
                  {0, 1, 1, 0, 0}, k48000}),
    [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

using OptionsWindowTest = OptionsTest;

// The RUN button ends the window just as Return does. The one system click beforehand shows that
// the choices made are applied.
TEST_F(OptionsWindowTest, RunButtonStartsLikeReturn) {
    script({[] { click(mag::GADGET_SYSTEM); }, [] { click(mag::GADGET_RUN); }});
    EXPECT_FALSE(run().ended);
    EXPECT_EQ(lines_after_ok(), (Lines{"load engine", "system: windowed mode", "sound: ahi(music+fx)"}));
}

// Choosing nosound ghosts the quality gadget, but the quality picked earlier (22050) is still
// written to the settings.
TEST_F(OptionsWindowTest, NoSoundGhostsAudioQualityAndTheValuesStillCount) {
    // 99 is a sentinel that GA_Disabled can never hold, so a read that fills nothing shows up.
    // GT_GetGadgetAttrs returns the number of attributes it filled, so 1 is expected.
    auto ahi_disabled = [] {
        ULONG disabled = 99;
        EXPECT_EQ(GT_GetGadgetAttrs(mag::options_window.Project0Gadgets[AHI], mag::options_window.Project0Wnd, nullptr,
                                    {{GA_Disabled, &disabled}}),
                  1);
        return disabled;
    };
    // Reads the quality gadget's cycle position. Position 1 corresponds to 22050 in the order
    // k48000, k22050, k11025.
    auto ahi_active = [] {
        ULONG active = 99;
        GT_GetGadgetAttrs(mag::options_window.Project0Gadgets[AHI], mag::options_window.Project0Wnd, nullptr,
                          {{GTCY_Active, &active}});
        return active;
    };
    script({
        [] { click(AHI); },  // 22050/16/M
        [&] { EXPECT_EQ(ahi_disabled(), 0u); },
        [] {
            click(SND);
            click(SND);
            click(SND);
        },  // NOSOUND
        [&] {
            EXPECT_EQ(ahi_disabled(), 1u);
            // Three forward sound clicks from position 0 leave the selection at 3, the nosound
            // position.
            EXPECT_EQ(mag::options_window.sel, 3u);
        },
        [] { click(AHI); },  // a ghosted gadget takes no clicks
        [&] { EXPECT_EQ(ahi_active(), 1u); },
        [] { click(SND); },  // back to music and effects
        [&] { EXPECT_EQ(ahi_disabled(), 0u); },
        [] { click(SND, kShift); },  // NOSOUND again, backwards
        [&] { EXPECT_EQ(ahi_disabled(), 1u); },
        [] { key(13); },
    });
    EXPECT_FALSE(run().ended);
    EXPECT_EQ(lines_after_ok(), (Lines{"load engine", "system: full screen mode", "sound: nosound"}));
    // All three ahi flags are cleared for nosound, while freq and ahi_type below keep the 22050
    // choice made while the gadget was still enabled.
    EXPECT_EQ(mag::settings.ahi + mag::settings.ahi_music_only + mag::settings.ahi_fx_only, 0);
    EXPECT_EQ(mag::settings.freq, 22050u);
    EXPECT_EQ(mag::settings.ahi_type, 1u);
}

// Return, a click and 'q' are queued within one step. The events after Return are still processed,
// so 'q' ends the program before the system and sound lines are printed, leaving only "load
// engine".
TEST_F(OptionsWindowTest, InputAfterStartingInTheSameBatchIsStillHandled) {
    script({[] { key(13); click(mag::GADGET_SYSTEM); key('q'); }});
    Outcome outcome = run();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(lines_after_ok(), (Lines{"load engine"}));
}

// --- leaving -------------------------------------------------------------------

struct LeaveCase {
    const char* name;
    std::function<void()> action;
    Lines lines;
};

class LeaveTest : public OptionsTest, public ::testing::WithParamInterface<LeaveCase> {};

// A sound click comes first, so each way of leaving is checked with a choice already made. Leaving
// applies none of the choices and closes the Warp3D library again.
TEST_P(LeaveTest, EndsTheProgramAndReleasesEverything) {
    script({[] { click(mag::GADGET_SOUND); }, GetParam().action});
    Outcome outcome = run();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(lines_after_ok(), GetParam().lines);
    EXPECT_EQ(
        mag::settings.window_mode + mag::settings.fullscreen_mode + mag::settings.ahi + mag::settings.ahi_music_only, 0)
        << "nothing was chosen";
    EXPECT_EQ(mag::startup.Warp3DBase, nullptr);
}

// Only the NO WAY button prints a line; Esc, either case of 'q' and a close request leave
// silently.
INSTANTIATE_TEST_SUITE_P(
    Options, LeaveTest,
    ::testing::Values(LeaveCase{"Esc", [] { key(27); }, {}},
                      LeaveCase{"UpperQ", [] { key('Q'); }, {}},
                      LeaveCase{"LowerQ", [] { key('q'); }, {}},
                      LeaveCase{"NoWayButton", [] { click(mag::GADGET_NO_WAY); }, {"no way? ok, quit"}},
                      LeaveCase{"CloseRequest", [] { HeadlessRequestClose(); }, {}}),
    [](const ::testing::TestParamInfo<LeaveCase>& row) { return std::string(row.param.name); });

// Keys other than Return (13), including line feed (10), and a press on RUN released outside it do
// nothing. A later Return still starts with the default choices.
TEST_F(OptionsWindowTest, OtherKeysAndReleasesOutsideAGadgetDoNothing) {
    const Gadget* run_button = nullptr;
    script({
        [] {
            key('x');
            key(' ');
            key(10);
        },
        [&] {
            // The gadgets exist only while run() has the window open, so the button is looked up
            // inside the step.
            run_button = mag::options_window.Project0Gadgets[mag::GADGET_RUN];
            // Pressed on RUN! but let go beside it.
            HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTDOWN, 0,
                                run_button->LeftEdge + 5, run_button->TopEdge + 5);
            HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTUP, 0,
                                run_button->LeftEdge - 5, run_button->TopEdge + 5);
        },
        [] { EXPECT_EQ(mag::options_window.esc_options, 0); },
        [] { key(13); },
    });
    EXPECT_FALSE(run().ended);
    EXPECT_EQ(lines_after_ok(), (Lines{"load engine", "system: full screen mode", "sound: ahi(music+fx)"}));
}

// --- the rasteriser's drivers ------------------------------------------------------

struct DriverCase {
    const char* name;
    std::vector<std::string> drivers;
    bool refused;
    Lines lines;
};

class DriverTest : public OptionsTest, public ::testing::WithParamInterface<DriverCase> {};

// The first driver's name is compared whole and with case, so only an exact "QuarkTex" or "OpenGL
// Wrapper" is refused, and so is an empty driver list. A refused run ends with status 0 and closes
// the library, while an accepted one goes on and reports -1 here.
TEST_P(DriverTest, OnlyTheExactOldNamesAreRefused) {
    const DriverCase& c = GetParam();
    W3DTestSetDriverNames(c.drivers);
    script({[] { key(13); }});
    Outcome outcome = run();
    EXPECT_EQ(outcome.ended, c.refused);
    EXPECT_EQ(outcome.status, c.refused ? 0 : -1);
    EXPECT_EQ(lines_after_ok(), c.lines);
    EXPECT_EQ(mag::startup.Warp3DBase == nullptr, c.refused) << "a refusal closes the library";
}

// Printed for both refused driver names.
const Lines kUpgrade = {"Sorry, but you have OLD version of QuarkTex. Version 0.53 is minimum",
                        "Please visit the QuarkTex home page and get the latest version"};
// The lines for starting with every choice left at its default. These are reused by the driver and
// picture tests.
const Lines kStarted = {"load engine", "system: full screen mode", "sound: ahi(music+fx)"};

// OnlyFirstCounts puts QuarkTex second and is accepted, which shows that only the first driver in
// the list is checked.
INSTANTIATE_TEST_SUITE_P(
    Options, DriverTest,
    ::testing::Values(DriverCase{"None", {}, true, {"Panic: No Drivers found. Need to setup correctly warp3d?"}},
                      DriverCase{"QuarkTex", {"QuarkTex"}, true, kUpgrade},
                      DriverCase{"OpenGLWrapper", {"OpenGL Wrapper"}, true, kUpgrade},
                      DriverCase{"LongerQuarkTex", {"QuarkTex 0.53"}, false, kStarted},
                      DriverCase{"QuarkTexInside", {"New QuarkTex"}, false, kStarted},
                      DriverCase{"WrapperInLowerCase", {"opengl wrapper"}, false, kStarted},
                      DriverCase{"OnlyFirstCounts", {"Permedia2", "QuarkTex"}, false, kStarted},
                      DriverCase{"OurOwn", {W3D_HOST_DRIVER_NAME}, false, kStarted}),
    [](const ::testing::TestParamInfo<DriverCase>& row) { return std::string(row.param.name); });

// Guards the driver tests: the real host driver list, once the test names are reset, starts with a
// driver that the check accepts.
TEST_F(OptionsWindowTest, OurRasteriserPassesTheCheck) {
    W3DTestResetDrivers();
    W3D_Driver** drivers = W3D_GetDrivers();
    ASSERT_NE(drivers[0], nullptr);
    EXPECT_STREQ(drivers[0]->name, W3D_HOST_DRIVER_NAME);
    EXPECT_STRNE(drivers[0]->name, "QuarkTex");
    EXPECT_STRNE(drivers[0]->name, "OpenGL Wrapper");
}

// With Warp3D.library removed, the program ends before any window is opened. The console holds
// exactly the one init line with its error.
TEST_F(OptionsWindowTest, MissingLibraryEndsAtOnce) {
    RemLibrary("Warp3D.library");
    Outcome outcome = run();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ConsoleText(), "warp3d.library init ..Error opening Warp3D library\n");
}

// --- window failures -------------------------------------------------------------

struct FailureCase {
    const char* name;
    std::function<void()> arrange;
    const char* line;
};

class WindowFailureTest : public OptionsTest, public ::testing::WithParamInterface<FailureCase> {};

// Every failure while building the window returns to the caller without ending the program. It
// prints a single line and sets neither display mode.
TEST_P(WindowFailureTest, ReturnsWithNoDisplayModeAndNothingHeld) {
    GetParam().arrange();
    Outcome outcome = run();
    EXPECT_FALSE(outcome.ended);
    EXPECT_EQ(lines_after_ok(), (Lines{GetParam().line}));
    EXPECT_EQ(mag::settings.window_mode, 0);
    EXPECT_EQ(mag::settings.fullscreen_mode, 0);
}

// The gadget failure is injected at two different points, and both give the same line, including
// its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Options, WindowFailureTest,
    ::testing::Values(FailureCase{"NoDesktop", [] { HeadlessSetDesktop(0, 0, 0); }, "can't do LockPubScreen"},
                      FailureCase{"NoVisualInfo", [] { GadToolsTestFailVisualInfo(true); }, "can't do GetVisualInfo"},
                      FailureCase{"NoContext", [] { GadToolsTestFailContext(true); }, "can't create Gadget Context"},
                      FailureCase{"FirstGadget", [] { GadToolsTestFailGadgetAfter(0); }, "can't construct Gadgets "},
                      FailureCase{"FourthGadget", [] { GadToolsTestFailGadgetAfter(3); }, "can't construct Gadgets "},
                      FailureCase{"NoWindow", [] { HeadlessFailWindows(true); }, "can't open Options window"}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// Calls mag_main directly to check the whole path. A window failure goes through the shutdown
// without throwing, returns 0, prints "Closing down..." and presents nothing.
TEST_F(OptionsWindowTest, WindowFailureEndsThroughTheShutdownWithoutADisplay) {
    HeadlessFailWindows(true);
    int result = -1;
    EXPECT_NO_THROW(result = mag::mag_main());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(lines_after_ok(), (Lines{"can't open Options window", "Closing down..."}));
    EXPECT_TRUE(HeadlessPresentations().empty()) << "no display was opened";
}

// --- the window and its picture ---------------------------------------------------

struct PlacementCase {
    int desktop_w, desktop_h;
    WORD left, top;
};

class PlacementTest : public OptionsTest, public ::testing::WithParamInterface<PlacementCase> {};

// The expected edges fit half the space left around a 300-pixel square, for example (1920 − 300) /
// 2 = 810 and (1080 − 300) / 2 = 390. The window is checked while open, and then Return ends it.
TEST_P(PlacementTest, WindowSitsAboveTheMiddleOfTheDesktop) {
    const PlacementCase& c = GetParam();
    HeadlessSetDesktop(c.desktop_w, c.desktop_h, 0);
    script({[c] {
        const Window* w = mag::options_window.Project0Wnd;
        EXPECT_EQ(w->LeftEdge, c.left);
        EXPECT_EQ(w->TopEdge, c.top);
        EXPECT_EQ(w->Width, kWidth);
        EXPECT_EQ(w->Height, kHeight);
        EXPECT_STREQ(w->Title, "Talmora #2 options window");
        // Borderless is required and the depth gadget must be absent. Other flag bits are not
        // checked.
        EXPECT_EQ(w->Flags & (WFLG_BORDERLESS | WFLG_DEPTHGADGET), WFLG_BORDERLESS);
        EXPECT_EQ(w->IDCMPFlags, 0x200478u);
        key(13);
    }});
    EXPECT_FALSE(run().ended);
}

INSTANTIATE_TEST_SUITE_P(Options, PlacementTest,
                         ::testing::Values(PlacementCase{1920, 1080, 810, 390}, PlacementCase{800, 600, 250, 150},
                                           PlacementCase{1024, 768, 362, 234}));

// Array index and GadgetID differ for the last three gadgets (4, 2, 3), so the list order and the
// IDs must be checked separately.
TEST_F(OptionsWindowTest, GadgetsSitWhereTheTableSaysInsideTheWindow) {
    struct Box {
        WORD left, top, width, height;
    };
    const Box expected[5] = {{107, 25, 145, 22}, {107, 55, 145, 22}, {107, 85, 145, 22},
                             {107, 123, 62, 26}, {187, 123, 62, 26}};
    const UWORD ids[5] = {0, 1, 4, 2, 3};
    script({[&] {
        for (int i = 0; i < 5; ++i) {
            const Gadget* g = mag::options_window.Project0Gadgets[i];
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->LeftEdge, expected[i].left) << i;
            EXPECT_EQ(g->TopEdge, expected[i].top) << i;
            EXPECT_EQ(g->Width, expected[i].width) << i;
            EXPECT_EQ(g->Height, expected[i].height) << i;
            EXPECT_EQ(g->GadgetID, ids[i]) << i;
        }
        // The drag gadget comes last and covers the window.
        const Gadget* last = mag::options_window.Project0Wnd->FirstGadget;
        while (last->NextGadget) last = last->NextGadget;
        // The drag gadget must be the last one linked and must span the whole window.
        EXPECT_EQ(last, mag::options_window.dragbar);
        EXPECT_EQ(last->GadgetType, GTYP_WDRAGGING);
        EXPECT_EQ(last->Width, kWidth);
        EXPECT_EQ(last->Height, kHeight);
        key(13);
    }});
    EXPECT_FALSE(run().ended);
}

// Pixels of column 280 onwards (right of every gadget) and of the rows below
// the buttons show the picture file as it is.
struct PictureCase {
    const char* name;
    // The size of the written picture file in bytes; -1 writes no file at all.
    long bytes;
    int rows_shown;
};

class PictureTest : public OptionsTest, public ::testing::WithParamInterface<PictureCase> {};

// Three bytes per pixel. Only whole rows are drawn, and rows past them stay 0. ShortFileHalfARow
// holds 170 rows plus 400 bytes, so 170 rows are shown; LongerFile's extra bytes are ignored.
TEST_P(PictureTest, ShowsTheWholeRowsTheFileHolds) {
    const PictureCase& c = GetParam();
    write_background(c.bytes);
    std::vector<std::uint32_t> shown;
    script({[&] {
        // The bitmap is copied while the window is open, because run() closes it after Return.
        const BitMap* b = mag::options_window.Project0Wnd->RPort->BitMap;
        shown.assign(b->pixels, b->pixels + kWidth * kHeight);
        key(13);
    }});
    EXPECT_FALSE(run().ended);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth * kHeight));
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (x < 280 && y < 160) continue;  // gadgets and labels
            const std::uint32_t want = y < c.rows_shown ? picture_pixel(x, y) : 0u;
            // Counts every wrong pixel but reports only the first four individually, so one bad
            // picture cannot flood the output.
            if (shown[static_cast<std::size_t>(y) * kWidth + x] != want && ++wrong < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(lines_after_ok(), kStarted);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PictureTest,
    ::testing::Values(PictureCase{"Whole", kWidth * kHeight * 3, kHeight},
                      PictureCase{"LongerFile", kWidth * (kHeight + 5) * 3 + 7, kHeight},
                      PictureCase{"ShortFileHalfARow", kWidth * 170 * 3 + 400, 170},
                      PictureCase{"EmptyFileDrawsNothing", 0, 0}),
    [](const ::testing::TestParamInfo<PictureCase>& row) { return std::string(row.param.name); });

// With no picture file the program ends with status 0 before any window is presented.
TEST_F(OptionsWindowTest, MissingPictureEndsBeforeTheWindowOpens) {
    write_background(-1);
    Outcome outcome = run();
    EXPECT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(lines_after_ok(), (Lines{"can't open file"}));
    EXPECT_TRUE(HeadlessPresentations().empty()) << "no window was shown";
}

}  // namespace
