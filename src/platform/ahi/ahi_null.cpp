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

constexpr int kDefaultLinkWaitMs = 2000;
constexpr std::size_t kChunk = 1024;

std::atomic<bool> g_available{true};

std::mutex g_pace_lock;  // everything below
bool g_driven = true;
std::uint32_t g_rate = 48000;
std::uint64_t g_origin_ns = 0;  // the clock time that frame 0 below stands for
std::uint64_t g_done = 0;       // frames mixed by the clock since g_origin_ns
bool g_recording = false;
std::vector<std::int16_t> g_record;
std::vector<std::int16_t> g_chunk;

// Mixes (and keeps, when recording) frames; g_pace_lock is held.
void mix_locked(std::size_t frames) {
    while (frames) {
        std::size_t n = std::min(frames, kChunk);
        g_chunk.resize(n * 2);
        AhiMixerMix(g_chunk.data(), n);
        if (g_recording) g_record.insert(g_record.end(), g_chunk.begin(), g_chunk.end());
        frames -= n;
    }
}

void restart_pace_locked() {
    g_origin_ns = TimerNowNs();
    g_done = 0;
}

void on_clock(std::uint64_t now) {
    std::lock_guard<std::mutex> guard(g_pace_lock);
    if (now <= g_origin_ns) return;
    auto target = static_cast<std::uint64_t>(static_cast<unsigned __int128>(now - g_origin_ns) * g_rate / 1000000000u);
    if (target <= g_done) return;
    std::uint64_t frames = target - g_done;
    g_done = target;
    // Silence nobody listens to costs nothing.
    if (!g_driven || (!g_recording && !AhiMixerBusy())) return;
    mix_locked(static_cast<std::size_t>(frames));
}

std::atomic<int> g_openings{0};
std::mutex g_opener_lock;
std::thread::id g_opener;

}  // namespace

bool AhiBackendOpenOutput() {
    ++g_openings;
    {
        std::lock_guard<std::mutex> guard(g_opener_lock);
        g_opener = std::this_thread::get_id();
    }
    return g_available.load();
}

void AhiBackendPrepareDevice() {
    {
        std::lock_guard<std::mutex> guard(g_pace_lock);
        restart_pace_locked();
    }
    AhiMixerSetOutputRate(g_rate);
    AhiMixerSetLinkWaitMs(kDefaultLinkWaitMs);
    HeadlessSetClockListener(on_clock);
}

void HeadlessAhiReset() {
    g_available.store(true);
    AhiOpenOutput();
    AhiMixerSetOutputOpen(true);
    std::lock_guard<std::mutex> guard(g_pace_lock);
    g_driven = true;
    g_rate = 48000;
    AhiMixerSetOutputRate(g_rate);
    AhiMixerSetLinkWaitMs(kDefaultLinkWaitMs);
    g_recording = false;
    g_record.clear();
    g_record.shrink_to_fit();
    restart_pace_locked();
}

void HeadlessAhiSetAvailable(bool available) {
    g_available.store(available);
    AhiMixerSetOutputOpen(available);
}

int HeadlessAhiOutputOpenings() { return g_openings.load(); }

std::thread::id HeadlessAhiOutputOpener() {
    std::lock_guard<std::mutex> guard(g_opener_lock);
    return g_opener;
}

void HeadlessAhiSetClockDriven(bool driven) {
    std::lock_guard<std::mutex> guard(g_pace_lock);
    g_driven = driven;
    restart_pace_locked();
}

void HeadlessAhiSetRate(std::uint32_t rate) {
    if (!rate) return;
    std::lock_guard<std::mutex> guard(g_pace_lock);
    g_rate = rate;
    AhiMixerSetOutputRate(rate);
    restart_pace_locked();
}

void HeadlessAhiSetLinkWaitMs(int milliseconds) { AhiMixerSetLinkWaitMs(milliseconds); }

void HeadlessAhiPull(std::size_t frames) {
    std::lock_guard<std::mutex> guard(g_pace_lock);
    mix_locked(frames);
}

void HeadlessAhiRecord(bool on) {
    std::lock_guard<std::mutex> guard(g_pace_lock);
    g_recording = on;
    if (on) g_record.clear();
}

std::vector<std::int16_t> HeadlessAhiRecorded() {
    std::lock_guard<std::mutex> guard(g_pace_lock);
    return g_record;
}

int HeadlessAhiOpenVoices() { return AhiMixerGetStats().open_voices; }
int HeadlessAhiQueuedRequests() { return AhiMixerGetStats().queued_requests; }
