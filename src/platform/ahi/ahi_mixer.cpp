// The audio device's mixer. Each chain is a run of linked requests playing
// one after the other; every chain is resampled to the output rate with
// linear interpolation and added into a 32-bit accumulator, then clamped.
#include "platform/ahi/ahi_mixer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ahi/ahi.h"

namespace {

// One opening of the device. Its requests (and copies of them) point here
// through io_Unit.
struct Voice {
    std::uint64_t activity = 0;  // requests sent or aborted, and the close: a waiting mix call watches it
};

struct Chain {
    std::deque<AHIRequest*> queue;   // the front one plays, the others follow it
    // Where the front request plays: frame `index` plus phase/rate of the
    // next. Exact steps, so that a request lasts exactly as long as it should.
    std::uint64_t index = 0;
    std::uint32_t phase = 0;
    Voice* voice = nullptr;          // null once the voice has closed
    AHIRequest* last_done = nullptr; // the last request it finished, to take a late link
    bool linked = false;             // it has had a linked request: more are likely to follow
};

struct Mixer {
    std::mutex pull_lock;  // one mix call at a time
    std::mutex lock;       // everything below
    std::condition_variable changed;
    std::vector<std::unique_ptr<Chain>> chains;
    int open_voices = 0;
    int queued = 0;
    std::uint32_t rate = 48000;
    int link_wait_ms = 0;
    std::uint64_t frames = 0;
    std::vector<std::int32_t> accumulator;  // used under pull_lock only
};

std::atomic<bool> g_output_open{false};
std::string g_no_output_reason;  // written once, by AhiOpenOutput on the main task

// Never destroyed: a sound card's thread may still pull while the program exits.
Mixer& mixer() {
    static Mixer* instance = new Mixer;
    return *instance;
}

Voice* voice_of(IORequest* request) { return reinterpret_cast<Voice*>(request->io_Unit); }
AHIRequest* ahi_of(IORequest* request) { return reinterpret_cast<AHIRequest*>(request); }
IORequest* io_of(AHIRequest* request) { return reinterpret_cast<IORequest*>(&request->ahir_Std); }

std::uint32_t frame_bytes(ULONG type) {
    switch (type) {
        case AHIST_M8S: return 1;
        case AHIST_M16S: return 2;
        case AHIST_S16S: return 4;
        default: return 0;
    }
}

std::uint64_t frames_of(const AHIRequest* request) {
    return request->ahir_Std.io_Length / frame_bytes(request->ahir_Type);
}

struct Frame {
    std::int32_t left, right;
};

Frame sample_at(const AHIRequest* request, std::uint64_t index) {
    const auto* data = static_cast<const UBYTE*>(request->ahir_Std.io_Data);
    switch (request->ahir_Type) {
        case AHIST_M8S: {
            std::int32_t s = static_cast<std::int8_t>(data[index]) * 256;
            return {s, s};
        }
        case AHIST_M16S: {
            std::int16_t s;
            std::memcpy(&s, data + index * 2, 2);
            return {s, s};
        }
        default: {
            std::int16_t s[2];
            std::memcpy(s, data + index * 4, 4);
            return {s[0], s[1]};
        }
    }
}

// Gains in 16.16: volume times a balance that keeps both sides at full
// strength in the centre, so that a centred request comes out unchanged.
void gains_of(const AHIRequest* request, std::int64_t& left, std::int64_t& right) {
    std::int64_t volume = std::clamp<std::int64_t>(request->ahir_Volume, 0, 0x10000);
    std::int64_t position = std::clamp<std::int64_t>(request->ahir_Position, 0, 0x10000);
    left = volume * std::min<std::int64_t>(0x10000, 2 * (0x10000 - position)) >> 16;
    right = volume * std::min<std::int64_t>(0x10000, 2 * position) >> 16;
}

// Adds the front request of the chain into acc (count frames at most);
// returns the frames written. `finished` tells whether the request has
// played its last frame.
std::size_t render(Chain& chain, std::int32_t* acc, std::size_t count, std::uint32_t rate, bool& finished) {
    AHIRequest* request = chain.queue.front();
    const AHIRequest* next = chain.queue.size() > 1 ? chain.queue[1] : nullptr;
    const std::uint64_t length = frames_of(request);
    const std::uint32_t step = request->ahir_Frequency;
    std::int64_t left_gain, right_gain;
    gains_of(request, left_gain, right_gain);
    std::size_t written = 0;
    if (step == rate && chain.phase == 0 && left_gain == 0x10000 && right_gain == 0x10000 &&
        request->ahir_Type == AHIST_S16S) {
        // The music at the output's own rate: frames are added as they are.
        written = static_cast<std::size_t>(std::min<std::uint64_t>(count, length - std::min(length, chain.index)));
        const auto* data = static_cast<const UBYTE*>(request->ahir_Std.io_Data) + chain.index * 4;
        for (std::size_t k = 0; k < written; ++k) {
            std::int16_t frame[2];
            std::memcpy(frame, data + k * 4, 4);
            acc[2 * k] += frame[0];
            acc[2 * k + 1] += frame[1];
        }
        chain.index += written;
    }
    while (written < count && chain.index < length) {
        Frame a = sample_at(request, chain.index);
        if (chain.phase) {
            // The frame after the last one is the first of the request that follows.
            Frame b = chain.index + 1 < length ? sample_at(request, chain.index + 1)
                      : next && frames_of(next) ? sample_at(next, 0)
                                                : a;
            auto fraction = static_cast<std::int64_t>((static_cast<std::uint64_t>(chain.phase) << 16) / rate);
            a.left += static_cast<std::int32_t>(((b.left - a.left) * fraction) >> 16);
            a.right += static_cast<std::int32_t>(((b.right - a.right) * fraction) >> 16);
        }
        acc[2 * written] += static_cast<std::int32_t>((a.left * left_gain) >> 16);
        acc[2 * written + 1] += static_cast<std::int32_t>((a.right * right_gain) >> 16);
        std::uint64_t phase = static_cast<std::uint64_t>(chain.phase) + step;
        if (phase >= rate) {
            chain.index += phase / rate;
            phase %= rate;
        }
        chain.phase = static_cast<std::uint32_t>(phase);
        ++written;
    }
    finished = chain.index >= length;
    if (finished) chain.index -= length;  // the phase carries into the next request
    return written;
}

void reply_all(std::vector<AHIRequest*>& done) {
    for (AHIRequest* request : done) ReplyDeviceRequest(io_of(request));
    done.clear();
}

// Takes a request out of whatever chain holds it; false when none does.
bool remove_request(Mixer& m, AHIRequest* request) {
    for (auto& chain : m.chains) {
        auto it = std::find(chain->queue.begin(), chain->queue.end(), request);
        if (it == chain->queue.end()) continue;
        if (it == chain->queue.begin()) chain->index = chain->phase = 0;
        chain->queue.erase(it);
        --m.queued;
        // An aborted chain takes no late link: the request it would follow
        // may be freed, and its memory reused for a request of a new chain.
        if (chain->queue.empty()) chain->last_done = nullptr;
        return true;
    }
    return false;
}

// --- device functions --------------------------------------------------------

BYTE open_device(ULONG unit, IORequest* request, ULONG) {
    if (unit != 0 || request->io_Message.mn_Length < sizeof(AHIRequest)) return IOERR_OPENFAIL;
    // Processes only use the output the main task opened.
    if (!g_output_open.load()) return IOERR_OPENFAIL;
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    request->io_Unit = reinterpret_cast<Unit*>(new Voice);
    ++m.open_voices;
    return 0;
}

void close_device(IORequest* request) {
    Mixer& m = mixer();
    Voice* voice = voice_of(request);
    if (!voice) return;
    std::vector<AHIRequest*> aborted;
    {
        std::lock_guard<std::mutex> guard(m.lock);
        // Requests still playing on a closing voice end here.
        for (auto& chain : m.chains) {
            for (auto it = chain->queue.begin(); it != chain->queue.end();) {
                if (voice_of(io_of(*it)) == voice) {
                    if (it == chain->queue.begin()) chain->index = chain->phase = 0;
                    aborted.push_back(*it);
                    it = chain->queue.erase(it);
                    --m.queued;
                } else {
                    ++it;
                }
            }
            if (chain->voice == voice) {
                chain->voice = nullptr;
                chain->last_done = nullptr;
            }
        }
        --m.open_voices;
        delete voice;
    }
    m.changed.notify_all();
    request->io_Unit = nullptr;
    for (AHIRequest* r : aborted) r->ahir_Std.io_Error = IOERR_ABORTED;
    reply_all(aborted);
}

bool playable(const AHIRequest* request) {
    if (!frame_bytes(request->ahir_Type)) return false;
    if (request->ahir_Frequency == 0 || request->ahir_Frequency > 1000000) return false;
    return request->ahir_Std.io_Length == 0 || request->ahir_Std.io_Data;
}

void begin_io(IORequest* io) {
    AHIRequest* request = ahi_of(io);
    io->io_Error = 0;
    request->ahir_Std.io_Actual = 0;
    if (io->io_Command != CMD_WRITE) {
        io->io_Error = IOERR_NOCMD;
        ReplyDeviceRequest(io);
        return;
    }
    if (!playable(request)) {
        io->io_Error = AHIE_BADSAMPLETYPE;
        ReplyDeviceRequest(io);
        return;
    }
    Mixer& m = mixer();
    {
        std::lock_guard<std::mutex> guard(m.lock);
        Voice* voice = voice_of(io);
        ++voice->activity;
        ++m.queued;
        Chain* target = nullptr;
        if (AHIRequest* link = request->ahir_Link) {
            for (auto& chain : m.chains) {
                if (chain->voice != voice) continue;
                bool follows = chain->queue.empty() ? chain->last_done == link : chain->queue.back() == link;
                if (follows) {
                    target = chain.get();
                    break;
                }
            }
        }
        if (!target) {
            m.chains.push_back(std::make_unique<Chain>());
            target = m.chains.back().get();
            target->voice = voice;
        }
        if (request->ahir_Link) target->linked = true;
        target->queue.push_back(request);
    }
    m.changed.notify_all();
}

void abort_io(IORequest* io) {
    Mixer& m = mixer();
    bool found;
    {
        std::lock_guard<std::mutex> guard(m.lock);
        found = remove_request(m, ahi_of(io));
        if (found) ++voice_of(io)->activity;
    }
    if (!found) return;  // already finished and replied
    m.changed.notify_all();
    io->io_Error = IOERR_ABORTED;
    ReplyDeviceRequest(io);
}

const DeviceOps kOps = {open_device, close_device, begin_io, abort_io};

}  // namespace

const DeviceOps* AhiMixerOps() { return &kOps; }

void AhiDeviceRegister() {
    static std::once_flag once;
    std::call_once(once, [] {
        AhiBackendPrepareDevice();
        AddDevice(AHINAME, AhiMixerOps());
    });
}

bool AhiOpenOutput() {
    AhiDeviceRegister();
    static std::once_flag once;
    std::call_once(once, [] {
        std::string why;
        const bool open = AhiBackendOpenOutput(why);
        AhiMixerSetOutputOpen(open, why);
    });
    return g_output_open.load();
}

const char* AhiNoOutputReason() {
    return g_output_open.load() ? nullptr : g_no_output_reason.empty() ? nullptr : g_no_output_reason.c_str();
}

void AhiMixerSetOutputOpen(bool open, const std::string& why) {
    g_no_output_reason = open ? std::string() : why.empty() ? "no reason given" : why;
    g_output_open.store(open);
}

void AhiMixerSetOutputRate(std::uint32_t rate) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    if (rate) m.rate = rate;
}

std::uint32_t AhiMixerOutputRate() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    return m.rate;
}

void AhiMixerSetLinkWaitMs(int milliseconds) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    m.link_wait_ms = std::max(0, milliseconds);
}

void AhiMixerMix(std::int16_t* out, std::size_t frames) {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> pull(m.pull_lock);
    m.accumulator.assign(frames * 2, 0);
    std::int32_t* acc = m.accumulator.data();
    std::vector<AHIRequest*> done;
    std::unique_lock<std::mutex> guard(m.lock);
    const std::uint32_t rate = m.rate;
    // Chains started during this call begin with the next one.
    const std::size_t count = m.chains.size();
    for (std::size_t i = 0; i < count; ++i) {
        Chain& chain = *m.chains[i];
        std::size_t filled = 0;
        for (;;) {
            if (chain.queue.empty()) {
                if (m.link_wait_ms <= 0 || !chain.voice || !chain.linked) break;
                // The thread that refills this chain needs its reply first.
                guard.unlock();
                reply_all(done);
                guard.lock();
                if (chain.queue.empty() && chain.voice) {
                    std::uint64_t seen = chain.voice->activity;
                    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m.link_wait_ms);
                    m.changed.wait_until(guard, deadline, [&] {
                        return !chain.queue.empty() || !chain.voice || chain.voice->activity != seen;
                    });
                }
                if (chain.queue.empty()) break;
            }
            if (filled == frames) break;
            bool finished = false;
            filled += render(chain, acc + 2 * filled, frames - filled, rate, finished);
            if (finished) {
                AHIRequest* request = chain.queue.front();
                chain.queue.pop_front();
                chain.last_done = request;
                request->ahir_Std.io_Actual = request->ahir_Std.io_Length;
                --m.queued;
                done.push_back(request);
            }
        }
    }
    std::erase_if(m.chains, [](const std::unique_ptr<Chain>& chain) { return chain->queue.empty(); });
    m.frames += frames;
    guard.unlock();
    reply_all(done);
    for (std::size_t k = 0; k < frames * 2; ++k)
        out[k] = static_cast<std::int16_t>(std::clamp<std::int32_t>(acc[k], -32768, 32767));
}

bool AhiMixerBusy() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    return m.queued > 0;
}

AhiMixerStats AhiMixerGetStats() {
    Mixer& m = mixer();
    std::lock_guard<std::mutex> guard(m.lock);
    return {m.open_voices, m.queued, m.frames};
}
