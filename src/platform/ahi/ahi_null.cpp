// The headless audio output: paced by the virtual clock, optionally kept
// for tests to read back sample by sample.
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ahi/ahi.h"
#include "platform/host/headless.h"
#include "platform/ahi/ahi_mixer.h"
#include "platform/timer/timer.h"

namespace {

// The headless backend paces mixing by the virtual clock: on_clock turns the clock time elapsed
// since origin_ns into a frame count at the output rate and mixes the frames not yet done, in
// chunks, keeping them when recording. HeadlessOutput holds all state: pace_lock guards pacing and
// recording, opener_lock the opener thread id, and the atomics need neither lock.
// AhiBackendPrepareDevice restarts the pace and installs on_clock as the clock listener. The test
// controls change availability, rate, driving and recording; a rate or driving change restarts the
// pace so frames count from that moment.
constexpr int kDefaultLinkWaitMs = 2000;
// Caps each AhiMixerMix call at 1024 frames, so the scratch chunk never holds more than 2048
// samples.
constexpr std::size_t kChunk = 1024;

// The headless output's state.
struct HeadlessOutput {
    std::atomic<bool> available{true};
    std::atomic<int> openings{0};
    std::mutex opener_lock;
    std::thread::id opener;  // the thread of the last opening, under opener_lock
    std::mutex pace_lock;  // everything below
    // When false, on_clock still advances done but mixes nothing; HeadlessAhiPull mixes either
    // way.
    bool driven = true;
    std::uint32_t rate = 48000;
    std::uint64_t origin_ns = 0;  // the clock time that frame 0 below stands for
    std::uint64_t done = 0;       // frames mixed by the clock since origin_ns
    bool recording = false;
    std::vector<std::int16_t> record;
    std::vector<std::int16_t> chunk;
};
HeadlessOutput g_output;

// Mixes (and keeps, when recording) frames; g_output.pace_lock is held.
void mix_locked(std::size_t frames) {
    while (frames) {
        // Example: 2500 frames mix as 1024, 1024, then 452, with chunk resized to two samples per
        // frame each pass.
        std::size_t n = std::min(frames, kChunk);
        g_output.chunk.resize(n * 2);
        AhiMixerMix(g_output.chunk.data(), n);
        if (g_output.recording) g_output.record.insert(g_output.record.end(), g_output.chunk.begin(), g_output.chunk.end());
        frames -= n;
    }
}

void restart_pace_locked() {
    g_output.origin_ns = TimerNowNs();
    g_output.done = 0;
}

void on_clock(std::uint64_t now) {
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    if (now <= g_output.origin_ns) return;
    // The 128-bit product keeps elapsed nanoseconds times rate from overflowing on long runs.
    // Example: 10 ms at 48000 Hz gives 480 frames. The target counts from origin_ns, so rounding
    // down in one call is made up in the next.
    auto target = static_cast<std::uint64_t>(static_cast<unsigned __int128>(now - g_output.origin_ns) * g_output.rate / 1000000000u);
    // An earlier time, or less than one new frame since the last call, mixes nothing.
    if (target <= g_output.done) return;
    std::uint64_t frames = target - g_output.done;
    // done advances even when the mix below is skipped, so skipped silence is never mixed later.
    g_output.done = target;
    // Silence nobody listens to costs nothing.
    if (!g_output.driven || (!g_output.recording && !AhiMixerBusy())) return;
    mix_locked(static_cast<std::size_t>(frames));
}

}  // namespace

bool AhiBackendOpenOutput() {
    // Counted on every call, including when the output is unavailable.
    ++g_output.openings;
    {
        std::lock_guard<std::mutex> guard(g_output.opener_lock);
        g_output.opener = std::this_thread::get_id();
    }
    return g_output.available.load();
}

void AhiBackendPrepareDevice() {
    {
        std::lock_guard<std::mutex> guard(g_output.pace_lock);
        restart_pace_locked();
    }
    AhiMixerSetOutputRate(g_output.rate);
    AhiMixerSetLinkWaitMs(kDefaultLinkWaitMs);
    HeadlessSetClockListener(on_clock);
}

void HeadlessAhiReset() {
    g_output.available.store(true);
    AhiOpenOutput();
    AhiMixerSetOutputOpen(true);
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    g_output.driven = true;
    g_output.rate = 48000;
    AhiMixerSetOutputRate(g_output.rate);
    AhiMixerSetLinkWaitMs(kDefaultLinkWaitMs);
    g_output.recording = false;
    g_output.record.clear();
    g_output.record.shrink_to_fit();
    // The new rate counts from now, not from the old origin.
    restart_pace_locked();
}

void HeadlessAhiSetAvailable(bool available) {
    g_output.available.store(available);
    AhiMixerSetOutputOpen(available);
}

int HeadlessAhiOutputOpenings() { return g_output.openings.load(); }

std::thread::id HeadlessAhiOutputOpener() {
    std::lock_guard<std::mutex> guard(g_output.opener_lock);
    return g_output.opener;
}

void HeadlessAhiSetClockDriven(bool driven) {
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    g_output.driven = driven;
    restart_pace_locked();
}

void HeadlessAhiSetRate(std::uint32_t rate) {
    // A zero rate is ignored and the current one stays.
    if (!rate) return;
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    g_output.rate = rate;
    AhiMixerSetOutputRate(rate);
    restart_pace_locked();
}

void HeadlessAhiSetLinkWaitMs(int milliseconds) { AhiMixerSetLinkWaitMs(milliseconds); }

// Mixes exactly the frames asked, whatever driven, busy or the clock say, and leaves done
// untouched.
void HeadlessAhiPull(std::size_t frames) {
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    mix_locked(frames);
}

void HeadlessAhiRecord(bool on) {
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    g_output.recording = on;
    // Starting clears the previous recording; stopping keeps it for HeadlessAhiRecorded.
    if (on) g_output.record.clear();
}

std::vector<std::int16_t> HeadlessAhiRecorded() {
    std::lock_guard<std::mutex> guard(g_output.pace_lock);
    return g_output.record;
}

int HeadlessAhiOpenVoices() { return AhiMixerGetStats().open_voices; }
int HeadlessAhiQueuedRequests() { return AhiMixerGetStats().queued_requests; }
