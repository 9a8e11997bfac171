// The terminal's receive-line processing: bytes from the board become lines that only LF ends,
// coloured by the board's status lines, counted, and cleared on the first line after a run.
#include "run/TerminalCore.h"

#include <QTime>

#include <gtest/gtest.h>

namespace {

// Fixture with one terminal sized 400 by 600 pixels, measuring each character as 7 pixels wide and
// as tall as the font.
class RxLinesTest : public testing::Test {
protected:
    RxLinesTest() { terminal.text().pFormResize(400, 600); }

    // Hands the chunks to the terminal as the ring would, each from a ring of their own.
    int feed(std::initializer_list<std::string> chunks)
    {
        // Adds up what each call returns; the status-line test expects 1 for a line beginning
        // "Traceback" and 0 for any other line.
        int tracebacks = 0;
        for (const std::string& chunk : chunks) {
            // The ring's length passed in equals the chunk's, so reading the whole chunk brings
            // the index round to 0 again.
            int index = 0;
            tracebacks += terminal.pAddRxData(reinterpret_cast<const std::uint8_t*>(chunk.data()),
                                              int(chunk.size()), index, int(chunk.size()));
            EXPECT_EQ(index, 0) << "the read index wraps at the ring's end";
        }
        return tracebacks;
    }
    std::string text() const { return terminal.text().pCopyAllText(); }
    Color lastColour() { return terminal.text().pVisibleLines().back().colour; }

    TerminalCore terminal{[](int height) { return clsTermText::CharSize{7, height}; }};
};

TEST_F(RxLinesTest, OnlyLineFeedEndsALineWhicheverCallItArrivesIn)
{
    // One line split four ways: CR LF in one call, CR and LF in separate calls, the text over
    // three calls, and LF alone.
    const std::vector<std::vector<std::string>> splits = {
        {"abc\r\n"}, {"abc\r", "\n"}, {"a", "bc", "\r\n"}, {"abc\n"}};
    for (const auto& split : splits) {
        SCOPED_TRACE(split.size());
        // A new terminal for each split, so the line and byte counters start from zero every time.
        TerminalCore fresh([](int height) { return clsTermText::CharSize{7, height}; });
        for (const std::string& chunk : split) {
            int index = 0;
            fresh.pAddRxData(reinterpret_cast<const std::uint8_t*>(chunk.data()),
                             int(chunk.size()), index, int(chunk.size()));
        }
        EXPECT_EQ(fresh.text().pCopyAllText(), "abc\r\n");
        EXPECT_EQ(fresh.pRxLines(), 1);
        // Received bytes are counted as they arrive: 5 where the input held a CR, 4 for "abc\n",
        // though both store "abc\r\n".
        EXPECT_EQ(fresh.pRxBytes(), 5 - (split.back() == "abc\n" ? 1 : 0));
    }
    // Back on the fixture's terminal: a CR without an LF leaves the stored text empty.
    feed({"no end yet\r"});
    EXPECT_EQ(text(), "") << "CR alone ends nothing";
}

TEST_F(RxLinesTest, BoardStatusLinesSetTheColourOfTheLinesThatFollow)
{
    const clsTermText probe([](int height) { return clsTermText::CharSize{7, height}; });
    const Color green = clsTermText::pColourOfCode(clsTermText::kGreen, Color());
    const Color red = clsTermText::pColourOfCode(clsTermText::kRed, Color());
    const Color white = clsTermText::pColourOfCode(clsTermText::kWhite, Color());
    const struct {
        const char* line;
        Color colour;
        int jokes;
    } steps[] = {{"hello\n", green, 0},
                 {"Traceback (most recent call last):\n", red, 1},
                 {"  File \"code.py\", line 3\n", red, 0},
                 {"traceback in lower case\n", red, 0},
                 {"Code done running. | 9.0.0\n", white, 0},
                 {"still white\n", white, 0},
                 {"code.py | 9.0.0\n", green, 0},
                 {"Traceback again\n", red, 1}};
    // Every step feeds the same terminal, so a colour carries over: "still white" stays white, and
    // lower-case "traceback" stays red only because the line before it was red.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        EXPECT_EQ(feed({step.line}), step.jokes);
        EXPECT_EQ(lastColour(), step.colour);
    }
    EXPECT_EQ(terminal.pRxLines(), 8);
}

TEST_F(RxLinesTest, TheFirstLineAfterABoardRunClearsTheTerminal)
{
    feed({"old output\n"});
    // Board mode with port 5 arms the clear that the next received line sets off.
    terminal.pRunStart(false, 1, 5);
    // Both lines come in one chunk: the first wipes "old output" and is then kept itself.
    feed({"code.py output:\r\nhello\r\n"});
    EXPECT_EQ(text(), "code.py output:\r\nhello\r\n");
    EXPECT_EQ(terminal.pRxLines(), 1) << "the line after the clearing one counts from 1";
    EXPECT_EQ(terminal.pRxBytes(), 0) << "the clear came after this call's bytes were counted";
    feed({"more\n"});
    // "more\n" is 5 bytes, counted from the zero the clear left behind.
    EXPECT_EQ(terminal.pRxBytes(), 5);
    EXPECT_FALSE(terminal.pClearOnNextLine());
    EXPECT_EQ(lastColour(), clsTermText::pColourOfCode(clsTermText::kWhite, Color()))
        << "a board run starts in white";
}

TEST_F(RxLinesTest, NulBytesDisappear)
{
    // The explicit length of 4 keeps the embedded NUL, which the literal alone would end the
    // string at.
    feed({std::string("a\0b\n", 4)});
    EXPECT_EQ(text(), "ab\r\n");
}

// A board that prints without line ends (a data dump) must come out whole and in order: the
// line buffer goes out in pieces of 2048 bytes.
TEST_F(RxLinesTest, LinesLongerThanTheBufferComeOutInPiecesInOrder)
{
    std::string dump;
    for (int i = 0; i < 5000; ++i)
        dump += char('0' + i % 10);
    // Splitting at 3001 overfills the 2048-byte buffer in the first chunk; the second chunk fills
    // it once more before its line end.
    std::string chunkA = dump.substr(0, 3001);
    std::string chunkB = dump.substr(3001) + "\r\n";
    feed({chunkA, chunkB});
    // 5000 digits give pieces of 2048, 2048 and 904, each ended with CR LF, so three lines.
    const std::string expected = dump.substr(0, 2048) + "\r\n" + dump.substr(2048, 2048) + "\r\n"
                                 + dump.substr(4096) + "\r\n";
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(terminal.pRxLines(), 3);
}

TEST(StampTimeOfDay, CounterAndLocalTimeIn18Bytes)
{
    const QTime time(9, 5, 3, 42);
    const struct {
        int counter;
        const char* stamp;
    } cases[] = {{7, "007 09:05:03.042  "}, {-1, "000 09:05:03.042  "},
                 {1000, "999 09:05:03.042  "}, {123, "123 09:05:03.042  "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(TerminalCore::pStampTimeOfDay(c.counter, time), c.stamp);
    }
    // Three digits, a space, hh:mm:ss.mmm and two spaces make 18 bytes even at the last
    // millisecond of the day.
    EXPECT_EQ(TerminalCore::pStampTimeOfDay(0, QTime(23, 59, 59, 999)).size(), 18u);
}

} // namespace
