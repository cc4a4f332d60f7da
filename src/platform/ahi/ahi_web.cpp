// The audio output of the browser build: the page's Web Audio context plays
// what a feeding thread of ours mixes.
//
// The page's audio worklet (web/mag-audio.worklet.js) reads the frames from
// a ring in our shared memory, already as the two planes of floats Web
// Audio plays, so that it only copies blocks; the feeding thread keeps the
// ring filled about 60 ms ahead of it with the mixer's output. When the
// context does not run (no user gesture yet, no audio device), the feeder
// goes on mixing at the output rate by our own clock, as a sound card
// playing into nothing would, so that requests still end on time.
#include <emscripten.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "platform/ahi/ahi.h"
#include "platform/ahi/ahi_mixer.h"
#include "platform/page/page_web.h"
#include "platform/timer/timer.h"

namespace {

constexpr int kRingFrames = 16384;  // a power of two
constexpr int kAhead = 3072;        // frames kept ahead of the worklet: 64 ms at 48000 Hz
constexpr int kChunk = 1024;       // frames mixed at once, at most
constexpr double kPollMs = 30.0;   // the feeder's own clock while nothing plays: under half of kAhead
constexpr double kWatchMs = 100.0; // how soon a stopped worklet is noticed
constexpr std::uint64_t kStalledNs = 250000000;

// Read by the worklet by index; the order is its contract.
struct AudioRing {
    std::int32_t written;   // frames written so far
    std::int32_t read;      // frames the worklet has taken
    std::int32_t capacity;  // kRingFrames
    std::int32_t ahead;     // kAhead
    float left[kRingFrames];
    float right[kRingFrames];
};

// The output's state.
struct WebOutput {
    AudioRing ring = {0, 0, kRingFrames, kAhead, {}, {}};  // shared with the worklet
    std::mutex output_lock;  // the opening
    bool open = false;
};
WebOutput g_output;

void feed() {
    std::int16_t chunk[kChunk * 2];
    std::int32_t last_read = 0;
    std::uint64_t last_progress = TimerNowNs();
    std::uint64_t clock_frames = 0;  // frames due by our own clock while the worklet is stalled
    std::uint64_t clock_origin = 0;
    const std::uint32_t rate = AhiMixerOutputRate();
    for (;;) {
        const std::int32_t read = __atomic_load_n(&g_output.ring.read, __ATOMIC_SEQ_CST);
        const std::uint64_t now = TimerNowNs();
        std::int32_t written = g_output.ring.written;
        if (read != last_read) {
            last_read = read;
            last_progress = now;
            clock_origin = 0;
        }
        std::int32_t target = read + kAhead;
        if (now - last_progress > kStalledNs) {
            // Nobody listens: the ring's contents are dropped as our clock passes them.
            if (!clock_origin) {
                clock_origin = now;
                clock_frames = static_cast<std::uint64_t>(written);
            }
            target = static_cast<std::int32_t>(clock_frames + (now - clock_origin) * rate / 1000000000ull) + kAhead;
        }
        if (written - target >= 0) {
            // The worklet wakes us when the ring is half empty; the time-out
            // keeps our own clock going when nothing plays, and while the
            // worklet plays it only watches for it stopping.
            emscripten_futex_wait(&g_output.ring.read, static_cast<std::uint32_t>(read),
                                  clock_origin ? kPollMs : kWatchMs);
            continue;
        }
        const int frames = std::min(kChunk, target - written);
        AhiMixerMix(chunk, static_cast<std::size_t>(frames));
        for (int i = 0; i < frames; ++i) {
            const std::uint32_t at = static_cast<std::uint32_t>(written + i) % kRingFrames;
            g_output.ring.left[at] = chunk[i * 2] * (1.0f / 32768.0f);
            g_output.ring.right[at] = chunk[i * 2 + 1] * (1.0f / 32768.0f);
        }
        __atomic_store_n(&g_output.ring.written, written + frames, __ATOMIC_SEQ_CST);
    }
}

}  // namespace

bool AhiBackendOpenOutput(std::string& why) {
    std::lock_guard<std::mutex> guard(g_output.output_lock);
    if (g_output.open) return true;
    WebPageAttach();
    // The page makes the context (or says it cannot: 0) and its worklet.
    const int rate = MAIN_THREAD_EM_ASM_INT({ return magHost.openAudio($0); }, &g_output.ring);
    if (rate <= 0) {
        why = "the page could not start Web Audio";
        return false;
    }
    AhiMixerSetOutputRate(static_cast<std::uint32_t>(rate));
    std::thread(feed).detach();
    g_output.open = true;
    return true;
}

// The sound card plays on whatever the processes do: a chain that runs dry
// is not waited for.
void AhiBackendPrepareDevice() { AhiMixerSetLinkWaitMs(0); }
