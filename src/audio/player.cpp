// The "Player Process": two buffers, each rendered while the other plays,
// sent as write requests linked to each other so that the audio device
// always holds the next buffer and the music has no gaps.
#include <cstring>

#include "audio/module.h"
#include "platform/ahi/ahi.h"
#include "platform/dos/dos.h"
#include "platform/ptplay/ptplay.h"
#include "state/music.h"
#include "state/settings.h"

namespace mag {

namespace {

constexpr LONG kFullVolume = 0x10000;
constexpr LONG kCentre = 0x8000;

struct PlayerResources {
    MsgPort* port = nullptr;
    AHIRequest* request1 = nullptr;  // made on the port
    AHIRequest* request2 = nullptr;  // a copy of the first, on the same voice
    bool device_open = false;
    UBYTE* ahi_buf1 = nullptr;
    UBYTE* ahi_buf2 = nullptr;
    ULONG buffer_bytes = 0;
};

IORequest* io(AHIRequest* request) { return reinterpret_cast<IORequest*>(&request->ahir_Std); }

void render(UBYTE* buffer) {
    auto* bytes = reinterpret_cast<BYTE*>(buffer);
    PtRender(music.modptr, bytes, bytes + settings.offset_byte, static_cast<LONG>(settings.num_of_blocks),
             static_cast<LONG>(settings.size_of_block), 1, static_cast<LONG>(settings.bit_depth),
             static_cast<LONG>(settings.num_channels));
}

void send(AHIRequest* request, UBYTE* buffer, ULONG bytes, AHIRequest* link) {
    request->ahir_Std.io_Message.mn_Node.ln_Pri = 0;
    request->ahir_Std.io_Command = CMD_WRITE;
    request->ahir_Std.io_Data = buffer;
    request->ahir_Std.io_Length = bytes;
    request->ahir_Std.io_Offset = 0;
    request->ahir_Frequency = settings.freq;
    request->ahir_Type = settings.ahi_type;
    request->ahir_Volume = kFullVolume;
    request->ahir_Position = kCentre;
    request->ahir_Link = link;
    SendIO(io(request));
}

// The port, both requests, the device and the buffers; false after printing
// what could not be had.
bool set_up(PlayerResources& r) {
    AhiDeviceRegister();
    r.port = CreateMsgPort();
    if (r.port) r.request1 = reinterpret_cast<AHIRequest*>(CreateIORequest(r.port, sizeof(AHIRequest)));
    if (r.request1) {
        r.request1->ahir_Version = 4;
        r.device_open = OpenDevice(AHINAME, 0, io(r.request1), 0) == 0;
    }
    if (!r.device_open) {
        Printf("Unable to open %s/0 version 4\n", AHINAME);
        return false;
    }
    r.request2 = static_cast<AHIRequest*>(AllocMem(sizeof(AHIRequest), MEMF_ANY));
    if (!r.request2) {
        PutStr("can't do AllocMem for AHIiocopu");
        return false;
    }
    std::memcpy(r.request2, r.request1, sizeof(AHIRequest));
    r.buffer_bytes = settings.num_of_blocks * settings.size_of_block;
    r.ahi_buf1 = static_cast<UBYTE*>(AllocMem(r.buffer_bytes, MEMF_ANY | MEMF_CLEAR));
    if (!r.ahi_buf1) {
        PutStr("sorry, can't malloc for ahi_buf1");
        return false;
    }
    r.ahi_buf2 = static_cast<UBYTE*>(AllocMem(r.buffer_bytes, MEMF_ANY | MEMF_CLEAR));
    if (!r.ahi_buf2) {
        PutStr("sorry, can't malloc for ahi_buf2");
        return false;
    }
    return true;
}

// Keeps both buffers queued until the break signal.
void play(PlayerResources& r) {
    render(r.ahi_buf1);
    render(r.ahi_buf2);
    send(r.request1, r.ahi_buf1, r.buffer_bytes, nullptr);
    send(r.request2, r.ahi_buf2, r.buffer_bytes, r.request1);
    music.player_started.store(1);
    const ULONG port_signal = 1u << r.port->mp_SigBit;
    for (;;) {
        if (Wait(port_signal | SIGBREAKF_CTRL_C) & SIGBREAKF_CTRL_C) break;
        // Buffer 1 has played: refill it while buffer 2 plays.
        WaitIO(io(r.request1));
        render(r.ahi_buf1);
        send(r.request1, r.ahi_buf1, r.buffer_bytes, r.request2);
        WaitIO(io(r.request2));
        render(r.ahi_buf2);
        send(r.request2, r.ahi_buf2, r.buffer_bytes, r.request1);
    }
    AbortIO(io(r.request1));
    AbortIO(io(r.request2));
    WaitIO(io(r.request1));
    WaitIO(io(r.request2));
}

void clean_up(PlayerResources& r) {
    if (r.device_open) CloseDevice(io(r.request1));
    if (r.request1) DeleteIORequest(io(r.request1));
    if (r.request2) FreeMem(r.request2, sizeof(AHIRequest));
    if (r.port) DeleteMsgPort(r.port);
    if (r.ahi_buf1) FreeMem(r.ahi_buf1, r.buffer_bytes);
    if (r.ahi_buf2) FreeMem(r.ahi_buf2, r.buffer_bytes);
}

}  // namespace

void play_module_routine() {
    PlayerResources resources;
    if (set_up(resources))
        play(resources);
    else
        music.player_started.store(1);
    clean_up(resources);
    // The main task frees the module once it reads this: nothing after it.
    music.player_done.store(1);
}

}  // namespace mag
