// The module renderer on libopenmpt. We recognise the module ourselves from
// its header (libopenmpt would take many other formats too), then let
// libopenmpt render it as 16-bit frames and lay them out as asked.
#include "platform/ptplay/ptplay.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

std::atomic<bool> g_muted{false};

struct PtModule {
    openmpt_module* mod;
    std::int32_t freq;
    std::vector<std::int16_t> scratch;
};

bool is_digit(UBYTE c) { return c >= '0' && c <= '9'; }

// The format tag at offset 1080 of a 31-sample module.
LONG type_of_tag(const UBYTE* tag) {
    static const char* const four[] = {"M.K.", "M!K!", "M&K!", "N.T.", "FLT4", "4CHN", "FEST"};
    static const char* const more[] = {"FLT8", "OKTA", "OCTA", "CD81"};
    for (const char* t : four)
        if (std::memcmp(tag, t, 4) == 0) return PT_MOD_31;
    for (const char* t : more)
        if (std::memcmp(tag, t, 4) == 0) return PT_MOD_MULTI;
    // "6CHN", "8CHN"...: one digit of channels.
    if (is_digit(tag[0]) && tag[0] != '0' && std::memcmp(tag + 1, "CHN", 3) == 0) return PT_MOD_MULTI;
    // "10CH" to "32CH".
    if (is_digit(tag[0]) && is_digit(tag[1]) && tag[2] == 'C' && tag[3] == 'H') {
        int channels = (tag[0] - '0') * 10 + (tag[1] - '0');
        if (channels >= 10 && channels <= 32) return PT_MOD_MULTI;
    }
    return PT_MOD_NONE;
}

unsigned word_at(const UBYTE* p) { return static_cast<unsigned>(p[0]) << 8 | p[1]; }

bool printable_or_nul(const UBYTE* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] != 0 && (p[i] < 32 || p[i] > 126)) return false;
    return true;
}

// The 15-sample format has no tag: accept it only when every header value
// is one a tracker could have written.
bool looks_like_15_samples(const UBYTE* data, LONG size) {
    constexpr int kSamples = 15, kSampleHeader = 30, kSongLength = 20 + kSamples * kSampleHeader;
    if (size < kSongLength + 2 + 128) return false;
    if (!printable_or_nul(data, 20)) return false;
    bool any_sound = false;
    for (int i = 0; i < kSamples; ++i) {
        const UBYTE* s = data + 20 + i * kSampleHeader;
        if (!printable_or_nul(s, 22)) return false;
        unsigned length = word_at(s + 22), finetune = s[24], volume = s[25];
        unsigned repeat = word_at(s + 26), repeat_length = word_at(s + 28);
        if (finetune > 15 || volume > 64 || length > 32768) return false;
        // Some old trackers stored the repeat start in bytes, not words.
        if (repeat > 2 * length || repeat_length > length + 1) return false;
        if (length > 0) any_sound = true;
    }
    unsigned song_length = data[kSongLength];
    if (!any_sound || song_length == 0 || song_length > 128) return false;
    for (int i = 0; i < 128; ++i)
        if (data[kSongLength + 2 + i] > 63) return false;
    return true;
}

}  // namespace

LONG PtTest(const char*, const void* data, LONG size) {
    if (!data || size <= 0) return PT_MOD_NONE;
    const auto* bytes = static_cast<const UBYTE*>(data);
    if (size >= 1084) {
        LONG type = type_of_tag(bytes + 1080);
        if (type != PT_MOD_NONE) return type;
    }
    return looks_like_15_samples(bytes, size) ? PT_MOD_15 : PT_MOD_NONE;
}

APTR PtInit(const void* data, LONG size, LONG freq, LONG type) {
    if (!data || size <= 0 || type == PT_MOD_NONE) return nullptr;
    if (freq < 8000 || freq > 192000) return nullptr;
    // No dithering: the same module renders to the same samples every time.
    const openmpt_module_initial_ctl ctls[] = {{"dither", "0"}, {nullptr, nullptr}};
    int error = 0;
    openmpt_module* mod = openmpt_module_create_from_memory2(data, static_cast<std::size_t>(size), openmpt_log_func_silent,
                                                             nullptr, openmpt_error_func_ignore, nullptr, &error, nullptr,
                                                             ctls);
    if (!mod) return nullptr;
    openmpt_module_set_repeat_count(mod, -1);
    return new PtModule{mod, freq, {}};
}

void PtRender(APTR module, BYTE* left, BYTE* right, LONG stride, LONG frames, LONG scale, LONG depth, LONG channels) {
    auto* pt = static_cast<PtModule*>(module);
    if (!pt || !left || frames <= 0) return;
    const bool stereo = channels >= 2 && right;
    const std::size_t per_frame = stereo ? 2 : 1;
    const auto count = static_cast<std::size_t>(frames);
    pt->scratch.resize(count * per_frame);
    std::size_t done = 0;
    while (done < count) {
        std::int16_t* at = pt->scratch.data() + done * per_frame;
        std::size_t got = stereo ? openmpt_module_read_interleaved_stereo(pt->mod, pt->freq, count - done, at)
                                 : openmpt_module_read_mono(pt->mod, pt->freq, count - done, at);
        if (got == 0) break;  // looping never ends a song; a broken one goes silent
        done += got;
    }
    std::fill(pt->scratch.begin() + static_cast<std::ptrdiff_t>(done * per_frame), pt->scratch.end(), 0);
    if (g_muted.load(std::memory_order_relaxed)) std::fill(pt->scratch.begin(), pt->scratch.end(), 0);

    const std::int32_t gain = std::max<LONG>(scale, 1);
    // The players' usual layouts are the renderer's own: copy them whole.
    const bool packed = stereo ? stride == 4 && right == left + 2 : stride == 2;
    if (depth == 16 && gain == 1 && packed) {
        std::memcpy(left, pt->scratch.data(), count * per_frame * 2);
        return;
    }
    auto write = [&](BYTE* to, std::int16_t sample) {
        std::int32_t s = std::clamp<std::int32_t>(sample * gain, -32768, 32767);
        if (depth == 8) {
            *to = static_cast<BYTE>(s >> 8);
        } else {
            auto s16 = static_cast<std::int16_t>(s);
            std::memcpy(to, &s16, 2);
        }
    };
    for (std::size_t i = 0; i < count; ++i) {
        std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(i) * stride;
        write(left + offset, pt->scratch[i * per_frame]);
        if (stereo) write(right + offset, pt->scratch[i * per_frame + 1]);
    }
}

void PtCleanup(APTR module) {
    auto* pt = static_cast<PtModule*>(module);
    if (!pt) return;
    openmpt_module_destroy(pt->mod);
    delete pt;
}

void PtSetMuted(bool muted) { g_muted.store(muted); }
bool PtMuted() { return g_muted.load(); }
