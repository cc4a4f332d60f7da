// Many short effects overlapping with the music started and stopped over and
// over, while a thread of its own pulls the output as a sound card does: the
// last reply to a closing process arrives from that thread while the process
// takes it and deletes its port. Run under the sanitizers, this shows that no
// reply touches a port or a task that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "audio/audio_helpers.h"
#include "audio/module.h"
#include "audio/module_maker.h"
#include "audio/sound.h"
#include "platform/host/headless.h"
#include "platform/exec/exec.h"
#include "platform/exec/exec_testing.h"

namespace {

using audio_helpers::wait_until;

class StressTest : public audio_helpers::AudioTest {
protected:
    void TearDown() override {
        ExecTestSetWakePause(0);
        AudioTest::TearDown();
    }
};

TEST_F(StressTest, RepliesFromTheCardThreadNeverOutliveTheirPorts) {
    // Samples of a few milliseconds: each effect ends within a pull or two.
    folder.write("data/sounds/click.raw", std::vector<std::uint8_t>(8, 0x10));
    folder.write("data/sounds/flip_page.raw", std::vector<std::uint8_t>(24, 0x08));
    mag::load_all_sounds();
    const std::string tune = folder.write("data/music/tune.mod", module_maker::tiny_tune());

    HeadlessAhiSetClockDriven(false);
    HeadlessAhiSetLinkWaitMs(0);  // the card plays on, as a real one does
    // Widens the moment between a reply reaching its port and the wake-up
    // of the port's task, where a receiver may already take the reply.
    ExecTestSetWakePause(40);

    std::atomic<bool> card_on{true};
    std::thread card([&] {
        while (card_on.load()) {
            HeadlessAhiPull(64);
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });

    constexpr int kEffects = 300;
    int starts = 0;
    for (int i = 0; i < kEffects; ++i) {
        mag::play_sound(i % 2);
        if (i % 4 == 0) {
            mag::stop_module();
            ASSERT_EQ(mag::play_module(tune.c_str()), 1);
            ++starts;
        }
    }
    mag::stop_module();
    EXPECT_TRUE(wait_until([] { return RunningProcessCount() == 0; })) << "an effect never ended";
    card_on.store(false);
    card.join();
    WaitForAllProcesses();

    EXPECT_EQ(starts, kEffects / 4);
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
    EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
}

}  // namespace
