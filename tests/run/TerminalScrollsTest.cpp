// The terminal's scroll strips and wheel over a long text: the strips' ranges are the text's, the
// track, the thumb, the arrows and the wheel together reach every line of 100,000 and every column
// of the longest line, and new output pulls the view along only while it shows the end.
#include "run/TerminalCore.h"

#include "controls/ViewScroll.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kWidth = 400;
constexpr int kViewLines = 20;
constexpr int kLineCount = 100000;

// A window height that gives kViewLines view lines at the base font (13 pixels a line).
int windowHeight() { return 23 + (kViewLines + 1) * 13 + clsTermText::kInputLineRise; }

TerminalCore makeTerminal()
{
    TerminalCore terminal([](int fontHeight) { return clsTermText::CharSize{7, fontHeight}; });
    terminal.text().pFormResize(kWidth, windowHeight());
    return terminal;
}

// "line 0" to "line <count - 1>", printed in chunks as a program's output arrives.
void printNumberedLines(TerminalCore& terminal, int count, int from = 0)
{
    std::string chunk;
    for (int i = from; i < from + count; ++i) {
        chunk += "line " + std::to_string(i) + "\n";
        if (chunk.size() > 60000) {
            terminal.pUpdate(chunk, TerminalUpdate::OutputGreen);
            chunk.clear();
        }
    }
    terminal.pUpdate(chunk, TerminalUpdate::OutputGreen);
}

std::string firstShown(TerminalCore& terminal)
{
    const auto lines = terminal.text().pVisibleLines();
    return lines.empty() ? std::string() : std::string(lines.front().text);
}

// One strip as the window drives it: the layout's range and value in, the mouse on its picture,
// the press told to the core first, the view's place shown again afterwards.
class Strip {
public:
    Strip(TerminalCore& terminal, bool vertical) : m_terminal(terminal), m_vertical(vertical)
    {
        show();
    }
    void show()
    {
        const auto layout = m_terminal.pViewScrollsLayout(kWidth, windowHeight(), 0);
        const TerminalCore::ScrollBar& from = m_vertical ? layout->vertical : layout->horizontal;
        bar.Width = from.place.width();
        bar.Height = from.place.height();
        bar.Skin = 3;
        bar.Max = from.maximum;
        bar.Value = from.value;
        bar.VisibleFraction = from.viewRatio;
        if (!bar.ThumbDrag)
            modViewScroll::pViewScrollDraw(nullptr, bar, false);
    }
    // Presses at `along` pixels from the strip's start.
    void press(int along)
    {
        const QPoint point = at(along);
        m_terminal.pScrollStripPress(m_vertical,
                                     modViewScroll::pViewScrollHitTest(bar, point.x(), point.y()));
        act(modViewScroll::Press, along);
    }
    void move(int along) { act(modViewScroll::Move, along); }
    void release(int along) { act(modViewScroll::Release, along); }
    void click(int along)
    {
        press(along);
        release(along);
    }
    // Drags the thumb from its middle by `by` pixels.
    void dragThumb(int by)
    {
        const int middle = modViewScroll::ArrowLength + bar.ThumbPos + bar.ThumbLen / 2;
        press(middle);
        move(middle + by / 2);
        move(middle + by);
        release(middle + by);
    }
    int length() const { return bar.Vertical ? bar.Height : bar.Width; }
    int value() const
    {
        const clsTermText& text = m_terminal.text();
        return m_vertical ? text.pFirstVisibleLine() : text.pFirstColumn();
    }

    ViewScrollBar bar;

private:
    QPoint at(int along) const { return m_vertical ? QPoint(8, along) : QPoint(along, 8); }
    void act(int action, int along)
    {
        if (modViewScroll::pViewScrollMouse(nullptr, bar, action, at(along).x(), at(along).y()))
            m_terminal.pScrollStripMoved(m_vertical, bar.Value, bar.ThumbDrag);
        show();
    }

    TerminalCore& m_terminal;
    bool m_vertical;
};

class TerminalScrollsTest : public testing::Test {
protected:
    TerminalScrollsTest() { printNumberedLines(terminal, kLineCount); }
    TerminalCore terminal = makeTerminal();
};

TEST_F(TerminalScrollsTest, TheVerticalRangeIsEveryLineAndTheViewStartsAtTheEnd)
{
    const auto layout = terminal.pViewScrollsLayout(kWidth, windowHeight(), 0);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->vertical.maximum, kLineCount - kViewLines);
    EXPECT_EQ(layout->vertical.value, kLineCount - kViewLines);
    EXPECT_FLOAT_EQ(layout->vertical.viewRatio, float(kViewLines) / float(kLineCount));
    EXPECT_EQ(firstShown(terminal), "line 99980");
    EXPECT_FALSE(terminal.pViewScrollsLayout(kWidth, windowHeight(), 3));
}

TEST_F(TerminalScrollsTest, AClickInTheMiddleOfTheTrackShowsLinesBetweenTheEnds)
{
    Strip strip(terminal, true);
    strip.click(strip.length() / 2);
    const int first = strip.value();
    EXPECT_GT(first, 1000);
    EXPECT_LT(first, kLineCount - kViewLines - 1000);
    EXPECT_EQ(firstShown(terminal), "line " + std::to_string(first));
    EXPECT_EQ(strip.bar.Value, first) << "the thumb shows where the view stands";
}

// The thumb reaches within one pixel's worth of lines of any place, the arrows step one line from
// there: every line, the first and the last included, can stand at the top.
TEST_F(TerminalScrollsTest, ThumbAndArrowsReachEveryLine)
{
    Strip strip(terminal, true);
    const int maximum = kLineCount - kViewLines;
    const int linesPerPixel = maximum / (strip.length() - 2 * modViewScroll::ArrowLength);
    for (const int target : {0, 1, 12345, 50000, 50001, maximum - 1, maximum}) {
        SCOPED_TRACE(target);
        const int thumbAt = int(double(target) / maximum * strip.bar.ThumbTravel + 0.5);
        strip.dragThumb(thumbAt - strip.bar.ThumbPos);
        EXPECT_LE(std::abs(strip.value() - target), linesPerPixel);
        int presses = 0;
        while (strip.value() != target && presses <= linesPerPixel) {
            strip.click(strip.value() < target ? strip.length() - 5 : 5);
            ++presses;
        }
        EXPECT_EQ(strip.value(), target);
        EXPECT_EQ(firstShown(terminal), "line " + std::to_string(target));
    }
}

TEST_F(TerminalScrollsTest, PressingTheThumbWithoutMovingItKeepsTheLine)
{
    Strip strip(terminal, true);
    strip.dragThumb(-200);
    for (int i = 0; i < 7; ++i)
        strip.click(5); // the first arrow: seven lines up
    const int before = strip.value();
    strip.dragThumb(0);
    EXPECT_EQ(strip.value(), before);
}

TEST_F(TerminalScrollsTest, TheWheelMovesThreeLinesANotchAndFinerWheelsALine)
{
    const int end = kLineCount - kViewLines;
    EXPECT_TRUE(terminal.pMouseScrollWheel(120));
    EXPECT_EQ(terminal.pVerticalValue(), end - 3);
    EXPECT_TRUE(terminal.pMouseScrollWheel(-40));
    EXPECT_EQ(terminal.pVerticalValue(), end - 2);
    EXPECT_FALSE(terminal.pMouseScrollWheel(20)) << "half a line waits for the rest";
    EXPECT_TRUE(terminal.pMouseScrollWheel(20));
    EXPECT_EQ(terminal.pVerticalValue(), end - 3);
    EXPECT_TRUE(terminal.pMouseScrollWheel(-360 * 10));
    EXPECT_EQ(terminal.pVerticalValue(), end) << "the wheel stops at the end";
    EXPECT_FALSE(terminal.pMouseScrollWheel(-120));
    terminal.pScrollStripMoved(true, 2, true);
    EXPECT_TRUE(terminal.pMouseScrollWheel(360));
    EXPECT_EQ(terminal.pVerticalValue(), 0) << "and at the first line";
    EXPECT_EQ(firstShown(terminal), "line 0");
}

TEST_F(TerminalScrollsTest, NewOutputMovesTheViewOnlyWhileItShowsTheEnd)
{
    terminal.pMouseScrollWheel(120 * 1000); // 3000 lines up
    const int away = terminal.pVerticalValue();
    printNumberedLines(terminal, 50, kLineCount);
    EXPECT_EQ(terminal.pVerticalValue(), away);
    EXPECT_EQ(firstShown(terminal), "line " + std::to_string(away));

    Strip strip(terminal, true);
    strip.dragThumb(strip.length()); // to the end again
    EXPECT_EQ(strip.value(), kLineCount + 50 - kViewLines);
    printNumberedLines(terminal, 10, kLineCount + 50);
    EXPECT_EQ(terminal.pVerticalValue(), kLineCount + 60 - kViewLines);
    EXPECT_EQ(firstShown(terminal), "line " + std::to_string(kLineCount + 60 - kViewLines));
}

TEST_F(TerminalScrollsTest, AnArrowStepPastTheEndFollowsTheOutputAgain)
{
    terminal.pMouseScrollWheel(120);
    Strip strip(terminal, true);
    for (int i = 0; i < 5; ++i)
        strip.click(strip.length() - 5);
    EXPECT_EQ(strip.value(), kLineCount - kViewLines);
    printNumberedLines(terminal, 1, kLineCount);
    EXPECT_EQ(terminal.pVerticalValue(), kLineCount + 1 - kViewLines);
}

// Lines wider than the window: a traceback's last line, a board's status line. The horizontal
// strip and a sideways wheel shift them as far as the longest line's end.
TEST(TerminalScrolls, TheHorizontalStripShiftsTheTextToTheEndOfTheLongestLine)
{
    TerminalCore terminal = makeTerminal();
    const std::string longest =
        "  File \"/home/student/run.py\", line 12, in " + std::string(40, 'x') + " <module>";
    terminal.pUpdate("short\n" + longest + "\nAuto-reload is on.\n",
                     TerminalUpdate::OutputGreen);
    int viewColumns = 0;
    int viewLines = 0;
    terminal.text().pGetViewColsAndLines(viewColumns, viewLines);
    ASSERT_LT(viewColumns, int(longest.size()));
    const auto layout = terminal.pViewScrollsLayout(kWidth, windowHeight(), 0);
    EXPECT_EQ(layout->horizontal.maximum, int(longest.size()) - viewColumns);
    EXPECT_EQ(layout->horizontal.value, 0);

    Strip strip(terminal, false);
    strip.dragThumb(strip.length());
    EXPECT_EQ(strip.value(), int(longest.size()) - viewColumns);
    const auto lines = terminal.text().pVisibleLines();
    ASSERT_EQ(lines.size(), 1u) << "the short lines end left of the view";
    EXPECT_EQ(lines[0].text, longest.substr(longest.size() - std::size_t(viewColumns)));
    EXPECT_EQ(lines[0].text.substr(lines[0].text.size() - 8), "<module>");

    strip.click(5);
    EXPECT_EQ(strip.value(), int(longest.size()) - viewColumns - 1) << "an arrow: one column";
    EXPECT_TRUE(terminal.pMouseScrollWheel(120 * 100, true));
    EXPECT_EQ(terminal.pFirstColumn(), 0);
    EXPECT_EQ(terminal.text().pVisibleLines().front().text, "short");
    terminal.pUpdate("more\n", TerminalUpdate::OutputGreen);
    EXPECT_EQ(terminal.pFirstColumn(), 0);
}

// The horizontal strip scrolled fully right shows the longest line's last character whole, left
// of the vertical strip, at every width and zoom; and the strip stops no earlier than it must.
// The advances are those Qt gives the terminal's font (DejaVu Sans Mono for Consolas) at the zoom
// steps' heights: seldom whole pixels.
TEST(TerminalScrolls, FullyRightTheLastCharacterOfTheLongestLineIsInView)
{
    const std::map<int, double> advances = {{6, 3.609375},   {10, 6.015625}, {12, 7.21875},
                                            {13, 7.8125},    {15, 9.015625}, {16, 9.625},
                                            {20, 12.03125},  {23, 13.84375}, {26, 15.640625},
                                            {32, 19.265625}, {39, 23.46875}};
    TerminalCore terminal([&advances](int fontHeight) {
        return clsTermText::CharSize{advances.at(fontHeight), fontHeight};
    });
    std::string digits;
    for (int i = 0; digits.size() < 240; ++i)
        digits += std::to_string(i % 10);
    // One longer than the 128 characters drawn from the first column, one shorter.
    const std::string longLines[] = {digits + "$", digits.substr(0, 100) + "#"};
    for (const int width : {250, 400, 517, 640, 999, 1600}) {
        for (int step = TerminalCore::kZoomStepMin; step <= TerminalCore::kZoomStepMax; ++step) {
            for (const std::string& longest : longLines) {
                const int fontHeight = TerminalCore::fontHeightOfStep(step);
                SCOPED_TRACE(std::to_string(width) + " wide, font " + std::to_string(fontHeight)
                             + ", a line of " + std::to_string(longest.size()));
                terminal.pClear();
                terminal.text().pFormResize(width, windowHeight());
                terminal.text().pSetFontHeight(fontHeight);
                terminal.pUpdate("short\n" + longest + "\n", TerminalUpdate::OutputGreen);
                const auto layout = terminal.pViewScrollsLayout(width, windowHeight(), 0);
                terminal.pScrollStripMoved(false, layout->horizontal.maximum, true);
                const auto lines = terminal.text().pVisibleLines();
                ASSERT_FALSE(lines.empty());
                const clsTermText::DrawnLine& drawn = lines.back();
                ASSERT_EQ(drawn.text.back(), longest.back()) << "the last character is drawn";
                const double advance = advances.at(fontHeight);
                const double right = drawn.x + double(drawn.text.size()) * advance;
                EXPECT_LE(right, layout->vertical.place.left()) << "and not under the strip";
                if (layout->horizontal.maximum > 0
                    && drawn.text.size() < std::size_t(clsTermText::kDrawnLineMax)) {
                    EXPECT_GT(right + advance, layout->vertical.place.left())
                        << "one column more would not have fitted";
                }
            }
        }
    }
}

TEST(TerminalScrolls, ATextThatFitsHasNoRangeAndClearStartsOver)
{
    TerminalCore terminal = makeTerminal();
    printNumberedLines(terminal, 5);
    auto layout = terminal.pViewScrollsLayout(kWidth, windowHeight(), 0);
    EXPECT_EQ(layout->vertical.maximum, 0);
    EXPECT_EQ(layout->horizontal.maximum, 0);
    EXPECT_FLOAT_EQ(layout->vertical.viewRatio, 1.0f);
    EXPECT_FALSE(terminal.pMouseScrollWheel(120));

    printNumberedLines(terminal, 100, 5);
    terminal.pMouseScrollWheel(120 * 10);
    EXPECT_FALSE(terminal.text().pFollowsEnd());
    terminal.pClear();
    EXPECT_TRUE(terminal.text().pFollowsEnd());
    printNumberedLines(terminal, 30);
    EXPECT_EQ(terminal.pVerticalValue(), 30 - kViewLines);
}

TEST(TerminalScrolls, AWindowMadeTallerKeepsShowingTheEndWhileItFollows)
{
    TerminalCore terminal = makeTerminal();
    printNumberedLines(terminal, 100);
    terminal.text().pFormResize(kWidth, windowHeight() + 13 * 10);
    EXPECT_EQ(terminal.pVerticalValue(), 100 - kViewLines - 10);
    terminal.pMouseScrollWheel(120 * 5);
    terminal.text().pFormResize(kWidth, windowHeight());
    EXPECT_EQ(terminal.pVerticalValue(), 100 - kViewLines - 10 - 15);
}

} // namespace
