/*
 * Runs timer.device requests and Delay over one queue of events, keyed by due time in microseconds
 * and arrival number and guarded by timer_lock. On the host clock, the first TimerOpen starts
 * CompleterLoop. That thread sleeps until the earliest due time and fires each event outside the
 * lock, and the last TimerClose stops it. On the virtual clock no thread runs: Delay and
 * TimerRunNextEvent pop events on the caller and move virtual_now forward to them. Clocks switch
 * only while no open is counted.
 */
#include "probe_timer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace probeos {

namespace {

// Delay(5) therefore waits 5 × 20000 = 100000 µs, a tenth of a second.
constexpr std::uint64_t kMicrosPerTick = 20000;  // a tick is 1/50 s

// A non-null io means the event replies that request; otherwise fn runs.
struct Event {
    IORequest* io;             // a request to reply, or
    std::function<void()> fn;  // a test's action
};

std::mutex timer_lock;
std::condition_variable timer_changed;
// Ordered by due time, then by arrival, so equal times complete first come first.
std::map<std::pair<std::uint64_t, std::uint64_t>, Event> events;
// Second half of every key; it rises on each insert, so two events due at the same time never
// collide.
std::uint64_t arrivals = 0;
// TimerOpen calls minus TimerClose calls. It starts and stops the completer thread, and clock
// switches are refused while it is positive.
int opens = 0;
int sent = 0;
std::thread completer;
bool completer_stopping = false;

std::atomic<bool> virtual_clock{false};
std::uint64_t virtual_now = 0;  // under timer_lock

std::uint64_t HostNow() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

// The caller must hold timer_lock, because virtual_now is read here.
std::uint64_t NowLocked() { return virtual_clock ? virtual_now : HostNow(); }

// Always called with timer_lock released. ReplyMsg can cause the software interrupt, whose handler
// may call SendIO and so TimerBeginIO, which locks the non-recursive mutex again.
void Fire(Event& event) {
    if (event.io) {
        event.io->io_Error = 0;
        ReplyMsg(&event.io->io_Message);
    } else if (event.fn) {
        event.fn();
    }
}

// Host clock: reply every request whose time has come, until the last close.
void CompleterLoop() {
    std::unique_lock<std::mutex> guard(timer_lock);
    while (!completer_stopping) {
        if (events.empty()) {
            timer_changed.wait(guard);
            continue;
        }
        auto first = events.begin();
        std::uint64_t due = first->first.first;
        std::uint64_t now = HostNow();
        if (now < due) {
            // Due times use the steady clock's epoch, like HostNow. A notify for a newly queued
            // earlier event also ends the wait, and the loop then rechecks the head.
            auto wake = std::chrono::steady_clock::time_point(std::chrono::microseconds(due));
            timer_changed.wait_until(guard, wake);
            continue;
        }
        // The event is taken out before unlocking, so a request that the handler sends again gets
        // a fresh entry rather than one that ForgetLocked would drop.
        Event event = std::move(first->second);
        events.erase(first);
        guard.unlock();
        Fire(event);  // the reply may run a handler that sends the request again
        guard.lock();
    }
}

// Removes what is pending for `io`; true when there was something.
bool ForgetLocked(IORequest* io) {
    bool found = false;
    // The map is keyed by time, not by request, so the whole map is scanned.
    for (auto it = events.begin(); it != events.end();) {
        if (it->second.io == io) {
            it = events.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

}  // namespace

void Delay(LONG ticks) {
    if (ticks <= 0) return;
    std::uint64_t span = static_cast<std::uint64_t>(ticks) * kMicrosPerTick;
    if (!virtual_clock) {
        std::this_thread::sleep_for(std::chrono::microseconds(span));
        return;
    }
    std::unique_lock<std::mutex> guard(timer_lock);
    std::uint64_t until = virtual_now + span;
    // A request sent again from a handler is due at the fired event's time plus its span and may
    // still fall inside the window. With a 16667 µs period from 0, Delay(5) fires at 16667 through
    // 83335; 100002 stays queued.
    while (!events.empty() && events.begin()->first.first <= until) {
        auto first = events.begin();
        // The max keeps an AtVirtualTime event set in the past from moving time backward.
        virtual_now = std::max(virtual_now, first->first.first);
        Event event = std::move(first->second);
        events.erase(first);
        guard.unlock();
        Fire(event);
        guard.lock();
    }
    virtual_now = until;
}

bool TimerOpen(ULONG unit, IORequest* /*io*/) {
    if (unit != UNIT_MICROHZ && unit != UNIT_VBLANK) return false;
    std::lock_guard<std::mutex> guard(timer_lock);
    if (++opens == 1 && !virtual_clock) {
        completer_stopping = false;
        completer = std::thread(CompleterLoop);
    }
    return true;
}

void TimerClose(IORequest* io) {
    std::thread finished;
    {
        std::lock_guard<std::mutex> guard(timer_lock);
        if (ForgetLocked(io)) NoteFault();  // closing with a request pending
        if (--opens == 0 && completer.joinable()) {
            completer_stopping = true;
            finished = std::move(completer);
        }
    }
    timer_changed.notify_all();
    if (finished.joinable()) {
        // When the last close runs on the completer itself (from inside Fire), joining would mean
        // joining its own thread, so it is detached. It sees completer_stopping once it relocks.
        if (finished.get_id() == std::this_thread::get_id())
            finished.detach();  // closed from a handler: the loop ends by itself
        else
            finished.join();
    }
}

void TimerBeginIO(IORequest* io) {
    if (io->io_Command != TR_ADDREQUEST) {
        io->io_Error = IOERR_NOCMD;
        ReplyMsg(&io->io_Message);
        return;
    }
    // Valid because timerequest begins with its IORequest.
    auto* request = reinterpret_cast<timerequest*>(io);
    std::uint64_t span = static_cast<std::uint64_t>(request->tr_time.tv_secs) * 1000000u +
                         request->tr_time.tv_micro;
    {
        std::lock_guard<std::mutex> guard(timer_lock);
        if (ForgetLocked(io)) NoteFault();  // sent again while pending
        // For example, now 1000 and tv_micro 16667 give the key (17667, n).
        events.emplace(std::make_pair(NowLocked() + span, arrivals++), Event{io, {}});
        ++sent;
    }
    timer_changed.notify_all();
}

bool TimerRunNextEvent() {
    std::unique_lock<std::mutex> guard(timer_lock);
    if (events.empty()) return false;
    auto first = events.begin();
    virtual_now = std::max(virtual_now, first->first.first);
    Event event = std::move(first->second);
    events.erase(first);
    guard.unlock();
    Fire(event);
    return true;
}

bool TimerIsVirtual() { return virtual_clock; }

void UseVirtualClock() {
    std::lock_guard<std::mutex> guard(timer_lock);
    if (opens > 0) {
        NoteFault();
        return;
    }
    // Each switch to the virtual clock restarts time at 0.
    virtual_clock = true;
    virtual_now = 0;
}

void UseHostClock() {
    std::lock_guard<std::mutex> guard(timer_lock);
    if (opens > 0) {
        NoteFault();
        return;
    }
    virtual_clock = false;
}

std::uint64_t TimerNow() {
    std::lock_guard<std::mutex> guard(timer_lock);
    return NowLocked();
}

void AtVirtualTime(std::uint64_t at, std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> guard(timer_lock);
        events.emplace(std::make_pair(at, arrivals++), Event{nullptr, std::move(fn)});
    }
    timer_changed.notify_all();
}

int TimerRequestsPending() {
    std::lock_guard<std::mutex> guard(timer_lock);
    int pending = 0;
    for (const auto& event : events)
        if (event.second.io) ++pending;
    return pending;
}

int TimerRequestsSent() {
    std::lock_guard<std::mutex> guard(timer_lock);
    return sent;
}

void ResetTimer() {
    std::lock_guard<std::mutex> guard(timer_lock);
    for (auto it = events.begin(); it != events.end();)
        it = it->second.io ? std::next(it) : events.erase(it);
    sent = 0;
}

}  // namespace probeos
