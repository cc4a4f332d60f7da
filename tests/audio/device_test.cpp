// The audio device on the headless output: request chains, sample types,
// resampling, several openings at once, aborts and refusals, checked on the
// mixed output stream sample by sample.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "audio/audio_helpers.h"
#include "platform/ahi/ahi.h"
#include "platform/host/headless.h"
#include "platform/dos/dos.h"
#include "platform/timer/timer.h"

namespace {

using audio_helpers::wait_until;

// The device calls take the standard request embedded in the AHI request. Passing ahir_Std's
// address gives them that part.
IORequest* io(AHIRequest* request) { return reinterpret_cast<IORequest*>(&request->ahir_Std); }

// One opening of the device, with extra requests copied from the first as
// the player makes its second one.
class Voice {
public:
    // The open's result is kept, not asserted, so each test checks error() itself. The request
    // asks for version 4 and opens unit 0.
    Voice() {
        port_ = CreateMsgPort();
        first_ = reinterpret_cast<AHIRequest*>(CreateIORequest(port_, sizeof(AHIRequest)));
        first_->ahir_Version = 4;
        error_ = OpenDevice(AHINAME, 0, io(first_), 0);
    }
    ~Voice() {
        // The device is closed only if the open succeeded. Copies are freed with the same size
        // they were allocated with, and the first request is deleted after the close.
        if (error_ == 0) CloseDevice(io(first_));
        for (AHIRequest* copy : copies_) FreeMem(copy, sizeof(AHIRequest));
        DeleteIORequest(io(first_));
        DeleteMsgPort(port_);
    }
    BYTE error() const { return error_; }
    // Copies are made lazily from first_'s current contents, so they carry the fields the open
    // filled in. For example, request(2) with no copies yet makes two copies and returns the
    // second. Later calls reuse copies that already exist.
    AHIRequest* request(int i) {
        if (i == 0) return first_;
        while (static_cast<int>(copies_.size()) < i) {
            auto* copy = static_cast<AHIRequest*>(AllocMem(sizeof(AHIRequest), MEMF_ANY));
            std::memcpy(copy, first_, sizeof(AHIRequest));
            copies_.push_back(copy);
        }
        return copies_[static_cast<std::size_t>(i - 1)];
    }
    // By the sample type cases, the default volume 0x10000 plays at full level and the default
    // position 0x8000 puts a mono sample equally on both sides.
    AHIRequest* fill(int i, ULONG type, ULONG frequency, const void* data, ULONG bytes, AHIRequest* link = nullptr,
                     LONG volume = 0x10000, LONG position = 0x8000) {
        AHIRequest* r = request(i);
        r->ahir_Std.io_Command = CMD_WRITE;
        r->ahir_Std.io_Data = const_cast<void*>(data);
        r->ahir_Std.io_Length = bytes;
        r->ahir_Std.io_Offset = 0;
        r->ahir_Type = type;
        r->ahir_Frequency = frequency;
        r->ahir_Volume = volume;
        r->ahir_Position = position;
        r->ahir_Link = link;
        return r;
    }

private:
    MsgPort* port_;
    AHIRequest* first_;
    std::vector<AHIRequest*> copies_;
    BYTE error_;
};

class DeviceTest : public audio_helpers::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AhiDeviceRegister();
        // With the clock off, output advances only through HeadlessAhiPull. Replies and recorded
        // frames can then be checked frame by frame.
        HeadlessAhiSetClockDriven(false);
        HeadlessAhiRecord(true);
        // Each chain here ends while its voice stays open: do not wait long
        // for a continuation that never comes.
        HeadlessAhiSetLinkWaitMs(20);
    }
    // The left and right channels of what was mixed so far.
    static std::vector<int> channel(int c) {
        // The recording is interleaved left, right, left, and so on. Channel c takes every second
        // sample starting at index c.
        std::vector<std::int16_t> all = HeadlessAhiRecorded();
        std::vector<int> out;
        for (std::size_t i = static_cast<std::size_t>(c); i < all.size(); i += 2) out.push_back(all[i]);
        return out;
    }
};

// Builds frames with a constant step, for example ramp(3, 5000, 3) gives 5000, 5003, 5006.
std::vector<std::int16_t> ramp(int frames, int start, int step) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(start + i * step);
    return s;
}

// Each mono 16-bit frame is two bytes.
ULONG bytes_of(const std::vector<std::int16_t>& s) { return static_cast<ULONG>(s.size() * 2); }

TEST_F(DeviceTest, LinkedRequestsPlayBackToBackWithoutAGap) {
    const auto a = ramp(1000, 1, 1), b = ramp(700, -1, -1), c = ramp(333, 5000, 3);
    Voice voice;
    ASSERT_EQ(voice.error(), 0);
    AHIRequest* ra = voice.fill(0, AHIST_M16S, 48000, a.data(), bytes_of(a));
    // Each request links to the one before it, so b follows a and c follows b.
    AHIRequest* rb = voice.fill(1, AHIST_M16S, 48000, b.data(), bytes_of(b), ra);
    AHIRequest* rc = voice.fill(2, AHIST_M16S, 48000, c.data(), bytes_of(c), rb);
    SendIO(io(ra));
    SendIO(io(rb));
    SendIO(io(rc));

    // Each request is replied exactly when its last frame is out.
    HeadlessAhiPull(999);
    EXPECT_EQ(CheckIO(io(ra)), nullptr);
    HeadlessAhiPull(1);
    EXPECT_NE(CheckIO(io(ra)), nullptr);
    EXPECT_EQ(CheckIO(io(rb)), nullptr);
    // 20 pulls of 97 give 1940 frames, more than the 1033 left of b and c. All three requests
    // finish and the tail is silence.
    for (int i = 0; i < 20; ++i) HeadlessAhiPull(97);  // chunks that never line up with the requests
    for (AHIRequest* r : {ra, rb, rc}) {
        EXPECT_EQ(WaitIO(io(r)), 0);
        EXPECT_EQ(r->ahir_Std.io_Actual, r->ahir_Std.io_Length);
    }

    std::vector<int> expected;
    for (const auto* part : {&a, &b, &c}) expected.insert(expected.end(), part->begin(), part->end());
    // The recording holds 1000 + 1940 = 2940 frames: the 2033 frames of the three ramps followed
    // by zeros.
    expected.resize(1000 + 20 * 97, 0);
    // A mono sample at the centre position shows up unchanged on both channels.
    EXPECT_EQ(channel(0), expected);
    EXPECT_EQ(channel(1), expected);
}

struct TypeCase {
    const char* name;
    ULONG type;
    std::vector<std::uint8_t> frame;  // one frame of sample data
    LONG volume, position;
    int left, right;
};

std::vector<std::uint8_t> frame16(std::initializer_list<std::int16_t> samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.begin(), bytes.size());
    return bytes;
}

TEST_F(DeviceTest, SampleTypesVolumesAndPositions) {
    // 8-bit samples are scaled by 256, so 0x40 becomes 0x4000 and 0xC0 (-64) becomes -0x4000. At
    // position 0x4000 the right side gets half: 1000 on the left and 500 on the right.
    const TypeCase cases[] = {
        {"8-bit mono", AHIST_M8S, {0x40}, 0x10000, 0x8000, 0x4000, 0x4000},
        {"8-bit negative", AHIST_M8S, {0xC0}, 0x10000, 0x8000, -0x4000, -0x4000},
        {"16-bit mono", AHIST_M16S, frame16({1000}), 0x10000, 0x8000, 1000, 1000},
        {"16-bit stereo", AHIST_S16S, frame16({1000, -2000}), 0x10000, 0x8000, 1000, -2000},
        {"half volume", AHIST_M16S, frame16({1000}), 0x8000, 0x8000, 500, 500},
        {"no volume", AHIST_M16S, frame16({1000}), 0, 0x8000, 0, 0},
        {"hard left", AHIST_M16S, frame16({1000}), 0x10000, 0, 1000, 0},
        {"hard right", AHIST_M16S, frame16({1000}), 0x10000, 0x10000, 0, 1000},
        {"left of centre", AHIST_M16S, frame16({1000}), 0x10000, 0x4000, 1000, 500},
    };
    Voice voice;
    ASSERT_EQ(voice.error(), 0);
    for (const TypeCase& t : cases) {
        std::vector<std::uint8_t> data;
        for (int i = 0; i < 8; ++i) data.insert(data.end(), t.frame.begin(), t.frame.end());
        // Recording restarts for each case, so the channels hold only this case's 10 frames.
        HeadlessAhiRecord(true);
        AHIRequest* r = voice.fill(0, t.type, 48000, data.data(), static_cast<ULONG>(data.size()), nullptr, t.volume,
                                   t.position);
        SendIO(io(r));
        // Each case plays 8 frames, so pulling 10 leaves two silent frames at the end.
        HeadlessAhiPull(10);
        EXPECT_EQ(WaitIO(io(r)), 0) << t.name;
        std::vector<int> left = channel(0), right = channel(1);
        EXPECT_EQ(left, std::vector<int>({t.left, t.left, t.left, t.left, t.left, t.left, t.left, t.left, 0, 0}))
            << t.name;
        EXPECT_EQ(right, std::vector<int>({t.right, t.right, t.right, t.right, t.right, t.right, t.right, t.right, 0, 0}))
            << t.name;
    }
}

TEST_F(DeviceTest, OtherRatesAreResampledWithTheirLengthKept) {
    Voice voice;
    ASSERT_EQ(voice.error(), 0);
    // 8000 Hz: every frame lasts six output frames.
    std::vector<std::uint8_t> click(80, 10);
    // 48000 / 8000 = 6, so 80 frames last 480 output frames, each at 10 × 256 = 2560.
    AHIRequest* r = voice.fill(0, AHIST_M8S, 8000, click.data(), 80);
    SendIO(io(r));
    HeadlessAhiPull(479);
    EXPECT_EQ(CheckIO(io(r)), nullptr) << "replied before its last frame";
    HeadlessAhiPull(1);
    EXPECT_NE(CheckIO(io(r)), nullptr);
    WaitIO(io(r));
    std::vector<int> expected(480, 10 * 256);
    EXPECT_EQ(channel(0), expected);

    // 24000 Hz: the frames between two samples lie on the line between them.
    HeadlessAhiRecord(true);
    const auto line = ramp(100, 0, 100);
    // At 24000 Hz each input frame spans two output frames. Frame k is 50 × k, up to the last
    // input sample, 9900.
    r = voice.fill(0, AHIST_M16S, 24000, line.data(), bytes_of(line));
    SendIO(io(r));
    HeadlessAhiPull(200);
    WaitIO(io(r));
    std::vector<int> left = channel(0);
    for (int k = 0; k < 199; ++k) EXPECT_EQ(left[static_cast<std::size_t>(k)], 50 * k) << "frame " << k;
    EXPECT_EQ(left[199], 9900) << "the last sample is held, not faded to silence";
}

TEST_F(DeviceTest, SeveralOpeningsPlayTogether) {
    // Mixed, the two voices sum to 4000 while both play. Only 1000 remains after the 2400 frames
    // of high end, and there is silence from frame 4800.
    std::vector<std::int16_t> low(4800, 1000), high(2400, 3000);
    // Each thread opens its own voice (its port signals that thread), and
    // DoIO blocks it until its sample has been played.
    auto play = [](const std::vector<std::int16_t>* samples) {
        Voice voice;
        ASSERT_EQ(voice.error(), 0);
        EXPECT_EQ(DoIO(io(voice.fill(0, AHIST_M16S, 48000, samples->data(), bytes_of(*samples)))), 0);
    };
    std::thread a(play, &low), b(play, &high);
    // Pulling waits until both threads have queued their request. Otherwise the pull could run
    // before a sample arrives.
    ASSERT_TRUE(wait_until([] { return HeadlessAhiQueuedRequests() == 2; }));
    EXPECT_EQ(HeadlessAhiOpenVoices(), 2);
    HeadlessAhiPull(6000);
    a.join();
    b.join();
    std::vector<int> left = channel(0);
    EXPECT_EQ(left[0], 4000);
    EXPECT_EQ(left[2399], 4000);
    EXPECT_EQ(left[2400], 1000);
    EXPECT_EQ(left[4799], 1000);
    EXPECT_EQ(left[4800], 0);
}

TEST_F(DeviceTest, DoIOReturnsOnceTheSampleHasBeenPlayedByTheClock) {
    HeadlessAhiSetClockDriven(true);
    std::vector<std::uint8_t> tenth(800, 20);  // 0.1 s at 8000 Hz
    std::atomic<bool> done{false};
    std::thread player([&] {
        Voice voice;
        ASSERT_EQ(voice.error(), 0);
        DoIO(io(voice.fill(0, AHIST_M8S, 8000, tenth.data(), 800)));
        done = true;
    });
    ASSERT_TRUE(wait_until([] { return HeadlessAhiQueuedRequests() == 1; }));
    Delay(4);  // 80 ms
    // 800 frames at 8000 Hz last 100 ms. The expectation holds only if playback time follows Delay
    // rather than the real-time waits.
    EXPECT_FALSE(wait_until([&] { return done.load(); }, std::chrono::milliseconds(50)));
    Delay(1);  // 100 ms
    EXPECT_TRUE(wait_until([&] { return done.load(); }));
    player.join();
}

TEST_F(DeviceTest, ALateLinkedRequestIsAwaitedOrStartsAtOnce) {
    const auto a = ramp(500, 1, 1), b = ramp(500, 1000, 1);
    // Headless: a chain of linked requests waits for the thread that
    // refills it, which sends the next buffer only once the one before has
    // been replied, and at last closes its voice.
    HeadlessAhiSetLinkWaitMs(5000);
    std::thread refill([&] {
        Voice voice;
        ASSERT_EQ(voice.error(), 0);
        // a is split over two requests, one frame and then the other 499. r2 is sent only after r1
        // is replied, so the device must wait for the late link.
        AHIRequest* r0 = voice.fill(0, AHIST_M16S, 48000, a.data(), 2);
        AHIRequest* r1 = voice.fill(1, AHIST_M16S, 48000, a.data() + 1, bytes_of(a) - 2, r0);
        AHIRequest* r2 = voice.fill(2, AHIST_M16S, 48000, b.data(), bytes_of(b), r1);
        SendIO(io(r0));
        SendIO(io(r1));
        WaitIO(io(r1));
        SendIO(io(r2));
        WaitIO(io(r2));
    });
    // The two queued requests are r0 and r1. r2 does not exist for the device yet.
    ASSERT_TRUE(wait_until([] { return HeadlessAhiQueuedRequests() == 2; }));
    HeadlessAhiPull(1200);
    refill.join();
    std::vector<int> left = channel(0);
    // left[499] is a's last value and left[500] is b's first, which shows no gap between them.
    EXPECT_EQ(left[499], 500);
    EXPECT_EQ(left[500], 1000) << "a gap between linked requests";
    EXPECT_EQ(left[999], 1499);

    // As a sound card does: no waiting, the late request starts at once.
    HeadlessAhiSetLinkWaitMs(0);
    HeadlessAhiRecord(true);
    Voice voice;
    ASSERT_EQ(voice.error(), 0);
    AHIRequest* ra = voice.fill(0, AHIST_M16S, 48000, a.data(), bytes_of(a));
    AHIRequest* rb = voice.fill(1, AHIST_M16S, 48000, b.data(), bytes_of(b), ra);
    SendIO(io(ra));
    // rb is sent only after 600 frames. With no link wait, frames 500 to 599 are silent and b
    // starts at frame 600.
    HeadlessAhiPull(600);
    WaitIO(io(ra));
    SendIO(io(rb));
    HeadlessAhiPull(600);
    WaitIO(io(rb));
    left = channel(0);
    EXPECT_EQ(left[500], 0);
    EXPECT_EQ(left[600], 1000);
}

TEST_F(DeviceTest, AbortAndCloseEndPlayingRequests) {
    std::vector<std::int16_t> longer(48000, 1234);
    {
        Voice voice;
        ASSERT_EQ(voice.error(), 0);
        AHIRequest* r = voice.fill(0, AHIST_M16S, 48000, longer.data(), bytes_of(longer));
        SendIO(io(r));
        HeadlessAhiPull(100);
        // The abort replies the request with IOERR_ABORTED after 100 frames. Frame 99 still plays
        // the sample and frame 100 is silent.
        AbortIO(io(r));
        EXPECT_EQ(WaitIO(io(r)), IOERR_ABORTED);
        HeadlessAhiPull(100);
        std::vector<int> left = channel(0);
        EXPECT_EQ(left[99], 1234);
        EXPECT_EQ(left[100], 0);
        // Closing with a request still playing ends it too.
        SendIO(io(r));
    }
    // The Voice destructor closed the device while the resent request was playing. No voice or
    // queued request may remain.
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
    EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
}

TEST_F(DeviceTest, RefusesWhatItCannotPlay) {
    std::vector<std::int16_t> some(16, 1);
    struct Case {
        const char* name;
        UWORD command;
        ULONG type, frequency;
        bool data;
        BYTE error;
    };
    // Each bad field is refused with AHIE_BADSAMPLETYPE, and a read command with IOERR_NOCMD. No
    // refused request may stay queued.
    const Case cases[] = {
        {"8-bit stereo", CMD_WRITE, 2, 48000, true, AHIE_BADSAMPLETYPE},
        {"no frequency", CMD_WRITE, AHIST_M16S, 0, true, AHIE_BADSAMPLETYPE},
        {"no data", CMD_WRITE, AHIST_M16S, 48000, false, AHIE_BADSAMPLETYPE},
        {"reading", CMD_READ, AHIST_M16S, 48000, true, IOERR_NOCMD},
    };
    Voice voice;
    ASSERT_EQ(voice.error(), 0);
    for (const Case& c : cases) {
        AHIRequest* r = voice.fill(0, c.type, c.frequency, c.data ? some.data() : nullptr, bytes_of(some));
        // The command is set after fill, because fill always writes CMD_WRITE.
        r->ahir_Std.io_Command = c.command;
        EXPECT_EQ(DoIO(io(r)), c.error) << c.name;
    }
    EXPECT_EQ(HeadlessAhiQueuedRequests(), 0);
}

TEST_F(DeviceTest, NoOutputMeansNoOpening) {
    // With no output the open fails. Then, with output available again, unit 1 still fails.
    HeadlessAhiSetAvailable(false);
    Voice voice;
    EXPECT_EQ(voice.error(), IOERR_OPENFAIL);
    EXPECT_EQ(HeadlessAhiOpenVoices(), 0);
    MsgPort* port = CreateMsgPort();
    auto* other = reinterpret_cast<AHIRequest*>(CreateIORequest(port, sizeof(AHIRequest)));
    HeadlessAhiSetAvailable(true);
    EXPECT_EQ(OpenDevice(AHINAME, 1, io(other), 0), IOERR_OPENFAIL) << "only unit 0 exists";
    DeleteIORequest(io(other));
    DeleteMsgPort(port);
}

}  // namespace

namespace {

// The host's output is opened once, by the thread that starts the program;
// the processes that open the device (every effect, every player) only use
// it, so nothing of the host's audio set-up ever runs beside the display's.
TEST_F(DeviceTest, TheOutputIsOpenedOnceAndOnlyByTheMainTask) {
    EXPECT_TRUE(AhiOpenOutput());
    // A second call succeeds without opening the host's output again.
    EXPECT_TRUE(AhiOpenOutput());
    EXPECT_EQ(HeadlessAhiOutputOpenings(), 1);
    EXPECT_EQ(HeadlessAhiOutputOpener(), std::this_thread::get_id());

    std::atomic<int> opened{0};
    auto open_and_close = [] {
        Voice voice;
        return voice.error() == 0;
    };
    for (int i = 0; i < 4; ++i) {
        // Each voice is opened in a fresh thread, and each thread is joined before the next
        // starts, so only one such process runs at a time. None of them may open the output again.
        std::thread process([&] { opened += open_and_close() ? 1 : 0; });
        process.join();
    }
    EXPECT_EQ(opened.load(), 4);
    EXPECT_EQ(HeadlessAhiOutputOpenings(), 1) << "a process opened the host's output";
    EXPECT_EQ(HeadlessAhiOutputOpener(), std::this_thread::get_id());
}

}  // namespace
