// Starting and stopping the background music, on the main task. The player
// process itself is in player.cpp.
#include "audio/module.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/dos/dos.h"
#include "platform/ptplay/ptplay.h"
#include "state/music.h"
#include "state/settings.h"

namespace mag {

namespace {

ULONG modbuf_size = 0;
// The renderer decides from the start of the file.
constexpr LONG kTestBytes = 1200;
// A ProTracker module holds at most 31 samples of 128 KiB and 128 patterns
// (of 32 channels at most, 8 KiB each): about 5 MiB. The other formats the
// renderer plays are of the same order; a file beyond this is no module
// and is refused before it is read.
constexpr long kMaxModuleBytes = 16L << 20;

bool music_enabled() { return settings.ahi || settings.ahi_music_only; }

int start_failed() {
    if (music.modbuf) {
        FreeMem(music.modbuf, modbuf_size);
        music.modbuf = nullptr;
        modbuf_size = 0;
    }
    PutStr("some think going wrong whyle trying to crate mod_player process!");
    return 0;
}

// The whole file into modbuf; false after printing why.
bool load_module_file(const char* path) {
    std::FILE* file = OpenFile(path, "rb");
    long size = -1;
    if (file && std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    if (!file || size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        if (file) std::fclose(file);
        PutStr("can't open module");
        return false;
    }
    if (size > kMaxModuleBytes) {
        std::fclose(file);
        Printf("module %s is too big: %ld bytes, at most %ld\n", path, size, kMaxModuleBytes);
        return false;
    }
    // An empty file still gets a buffer, and then fails the module test.
    modbuf_size = static_cast<ULONG>(std::max(size, 1L));
    music.modbuf = AllocMem(modbuf_size, MEMF_ANY | MEMF_CLEAR);
    if (!music.modbuf) {
        std::fclose(file);
        PutStr("can't malloc for module");
        return false;
    }
    std::size_t got = std::fread(music.modbuf, 1, static_cast<std::size_t>(size), file);
    std::fclose(file);
    if (got != static_cast<std::size_t>(size)) {
        PutStr("can't open module");
        return false;
    }
    return true;
}

// The player runs above the main task's priority: it would have queued its
// first buffers before play_module went on. Waiting for that keeps the music
// in step with the caller's clock, which matters when that clock is virtual.
// Bounded, so that a sound system that hangs cannot stop the reader.
void wait_for_player_start() {
    using namespace std::chrono;
    auto until = steady_clock::now() + seconds(2);
    while (music.player_started.load() == 0 && steady_clock::now() < until)
        std::this_thread::sleep_for(microseconds(100));
}

bool player_has_ended() { return music.player_done.load() != 0; }

// Waits a tick at a time until the player has ended, and no longer.
void wait_for_player_end() {
    while (!player_has_ended()) DelayUntil(1, player_has_ended);
}

}  // namespace

int play_module(const char* path) {
    // Callers stop the music first; a second player must never run.
    if (music.player) stop_module();
    if (!load_module_file(path)) return start_failed();
    const auto size = static_cast<LONG>(modbuf_size);
    // Never offer more than the file holds.
    music.type = PtTest(path, music.modbuf, std::min(size, kTestBytes));
    if (music.type == 0) {
        Printf("this module suck!\n");
        return start_failed();
    }
    music.modptr = PtInit(music.modbuf, size, static_cast<LONG>(settings.freq), music.type);
    if (!music.modptr) return start_failed();
    music.player_done.store(0);
    music.player_started.store(0);
    music.player = CreateNewProcTags({{NP_Entry, play_module_routine}, {NP_Priority, 1}, {NP_Name, "Player Process"}});
    if (!music.player) {
        PtCleanup(music.modptr);
        music.modptr = nullptr;
        return start_failed();
    }
    wait_for_player_start();
    return 1;
}

void stop_module() {
    if (!music.player) return;
    if (music.player_done.load() == 0) Signal(ProcessTask(music.player), SIGBREAKF_CTRL_C);
    wait_for_player_end();
    PtCleanup(music.modptr);
    music.modptr = nullptr;
    FreeMem(music.modbuf, modbuf_size);
    music.modbuf = nullptr;
    modbuf_size = 0;
    music.player_done.store(0);
    music.player = nullptr;
}

int play_any_module(const char* path) {
    if (!music_enabled()) return 1;
    return play_module(path);
}

void stop_any_module() {
    if (music_enabled()) stop_module();
}

}  // namespace mag
