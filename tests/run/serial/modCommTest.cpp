// The receive ring: one read per fill, the discarding first read, wrapping, the hand-off to the
// terminal, a model of every byte against a deque, and the baud table.
#include "run/serial/modComm.h"

#include "fakes/ScriptedConnection.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>

namespace {

// Each test starts with port 1 mapped to a fake path and opened with 0 as the rate. Every fill
// then reads from the scripted device answers that arrive() queues.
class RingTest : public testing::Test, protected ScriptedConnection {
protected:
    RingTest()
    {
        resolver.setEntries({{1, QStringLiteral("/fake")}});
        port.OpenPort(1, 0);
    }
    // Queues one answer for the next fill. The false flag marks a read that succeeds; the first
    // test shows that a true flag makes the fill fail with -1.
    void arrive(std::string bytes) { device.answers.push_back({std::move(bytes), false}); }

};

TEST_F(RingTest, EmptyReadsChangeNothingAndFailuresPassOn)
{
    EXPECT_EQ(comm.pRxRingFill(false), 0);
    EXPECT_EQ(comm.ring().writeIndex, 0);
    device.answers.push_back({"", true});
    EXPECT_EQ(comm.pRxRingFill(false), -1);
    EXPECT_EQ(comm.ring().terminalPending, 0);
}

// The first fill counts 3 bytes. The fill with true then reports 0 and sets all three indexes back
// to 0, dropping both the earlier 3 bytes and the 40 it read itself.
TEST_F(RingTest, TheDiscardingReadRestartsTheRing)
{
    arrive("abc");
    ASSERT_EQ(comm.pRxRingFill(false), 3);
    arrive(std::string(40, 'x'));
    EXPECT_EQ(comm.pRxRingFill(true), 0);
    EXPECT_EQ(comm.ring().writeIndex, 0);
    EXPECT_EQ(comm.ring().terminalReadIndex, 0);
    EXPECT_EQ(comm.ring().terminalPending, 0);
}

TEST_F(RingTest, WritingWrapsAndPendingStopsGrowingAtItsLimit)
{
    arrive(std::string(200, 'a'));
    comm.pRxRingFill(false);
    arrive(std::string(100, 'b'));
    comm.pRxRingFill(false);
    // Drops the 300 bytes already written, so the write index counts from 0 again.
    comm.pRxRingReset();
    for (int i = 0; i < 2; ++i) {
        arrive(std::string(250, 'c'));
        comm.pRxRingFill(false);
    }
    ASSERT_EQ(comm.ring().writeIndex, 500);
    for (int i = 0; i < 32; ++i) {
        arrive(std::string(250, 'd'));
        comm.pRxRingFill(false);
    }
    // 500 + 8000 = 8500, and 8500 - 8192 = 308, so the writes past 500 went round the ring in
    // whole turns totalling 8192 bytes.
    EXPECT_EQ(comm.ring().writeIndex, 308) << "8000 bytes from 500 wrap to 308";
    // The reset also brings terminalPending back to 0, which the count below relies on.
    comm.pRxRingReset();
    for (int i = 0; i < 41; ++i) {
        arrive(std::string(256, 'e'));
        comm.pRxRingFill(false);
    }
    // 39 reads of 256 give 9984, still under 10000. The 40th gives 10240, past it, and the 41st
    // read adds nothing more.
    EXPECT_EQ(comm.ring().terminalPending, 10240) << "passed 10000 on the 40th read, then kept";
}

// Bytes filled while the terminal is closed are dropped at the hand-off rather than kept for
// later. A second hand-off in a row adds nothing.
TEST_F(RingTest, TheHandOffGivesEachByteOnceAndNothingMissedWhileClosed)
{
    arrive("one\n");
    comm.pRxRingFill(false);
    comm.pRxRingToTerminal();
    terminal.open = false;
    arrive("missed\n");
    comm.pRxRingFill(false);
    comm.pRxRingToTerminal();
    terminal.open = true;
    arrive("two\n");
    comm.pRxRingFill(false);
    comm.pRxRingToTerminal();
    comm.pRxRingToTerminal();
    EXPECT_EQ(terminal.received, "one\ntwo\n");
}

// The ring against a deque: random bursts of up to 256 bytes, the terminal opening and closing.
// Every byte received while the terminal is open reaches it once and in order; none received
// while it was closed ever does.
TEST_F(RingTest, EveryByteReachesTheOpenTerminalOnceAndInOrder)
{
    std::mt19937 random(20261215);
    std::string expected;
    // The byte counter runs 0 to 255 and wraps, so a lost, doubled or moved byte shows as a break
    // in the sequence.
    std::uint8_t next = 0;
    for (int round = 0; round < 5000; ++round) {
        if (random() % 50 == 0)
            terminal.open = !terminal.open;
        // Lengths run from 0 to 256 inclusive, so both empty reads and full 256-byte bursts occur.
        std::string burst(random() % 257, '\0');
        for (char& byte : burst)
            byte = char(next++);
        if (terminal.open)
            expected += burst;
        arrive(burst);
        comm.pRxRingFill(false);
        comm.pRxRingToTerminal();
    }
    // Guards against a run in which the terminal stayed closed so long that the comparison below
    // would prove little.
    ASSERT_GT(expected.size(), 100000u);
    EXPECT_TRUE(terminal.received == expected);
}

TEST(BaudTable, NearestRateAndIndexLookUps)
{
    // A rate near a table entry maps to that entry's index: 110000 gives 10 like 115200, and 9700
    // gives 4. 100000 and 0 find no entry and give -1.
    const struct {
        int baud, index;
    } toIndex[] = {{115200, 10}, {110000, 10}, {100000, -1}, {9700, 4}, {0, -1},
                   {300, 0},     {921600, 13}, {14400, 5}};
    for (const auto& c : toIndex) {
        SCOPED_TRACE(c.baud);
        EXPECT_EQ(modComm::pBaudToIndex(c.baud), c.index);
    }
    int baud = 0;
    // With true the index's rate comes back as text. An index past the table, such as 20, gives
    // the 9600 entry and sets baud to 9600.
    EXPECT_EQ(modComm::pBaudFromIndex(4, baud, true), QStringLiteral("9600"));
    EXPECT_EQ(modComm::pBaudFromIndex(20, baud, true), QStringLiteral("9600"));
    EXPECT_EQ(baud, 9600);
    // With false the text is empty, but baud is still set, here to 115200 for index 10.
    EXPECT_EQ(modComm::pBaudFromIndex(10, baud, false), QString());
    EXPECT_EQ(baud, 115200);
}

} // namespace
