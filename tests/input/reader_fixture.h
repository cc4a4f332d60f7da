// The reader after its start-up, headless: every picture uploaded, the
// font and bar made, small articles in the program folder, the introduction
// on screen, no sound. Tests queue input on the window and run GetInput.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/present.h"
#include "input/actions.h"
#include "input/get_input.h"
#include "input/tracks.h"
#include "platform/dos/dos.h"
#include "reader/bar.h"
#include "reader/intro.h"
#include "screens/screen_fixture.h"
#include "state/display.h"
#include "state/loop.h"
#include "state/reset.h"
#include "state/scroll.h"
#include "state/sections.h"
#include "state/settings.h"
#include "state/tracks.h"
#include "text/font.h"
#include "text/layout.h"

namespace readertest {

// The reader states that tests name; Unknown is returned when no flag combination matches.
enum class State { Intro, SceneList, SceneArticle, CodingList, CodingArticle, Options, Quit, Unknown };

// Used in failure messages and in parameterised test names.
inline const char* name(State state) {
    switch (state) {
        case State::Intro: return "Intro";
        case State::SceneList: return "SceneList";
        case State::SceneArticle: return "SceneArticle";
        case State::CodingList: return "CodingList";
        case State::CodingArticle: return "CodingArticle";
        case State::Options: return "Options";
        case State::Quit: return "Quit";
        default: return "Unknown";
    }
}

// The state as the flags tell it.
inline State state_now() {
    using namespace mag;
    // The order of the checks matters. Esc wins over any section flags still set. List flags are
    // tested before article flags, so a list entered while a back flag is still set reads as that
    // list.
    if (loop.esc) return State::Quit;
    if (sections.flag_scene_inside) return State::SceneList;
    if (sections.flag_coding_inside) return State::CodingList;
    if (sections.flag_options_inside) return State::Options;
    // The introduction needs both flags, since the article flag alone is also set for scene and
    // coding articles.
    if (sections.flag_article_inside && sections.flag_intro_inside) return State::Intro;
    if (sections.flag_article_inside && sections.flag_scene_back_from_article) return State::SceneArticle;
    if (sections.flag_article_inside && sections.flag_coding_back_from_article) return State::CodingArticle;
    return State::Unknown;
}

// An article of `lines` short lines and the end mark.
inline std::string article(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "Line " + std::to_string(i) + " of a test article.\n";
    text += '\xA4';
    text += '\n';
    return text;
}

// Each test starts on the introduction, with articles and pictures on disk and the frame record
// empty.
class ReaderTest : public screen_fixture::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        using namespace mag;
        SetConsoleEcho(false);
        // The files must exist before load_font, made_a_bar and show_introduction_text read them.
        // There are 11 scene and 10 coding articles, matching the list indices 0..10 and 0..9 that
        // the wrap tests expect.
        write_file("16bit-tex_font.raw", std::string(131072, '\0'));
        write_file("full_picts/bar.raw", std::string(512, '\x55'));
        write_file("articles/intro.txt", article(60));
        for (int i = 1; i <= 11; ++i) write_file("articles/scene" + std::to_string(i) + ".txt", article(50));
        for (int i = 1; i <= 10; ++i) write_file("articles/coding" + std::to_string(i) + ".txt", article(50));
        ASSERT_EQ(load_font(), 1);
        ASSERT_EQ(made_a_bar(), 1);
        // All sound is switched off, so no module is started during start-up.
        settings.ahi = settings.ahi_music_only = settings.ahi_fx_only = 0;
        reset_sections_and_loop();
        ASSERT_EQ(show_introduction_text(), 1);
        // Clears start-up console output and frames, so each test sees only what it causes itself.
        ClearConsoleText();
        solid_count_start();
    }

    // Frees the article, bar and font in reverse order of their creation. The state reset comes
    // last so that a SetUp called inside a test starts from start-up values.
    void TearDown() override {
        mag::free_article_data();
        mag::free_bar();
        mag::free_font();
        ScreenTest::TearDown();
        reset_sections_and_loop();
    }

    // The section, track and loop state as at start-up; the display, font and
    // bar of the fixture stay.
    static void reset_sections_and_loop() {
        mag::reset(mag::sections);
        mag::reset(mag::tracks);
        mag::reset(mag::loop);
    }

    // Parent directories are created as needed. A failed open stops only this helper, through
    // ASSERT_NE, and the test goes on.
    void write_file(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path path = folder.data(relative);
        std::filesystem::create_directories(path.parent_path());
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

    // Queues one key press (and its release) and runs the input handler.
    int key(UWORD code, UWORD qualifier = 0) {
        HeadlessPostRawKey(mag::display.window, code, qualifier);
        return mag::GetInput(mag::display.window);
    }
    // Both the down and the up message are queued, so a single GetInput call handles the whole
    // click.
    int click(int x, int y) {
        HeadlessPostMouseButton(mag::display.window, SELECTDOWN, static_cast<WORD>(x), static_cast<WORD>(y));
        HeadlessPostMouseButton(mag::display.window, SELECTUP, static_cast<WORD>(x), static_cast<WORD>(y));
        return mag::GetInput(mag::display.window);
    }
    int click_down(int x, int y) {
        HeadlessPostMouseButton(mag::display.window, SELECTDOWN, static_cast<WORD>(x), static_cast<WORD>(y));
        return mag::GetInput(mag::display.window);
    }
    // Right-button press and release at a fixed point in the middle of the screen.
    int right_click() {
        HeadlessPostMouseButton(mag::display.window, MENUDOWN, 400, 200);
        HeadlessPostMouseButton(mag::display.window, MENUUP, 400, 200);
        return mag::GetInput(mag::display.window);
    }
    int move(int x, int y) {
        HeadlessPostMouseMove(mag::display.window, static_cast<WORD>(x), static_cast<WORD>(y));
        return mag::GetInput(mag::display.window);
    }
    int wheel(int notches) {
        HeadlessPostWheel(mag::display.window, static_cast<WORD>(notches));
        return mag::GetInput(mag::display.window);
    }

    // Frames presented since the last solid_count_start().
    static std::vector<const W3D_Scissor*>& frames() {
        // A function-local static, so the observer lambda, which captures nothing, can reach it.
        static std::vector<const W3D_Scissor*> list;
        return list;
    }
    static void solid_count_start() {
        frames().clear();
        // Replaces the observer. Each presentation records its scissor pointer, and tests compare
        // these pointers with members of clips.
        mag::present_observer = [](const W3D_Scissor* rectangle) { frames().push_back(rectangle); };
    }

    // Puts the reader into a state by the actions a user would trigger.
    void go_to(State state) {
        // Articles are reached by opening the first entry of their list; Intro needs nothing,
        // because SetUp leaves the reader there. Quit and Unknown have no route.
        switch (state) {
            case State::Intro: break;
            case State::SceneList: ASSERT_EQ(key(0x21), 1); break;
            case State::CodingList: ASSERT_EQ(key(0x33), 1); break;
            case State::Options: ASSERT_EQ(key(0x18), 1); break;
            case State::SceneArticle:
                ASSERT_EQ(key(0x21), 1);
                ASSERT_EQ(key(0x44), 1);
                break;
            case State::CodingArticle:
                ASSERT_EQ(key(0x33), 1);
                ASSERT_EQ(key(0x44), 1);
                break;
            default: FAIL() << "no way to " << name(state);
        }
        // Confirms the route worked, then clears console text and frames so the test sees only its
        // own effects.
        ASSERT_EQ(state_now(), state);
        ClearConsoleText();
        solid_count_start();
    }
};

}  // namespace readertest
