// What the options window shows: every label and every choice drawn whole
// and readable, a held button sunk in, a ghosted gadget that comes back as it
// was.
#include <gtest/gtest.h>

#include "options/options_fixture.h"
#include "platform/gadtools/gadtools.h"
#include "platform/gadtools/gadtools_draw.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "startup/options_window.h"
#include "state/options_window.h"

namespace {

using namespace options_fixture;
using Pixels = std::vector<std::uint32_t>;

// These pixels at the left of a cycle box are skipped, so only the choice text is measured.
constexpr int kMarkArea = 19;  // the cycle mark and its divider, left in a cycle box
// The border on each side of a gadget, kept out of the measured text area.
constexpr int kBevel = 2;

// The bitmap behind the window's rastport, read after the window has drawn.
const BitMap* shown() { return mag::options_window.Project0Wnd->RPort->BitMap; }

// A snapshot of every pixel, used to show later that the window came back exactly as it was.
Pixels copy_of(const BitMap* b) { return Pixels(b->pixels, b->pixels + b->width * b->height); }

// The text inside a gadget, in the colour text has in its state.
Shape text_in(int gadget, std::uint32_t colour) {
    const Gadget* g = mag::options_window.Project0Gadgets[gadget];
    // This relies on the cycle gadgets having the indices up to and including GADGET_AHI_SETUP;
    // every later index is measured as a button.
    const bool cycle = gadget <= mag::GADGET_AHI_SETUP;
    const int left = g->LeftEdge + (cycle ? kMarkArea : kBevel);
    return colour_shape(shown(), left, g->TopEdge + kBevel, g->LeftEdge + g->Width - kBevel - left,
                        g->Height - 2 * kBevel, colour);
}

// The label left of a gadget.
Shape label_of(int gadget, std::uint32_t colour) {
    const Gadget* g = mag::options_window.Project0Gadgets[gadget];
    // The scan runs from x 0 to the gadget's left edge, 2 rows above and below it. Any other
    // pixels of the label colour in that band would make the shape differ from the text.
    return colour_shape(shown(), 0, g->TopEdge - 2, g->LeftEdge, g->Height + 4, colour);
}

using LookTest = OptionsTest;

TEST_F(LookTest, EveryChoiceOfEveryCycleGadgetIsReadable) {
    struct Row {
        int gadget;
        const char* label;
        const char* const* choices;
    };
    const Row rows[3] = {{mag::GADGET_SYSTEM, "System:", mag::system_choices},
                         {mag::GADGET_SOUND, "Sound:", mag::sound_choices},
                         {mag::GADGET_AHI_SETUP, "Ahi Setup:", mag::ahi_setup_choices}};
    // Each lambda captures row and i by value, because the steps run on later ticks, after this
    // loop has ended.
    std::vector<std::function<void()>> steps;
    for (const Row& row : rows) {
        steps.push_back(
            [row] { EXPECT_EQ(label_of(row.gadget, GT_LABEL_COLOUR), text_shape(row.label)) << row.label; });
        // For each choice, its text is checked and then a click advances to the next choice.
        for (int i = 0; row.choices[i]; ++i) {
            steps.push_back([row, i] {
                EXPECT_EQ(text_in(row.gadget, GT_TEXT_COLOUR), text_shape(row.choices[i])) << row.choices[i];
                click(row.gadget);
            });
        }
        // Sound ends on NOSOUND after three clicks; one more comes round.
        steps.push_back([row] { EXPECT_EQ(text_in(row.gadget, GT_TEXT_COLOUR), text_shape(row.choices[0])); });
    }
    // Return lets check_options return rather than end the program, as the last expectation
    // checks.
    steps.push_back([] { key(13); });
    script(steps);
    EXPECT_FALSE(run().ended);
}

TEST_F(LookTest, ButtonsShowTheirTextAndSinkWhileHeld) {
    Pixels before;
    script({
        [&] {
            EXPECT_EQ(text_in(mag::GADGET_RUN, GT_TEXT_COLOUR), text_shape("RUN!"));
            EXPECT_EQ(text_in(mag::GADGET_NO_WAY, GT_TEXT_COLOUR), text_shape("NO WAY!"));
            before = copy_of(shown());
            const Gadget* g = mag::options_window.Project0Gadgets[mag::GADGET_NO_WAY];
            // (+10, +10) falls inside NO WAY!, and the button stays held until a later tick.
            HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTDOWN, 0, g->LeftEdge + 10,
                                g->TopEdge + 10);
        },
        [] {
            // While held, the text is drawn only in the pressed colour, none of it in the normal
            // one.
            EXPECT_TRUE(text_in(mag::GADGET_NO_WAY, GT_TEXT_COLOUR).empty());
            EXPECT_EQ(text_in(mag::GADGET_NO_WAY, GT_PRESSED_TEXT_COLOUR), text_shape("NO WAY!"));
            // Slid off the button: it comes up again and letting go does nothing.
            const Gadget* g = mag::options_window.Project0Gadgets[mag::GADGET_NO_WAY];
            HeadlessPostMouseMove(mag::options_window.Project0Wnd, g->LeftEdge + g->Width + 10, g->TopEdge + 10);
            HeadlessPostMessage(mag::options_window.Project0Wnd, IDCMP_MOUSEBUTTONS, SELECTUP, 0,
                                g->LeftEdge + g->Width + 10, g->TopEdge + 10);
        },
        [&] {
            // Sliding off and letting go must leave no pixel changed from the snapshot taken
            // before the press.
            EXPECT_TRUE(copy_of(shown()) == before) << "the window is back as it was";
            key(13);
        },
    });
    EXPECT_FALSE(run().ended);
    // Three lines after the library's init line mean the NO WAY! action never ran.
    EXPECT_EQ(lines_after_ok().size(), 3u) << "NO WAY! did not act";
}

TEST_F(LookTest, GhostedAudioQualityComesBackAsItWas) {
    Pixels before;
    script({
        [&] { before = copy_of(shown()); },
        [] { click(mag::GADGET_SOUND, IEQUALIFIER_LSHIFT); },  // NOSOUND
        [] {
            // With no sound, the Ahi Setup label appears only in the ghost colour and its choice
            // text is not drawn in the normal colour.
            EXPECT_TRUE(label_of(mag::GADGET_AHI_SETUP, GT_LABEL_COLOUR).empty());
            EXPECT_EQ(label_of(mag::GADGET_AHI_SETUP, GT_LABEL_GHOST_COLOUR), text_shape("Ahi Setup:"));
            EXPECT_TRUE(text_in(mag::GADGET_AHI_SETUP, GT_TEXT_COLOUR).empty());
        },
        [] { click(mag::GADGET_SOUND); },  // music and effects again
        [&] {
            const Pixels now = copy_of(shown());
            int differing = 0;
            // Counting the differing pixels makes a failure report how many changed, not only that
            // some did.
            for (std::size_t i = 0; i < now.size(); ++i) differing += now[i] != before[i];
            EXPECT_EQ(differing, 0);
            key(13);
        },
    });
    EXPECT_FALSE(run().ended);
}

}  // namespace
