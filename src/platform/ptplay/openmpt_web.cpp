// The libopenmpt calls of the module renderer, in the browser build.
//
// There libopenmpt is the WebAssembly build that npm's chiptune3 ships; it
// runs in a worker of the page of its own (web/openmpt-worker.js), with its
// own memory. ptplay.cpp is the same as in the native build: its calls come
// here, and each is passed to that worker through a call block in our shared
// memory and waited for. Module data and rendered samples are copied
// between the two memories by the worker.
#include <emscripten.h>
#include <emscripten/threading.h>
#include <libopenmpt/libopenmpt.h>

#include <cstdint>
#include <mutex>
#include <string_view>

#include "platform/timer/timer.h"

namespace {

// What the worker does, in OpenmptCall::op.
enum : std::int32_t { OP_CREATE = 1, OP_REPEAT = 2, OP_READ_STEREO = 3, OP_READ_MONO = 4, OP_DESTROY = 5 };

// Read by the worker by index; the order is its contract.
struct OpenmptCall {
    std::int32_t ready;    // 0: worker starting, 1: ready, -1: libopenmpt could not be loaded
    std::int32_t state;    // 0 idle, 1 call waiting for the worker, 2 answered
    std::int32_t op;
    std::int32_t args[5];
    std::int32_t result;
};

OpenmptCall g_call{};
std::mutex g_call_lock;  // one call at a time, from whichever thread

constexpr double kReadyWaitMs = 20000;

std::int32_t load(const std::int32_t& word) { return __atomic_load_n(&word, __ATOMIC_SEQ_CST); }

// Starts the worker once and waits until libopenmpt is loaded in it.
bool worker_ready() {
    static std::once_flag once;
    std::call_once(once, [] { MAIN_THREAD_EM_ASM({ magHost.startOpenmpt(wasmMemory.buffer, $0); }, &g_call); });
    const std::uint64_t give_up = TimerNowNs() + static_cast<std::uint64_t>(kReadyWaitMs * 1e6);
    while (load(g_call.ready) == 0) {
        const std::uint64_t now = TimerNowNs();
        if (now >= give_up) return false;
        emscripten_futex_wait(&g_call.ready, 0, 50.0);
    }
    return load(g_call.ready) == 1;
}

std::int32_t call(std::int32_t op, std::int32_t a0 = 0, std::int32_t a1 = 0, std::int32_t a2 = 0, std::int32_t a3 = 0) {
    std::lock_guard<std::mutex> guard(g_call_lock);
    if (!worker_ready()) return 0;
    g_call.op = op;
    g_call.args[0] = a0;
    g_call.args[1] = a1;
    g_call.args[2] = a2;
    g_call.args[3] = a3;
    __atomic_store_n(&g_call.state, 1, __ATOMIC_SEQ_CST);
    emscripten_futex_wake(&g_call.state, 1);
    while (load(g_call.state) != 2) emscripten_futex_wait(&g_call.state, 1, 100.0);
    const std::int32_t result = g_call.result;
    __atomic_store_n(&g_call.state, 0, __ATOMIC_SEQ_CST);
    return result;
}

std::int32_t address(const void* p) { return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(p)); }

// A module handle here is the worker's handle.
std::int32_t handle_of(openmpt_module* mod) { return address(mod); }

}  // namespace

extern "C" {

void openmpt_log_func_silent(const char*, void*) {}

int openmpt_error_func_ignore(int, void*) { return OPENMPT_ERROR_FUNC_RESULT_NONE; }

// Only the "dither" setting of `ctls` is passed on: it is the only one the
// renderer sets.
openmpt_module* openmpt_module_create_from_memory2(const void* filedata, size_t filesize, openmpt_log_func, void*,
                                                   openmpt_error_func, void*, int* error, const char** error_message,
                                                   const openmpt_module_initial_ctl* ctls) {
    std::int32_t dither = 1;
    for (const openmpt_module_initial_ctl* c = ctls; c && c->ctl; ++c)
        if (std::string_view(c->ctl) == "dither" && c->value) dither = c->value[0] - '0';
    const std::int32_t handle = call(OP_CREATE, address(filedata), static_cast<std::int32_t>(filesize), dither);
    if (error) *error = handle ? OPENMPT_ERROR_OK : OPENMPT_ERROR_INVALID_MODULE_POINTER;
    if (error_message) *error_message = nullptr;
    return reinterpret_cast<openmpt_module*>(static_cast<std::intptr_t>(handle));
}

int openmpt_module_set_repeat_count(openmpt_module* mod, int32_t repeat_count) {
    return call(OP_REPEAT, handle_of(mod), repeat_count);
}

size_t openmpt_module_read_interleaved_stereo(openmpt_module* mod, int32_t samplerate, size_t count,
                                              int16_t* interleaved_stereo) {
    return static_cast<size_t>(call(OP_READ_STEREO, handle_of(mod), samplerate, static_cast<std::int32_t>(count),
                                    address(interleaved_stereo)));
}

size_t openmpt_module_read_mono(openmpt_module* mod, int32_t samplerate, size_t count, int16_t* mono) {
    return static_cast<size_t>(
        call(OP_READ_MONO, handle_of(mod), samplerate, static_cast<std::int32_t>(count), address(mono)));
}

void openmpt_module_destroy(openmpt_module* mod) {
    if (mod) call(OP_DESTROY, handle_of(mod));
}

}  // extern "C"
