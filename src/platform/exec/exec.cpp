// Exec on host threads: every task has its own signal word guarded by a
// mutex and a condition variable; ports queue messages and signal their task.
#include "platform/exec/exec.h"

#include "platform/exec/exec_host.h"
#include "platform/exec/exec_testing.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {
// The reader allocates and frees many 128 KB image buffers (two per 16 lines
// of every article it opens). Served by the heap rather than by fresh
// mappings, they reuse the pages of the last article instead of faulting
// new zeroed pages in every time.
struct HostMemorySetup {
    HostMemorySetup() {
        mallopt(M_MMAP_THRESHOLD, 8 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
    }
} g_host_memory_setup;
}  // namespace

struct Task {
    std::mutex lock;
    std::condition_variable wake;
    ULONG received = 0;
    ULONG allocated = 0xFFFF;  // the low 16 bits are reserved, as on the original system
    std::string name;
};

struct Process {
    Task task;
    std::thread thread;
    std::atomic<bool> finished{false};
};

struct MsgPortQueue {
    std::mutex lock;
    Message* head = nullptr;
    Message* tail = nullptr;
};

namespace {

std::mutex g_tasks_lock;
// Every task, for FindTask by name. Never destroyed: threads that exec did
// not start keep their task until the program ends, and may still look tasks
// up while it exits.
std::list<Task*>& g_tasks = *new std::list<Task*>;

thread_local Task* t_self = nullptr;

Task* self_task() {
    if (!t_self) {
        // The first call from a thread that exec did not start: the main task.
        t_self = new Task;
        t_self->name = "main";
        std::lock_guard<std::mutex> guard(g_tasks_lock);
        g_tasks.push_back(t_self);
    }
    return t_self;
}

std::mutex g_processes_lock;
std::list<Process*> g_processes;

// Joins and frees the processes that have ended.
void reap_finished(bool wait_all) {
    std::list<Process*> done;
    {
        std::lock_guard<std::mutex> guard(g_processes_lock);
        for (auto it = g_processes.begin(); it != g_processes.end();) {
            if (wait_all || (*it)->finished.load()) {
                done.push_back(*it);
                it = g_processes.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Process* process : done) {
        if (process->thread.joinable()) process->thread.join();
        {
            std::lock_guard<std::mutex> guard(g_tasks_lock);
            g_tasks.remove(&process->task);
        }
        delete process;
    }
}

std::mutex g_devices_lock;
std::map<std::string, const DeviceOps*>& devices() {
    static std::map<std::string, const DeviceOps*> map;
    return map;
}

}  // namespace


// --- ports -------------------------------------------------------------------

MsgPort* CreateMsgPort() {
    BYTE bit = AllocSignal(-1);
    if (bit < 0) return nullptr;
    auto* port = static_cast<MsgPort*>(std::calloc(1, sizeof(MsgPort)));
    port->mp_Node.ln_Type = 4;  // a message port
    port->mp_SigBit = bit;
    port->mp_SigTask = self_task();
    port->host_queue = new MsgPortQueue;
    return port;
}

void DeleteMsgPort(MsgPort* port) {
    if (!port) return;
    if (port->mp_SigTask == self_task() && port->mp_SigBit >= 0) FreeSignal(port->mp_SigBit);
    delete port->host_queue;
    std::free(port);
}

namespace {
constexpr UBYTE NT_MESSAGE = 5;   // queued, or a request in progress
constexpr UBYTE NT_REPLYMSG = 7;  // replied (a request that has completed)

std::atomic<unsigned> g_wake_pause_us{0};

void wake_pause() {
    if (unsigned pause = g_wake_pause_us.load(std::memory_order_relaxed))
        std::this_thread::sleep_for(std::chrono::microseconds(pause));
}

// The port's task is signalled before the queue's lock is let go: once the
// message can be taken, its receiver may delete the port and end, and the
// port, its task and the lock are gone.
void put(MsgPort* port, Message* message, UBYTE type) {
    std::lock_guard<std::mutex> guard(port->host_queue->lock);
    message->mn_Node.ln_Type = type;
    message->host_next = nullptr;
    if (port->host_queue->tail)
        port->host_queue->tail->host_next = message;
    else
        port->host_queue->head = message;
    port->host_queue->tail = message;
    wake_pause();
    if (port->mp_SigTask && port->mp_SigBit >= 0) Signal(port->mp_SigTask, 1u << port->mp_SigBit);
}
}  // namespace

void ExecTestSetWakePause(unsigned microseconds) { g_wake_pause_us.store(microseconds); }

void PutMsg(MsgPort* port, Message* message) { put(port, message, NT_MESSAGE); }

Message* GetMsg(MsgPort* port) {
    std::lock_guard<std::mutex> guard(port->host_queue->lock);
    Message* message = port->host_queue->head;
    if (message) {
        port->host_queue->head = message->host_next;
        if (!port->host_queue->head) port->host_queue->tail = nullptr;
        message->host_next = nullptr;
    }
    return message;
}

void ReplyMsg(Message* message) {
    if (!message) return;
    if (message->mn_ReplyPort) put(message->mn_ReplyPort, message, NT_REPLYMSG);
}

namespace {
Message* peek(MsgPort* port) {
    std::lock_guard<std::mutex> guard(port->host_queue->lock);
    return port->host_queue->head;
}
}  // namespace

std::atomic<bool (*)(MsgPort* port)> g_exec_wait_hook{nullptr};

Message* WaitPort(MsgPort* port) {
    for (;;) {
        if (Message* message = peek(port)) return message;
        bool (*hook)(MsgPort*) = g_exec_wait_hook.load();
        if (hook && hook(port)) continue;
        Wait(1u << port->mp_SigBit);
    }
}

// --- tasks and signals -------------------------------------------------------

Task* FindTask(const char* name) {
    if (!name) return self_task();
    std::lock_guard<std::mutex> guard(g_tasks_lock);
    for (Task* task : g_tasks)
        if (task->name == name) return task;
    return nullptr;
}

BYTE AllocSignal(BYTE wanted) {
    Task* task = self_task();
    std::lock_guard<std::mutex> guard(task->lock);
    if (wanted >= 0) {
        if (wanted > 31 || (task->allocated & (1u << wanted))) return -1;
        task->allocated |= 1u << wanted;
        task->received &= ~(1u << wanted);
        return wanted;
    }
    for (int bit = 31; bit >= 16; --bit) {
        if (!(task->allocated & (1u << bit))) {
            task->allocated |= 1u << bit;
            task->received &= ~(1u << bit);
            return static_cast<BYTE>(bit);
        }
    }
    return -1;
}

void FreeSignal(BYTE bit) {
    if (bit < 0) return;
    Task* task = self_task();
    std::lock_guard<std::mutex> guard(task->lock);
    task->allocated &= ~(1u << bit);
}

void Signal(Task* task, ULONG mask) {
    if (!task) return;
    {
        std::lock_guard<std::mutex> guard(task->lock);
        task->received |= mask;
    }
    task->wake.notify_all();
}

ULONG Wait(ULONG mask) {
    Task* task = self_task();
    std::unique_lock<std::mutex> guard(task->lock);
    task->wake.wait(guard, [&] { return (task->received & mask) != 0; });
    ULONG got = task->received & mask;
    task->received &= ~got;
    return got;
}

ULONG SetSignal(ULONG newSignals, ULONG mask) {
    Task* task = self_task();
    std::lock_guard<std::mutex> guard(task->lock);
    ULONG old = task->received;
    task->received = (old & ~mask) | (newSignals & mask);
    return old;
}

// --- processes ---------------------------------------------------------------

Process* CreateNewProcTags(std::initializer_list<TagItem> tags) {
    reap_finished(false);
    auto entry = reinterpret_cast<void (*)()>(GetTagData(NP_Entry, 0, tags));
    if (!entry) return nullptr;
    const char* name = reinterpret_cast<const char*>(GetTagData(NP_Name, 0, tags));
    auto* process = new Process;
    process->task.name = name ? name : "process";
    {
        std::lock_guard<std::mutex> guard(g_tasks_lock);
        g_tasks.push_back(&process->task);
    }
    {
        std::lock_guard<std::mutex> guard(g_processes_lock);
        g_processes.push_back(process);
    }
    try {
        const auto priority = static_cast<LONG>(GetTagData(NP_Priority, 0, tags));
        process->thread = std::thread([process, entry, priority] {
            t_self = &process->task;
            // Above the main task's priority: ask the host to run it first
            // too, where it lets us (it may refuse; the priority is a wish).
            if (priority > 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -5 * std::min<LONG>(priority, 4));
            entry();
            process->finished.store(true);
        });
    } catch (...) {
        {
            std::lock_guard<std::mutex> guard(g_processes_lock);
            g_processes.remove(process);
        }
        {
            std::lock_guard<std::mutex> guard(g_tasks_lock);
            g_tasks.remove(&process->task);
        }
        delete process;
        return nullptr;
    }
    return process;
}

Task* ProcessTask(Process* process) { return process ? &process->task : nullptr; }

void WaitForAllProcesses() { reap_finished(true); }

int RunningProcessCount() {
    std::lock_guard<std::mutex> guard(g_processes_lock);
    int running = 0;
    for (Process* process : g_processes)
        if (!process->finished.load()) ++running;
    return running;
}

// --- devices -----------------------------------------------------------------

namespace {
const DeviceOps* ops_of(IORequest* request) { return reinterpret_cast<const DeviceOps*>(request->io_Device); }
}  // namespace

void AddDevice(const char* name, const DeviceOps* ops) {
    std::lock_guard<std::mutex> guard(g_devices_lock);
    devices()[name] = ops;
}

IORequest* CreateIORequest(MsgPort* port, ULONG size) {
    if (!port || size < sizeof(IORequest)) return nullptr;
    auto* request = static_cast<IORequest*>(std::calloc(1, size));
    if (!request) return nullptr;
    request->io_Message.mn_ReplyPort = port;
    request->io_Message.mn_Length = static_cast<UWORD>(size);
    request->io_Message.mn_Node.ln_Type = NT_REPLYMSG;  // not in use: counts as completed
    return request;
}

void DeleteIORequest(IORequest* request) { std::free(request); }

BYTE OpenDevice(const char* name, ULONG unit, IORequest* request, ULONG flags) {
    const DeviceOps* ops = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_devices_lock);
        auto it = devices().find(name ? name : "");
        if (it != devices().end()) ops = it->second;
    }
    if (!ops || !request) {
        if (request) request->io_Error = IOERR_OPENFAIL;
        return IOERR_OPENFAIL;
    }
    request->io_Device = reinterpret_cast<Device*>(const_cast<DeviceOps*>(ops));
    BYTE result = ops->open(unit, request, flags);
    if (result != 0) request->io_Device = nullptr;
    request->io_Error = result;
    return result;
}

void CloseDevice(IORequest* request) {
    if (!request || !request->io_Device) return;
    ops_of(request)->close(request);
    request->io_Device = nullptr;
}

void SendIO(IORequest* request) {
    request->io_Flags &= static_cast<UBYTE>(~IOF_QUICK);
    request->io_Error = 0;
    request->io_Message.mn_Node.ln_Type = NT_MESSAGE;  // in progress
    if (!request->io_Device) {
        request->io_Error = IOERR_OPENFAIL;
        ReplyMsg(&request->io_Message);
        return;
    }
    ops_of(request)->begin_io(request);
}

void ReplyDeviceRequest(IORequest* request) { ReplyMsg(&request->io_Message); }

BYTE WaitIO(IORequest* request) {
    MsgPort* port = request->io_Message.mn_ReplyPort;
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(port->host_queue->lock);
            Message* previous = nullptr;
            for (Message* m = port->host_queue->head; m; previous = m, m = m->host_next) {
                if (m != &request->io_Message) continue;
                if (previous)
                    previous->host_next = m->host_next;
                else
                    port->host_queue->head = m->host_next;
                if (port->host_queue->tail == m) port->host_queue->tail = previous;
                m->host_next = nullptr;
                return request->io_Error;
            }
            // Never sent, or its reply was taken already.
            if (request->io_Message.mn_Node.ln_Type != NT_MESSAGE) return request->io_Error;
        }
        Wait(1u << port->mp_SigBit);
    }
}

BYTE DoIO(IORequest* request) {
    SendIO(request);
    return WaitIO(request);
}

void AbortIO(IORequest* request) {
    if (!request || !request->io_Device) return;
    {
        // The device may be replying from its own thread right now.
        MsgPort* port = request->io_Message.mn_ReplyPort;
        std::lock_guard<std::mutex> guard(port->host_queue->lock);
        if (request->io_Message.mn_Node.ln_Type != NT_MESSAGE) return;
    }
    // A device must ignore a request it has already completed.
    ops_of(request)->abort_io(request);
}

IORequest* CheckIO(IORequest* request) {
    MsgPort* port = request->io_Message.mn_ReplyPort;
    std::lock_guard<std::mutex> guard(port->host_queue->lock);
    return request->io_Message.mn_Node.ln_Type == NT_MESSAGE ? nullptr : request;
}

// --- libraries ---------------------------------------------------------------

namespace {
std::mutex g_libraries_lock;
// The libraries our platform layer provides, linked into the program.
Library g_warp3d{"Warp3D.library", 4};
Library g_ptplay{"libs:ptplay.library", 2};

std::map<std::string, Library*>& libraries() {
    static std::map<std::string, Library*> map = {{g_warp3d.lib_Name, &g_warp3d}, {g_ptplay.lib_Name, &g_ptplay}};
    return map;
}
}  // namespace

void AddLibrary(Library* library) {
    std::lock_guard<std::mutex> guard(g_libraries_lock);
    libraries()[library->lib_Name] = library;
}

void RemLibrary(const char* name) {
    std::lock_guard<std::mutex> guard(g_libraries_lock);
    libraries().erase(name);
}

Library* OpenLibrary(const char* name, ULONG version) {
    std::lock_guard<std::mutex> guard(g_libraries_lock);
    auto it = libraries().find(name ? name : "");
    if (it == libraries().end() || it->second->lib_Version < version) return nullptr;
    return it->second;
}

void CloseLibrary(Library*) {}

// --- memory ------------------------------------------------------------------

APTR AllocMem(ULONG size, ULONG flags) {
    if (size == 0) return nullptr;
    return (flags & MEMF_CLEAR) ? std::calloc(1, size) : std::malloc(size);
}

void FreeMem(APTR memory, ULONG) { std::free(memory); }
