/*
 * Exercises the exec layer's message ports, task signals, device I/O and library lookup.
 * FakeDevice stands in for a device driver. Its begin_io parks each request in a shared static
 * list. Its abort_io takes one request out and replies with IOERR_ABORTED. Its
 * complete_all_from_thread replies to the rest from a separate thread. The device test depends on
 * that order: send, abort one, complete the remainder, then read results through WaitIO and
 * CheckIO. The fake's static list and open counter live for the whole process, so a test that
 * leaves a device open would upset the counts another test checks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/exec/exec.h"

namespace {

// A device whose requests complete when the test says so (or at once for
// "quick" units), from another thread, as a sound device would.
struct FakeDevice {
    // Requests handed to begin_io and not yet replied; abort_io and complete_all_from_thread both
    // take from it, always on the test thread.
    static std::vector<IORequest*> pending;
    // Successful opens minus closes; the device test expects 2 after its two opens and 0 after
    // both closes.
    static std::atomic<int> opens;
    static BYTE open(ULONG unit, IORequest*, ULONG) {
        // Only unit 0 opens; any other unit fails with IOERR_OPENFAIL and leaves the counter
        // alone, which the unit-1 open in the test relies on.
        if (unit != 0) return IOERR_OPENFAIL;
        ++opens;
        return 0;
    }
    static void close(IORequest*) { --opens; }
    static void begin_io(IORequest* request) { pending.push_back(request); }
    static void abort_io(IORequest* request) {
        // A request not in the list, because it was already replied or never sent, is left
        // untouched and gets no second reply.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (*it == request) {
                pending.erase(it);
                request->io_Error = IOERR_ABORTED;
                ReplyDeviceRequest(request);
                return;
            }
    }
    static void complete_all_from_thread() {
        std::vector<IORequest*> done;
        // Swapping empties pending before any reply, so a later abort_io cannot find these
        // requests and reply to them twice.
        done.swap(pending);
        // The replies are posted from another thread, as a real device would post them, and join
        // waits until all are posted before the test reads them.
        std::thread([done] {
            for (IORequest* request : done) ReplyDeviceRequest(request);
        }).join();
    }
};
std::vector<IORequest*> FakeDevice::pending;
std::atomic<int> FakeDevice::opens{0};
const DeviceOps kFakeOps = {FakeDevice::open, FakeDevice::close, FakeDevice::begin_io, FakeDevice::abort_io};

TEST(ExecPortTest, MessagesArriveInOrderAndRepliesReachTheReplyPort) {
    MsgPort* port = CreateMsgPort();
    MsgPort* reply = CreateMsgPort();
    ASSERT_TRUE(port && reply);
    Message a{}, b{};
    a.mn_ReplyPort = reply;
    b.mn_ReplyPort = reply;
    EXPECT_EQ(GetMsg(port), nullptr);
    PutMsg(port, &a);
    PutMsg(port, &b);
    EXPECT_EQ(WaitPort(port), &a);  // waiting does not take it
    EXPECT_EQ(GetMsg(port), &a);
    EXPECT_EQ(GetMsg(port), &b);
    EXPECT_EQ(GetMsg(port), nullptr);
    // Replying in reverse order shows that the reply port queues messages in reply order, not in
    // send order.
    ReplyMsg(&b);
    ReplyMsg(&a);
    EXPECT_EQ(GetMsg(reply), &b);
    EXPECT_EQ(GetMsg(reply), &a);
    DeleteMsgPort(reply);
    DeleteMsgPort(port);
}

TEST(ExecSignalTest, AProcessWakesItsCreatorAndSeesTheBreakSignal) {
    // These are static because the lambda below captures nothing and must still reach them.
    static Task* parent;
    static std::atomic<int> stage{0};
    parent = FindTask(nullptr);
    stage = 0;
    // Unary plus turns the captureless lambda into a plain function pointer for NP_Entry.
    auto entry = +[] {
        stage = 1;
        Signal(parent, SIGBREAKF_CTRL_E);
        ULONG got = Wait(SIGBREAKF_CTRL_C);
        stage = got == SIGBREAKF_CTRL_C ? 2 : -1;
    };
    Process* process = CreateNewProcTags({{NP_Entry, entry}, {NP_Priority, 1}, {NP_Name, "Test Process"}});
    ASSERT_NE(process, nullptr);
    // The child sends CTRL_E only after setting stage to 1, so once this wait returns, stage must
    // read 1.
    EXPECT_EQ(Wait(SIGBREAKF_CTRL_E), SIGBREAKF_CTRL_E);
    EXPECT_EQ(stage.load(), 1);
    Task* child = FindTask("Test Process");
    ASSERT_NE(child, nullptr);
    Signal(child, SIGBREAKF_CTRL_C);
    // Once every process has finished, stage holds its final value and the running count is
    // expected to be zero.
    WaitForAllProcesses();
    EXPECT_EQ(stage.load(), 2);
    EXPECT_EQ(RunningProcessCount(), 0);
}

TEST(ExecDeviceTest, RequestsCompleteAbortAndFailToOpen) {
    AddDevice("fake.device", &kFakeOps);
    MsgPort* port = CreateMsgPort();
    IORequest* first = CreateIORequest(port, sizeof(IOStdReq));
    IORequest* second = CreateIORequest(port, sizeof(IOStdReq));
    ASSERT_TRUE(first && second);
    // A size of 4 is expected to be refused, and so is a null reply port.
    EXPECT_EQ(CreateIORequest(port, 4), nullptr);
    EXPECT_EQ(CreateIORequest(nullptr, sizeof(IOStdReq)), nullptr);

    EXPECT_NE(OpenDevice("missing.device", 0, first, 0), 0);
    EXPECT_NE(OpenDevice("fake.device", 1, first, 0), 0);
    ASSERT_EQ(OpenDevice("fake.device", 0, first, 0), 0);
    ASSERT_EQ(OpenDevice("fake.device", 0, second, 0), 0);
    EXPECT_EQ(FakeDevice::opens.load(), 2);

    // A request never sent counts as done.
    EXPECT_EQ(WaitIO(first), 0);

    SendIO(first);
    SendIO(second);
    // begin_io only parks the request, so it is still in progress here.
    EXPECT_EQ(CheckIO(first), nullptr);
    AbortIO(second);
    EXPECT_EQ(WaitIO(second), IOERR_ABORTED);
    FakeDevice::complete_all_from_thread();
    EXPECT_EQ(WaitIO(first), 0);
    EXPECT_EQ(CheckIO(first), first);
    EXPECT_EQ(GetMsg(port), nullptr);  // WaitIO took the replies off the port

    CloseDevice(second);
    CloseDevice(first);
    EXPECT_EQ(FakeDevice::opens.load(), 0);
    DeleteIORequest(second);
    DeleteIORequest(first);
    DeleteMsgPort(port);
}

TEST(ExecLibraryTest, BuiltInLibrariesOpenByNameAndVersion) {
    // Version 2 is accepted and 99 refused, so the number acts as a minimum; a name with a "libs:"
    // prefix is also found.
    EXPECT_NE(OpenLibrary("Warp3D.library", 2), nullptr);
    EXPECT_NE(OpenLibrary("libs:ptplay.library", 0), nullptr);
    EXPECT_EQ(OpenLibrary("Warp3D.library", 99), nullptr);
    EXPECT_EQ(OpenLibrary("nonexistent.library", 0), nullptr);
}

}  // namespace
