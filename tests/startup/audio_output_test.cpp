// The reader opens the audio output itself, once, at start-up: the player and
// the effect processes only use it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

#include "platform/host/headless.h"
#include "startup/command_line.h"
#include "startup/reader_run.h"

namespace {

TEST(ReaderAudioOutput, IsOpenedOnceByTheMainTask) {
    readerrun::Issue issue;
    W3DTestReset();
    EXPECT_EQ(readerrun::run_reader(3), 0);
    EXPECT_NE(ConsoleText().find("load sounds over ahi...ok!"), std::string::npos) << ConsoleText();
    EXPECT_EQ(ConsoleText().find("Unable to open ahi.device"), std::string::npos) << ConsoleText();
    EXPECT_EQ(HeadlessAhiOutputOpenings(), 1);
    EXPECT_EQ(HeadlessAhiOutputOpener(), std::this_thread::get_id());
}

// Without a sound card the reader says once, in one line, that it reads on
// without sound and why, and then reads on: the introduction is shown and
// the run ends as usual.
TEST(ReaderAudioOutput, WithoutOneTheReaderSaysWhyAndReadsOn) {
    readerrun::Issue issue;
    W3DTestReset();
    HeadlessAhiSetAvailable(false, "ALSA: Couldn't open audio device: Host is down");
    const int status = readerrun::run_reader(3);
    HeadlessAhiReset();
    EXPECT_EQ(status, 0);
    const std::string console = ConsoleText();
    const std::string line =
        "No audio output could be opened: ALSA: Couldn't open audio device: Host is down; reading on without sound";
    int said = 0;
    std::istringstream lines(console);
    for (std::string l; std::getline(lines, l);)
        if (l.find("without sound") != std::string::npos) {
            EXPECT_EQ(l, line);
            ++said;
        }
    EXPECT_EQ(said, 1) << console;
    EXPECT_NE(console.find("Closing down..."), std::string::npos) << console;
    EXPECT_NE(console.find("all textures upload to the video memory!"), std::string::npos) << console;
}

// With the sound switched off in the options nothing is opened, and nothing
// is said about it.
TEST(ReaderAudioOutput, NoSoundChosenSaysNothingAboutIt) {
    readerrun::Issue issue;
    W3DTestReset();
    HeadlessAhiSetAvailable(false);
    mag::command_line = mag::CommandLine{};
    mag::command_line.sound = 3;  // --nosound
    const int status = readerrun::run_reader(3);
    mag::command_line = mag::CommandLine{};
    HeadlessAhiReset();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ConsoleText().find("without sound"), std::string::npos) << ConsoleText();
}

}  // namespace
