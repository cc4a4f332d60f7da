// Exec: message ports, signals, processes, device I/O and memory.
//
// One implementation for every build (std::thread underneath). Tasks and
// processes are host threads; each has its own signal bits. A message port
// signals the task that created it when a message arrives. Devices are
// registered by name by the services that provide them (ahi.device).
#pragma once

#include <initializer_list>

#include "platform/exec/types.h"

struct Task;
struct Process;
struct MsgPort;
struct Device;
struct Unit;

struct Node {
    Node* ln_Succ;
    Node* ln_Pred;
    UBYTE ln_Type;
    BYTE ln_Pri;
    const char* ln_Name;
};

struct Message {
    Node mn_Node;
    MsgPort* mn_ReplyPort;
    UWORD mn_Length;
    Message* host_next;  // the port's queue link
};

struct MsgPortQueue;  // host side of a port: its lock and queue

struct MsgPort {
    Node mp_Node;
    UBYTE mp_Flags;
    BYTE mp_SigBit;
    Task* mp_SigTask;
    MsgPortQueue* host_queue;
};

// Signal masks of the break keys.
constexpr ULONG SIGBREAKF_CTRL_C = 1u << 12;
constexpr ULONG SIGBREAKF_CTRL_D = 1u << 13;
constexpr ULONG SIGBREAKF_CTRL_E = 1u << 14;
constexpr ULONG SIGBREAKF_CTRL_F = 1u << 15;

// --- ports and messages ------------------------------------------------------

// A port signalling the calling task; null when no signal bit is free.
MsgPort* CreateMsgPort();
// The port must be empty of messages the caller still cares about.
void DeleteMsgPort(MsgPort* port);
// Queues the message and signals the port's task. Any thread may call it.
void PutMsg(MsgPort* port, Message* message);
// Takes the oldest message, or null when the port is empty. Never blocks.
Message* GetMsg(MsgPort* port);
// Sends the message back to its reply port; without one the message is simply
// released by its owner (the platform frees the input messages it made).
void ReplyMsg(Message* message);
// Blocks until the port holds a message and returns it without taking it.
Message* WaitPort(MsgPort* port);

// --- tasks and signals -------------------------------------------------------

// The calling task when name is null; the first task of that name otherwise.
Task* FindTask(const char* name);
// A free signal bit of the calling task (-1 asks for any), or -1.
BYTE AllocSignal(BYTE wanted);
void FreeSignal(BYTE bit);
// Sets signal bits of a task and wakes it if it waits for any of them.
void Signal(Task* task, ULONG mask);
// Blocks until one of the bits in mask is set; returns and clears those set.
ULONG Wait(ULONG mask);
// Returns the calling task's signals and sets them to newSignals under mask.
ULONG SetSignal(ULONG newSignals, ULONG mask);

// --- processes ---------------------------------------------------------------

constexpr Tag NP_Entry = TAG_USER + 1000 + 3;
constexpr Tag NP_Name = TAG_USER + 1000 + 10;
constexpr Tag NP_Priority = TAG_USER + 1000 + 11;

// Starts a process running NP_Entry (a `void (*)()`) on a thread of its own,
// named NP_Name. A positive NP_Priority asks the host to schedule the thread
// above the main task where the host allows it (it need not). Returns
// null when the thread cannot be started. A process ends when its entry
// returns; nothing else may free it.
Process* CreateNewProcTags(std::initializer_list<TagItem> tags);
// The task of a process, for Signal: the process's own signal word.
// Valid until the process has ended and been reaped.
Task* ProcessTask(Process* process);
// Blocks until every process started so far has ended. Called at the end of
// the run so that nothing is left running.
void WaitForAllProcesses();
// Number of processes whose entry has not returned yet.
int RunningProcessCount();

// --- device I/O --------------------------------------------------------------

constexpr UWORD CMD_INVALID = 0;
constexpr UWORD CMD_RESET = 1;
constexpr UWORD CMD_READ = 2;
constexpr UWORD CMD_WRITE = 3;
constexpr UWORD CMD_UPDATE = 4;
constexpr UWORD CMD_CLEAR = 5;
constexpr UWORD CMD_STOP = 6;
constexpr UWORD CMD_START = 7;
constexpr UWORD CMD_FLUSH = 8;

constexpr BYTE IOERR_OPENFAIL = -1;
constexpr BYTE IOERR_ABORTED = -2;
constexpr BYTE IOERR_NOCMD = -3;

constexpr UBYTE IOF_QUICK = 1;

struct IORequest {
    Message io_Message;
    Device* io_Device;
    Unit* io_Unit;
    UWORD io_Command;
    UBYTE io_Flags;
    BYTE io_Error;
};

struct IOStdReq {
    Message io_Message;
    Device* io_Device;
    Unit* io_Unit;
    UWORD io_Command;
    UBYTE io_Flags;
    BYTE io_Error;
    ULONG io_Actual;
    ULONG io_Length;
    APTR io_Data;
    ULONG io_Offset;
};

// A request of `size` bytes (at least sizeof(IORequest)), zeroed, replying to
// port; null when the port is null or the size too small.
IORequest* CreateIORequest(MsgPort* port, ULONG size);
void DeleteIORequest(IORequest* request);
// 0 on success; the device fills io_Device and io_Unit.
BYTE OpenDevice(const char* name, ULONG unit, IORequest* request, ULONG flags);
void CloseDevice(IORequest* request);
// Starts the request; its completion is a reply to its port.
void SendIO(IORequest* request);
// Starts the request and waits for it; returns io_Error.
BYTE DoIO(IORequest* request);
// Waits until the request has completed, takes its reply off the port and
// returns io_Error. Returns at once for a request that was never sent.
BYTE WaitIO(IORequest* request);
// Asks the device to end the request early; WaitIO still has to follow.
void AbortIO(IORequest* request);
// The request when it has completed, else null.
IORequest* CheckIO(IORequest* request);

// What a device service provides. Every function is called with the request
// that the reader passed; begin_io must eventually call ReplyDeviceRequest.
struct DeviceOps {
    BYTE (*open)(ULONG unit, IORequest* request, ULONG flags);
    void (*close)(IORequest* request);
    void (*begin_io)(IORequest* request);
    void (*abort_io)(IORequest* request);
};
// Makes a device known under name ("ahi.device"). Later registrations of the
// same name replace earlier ones (tests install their own). A device service
// must register itself from code the program is sure to link (a static
// object in an otherwise unreferenced file of a static library is dropped).
void AddDevice(const char* name, const DeviceOps* ops);
// Called by a device when a request has completed (from any thread).
void ReplyDeviceRequest(IORequest* request);

// --- libraries ---------------------------------------------------------------

struct Library {
    const char* lib_Name;
    UWORD lib_Version;
};

// Opens a library registered under name with at least that version; null
// when there is none.
Library* OpenLibrary(const char* name, ULONG version);
void CloseLibrary(Library* library);
// Makes a library known; "Warp3D.library" and "libs:ptplay.library" are
// built in. RemLibrary forgets one (tests use it to make an opening fail).
void AddLibrary(Library* library);
void RemLibrary(const char* name);

// --- memory ------------------------------------------------------------------

constexpr ULONG MEMF_ANY = 0;
constexpr ULONG MEMF_PUBLIC = 1u << 0;
constexpr ULONG MEMF_CLEAR = 1u << 16;

APTR AllocMem(ULONG size, ULONG flags);
void FreeMem(APTR memory, ULONG size);
