// The stand-ins the probe relies on: the counting tests only mean something if
// ports cause their interrupts, the timer completes in order, and misuse is noticed.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "probe_helpers.h"

namespace {

using namespace probeos;

struct Recorder {
    std::vector<int> order;
    Interrupt* chained = nullptr;  // caused from inside the first handler
};

Recorder recorder;

ULONG First(APTR) {
    recorder.order.push_back(1);
    Cause(recorder.chained);
    recorder.order.push_back(2);
    return 0;
}

ULONG Second(APTR) {
    recorder.order.push_back(3);
    return 0;
}

// A soft interrupt caused from a running one waits for it to end, as on the
// real system; the probe's handler is never re-entered.
TEST(Cause, FromInsideAHandlerRunsAfterIt) {
    probe_test::ResetStandIns();
    Interrupt first{}, second{};
    first.is_Code = First;
    second.is_Code = Second;
    recorder = Recorder{{}, &second};
    Cause(&first);
    EXPECT_EQ(recorder.order, (std::vector<int>{1, 2, 3}));
}

struct Arrival {
    int runs = 0;
    MsgPort* port = nullptr;
    bool message_queued = false;
};
Arrival arrival;

ULONG OnArrival(APTR) {
    ++arrival.runs;
    arrival.message_queued = !IsListEmpty(&arrival.port->mp_MsgList);
    return 0;
}

TEST(SoftIntPort, CausesItsInterruptWithTheMessageAlreadyQueued) {
    probe_test::ResetStandIns();
    Interrupt handler{};
    handler.is_Code = OnArrival;
    MsgPort port{};
    NewList(&port.mp_MsgList);
    port.mp_Flags = PA_SOFTINT;
    port.mp_SigTask = &handler;
    arrival = Arrival{0, &port, false};
    Message message{};
    PutMsg(&port, &message);
    EXPECT_EQ(arrival.runs, 1);
    EXPECT_TRUE(arrival.message_queued);
    EXPECT_EQ(GetMsg(&port), &message);
    EXPECT_EQ(GetMsg(&port), nullptr);
}

// A port that signals a task, with a timer request on it.
struct SignalPortRig {
    MsgPort port{};
    timerequest* request = nullptr;
    SignalPortRig() {
        NewList(&port.mp_MsgList);
        port.mp_Flags = PA_SIGNAL;
        port.mp_SigBit = 16;
        port.mp_SigTask = FindTask(nullptr);
        request = reinterpret_cast<timerequest*>(CreateExtIO(&port, sizeof(timerequest)));
    }
    ~SignalPortRig() { DeleteExtIO(&request->tr_node); }
    void Send(ULONG micro) {
        request->tr_node.io_Command = TR_ADDREQUEST;
        request->tr_time.tv_micro = micro;
        SendIO(&request->tr_node);
    }
};

TEST(VirtualTimer, DelayCompletesWhatFallsDueUpToItsEndAndNoMore) {
    probe_test::ResetStandIns();
    SignalPortRig rig;
    ASSERT_EQ(OpenDevice("timer.device", UNIT_MICROHZ, &rig.request->tr_node, 0), 0);
    rig.Send(100000);
    Delay(4);  // 80000 us
    EXPECT_EQ(GetMsg(&rig.port), nullptr);
    Delay(1);  // exactly due now
    EXPECT_EQ(GetMsg(&rig.port), &rig.request->tr_node.io_Message);
    EXPECT_EQ(SetSignal(0, 1u << 16), 1u << 16);
    EXPECT_EQ(TimerNow(), 100000u);
    CloseDevice(&rig.request->tr_node);
    EXPECT_EQ(FaultsSeen(), 0);
}

// The counting tests read "nothing outstanding" from these: closing or
// freeing wrongly must not pass unnoticed.
TEST(Misuse, ClosingWithARequestPendingIsNoticed) {
    probe_test::ResetStandIns();
    SignalPortRig rig;
    ASSERT_EQ(OpenDevice("timer.device", UNIT_MICROHZ, &rig.request->tr_node, 0), 0);
    rig.Send(20000);
    EXPECT_EQ(TimerRequestsPending(), 1);
    CloseDevice(&rig.request->tr_node);
    EXPECT_EQ(FaultsSeen(), 1);
    EXPECT_EQ(TimerRequestsPending(), 0);
}

TEST(Misuse, FreeingWithAnotherSizeIsNoticed) {
    probe_test::ResetStandIns();
    APTR block = AllocMem(24, MEMF_PUBLIC | MEMF_CLEAR);
    ASSERT_NE(block, nullptr);
    FreeMem(block, 22);
    EXPECT_EQ(FaultsSeen(), 1);
    EXPECT_EQ(AllocationsInUse(), 0);
}

struct ExtIOCase {
    const char* name;
    bool with_port;
    LONG size;
    bool made;
};

void PrintTo(const ExtIOCase& c, std::ostream* os) { *os << c.name; }

class CreateExtIOSize : public testing::TestWithParam<ExtIOCase> {};

TEST_P(CreateExtIOSize, MakesARequestOnlyWithAPortAndRoomForIt) {
    const ExtIOCase& c = GetParam();
    probe_test::ResetStandIns();
    MsgPort port{};
    IORequest* io = CreateExtIO(c.with_port ? &port : nullptr, c.size);
    EXPECT_EQ(io != nullptr, c.made);
    if (io) {
        EXPECT_EQ(io->io_Message.mn_ReplyPort, &port);
        EXPECT_EQ(io->io_Message.mn_Length, c.size);
        DeleteExtIO(io);
    }
    EXPECT_EQ(AllocationsInUse(), 0);
    EXPECT_EQ(FaultsSeen(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CreateExtIOSize,
    testing::Values(ExtIOCase{"timer_request", true, sizeof(timerequest), true},
                    ExtIOCase{"bare_request", true, sizeof(IORequest), true},
                    ExtIOCase{"smaller_than_a_request", true, sizeof(IORequest) - 1, false},
                    ExtIOCase{"no_port", false, sizeof(timerequest), false}),
    [](const testing::TestParamInfo<ExtIOCase>& row) { return row.param.name; });

// On the host clock the request completes on the timer's own thread and the
// reply wakes the waiting task; closing ends that thread.
TEST(HostTimer, CompletesOnItsThreadAndWakesTheTask) {
    probe_test::ResetStandIns();
    UseHostClock();
    {
        SignalPortRig rig;
        ASSERT_EQ(OpenDevice("timer.device", UNIT_MICROHZ, &rig.request->tr_node, 0), 0);
        rig.Send(1000);
        EXPECT_EQ(Wait(1u << 16), 1u << 16);
        EXPECT_EQ(GetMsg(&rig.port), &rig.request->tr_node.io_Message);
        EXPECT_EQ(TimerRequestsPending(), 0);
        CloseDevice(&rig.request->tr_node);
    }
    EXPECT_EQ(DevicesOpen(), 0);
    EXPECT_EQ(AllocationsInUse(), 0);
    EXPECT_EQ(FaultsSeen(), 0);
    UseVirtualClock();
}

}  // namespace
