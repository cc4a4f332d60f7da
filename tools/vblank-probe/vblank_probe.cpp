#include "vblank_probe.h"

#include <cstdio>

using namespace probeos;

namespace probe {

Screen* pubscreen = nullptr;
ViewPort* vp = nullptr;
ULONG modeid = 0;
MonitorInfo monitor;
ULONG monlen = 0;
ULONG micros = 0;
Task* EPTask = nullptr;
Interrupt* softint = nullptr;
MsgPort* port = nullptr;
timerequest* tr = nullptr;
std::atomic<ULONG> count{0};
std::atomic<UWORD> flag{0};
std::atomic<UWORD> stopped{0};

int calculatefps() {
    pubscreen = LockPubScreen(nullptr);
    if (!pubscreen) {
        puts("No display to measure: the default public screen cannot be locked!");
        return 0;
    }
    vp = &pubscreen->ViewPort;
    modeid = GetVPModeID(vp);
    monitor = MonitorInfo{};
    monlen = GetDisplayInfoData(nullptr, &monitor, sizeof(monitor), DTAG_MNTR, modeid);

    // The mode is read once; holding the screen would only keep it from closing.
    UnlockPubScreen(nullptr, pubscreen);
    pubscreen = nullptr;
    vp = nullptr;

    // One colour clock lasts 280 ns. The product is taken in 64 bits: the
    // database's 16-bit totals can exceed 32 bits once multiplied by 280.
    std::uint64_t frame = 0;
    if (monlen != 0)
        frame = static_cast<std::uint64_t>(monitor.TotalColorClocks) * monitor.TotalRows * 280 / 1000;
    if (frame == 0) {
        puts("The display database gives no timing for this display mode!");
        return 0;
    }
    // Refresh rate in thousandths of a hertz; the 5 rounds to the hundredth.
    ULONG rate = static_cast<ULONG>(1000000000 / frame + 5);
    micros = static_cast<ULONG>(1000000.0 / rate * 1000 + 0.5);
    return 1;
}

int SetupSoftInt() {
    EPTask = FindTask(nullptr);

    softint = static_cast<Interrupt*>(AllocMem(sizeof(Interrupt), MEMF_PUBLIC | MEMF_CLEAR));
    if (!softint) {
        puts("Failed to allocate public memory for verticalblank server!");
        return 0;
    }
    softint->is_Node.ln_Type = NT_EXTINTERRUPT;
    softint->is_Node.ln_Pri = 0;
    softint->is_Node.ln_Name = "EPVertBServer";
    softint->is_Data = nullptr;
    softint->is_Code = CodeTime;

    port = static_cast<MsgPort*>(AllocMem(sizeof(MsgPort), MEMF_PUBLIC | MEMF_CLEAR));
    if (!port) {
        puts("Failed to allocate public memory for the timer port!");
        return 0;
    }
    tr = reinterpret_cast<timerequest*>(CreateExtIO(port, sizeof(timerequest)));
    if (!tr) {
        puts("Failed to create the timer request!");
        return 0;
    }
    NewList(&port->mp_MsgList);

    if (OpenDevice("timer.device", UNIT_MICROHZ, &tr->tr_node, 0) != 0) {
        puts("Failed to open timer.device!");
        // Never opened, so RemoveTheStuff must not close it.
        DeleteExtIO(&tr->tr_node);
        tr = nullptr;
        return 0;
    }

    // Every reply arriving at the port now causes the interrupt.
    port->mp_Node.ln_Type = NT_MSGPORT;
    port->mp_Flags = PA_SOFTINT;
    port->mp_SigTask = softint;

    tr->tr_node.io_Command = TR_ADDREQUEST;
    tr->tr_time.tv_micro = micros;
    return 1;
}

ULONG CodeTime(APTR /*data*/) {
    count++;

    // The completed request is still queued on the port; take it off before
    // it is sent again, or the port's list would keep a node the timer now owns.
    GetMsg(port);
    tr->tr_node.io_Command = TR_ADDREQUEST;
    tr->tr_time.tv_micro = micros;

    if (flag == 1) {
        stopped = 1;  // before the signal: the task may wake for a stray one
        Signal(EPTask, SIGBREAKF_CTRL_E);
    } else {
        SendIO(&tr->tr_node);
    }
    return 0;
}

void RemoveTheStuff() {
    if (tr) {
        CloseDevice(&tr->tr_node);
        DeleteExtIO(&tr->tr_node);
        tr = nullptr;
    }
    if (softint) {
        FreeMem(softint, sizeof(Interrupt));
        softint = nullptr;
    }
    if (port) {
        FreeMem(port, sizeof(MsgPort));
        port = nullptr;
    }
}

int main() {
    count = 0;
    flag = 0;
    stopped = 0;

    if (!calculatefps()) return kExitFailed;
    if (!SetupSoftInt()) {
        RemoveTheStuff();
        return kExitFailed;
    }

    Cause(softint);

    bool broken = false;
    for (int i = 0; i < 10; i++) {
        Delay(5);
        if (SetSignal(0, SIGBREAKF_CTRL_C) & SIGBREAKF_CTRL_C) {
            broken = true;
            break;
        }
        printf("count = %d\n", static_cast<int>(count.load()));
    }

    // The handler stops at the next completion. A CTRL_E from anyone else must
    // not start the teardown while a request is still out.
    flag = 1;
    while (!stopped) Wait(SIGBREAKF_CTRL_E);

    RemoveTheStuff();
    if (broken) {
        puts("***Break");
        return kExitBreak;
    }
    return kExitOk;
}

}  // namespace probe
