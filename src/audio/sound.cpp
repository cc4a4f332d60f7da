// Sound effects: the samples are loaded once; every effect is a process of
// its own that plays its sample with one request and ends.
#include "audio/sound.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/ahi/ahi.h"
#include "platform/dos/dos.h"
#include "platform/exec/exec.h"
#include "state/effects.h"
#include "state/settings.h"

namespace mag {

namespace {

constexpr int kSamples = 5;
constexpr ULONG kSampleRate = 8000;
constexpr BYTE kEffectPriority = 127;  // above the music's requests

// Effect processes that have not ended yet: their sample must stay.
std::atomic<int> effects_running{0};
// Set by an effect process once its sample is under way (or cannot be).
// play_sound waits for it, as the effect process, being of higher priority,
// would have run that far before the caller went on; so the next call cannot
// overwrite `number` before it was read, and the caller's 10 ticks start
// with the sound.
std::atomic<bool> effect_started{true};

void announce_started() { effect_started.store(true); }

// Bounded, so that a sound system that hangs cannot stop the reader.
void wait_for_effect_start() {
    using namespace std::chrono;
    auto until = steady_clock::now() + seconds(2);
    while (!effect_started.load() && steady_clock::now() < until) std::this_thread::sleep_for(microseconds(100));
}

// The effects are short raw samples; four megabytes are minutes of sound at
// the lowest quality. A larger file is refused before it is read.
constexpr long kMaxSampleBytes = 4L << 20;

[[noreturn]] void sound_file_failed() {
    PutStr("can't open sound file");
    Exit(0);
}

IORequest* io(AHIRequest* request) { return reinterpret_cast<IORequest*>(&request->ahir_Std); }

}  // namespace

void load_sound(const char* path, int n) {
    if (n < 0 || n >= kSamples) return;
    std::FILE* file = OpenFile(path, "rb");
    if (!file) sound_file_failed();
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        sound_file_failed();
    }
    if (size > kMaxSampleBytes) {
        std::fclose(file);
        Printf("sound file %s is too big: %ld bytes, at most %ld\n", path, size, kMaxSampleBytes);
        sound_file_failed();
    }
    if (effects.snd_buffer[n]) FreeMem(effects.snd_buffer[n], static_cast<ULONG>(effects.sound_file_size[n]));
    effects.snd_buffer[n] = nullptr;
    effects.sound_file_size[n] = 0;
    // An empty file is an effect that plays nothing.
    if (size > 0) {
        auto* buffer = static_cast<UBYTE*>(AllocMem(static_cast<ULONG>(size), MEMF_ANY));
        if (!buffer) {
            // No memory for a sample counts as a missing sample.
            std::fclose(file);
            sound_file_failed();
        }
        std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(size), file);
        effects.snd_buffer[n] = buffer;
        effects.sound_file_size[n] = static_cast<LONG>(got);
    }
    std::fclose(file);
}

void load_all_sounds() {
    if (!settings.ahi && !settings.ahi_fx_only) return;
    Printf("load sounds over ahi...");
    load_sound("PROGDIR:data/sounds/click.raw", 0);
    load_sound("PROGDIR:data/sounds/flip_page.raw", 1);
    PutStr("ok!");
}

void play_sound(int n) {
    effects.number.store(n);
    effect_started.store(false);
    ++effects_running;
    Process* process = CreateNewProcTags(
        {{NP_Entry, play_sound_routine}, {NP_Priority, 1}, {NP_Name, "Ahi raw-sound-player Process"}});
    if (process)
        wait_for_effect_start();
    else
        --effects_running;  // no effect, as when the device is missing
    Delay(10);
}

void play_sound_routine() {
    const LONG n = effects.number.load();
    const bool known = n >= 0 && n < kSamples;

    AhiDeviceRegister();
    MsgPort* port = CreateMsgPort();
    AHIRequest* request = port ? reinterpret_cast<AHIRequest*>(CreateIORequest(port, sizeof(AHIRequest))) : nullptr;
    bool open = false;
    if (request) {
        request->ahir_Version = 4;
        open = OpenDevice(AHINAME, 0, io(request), 0) == 0;
    }
    if (!open) {
        Printf("Unable to open %s/0 version 4\n", AHINAME);
        announce_started();
    } else {
        request->ahir_Std.io_Message.mn_Node.ln_Pri = kEffectPriority;
        request->ahir_Std.io_Command = CMD_WRITE;
        request->ahir_Std.io_Data = known ? effects.snd_buffer[n] : nullptr;
        request->ahir_Std.io_Length =
            known && effects.snd_buffer[n] ? static_cast<ULONG>(effects.sound_file_size[n]) : 0;
        request->ahir_Std.io_Offset = 0;
        request->ahir_Frequency = kSampleRate;
        request->ahir_Type = AHIST_M8S;
        request->ahir_Volume = 0x10000;
        request->ahir_Position = 0x8000;
        request->ahir_Link = nullptr;
        // DoIO in its two halves, to tell play_sound in between.
        SendIO(io(request));
        announce_started();
        WaitIO(io(request));
    }
    if (open) CloseDevice(io(request));
    if (request) DeleteIORequest(io(request));
    if (port) DeleteMsgPort(port);
    --effects_running;
}

void wait_for_sounds() {
    while (effects_running.load() > 0) Delay(1);
}

void free_sounds() {
    // An effect still playing reads its sample: let it finish first.
    wait_for_sounds();
    for (int n = 0; n < kSamples; ++n) {
        if (effects.snd_buffer[n]) FreeMem(effects.snd_buffer[n], static_cast<ULONG>(effects.sound_file_size[n]));
        effects.snd_buffer[n] = nullptr;
        effects.sound_file_size[n] = 0;
    }
}

}  // namespace mag
