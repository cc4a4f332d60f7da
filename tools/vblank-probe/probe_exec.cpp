/*
 * Gives the probe host versions of the system calls it uses: doubly linked lists, memory tracked
 * block by block, one Task per thread holding signal bits, message ports that signal a task or
 * cause a software interrupt, and one timer device whose requests go to the probe_timer functions.
 * Wait blocks on a condition variable, or in virtual time runs timer events itself until its
 * signal comes. Counters of memory, open devices and faults, with one-shot failures from
 * FailAllocation and FailNextOpenDevice, let a test check what the probe did and left behind.
 */
#include "probe_exec.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "probe_timer.h"

namespace probeos {

// Each thread's own task (see FindTask). received holds its pending signal bits under lock, and
// arrived wakes a Wait.
struct Task {
    Node tc_Node;
    std::mutex lock;
    std::condition_variable arrived;
    ULONG received = 0;
};

namespace {

std::mutex memory_lock;
std::map<APTR, ULONG> allocations;
// Counts AllocMem calls down: with n set, the nth call from then on returns null, and the count
// then stays 0. A count of 0 fails nothing.
int allocation_to_fail = 0;
int faults = 0;

// Message lists are touched by the main task and the timer's thread alike.
std::mutex list_lock;

// One software interrupt runs at a time, whatever thread causes it.
std::mutex interrupt_lock;
// Per thread: a Cause made while this thread runs an interrupt is queued, not nested.
thread_local bool in_interrupt = false;
thread_local std::deque<Interrupt*> caused_meanwhile;

std::mutex device_lock;
bool fail_next_open = false;
int devices_open = 0;

// The one device there is; requests point at it once opened.
struct DeviceRecord {
    CONST_STRPTR name;
};
DeviceRecord timer_device_record{"timer.device"};

// The record's address identifies the device, and CloseDevice and SendIO compare against it.
Device* TimerDevice() { return reinterpret_cast<Device*>(&timer_device_record); }

}  // namespace

void NewList(List* list) {
    list->lh_Head = nullptr;
    list->lh_TailPred = nullptr;
    list->lh_Type = 0;
}

// AddTail and RemHead set or clear head and tail together, so the head alone decides.
bool IsListEmpty(const List* list) { return list->lh_Head == nullptr; }

void AddTail(List* list, Node* node) {
    node->ln_Succ = nullptr;
    node->ln_Pred = list->lh_TailPred;
    if (list->lh_TailPred)
        list->lh_TailPred->ln_Succ = node;
    else
        list->lh_Head = node;
    list->lh_TailPred = node;
}

Node* RemHead(List* list) {
    Node* node = list->lh_Head;
    if (!node) return nullptr;
    list->lh_Head = node->ln_Succ;
    if (list->lh_Head)
        list->lh_Head->ln_Pred = nullptr;
    else
        list->lh_TailPred = nullptr;
    node->ln_Succ = node->ln_Pred = nullptr;
    return node;
}

// The failure countdown runs before the size test, so a zero-size call counts towards it. Every
// block is cleared and recorded with its size.
APTR AllocMem(ULONG byteSize, ULONG /*attributes: host memory is always public, and always cleared*/) {
    std::lock_guard<std::mutex> guard(memory_lock);
    if (allocation_to_fail > 0 && --allocation_to_fail == 0) return nullptr;
    if (byteSize == 0) return nullptr;
    APTR block = std::calloc(1, byteSize);
    if (block) allocations[block] = byteSize;
    return block;
}

// A block that is not recorded is left alone. A size other than the recorded one counts a fault,
// but the block is still freed.
void FreeMem(APTR memoryBlock, ULONG byteSize) {
    if (!memoryBlock) return;
    std::lock_guard<std::mutex> guard(memory_lock);
    auto found = allocations.find(memoryBlock);
    if (found == allocations.end()) {
        ++faults;  // not ours: freeing it would corrupt the host's heap
        return;
    }
    if (found->second != byteSize) ++faults;
    allocations.erase(found);
    std::free(memoryBlock);
}

// Named lookups find nothing. Null gives the calling thread's own task, made on its first use.
Task* FindTask(CONST_STRPTR name) {
    if (name) return nullptr;
    thread_local Task own;
    return &own;
}

void Signal(Task* task, ULONG signalSet) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> guard(task->lock);
        task->received |= signalSet;
    }
    task->arrived.notify_all();
}

// Returns and clears only the requested bits that are set; other bits stay pending for a later
// Wait.
ULONG Wait(ULONG signalSet) {
    Task* self = FindTask(nullptr);
    for (;;) {
        {
            std::unique_lock<std::mutex> guard(self->lock);
            if (!TimerIsVirtual())
                self->arrived.wait(guard, [&] { return (self->received & signalSet) != 0; });
            ULONG got = self->received & signalSet;
            if (got) {
                self->received &= ~got;
                return got;
            }
        }
        // Virtual time: nothing else can run, so the next event is the only
        // thing that could bring the signal.
        if (!TimerRunNextEvent()) {
            std::fprintf(stderr, "Wait(0x%x) can never return: nothing is pending\n",
                         static_cast<unsigned>(signalSet));
            std::abort();
        }
    }
}

// Bits in signalSet take their values from newSignals and the rest stay. For example, old 0110
// with SetSignal(0001, 0011) leaves 0101 and returns 0110.
ULONG SetSignal(ULONG newSignals, ULONG signalSet) {
    Task* self = FindTask(nullptr);
    std::lock_guard<std::mutex> guard(self->lock);
    ULONG old = self->received;
    self->received = (old & ~signalSet) | (newSignals & signalSet);
    return old;
}

// The outermost Cause takes interrupt_lock and runs the queue until it is empty. An interrupt
// caused again while still queued is not queued twice.
void Cause(Interrupt* interrupt) {
    if (!interrupt) return;
    if (in_interrupt) {
        if (std::find(caused_meanwhile.begin(), caused_meanwhile.end(), interrupt) ==
            caused_meanwhile.end())
            caused_meanwhile.push_back(interrupt);
        return;
    }
    std::lock_guard<std::mutex> guard(interrupt_lock);
    in_interrupt = true;
    caused_meanwhile.push_back(interrupt);
    while (!caused_meanwhile.empty()) {
        Interrupt* next = caused_meanwhile.front();
        caused_meanwhile.pop_front();
        if (next->is_Code) next->is_Code(next->is_Data);
    }
    in_interrupt = false;
}

void PutMsg(MsgPort* port, Message* message) {
    {
        std::lock_guard<std::mutex> guard(list_lock);
        // A reply keeps NT_REPLYMSG, so ReplyMsg's marking survives delivery.
        if (message->mn_Node.ln_Type != NT_REPLYMSG) message->mn_Node.ln_Type = NT_MESSAGE;
        AddTail(&port->mp_MsgList, &message->mn_Node);
    }
    // Delivery happens after list_lock is released, because an interrupt run here may call GetMsg,
    // which takes the same lock.
    switch (port->mp_Flags & 3) {
    case PA_SIGNAL:
        Signal(static_cast<Task*>(port->mp_SigTask), 1u << port->mp_SigBit);
        break;
    case PA_SOFTINT:
        Cause(static_cast<Interrupt*>(port->mp_SigTask));
        break;
    default:
        break;
    }
}

Message* GetMsg(MsgPort* port) {
    std::lock_guard<std::mutex> guard(list_lock);
    return reinterpret_cast<Message*>(RemHead(&port->mp_MsgList));
}

void ReplyMsg(Message* message) {
    message->mn_Node.ln_Type = NT_REPLYMSG;
    if (message->mn_ReplyPort) PutMsg(message->mn_ReplyPort, message);
}

BYTE OpenDevice(CONST_STRPTR devName, ULONG unitNumber, IORequest* ioRequest, ULONG /*flags*/) {
    if (!ioRequest) return IOERR_OPENFAIL;
    // Cleared first, so a failed open leaves no device for CloseDevice or DeleteExtIO to act on.
    ioRequest->io_Device = nullptr;
    ioRequest->io_Unit = nullptr;
    {
        std::lock_guard<std::mutex> guard(device_lock);
        if (fail_next_open) {
            fail_next_open = false;
            ioRequest->io_Error = IOERR_OPENFAIL;
            return IOERR_OPENFAIL;
        }
    }
    // Only timer.device opens, and TimerOpen decides whether the unit does.
    if (!devName || std::strcmp(devName, "timer.device") != 0 || !TimerOpen(unitNumber, ioRequest)) {
        ioRequest->io_Error = IOERR_OPENFAIL;
        return IOERR_OPENFAIL;
    }
    ioRequest->io_Device = TimerDevice();
    ioRequest->io_Error = 0;
    std::lock_guard<std::mutex> guard(device_lock);
    ++devices_open;
    return 0;
}

void CloseDevice(IORequest* ioRequest) {
    // A request not opened on the timer counts a fault and is left untouched.
    if (!ioRequest || ioRequest->io_Device != TimerDevice()) {
        NoteFault();
        return;
    }
    TimerClose(ioRequest);
    ioRequest->io_Device = nullptr;
    ioRequest->io_Unit = nullptr;
    std::lock_guard<std::mutex> guard(device_lock);
    --devices_open;
}

void SendIO(IORequest* ioRequest) {
    if (!ioRequest || ioRequest->io_Device != TimerDevice()) {
        NoteFault();
        return;
    }
    ioRequest->io_Flags &= ~IOF_QUICK;
    TimerBeginIO(ioRequest);
}

IORequest* CreateExtIO(MsgPort* port, LONG size) {
    // The size must hold an IORequest and fit the UWORD mn_Length, because DeleteExtIO frees by
    // that length.
    if (!port || size < static_cast<LONG>(sizeof(IORequest)) || size > 0xffff) return nullptr;
    auto* io = static_cast<IORequest*>(AllocMem(static_cast<ULONG>(size), MEMF_PUBLIC | MEMF_CLEAR));
    if (!io) return nullptr;
    io->io_Message.mn_Node.ln_Type = NT_REPLYMSG;
    io->io_Message.mn_ReplyPort = port;
    io->io_Message.mn_Length = static_cast<UWORD>(size);
    return io;
}

void DeleteExtIO(IORequest* ioRequest) {
    if (!ioRequest) return;
    if (ioRequest->io_Device) {
        NoteFault();  // still open: close it so that the device forgets the request
        CloseDevice(ioRequest);
    }
    // Frees by the recorded length, so an altered mn_Length shows as a fault in FreeMem.
    FreeMem(ioRequest, ioRequest->io_Message.mn_Length);
}

ULONG MemoryInUse() {
    std::lock_guard<std::mutex> guard(memory_lock);
    ULONG total = 0;
    for (const auto& block : allocations) total += block.second;
    return total;
}

int AllocationsInUse() {
    std::lock_guard<std::mutex> guard(memory_lock);
    return static_cast<int>(allocations.size());
}

int FaultsSeen() {
    std::lock_guard<std::mutex> guard(memory_lock);
    return faults;
}

void NoteFault() {
    std::lock_guard<std::mutex> guard(memory_lock);
    ++faults;
}

void FailAllocation(int n) {
    std::lock_guard<std::mutex> guard(memory_lock);
    allocation_to_fail = n;
}

void FailNextOpenDevice() {
    std::lock_guard<std::mutex> guard(device_lock);
    fail_next_open = true;
}

int DevicesOpen() {
    std::lock_guard<std::mutex> guard(device_lock);
    return devices_open;
}

void ResetExec() {
    {
        std::lock_guard<std::mutex> guard(memory_lock);
        allocation_to_fail = 0;
        faults = 0;
    }
    {
        std::lock_guard<std::mutex> guard(device_lock);
        fail_next_open = false;
    }
    // Clears only the calling thread's signals. Recorded allocations and devices_open are left as
    // they are.
    SetSignal(0, ~0u);
}

}  // namespace probeos
