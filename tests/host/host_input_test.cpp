// The one path from host input to a window's messages: what each host key
// event queues, with which code and qualifier, and the host's own keys
// answered without reaching the window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/dos.h"
#include "platform/intuition/host_input.h"
#include "platform/host/headless.h"
#include "platform/intuition/intuition.h"
#include "platform/ptplay/ptplay.h"

namespace {

// One drained message, cut down to the fields the tests compare; wheel_y stays zero except for
// IDCMP_EXTENDEDMOUSE.
struct Queued {
    ULONG cls;
    UWORD code;
    UWORD qualifier;
    WORD wheel_y;
};

class HostInput : public ::testing::Test {
protected:
    void SetUp() override {
        SetConsoleEcho(false);
        // Mute is a single setting shared by the whole program, so it is cleared here and in
        // TearDown; otherwise the M presses in one test would carry over into the next.
        PtSetMuted(false);
        // The main window asks for raw keys, buttons, moves and the wheel, but not
        // IDCMP_VANILLAKEY, so every key it gets arrives as a raw key.
        window_ = open(IDCMP_RAWKEY | IDCMP_MOUSEBUTTONS | IDCMP_MOUSEMOVE | IDCMP_EXTENDEDMOUSE);
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        // Every window opened through open() is closed, including the extra ones a test adds.
        for (Window* window : opened_) CloseWindow(window);
        PtSetMuted(false);
        SetConsoleEcho(true);
    }
    Window* open(ULONG idcmp) {
        Window* window = OpenWindowTags({{WA_Width, 64}, {WA_Height, 64}, {WA_IDCMP, idcmp}, {TAG_DONE}});
        if (window) opened_.push_back(window);
        return window;
    }
    static std::vector<Queued> drain(Window* window) {
        std::vector<Queued> out;
        while (auto* message = reinterpret_cast<IntuiMessage*>(GetMsg(window->UserPort))) {
            WORD wheel_y = 0;
            if (message->Class == IDCMP_EXTENDEDMOUSE)
                wheel_y = static_cast<const IntuiWheelData*>(message->IAddress)->WheelY;
            out.push_back({message->Class, message->Code, message->Qualifier, wheel_y});
            ReplyMsg(&message->ExecMessage);
        }
        return out;
    }
    void key(Window* window, SDL_Scancode scancode, bool down, unsigned held = 0, bool repeat = false,
             UWORD character = 0) {
        // held_ lasts across calls within a test, so a key's release is paired with its press, as
        // the F11 repeat and the Alt+Return release rely on.
        HostKeyInput(window, held_, {scancode, down, repeat, character, held});
    }

    Window* window_ = nullptr;
    std::vector<Window*> opened_;
    HostKeysHeld held_;
};

TEST_F(HostInput, KeysBecomeRawKeysWithTheirQualifiers) {
    const struct {
        SDL_Scancode scancode;
        bool down, repeat;
        unsigned held;
        UWORD code, qualifier;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, true, false, 0, RAWKEY_ESC, 0},
        {SDL_SCANCODE_ESCAPE, false, false, 0, RAWKEY_ESC | IECODE_UP_PREFIX, 0},
        {SDL_SCANCODE_DOWN, true, false, HOST_HELD_LSHIFT, RAWKEY_CRSRDOWN, IEQUALIFIER_LSHIFT},
        {SDL_SCANCODE_UP, true, false, HOST_HELD_RSHIFT, RAWKEY_CRSRUP, IEQUALIFIER_RSHIFT},
        {SDL_SCANCODE_PAGEDOWN, true, true, 0, RAWKEY_PAGEDOWN, IEQUALIFIER_REPEAT},
        {SDL_SCANCODE_Q, true, false, HOST_HELD_CAPSLOCK | HOST_HELD_CTRL, RAWKEY_Q,
         IEQUALIFIER_CAPSLOCK | IEQUALIFIER_CONTROL},
        {SDL_SCANCODE_S, true, false, HOST_HELD_LALT | HOST_HELD_RALT, RAWKEY_S, IEQUALIFIER_LALT | IEQUALIFIER_RALT},
        {SDL_SCANCODE_KP_8, true, false, HOST_HELD_LEFTBUTTON | HOST_HELD_RIGHTBUTTON | HOST_HELD_MIDBUTTON,
         RAWKEY_KP_8, IEQUALIFIER_LEFTBUTTON | IEQUALIFIER_RBUTTON | IEQUALIFIER_MIDBUTTON},
        // The logo key is the desktop's: no qualifier of the reader's.
        {SDL_SCANCODE_HOME, true, false, HOST_HELD_LOGO, RAWKEY_HOME, 0},
    };
    // Each case is drained before the next, so exactly one message per event is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE("scancode " + std::to_string(c.scancode));
        key(window_, c.scancode, c.down, c.held, c.repeat);
        const std::vector<Queued> queued = drain(window_);
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].cls, IDCMP_RAWKEY);
        EXPECT_EQ(queued[0].code, c.code);
        EXPECT_EQ(queued[0].qualifier, c.qualifier);
    }
    key(window_, SDL_SCANCODE_PRINTSCREEN, true);  // not on the reader's keyboard
    EXPECT_TRUE(drain(window_).empty());
}

TEST_F(HostInput, HostKeysAreAnsweredAndNeverQueued) {
    const int toggles = HeadlessFullScreenToggles(), shots = HeadlessScreenshots();
    key(window_, SDL_SCANCODE_F11, true);
    key(window_, SDL_SCANCODE_F11, true, 0, true);  // the host's repeat: no second switch
    key(window_, SDL_SCANCODE_F11, false);
    // The press, the host's repeat and the release of F11 together count as one toggle.
    EXPECT_EQ(HeadlessFullScreenToggles(), toggles + 1);
    key(window_, SDL_SCANCODE_RETURN, true, HOST_HELD_LALT);
    key(window_, SDL_SCANCODE_RETURN, false);  // Alt let go first: still the host's release
    EXPECT_EQ(HeadlessFullScreenToggles(), toggles + 2);
    key(window_, SDL_SCANCODE_F12, true);
    key(window_, SDL_SCANCODE_F12, false);
    EXPECT_EQ(HeadlessScreenshots(), shots + 1);
    key(window_, SDL_SCANCODE_M, true);
    key(window_, SDL_SCANCODE_M, false);
    // M toggles the shared mute and queues nothing; the next press and release turn it off again.
    EXPECT_TRUE(PtMuted());
    EXPECT_TRUE(drain(window_).empty());
    key(window_, SDL_SCANCODE_M, true);
    key(window_, SDL_SCANCODE_M, false);
    EXPECT_FALSE(PtMuted());
    // With Ctrl the desktop's, and plain Return the reader's: raw keys.
    key(window_, SDL_SCANCODE_M, true, HOST_HELD_CTRL);
    key(window_, SDL_SCANCODE_RETURN, true);
    const std::vector<Queued> queued = drain(window_);
    ASSERT_EQ(queued.size(), 2u);
    // With Ctrl held, M is not taken as the mute key: it reaches the window as a raw key, and the
    // mute state is unchanged.
    EXPECT_EQ(queued[0].code, 0x37);
    EXPECT_EQ(queued[1].code, RAWKEY_RETURN);
    EXPECT_FALSE(PtMuted());
    EXPECT_EQ(HeadlessFullScreenToggles(), toggles + 2);
}

TEST_F(HostInput, WindowsThatReadCharactersGetThemAndKeepTheHostKeys) {
    Window* typing = open(IDCMP_VANILLAKEY | IDCMP_RAWKEY);
    ASSERT_NE(typing, nullptr);
    const int toggles = HeadlessFullScreenToggles();
    // A window that asks for IDCMP_VANILLAKEY gets M as a character instead of the mute toggle,
    // and F11 as a raw key instead of the full-screen switch.
    key(typing, SDL_SCANCODE_M, true, HOST_HELD_LSHIFT, false, 'M');
    key(typing, SDL_SCANCODE_M, false, HOST_HELD_LSHIFT);
    key(typing, SDL_SCANCODE_F11, true);
    const std::vector<Queued> queued = drain(typing);
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].cls, IDCMP_VANILLAKEY);
    EXPECT_EQ(queued[0].code, 'M');
    EXPECT_EQ(queued[0].qualifier, IEQUALIFIER_LSHIFT);
    EXPECT_EQ(queued[1].cls, IDCMP_RAWKEY);  // a release has no character
    EXPECT_EQ(queued[1].code, 0x37 | IECODE_UP_PREFIX);
    EXPECT_EQ(queued[2].code, 0x5F);  // F11 on the Amiga keyboard
    EXPECT_FALSE(PtMuted());
    // Neither host action ran for the typing window.
    EXPECT_EQ(HeadlessFullScreenToggles(), toggles);
}

TEST_F(HostInput, ButtonsAndWheel) {
    HostButtonInput(window_, HOST_BUTTON_LEFT, true, 10, 20, HOST_HELD_LEFTBUTTON);
    HostButtonInput(window_, HOST_BUTTON_LEFT, false, 10, 20, 0);
    HostButtonInput(window_, HOST_BUTTON_RIGHT, true, 10, 20, HOST_HELD_RIGHTBUTTON);
    HostButtonInput(window_, HOST_BUTTON_RIGHT, false, 10, 20, 0);
    // The other button queues nothing; together with the sideways wheel, this is why nine calls
    // yield only seven messages.
    HostButtonInput(window_, HOST_BUTTON_OTHER, true, 10, 20, 0);
    HostWheelInput(window_, 0, 2, 0);   // away from the user: up
    HostWheelInput(window_, 0, -1, 0);  // toward the user
    HostWheelInput(window_, 3, 0, 0);   // sideways only: nothing for the reader
    HostMouseMoveInput(window_, 5, 6, HOST_HELD_LEFTBUTTON);
    const std::vector<Queued> queued = drain(window_);
    ASSERT_EQ(queued.size(), 7u);
    EXPECT_EQ(queued[0].code, SELECTDOWN);
    EXPECT_EQ(queued[0].qualifier, IEQUALIFIER_LEFTBUTTON);
    EXPECT_EQ(queued[1].code, SELECTUP);
    EXPECT_EQ(queued[2].code, MENUDOWN);
    EXPECT_EQ(queued[2].qualifier, IEQUALIFIER_RBUTTON);
    EXPECT_EQ(queued[3].code, MENUUP);
    EXPECT_EQ(queued[4].cls, IDCMP_EXTENDEDMOUSE);
    // Wheel motion away from the user (+2) is queued as a negative WheelY, and motion toward the
    // user (-1) as a positive one.
    EXPECT_EQ(queued[4].wheel_y, -2);
    EXPECT_EQ(queued[5].wheel_y, 1);
    EXPECT_EQ(queued[6].cls, IDCMP_MOUSEMOVE);
    // The held mask passed with the move becomes the move message's qualifier.
    EXPECT_EQ(queued[6].qualifier, IEQUALIFIER_LEFTBUTTON);
}

}  // namespace
