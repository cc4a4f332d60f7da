// Starting and stopping the background music, on the main task. The player
// process itself is in player.cpp.
#include "audio/module.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/dos/dos.h"
#include "platform/ptplay/ptplay.h"
#include "startup/settings.h"

namespace mag {

APTR modbuf = nullptr;
APTR modptr = nullptr;
LONG type = 0;
Process* player = nullptr;
std::atomic<ULONG> player_done{0};
std::atomic<ULONG> player_started{0};

namespace {

ULONG modbuf_size = 0;
// The renderer decides from the start of the file.
constexpr LONG kTestBytes = 1200;

bool music_enabled() { return ahi || ahi_music_only; }

int start_failed() {
    if (modbuf) {
        FreeMem(modbuf, modbuf_size);
        modbuf = nullptr;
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
    // An empty file still gets a buffer, and then fails the module test.
    modbuf_size = static_cast<ULONG>(std::max(size, 1L));
    modbuf = AllocMem(modbuf_size, MEMF_ANY | MEMF_CLEAR);
    if (!modbuf) {
        std::fclose(file);
        PutStr("can't malloc for module");
        return false;
    }
    std::size_t got = std::fread(modbuf, 1, static_cast<std::size_t>(size), file);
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
    while (player_started.load() == 0 && steady_clock::now() < until) std::this_thread::sleep_for(microseconds(100));
}

bool player_has_ended() { return player_done.load() != 0; }

// Waits a tick at a time until the player has ended, and no longer.
void wait_for_player_end() {
    while (!player_has_ended()) DelayUntil(1, player_has_ended);
}

}  // namespace

int play_module(const char* path) {
    // Callers stop the music first; a second player must never run.
    if (player) stop_module();
    if (!load_module_file(path)) return start_failed();
    const auto size = static_cast<LONG>(modbuf_size);
    // Never offer more than the file holds.
    type = PtTest(path, modbuf, std::min(size, kTestBytes));
    if (type == 0) {
        Printf("this module suck!\n");
        return start_failed();
    }
    modptr = PtInit(modbuf, size, static_cast<LONG>(freq), type);
    if (!modptr) return start_failed();
    player_done.store(0);
    player_started.store(0);
    player = CreateNewProcTags({{NP_Entry, play_module_routine}, {NP_Priority, 1}, {NP_Name, "Player Process"}});
    if (!player) {
        PtCleanup(modptr);
        modptr = nullptr;
        return start_failed();
    }
    wait_for_player_start();
    return 1;
}

void stop_module() {
    if (!player) return;
    if (player_done.load() == 0) Signal(ProcessTask(player), SIGBREAKF_CTRL_C);
    wait_for_player_end();
    PtCleanup(modptr);
    modptr = nullptr;
    FreeMem(modbuf, modbuf_size);
    modbuf = nullptr;
    modbuf_size = 0;
    player_done.store(0);
    player = nullptr;
}

int play_any_module(const char* path) {
    if (!music_enabled()) return 1;
    return play_module(path);
}

void stop_any_module() {
    if (music_enabled()) stop_module();
}

}  // namespace mag
