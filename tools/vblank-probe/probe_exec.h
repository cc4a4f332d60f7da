// The exec services the probe runs on: records, memory, task signals, message
// ports, software interrupts and the I/O request calls of devices.
//
// The probe shares nothing with the reader, so it carries this small exec of
// its own. Every call is safe from any host thread: the probe's main task, the
// timer's completion thread and the console-break watcher all use it.
#pragma once

#include <cstdint>

namespace probeos {

using ULONG = std::uint32_t;
using LONG = std::int32_t;
using UWORD = std::uint16_t;
using WORD = std::int16_t;
using UBYTE = std::uint8_t;
using BYTE = std::int8_t;
using APTR = void*;
using CONST_STRPTR = const char*;

// Node kinds the probe meets.
constexpr UBYTE NT_MSGPORT = 4;
constexpr UBYTE NT_MESSAGE = 5;
constexpr UBYTE NT_REPLYMSG = 7;
constexpr UBYTE NT_EXTINTERRUPT = 20;  // an interrupt record whose handler is a plain function

constexpr ULONG MEMF_PUBLIC = 1u << 0;
constexpr ULONG MEMF_CLEAR = 1u << 16;

// Break signals every task owns.
constexpr ULONG SIGBREAKF_CTRL_C = 1u << 12;
constexpr ULONG SIGBREAKF_CTRL_D = 1u << 13;
constexpr ULONG SIGBREAKF_CTRL_E = 1u << 14;
constexpr ULONG SIGBREAKF_CTRL_F = 1u << 15;

// What a message port does when a message arrives (mp_Flags).
constexpr UBYTE PA_SIGNAL = 0;   // signal mp_SigTask (a Task) with bit mp_SigBit
constexpr UBYTE PA_SOFTINT = 1;  // cause mp_SigTask (an Interrupt)
constexpr UBYTE PA_IGNORE = 2;   // only queue the message

constexpr UBYTE IOF_QUICK = 1;
constexpr BYTE IOERR_OPENFAIL = -1;
constexpr BYTE IOERR_NOCMD = -3;

struct Node {
    Node* ln_Succ;
    Node* ln_Pred;
    UBYTE ln_Type;
    BYTE ln_Pri;
    CONST_STRPTR ln_Name;
};

// A doubly linked list of nodes; empty when lh_Head is null.
struct List {
    Node* lh_Head;
    Node* lh_TailPred;
    UBYTE lh_Type;
};

struct Task;  // a host thread's signal set; obtained through FindTask(NULL)

struct Interrupt {
    Node is_Node;
    APTR is_Data;
    ULONG (*is_Code)(APTR is_Data);  // the handler; its result is ignored
};

struct MsgPort {
    Node mp_Node;
    UBYTE mp_Flags;
    UBYTE mp_SigBit;
    APTR mp_SigTask;  // a Task for PA_SIGNAL, an Interrupt for PA_SOFTINT
    List mp_MsgList;
};

struct Message {
    Node mn_Node;
    MsgPort* mn_ReplyPort;
    UWORD mn_Length;  // size of the whole request, for DeleteExtIO
};

struct Device;  // an opened device; only OpenDevice hands them out
struct Unit;

struct IORequest {
    Message io_Message;
    Device* io_Device;
    Unit* io_Unit;
    UWORD io_Command;
    UBYTE io_Flags;
    BYTE io_Error;
};

// Lists. NewList must run before a list is used.
void NewList(List* list);
bool IsListEmpty(const List* list);
void AddTail(List* list, Node* node);
Node* RemHead(List* list);

// Memory. FreeMem must be given the size AllocMem was given.
APTR AllocMem(ULONG byteSize, ULONG attributes);
void FreeMem(APTR memoryBlock, ULONG byteSize);

// Tasks and signals. FindTask(NULL) is the calling thread's own task, alive
// as long as the thread; other names are not looked up and give NULL.
Task* FindTask(CONST_STRPTR name);
void Signal(Task* task, ULONG signalSet);
// Waits until one of signalSet is received, clears and returns those received.
ULONG Wait(ULONG signalSet);
// Sets the signals of signalSet to newSignals and returns the previous set;
// SetSignal(0, mask) tests and clears.
ULONG SetSignal(ULONG newSignals, ULONG signalSet);

// Software interrupts. The handler runs before Cause returns, unless another
// software interrupt is running: then it waits (another thread) or runs right
// after it (a handler causing one). A record caused again while it waits runs once.
void Cause(Interrupt* interrupt);

// Messages. PutMsg queues on the port and then acts on mp_Flags.
void PutMsg(MsgPort* port, Message* message);
Message* GetMsg(MsgPort* port);
void ReplyMsg(Message* message);

// Devices. Only "timer.device" exists. OpenDevice returns 0 on success and
// fills io_Device and io_Unit; on failure io_Device stays null.
BYTE OpenDevice(CONST_STRPTR devName, ULONG unitNumber, IORequest* ioRequest, ULONG flags);
void CloseDevice(IORequest* ioRequest);
void SendIO(IORequest* ioRequest);
// A zeroed request of `size` bytes replying to `port`; NULL without a port,
// with a size below an IORequest, or when memory runs out.
IORequest* CreateExtIO(MsgPort* port, LONG size);
void DeleteExtIO(IORequest* ioRequest);

// --- checks and faults for tests ---------------------------------------------
ULONG MemoryInUse();        // bytes allocated and not yet freed
int AllocationsInUse();
// Misuses the stand-ins noticed instead of crashing: a FreeMem of an unknown
// block or with another size, closing or deleting a request still pending,
// I/O on a request without a device.
int FaultsSeen();
void NoteFault();
// The n-th AllocMem from now fails (1 = the next one); 0 fails none.
void FailAllocation(int n);
void FailNextOpenDevice();
int DevicesOpen();
// Clears the counters, the injected failures and the calling thread's signals.
void ResetExec();

}  // namespace probeos
