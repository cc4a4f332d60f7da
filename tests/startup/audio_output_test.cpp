// The reader opens the audio output itself, once, at start-up: the player and
// the effect processes only use it.
#include <gtest/gtest.h>

#include <thread>

#include "platform/host/headless.h"
#include "startup/reader_run.h"

namespace {

TEST(ReaderAudioOutput, IsOpenedOnceByTheMainTask) {
    readerrun::Issue issue;
    W3D_TestReset();
    EXPECT_EQ(readerrun::run_reader(3), 0);
    EXPECT_NE(ConsoleText().find("load sounds over ahi...ok!"), std::string::npos) << ConsoleText();
    EXPECT_EQ(ConsoleText().find("Unable to open ahi.device"), std::string::npos) << ConsoleText();
    EXPECT_EQ(HeadlessAhiOutputOpenings(), 1);
    EXPECT_EQ(HeadlessAhiOutputOpener(), std::this_thread::get_id());
}

}  // namespace
