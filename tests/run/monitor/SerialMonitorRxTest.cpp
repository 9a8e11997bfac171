// The serial monitor's receive display: messages, their six formats, termination, prefixes,
// counts, pause, the pane's limit and the receive tests.
#include "run/monitor/SerialMonitorRx.h"

#include "fakes/FakeClock.h"
#include "run/monitor/SerialMonitorOptions.h"

#include <gtest/gtest.h>

namespace {

// Fixture sharing one options object and one fake clock with the receiver under test. The receiver
// reads the options as it goes (the prefix test changes the format between receives), so a test
// may change them between calls.
class MonitorRxTest : public testing::Test {
protected:
    // Hands the whole string over as one burst. The ring size equals the count and the read
    // position starts at 0, so every byte is taken once and the index ends back at 0.
    void receive(const std::string& bytes)
    {
        int index = 0;
        rx.pAddRxData(reinterpret_cast<const std::uint8_t*>(bytes.data()), int(bytes.size()), index,
                      int(bytes.size()));
    }
    // Setting the option alone is not enough here: the apply call is what the add-bytes test
    // relies on to make the receiver take up the new termination.
    void terminate(int rxMsgTerm)
    {
        options.RxMsgTerm = rxMsgTerm;
        rx.pRxMsgTermApply();
    }
    const std::string& pane() { return rx.pane().bytes(); }

    SerialMonitorOptions options;
    FakeClock clock;
    SerialMonitorRx rx{options, clock};
};

TEST_F(MonitorRxTest, FormatsAndTerminationsOnATableOfInputs)
{
    // Each row gives a format, a termination, the bytes received and the pane expected. Format 2
    // shows two-digit hex, 3 shows three-digit decimal and 4 shows eight-digit binary, each value
    // separated by a blank. Format 5 adds a line with each character under its value. Bytes after
    // the last line end, like the C in the first row, stay unshown. A zero byte shows as 0x01, and
    // termination 1 shows nothing for a line ending in LF alone.
    const struct {
        int format;
        int termination;
        std::string input;
        std::string shown;
    } cases[] = {
        {0, 0, "AB\r\nC", "AB\r\n"},
        {0, 0, std::string("a\0b\n", 4), "a\x01" "b\r\n"},
        {1, 0, "\x1f\x7f!\n", "\x1f<7F>!<0A>\r\n"},
        {2, 0, "AB\r\n", "41 42 0D 0A\r\n"},
        {3, 0, "A\xff\n", "065 255 010\r\n"},
        {4, 0, "A\n", "01000001 00001010\r\n"},
        {5, 0, "AB\r\n", "41 42 0D 0A\r\n A  B  \r  \n\r\n\r\n"},
        {0, 2, "one\rtwo\r", "one\r\ntwo\r\n"},
        {0, 4, "hi!there", "hi!\r\n"},
        {2, 9, std::string("\x01\x00\x02", 3), "01 00\r\n"},
        {2, 10, "\x10\xff", "10 FF\r\n"},
        {0, 1, "no end\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Fresh options and a fresh receiver for each row, so no pane text or count carries from
        // one row into the next.
        SerialMonitorOptions fresh;
        fresh.DataFormat = c.format;
        fresh.RxMsgTerm = c.termination;
        SerialMonitorRx one(fresh, clock);
        int index = 0;
        one.pAddRxData(reinterpret_cast<const std::uint8_t*>(c.input.data()), int(c.input.size()),
                       index, int(c.input.size()));
        EXPECT_EQ(one.pane().bytes(), c.shown);
    }
}

// One call adds the 32 bytes from A to the backquote. Under termination 0 they end no message, so
// nothing is counted as shown. After terminate(1), the next burst continues the earlier unended
// text before its CR LF.
TEST_F(MonitorRxTest, TheAddBytesTestWithAndWithoutTimingSeparation)
{
    rx.pRxTestAddBytes();
    EXPECT_EQ(pane(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`");
    EXPECT_EQ(rx.shownBytes(), 32);
    EXPECT_EQ(rx.shownMessages(), 0) << "the tick's message is counted after the boxes";
    EXPECT_EQ(rx.messageCount(), 1);
    terminate(1);
    rx.pRxTestAddBytes();
    rx.pRxTestAddBytes();
    EXPECT_EQ(pane(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`\r\n"
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`\r\n");
    EXPECT_EQ(rx.shownMessages(), 2);
}

// TimeStamp 2 prefixes a three-digit message counter and the time since the previous message as
// seconds.milliseconds: 1250 ms shows 01.250, and 150000 ms is past the field and shows 99.999.
// The first line is 22 bytes and the second 19, hence the offsets 22 and 41. TimeStamp 1 gives
// time of day, an 18-byte prefix, which is also the indent of format 5's character line.
TEST_F(MonitorRxTest, PrefixesCountAndTellTheTime)
{
    options.DataFormat = 2;
    options.TimeStamp = 2;
    clock.advance(1250);
    receive("AB\n");
    EXPECT_EQ(pane(), "000 01.250  41 42 0A\r\n");
    clock.advance(150000);
    receive("C\n");
    EXPECT_EQ(pane().substr(22), "001 99.999  43 0A\r\n");
    options.TimeStamp = 1;
    options.DataFormat = 5;
    receive("A\n");
    EXPECT_EQ(pane().substr(41), "002 09:32:31.250  41 0A\r\n" + std::string(18, ' ') + " A  \n\r\n\r\n");
    EXPECT_EQ(SerialMonitorRx::pStampDeltaTime(7, 1250), "007 01.250  ");
    EXPECT_EQ(SerialMonitorRx::pStampDeltaTime(1000, -5), "999 00.000  ");
}

// A thousand messages take the counter from 000 through 999 back to 0. While paused, the pane is
// untouched but counter, bytes and messages still grow: 1000 × 2 + 2 = 2002 bytes and 1001
// messages. The next shown line is numbered 001, and its delta is 00.000 because the clock never
// moved.
TEST_F(MonitorRxTest, TheCounterWrapsAfter999AndPauseStillCounts)
{
    options.TimeStamp = 2;
    for (int i = 0; i < 1000; ++i)
        receive("x\n");
    EXPECT_EQ(rx.stampCounter(), 0);
    options.Paused = true;
    const std::string before = pane();
    receive("y\n");
    EXPECT_EQ(pane(), before) << "nothing shown while paused";
    EXPECT_EQ(rx.stampCounter(), 1);
    EXPECT_EQ(rx.shownBytes(), 2002);
    EXPECT_EQ(rx.shownMessages(), 1001);
    options.Paused = false;
    receive("z\n");
    EXPECT_EQ(pane().substr(pane().size() - 15), "001 00.000  z\r\n");
}

// A message longer than the buffer, or one whose formatted text is long, is shown whole and in
// order: no byte is reordered or dropped.
TEST_F(MonitorRxTest, LongMessagesGoOutInOrder)
{
    // 2049 letters cycling a to z.
    std::string bytes;
    for (int i = 0; i < 2049; ++i)
        bytes += char('a' + i % 26);
    receive(bytes + "\n");
    EXPECT_EQ(pane(), bytes + "\r\n");
    rx.pClearAll();
    options.DataFormat = 4;
    // 911 letters plus the LF make 912 values, so the expected size is 8209 bytes.
    receive(std::string(911, 'A') + "\n");
    EXPECT_EQ(rx.messageCount(), 1);
    EXPECT_EQ(pane().size(), 912u * 9u - 1u + 2u) << "911 + LF values of 8 digits and a blank";
}

// Each message is 2001 values in binary, 2001 × 9 − 1 + 2 = 18010 bytes, and forty of them are
// over 720000 bytes. The second check demands that trimming leave the pane within 20000 bytes of
// its limit, little more than one message.
TEST_F(MonitorRxTest, ThePaneStaysBelowItsLimitAndClearAllEmptiesIt)
{
    options.DataFormat = 4;
    for (int i = 0; i < 40; ++i)
        receive(std::string(2000, 'B') + "\n");
    EXPECT_LE(pane().size(), MonitorPane::kTrimAbove);
    EXPECT_GT(pane().size(), MonitorPane::kTrimAbove - 20000);
    rx.pClearAll();
    EXPECT_EQ(pane(), "");
    EXPECT_EQ(rx.shownBytes(), 0);
    EXPECT_EQ(rx.shownMessages(), 0);
}

// The table is a 28-byte header and then 256 rows of 11 bytes (decimal, hex, two blanks, the
// character, CR LF), 2844 bytes in all. Row 0 shows the zero byte as 0x01, as format 0 does. The
// table counts as no message.
TEST_F(MonitorRxTest, TheAsciiTableReplacesThePaneAndTheFirstByteAfterClearsIt)
{
    rx.pRxTestAsciiTable();
    ASSERT_EQ(pane().size(), 28u + 256u * 11u);
    EXPECT_EQ(pane().substr(0, 28), "Dec Hex Char\r\n--- --- ----\r\n");
    EXPECT_EQ(pane().substr(28, 11), std::string("000 00  \x01\r\n"));
    EXPECT_EQ(pane().substr(28 + 65 * 11, 11), "065 41  A\r\n");
    EXPECT_EQ(rx.messageCount(), 0);
    receive("\n");
    EXPECT_EQ(pane(), "\r\n") << "a message that is the first byte received starts the pane over";
}

} // namespace
