// Caret placement, clicks, drags, double and triple clicks, scrolling and line jumps.
#include "EditorBoxFixture.h"

namespace {

using EditorCaretTest = EditorBoxFixture;

TEST_F(EditorCaretTest, ClicksClampToTheLineAndTheText)
{
    load("hello\rab\rxyz");
    struct Case {
        int column;
        int line;
        int index;
    };
    const Case cases[] = {{2, 0, 2}, {40, 0, 5}, {40, 1, 8}, {1, 2, 10}, {3, 9, 12}, {0, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << "," << c.line);
        click(c.column, c.line);
        EXPECT_EQ(caretIndex(), c.index);
    }
}

TEST_F(EditorCaretTest, CaretPixelsFollowTheCellAndTheView)
{
    load("hello\rab");
    box->pSetPosAndSize(30, 40, 800, 400);
    box->pMouseDown(clsEditorBox::kButtonLeft, 0, 30 + 4 + 2 * 8, 40 + 2 + 16 + 3);
    box->pMouseUp(clsEditorBox::kButtonLeft, 0, 30 + 4 + 2 * 8, 40 + 2 + 16 + 3);
    EXPECT_EQ(caretIndex(), 8);
    EXPECT_EQ(box->fields().CaretX, 30 + 4 + 2 * 8);
    EXPECT_EQ(box->fields().CaretY, 40 + 2 + 16 + 2);
    // The caret pixels the box stores are also the ones sent to the notices.
    EXPECT_EQ(notices.caretX, box->fields().CaretX);
    EXPECT_EQ(notices.caretY, box->fields().CaretY);
}

TEST_F(EditorCaretTest, ClickOnTheCellJustBehindTheGapGivesTheGapStart)
{
    load("abcdef");
    // Once X is typed at index 3 the gap follows it, so column 4 could also be named by PstGapPtr;
    // the click must give GapPtr, where Y then goes.
    click(3, 0);
    type("X");
    click(4, 0);
    EXPECT_EQ(box->fields().CaretPtr, box->buffer().GapPtr);
    type("Y");
    EXPECT_EQ(text(), "abcXYdef");
}

TEST_F(EditorCaretTest, ScrolledViewCountsColumnsFromItsLeftEdge)
{
    load(std::string(40, 'a'));
    // A horizontal scroll of 10.4 starts the view at column 10, so the first visible cell is
    // column 10 and sits at CaretX 4.
    box->pScrollEvent(10.4, false);
    click(0, 0);
    EXPECT_EQ(box->fields().CaretColumn, 10);
    EXPECT_EQ(box->fields().CaretX, 4);
}

TEST_F(EditorCaretTest, DragForwardAndBackwardSetTheSignOfTheLength)
{
    load("l0\rl1\rl2\rl3\rl4\rl5");
    // Forward from index 3 to 11 the length is negative and covers 8 characters; backward from 13
    // to 3 it is positive and the caret stays at the start, 3.
    drag(0, 1, 2, 3);
    EXPECT_LT(box->fields().SlctLen, 0);
    EXPECT_EQ(box->pGetSelectedCharCnt(), 8);
    drag(1, 4, 0, 1);
    EXPECT_GT(box->fields().SlctLen, 0);
    EXPECT_EQ(caretIndex(), 3);
    EXPECT_EQ(box->pGetSelectedText(), "l1\rl2\rl3\rl");
}

TEST_F(EditorCaretTest, ShiftClickExtendsFromTheAnchor)
{
    load("abcdefgh");
    click(2, 0);
    // The anchor is the earlier click at index 2, so the shift-click at 6 selects indices 2 to 6.
    click(6, 0, clsEditorBox::kShiftBit);
    EXPECT_EQ(box->pGetSelectedText(), "cdef");
}

TEST_F(EditorCaretTest, DragOutOfTheTopOrLeftEdgeStopsAtTheFirstRowOrColumn)
{
    load("first line\rsecond line\rthird");
    box->pMouseDown(clsEditorBox::kButtonLeft, 0, cellX(5), cellY(1));
    // A pointer above the view clamps to row 0: the selection runs from index 3 to 16, that is 11
    // for "first line\r" plus 5.
    box->pMouseMove(clsEditorBox::kButtonLeft, 0, cellX(3), -40);
    box->pMouseUp(clsEditorBox::kButtonLeft, 0, cellX(3), -40);
    EXPECT_EQ(box->pGetSelectedText(), "st line\rsecon");
    box->pMouseDown(clsEditorBox::kButtonLeft, 0, cellX(5), cellY(1));
    // A pointer left of the view clamps to column 0 of the same row.
    box->pMouseMove(clsEditorBox::kButtonLeft, 0, -50, cellY(1));
    box->pMouseUp(clsEditorBox::kButtonLeft, 0, -50, cellY(1));
    EXPECT_EQ(box->pGetSelectedText(), "secon");
}

TEST_F(EditorCaretTest, DoubleClickSelectsTheWordAndTripleClickTheLine)
{
    load("x = print(value)\rnext");
    // Column 6 lies inside "print", and column 1 is the space after x.
    click(6, 0);
    box->pMouseDblClick(clsEditorBox::kButtonLeft, 0, cellX(6), cellY(0));
    EXPECT_EQ(box->pGetSelectedText(), "print");
    click(1, 0);
    box->pMouseDblClick(clsEditorBox::kButtonLeft, 0, cellX(1), cellY(0));
    EXPECT_EQ(box->pGetSelectedCharCnt(), 0) << "a space is no word";
    click(3, 0);
    // A triple click takes the line with its CR; the last line has no CR to take.
    box->pMouseTripleClick();
    EXPECT_EQ(box->pGetSelectedText(), "x = print(value)\r");
    click(2, 1);
    box->pMouseTripleClick();
    EXPECT_EQ(box->pGetSelectedText(), "next");
}

// A double click leaves the caret at the word's end, so a triple click on a line's last word
// starts from the line's end: on its CR, or at the very end of the buffer. Typing then replaces
// the line and its line end.
TEST_F(EditorCaretTest, TripleClickOnALinesLastWordSelectsTheWholeLine)
{
    const struct {
        const char* name;
        const char* text;
        bool typeAtStart; // an "x" typed at the start leaves the gap there, so the text runs to
                          // the buffer's end
        int column;
        int line;
        const char* selected;
        const char* afterTyping; // "y" typed over the selection
    } cases[] = {
        {"last word of the first line", "x = value\rnext", false, 6, 0, "x = value\r", "ynext"},
        {"last word of a middle line", "a\rb = 2\rc", false, 4, 1, "b = 2\r", "a\ryc"},
        {"last word of the last line", "a\rtotal", false, 3, 1, "total", "a\ry"},
        {"last line up to the buffer's end", "a\rtotal", true, 3, 1, "total", "xa\ry"},
        {"first word of a line", "one two\rz", false, 1, 0, "one two\r", "yz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.text);
        if (c.typeAtStart) {
            click(0, 0);
            type("x");
        }
        click(c.column, c.line);
        // The double click is given pixel (0, 0), yet the selections follow the clicked cell.
        box->pMouseDblClick(clsEditorBox::kButtonLeft, 0, 0, 0);
        box->pMouseTripleClick();
        EXPECT_EQ(box->pGetSelectedText(), c.selected);
        type("y");
        EXPECT_EQ(text(), c.afterTyping);
    }
}

TEST_F(EditorCaretTest, CaretUpdateCountsLinesAndTheLongestEndedLine)
{
    load("ab\rlonger\rlongest line");
    click(0, 0);
    // The Right arrow makes the box recount: three lines, and "longer", at 6, is the longest line
    // ended by a CR, though "longest line" has 12.
    key(39);
    EXPECT_EQ(box->fields().TextLineCnt, 3);
    EXPECT_EQ(box->fields().TextColMax, 6) << "the last line counts only with its CR";
    const ContentExtents extents = box->pGetContentExtents();
    EXPECT_EQ(extents.lineCnt, 3);
    EXPECT_EQ(extents.lineLenMax, 6);
}

TEST_F(EditorCaretTest, HighlightLineJumpsToTheLineEndAndScrolls)
{
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "row" + std::to_string(i) + "\r";
    load(lines);
    click(0, 0);
    box->pHighlightLine(1);
    EXPECT_EQ(caretIndex(), 4);
    EXPECT_EQ(box->fields().ViewLineStart, 0);
    box->pHighlightLine(31);
    EXPECT_EQ(box->fields().CaretPosLine, 30);
    EXPECT_EQ(box->fields().ViewLineStart, 28);
    EXPECT_FALSE(notices.viewChanges.back());
}

TEST_F(EditorCaretTest, RightClickOpensTheContextMenuWithLibraryInfoOnALibraryName)
{
    autoComplete.libraries["math"] = 3;
    load("import math\rx = 1");
    click(8, 0);
    box->pMouseDown(clsEditorBox::kButtonRight, 0, cellX(2), cellY(1));
    box->pMouseUp(clsEditorBox::kButtonRight, 0, cellX(2), cellY(1));
    ASSERT_EQ(notices.contextMenus.size(), 1u);
    EXPECT_TRUE(notices.contextMenus.back()) << "the word at the caret, not at the pointer";
    // Exactly one caret position was looked up for the menu.
    ASSERT_EQ(autoComplete.caretPositions.size(), 1u);
    click(1, 1);
    box->pMouseUp(clsEditorBox::kButtonRight, 0, cellX(1), cellY(1));
    EXPECT_FALSE(notices.contextMenus.back());
}

TEST_F(EditorCaretTest, ActivationReportsStatusViewAndOutline)
{
    // Activation reports a view change and the outline under the name given to pInit.
    box->pActivate();
    EXPECT_TRUE(notices.viewChanges.back());
    EXPECT_EQ(notices.outlineUpdates.back(), "Untitled1.py");
}

TEST_F(EditorCaretTest, ViewMetricsComeFromTheCellOfAZero)
{
    // The width 8 and spacing 16 are the fake measure's cell, and 25 lines fit in 400 pixels; a
    // zero-sized view still counts one column and one line.
    EXPECT_EQ(box->fields().CharWidth, 8);
    EXPECT_EQ(box->fields().LineVertSpacing, 16);
    EXPECT_EQ(box->fields().ColsInView, 99);
    EXPECT_EQ(box->fields().LinesInView, 25);
    box->pSetPosAndSize(0, 0, 0, 0);
    EXPECT_EQ(box->fields().ColsInView, 1);
    EXPECT_EQ(box->fields().LinesInView, 1);
}


// The view follows the caret after every key that moves it, not only after the arrows: the
// caret's cell stays whole inside the 800 x 400 area (24 whole rows of 16 pixels, 99 columns).
TEST_F(EditorCaretTest, TheViewFollowsTheCaretAfterEveryKey)
{
    struct Case {
        const char* name;
        std::string text;
        int clickColumn, clickLine;   // the caret's cell, clicked before scrolling
        int scrollLine, scrollColumn; // the view's top line and left column before the keys
        std::vector<int> keys;        // key codes
        int top, left;                // the view's top line and left column afterwards
    };
    // Thirty short rows serve the vertical cases, and a 97-character line the horizontal ones.
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += "row\r";
    const std::string wide(97, 'w');
    const std::vector<Case> cases = {
        {"Enter on the last whole row", rows, 200, 23, 0, 0, {13}, 1, 0},
        {"Enter, then a letter", rows, 200, 23, 0, 0, {13, 'X'}, 1, 0},
        {"typing past the right edge", wide, 200, 0, 0, 0, {'A', 'B', 'C'}, 0, 3},
        {"Backspace joining the top line to the one above", rows, 0, 10, 10, 0, {8}, 9, 0},
        {"Left at the view's left column", wide, 60, 0, 0, 60, {37}, 0, 59},
        {"Down onto the row cut by the bottom edge", rows, 200, 23, 0, 0, {40}, 1, 0},
    };
    // A 200 limit stays well clear of the 100 columns the wide case reaches.
    settings.General.LineLenMax = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new box built with this limit.
        makeBox();
        load(c.text);
        // Column 200 clamps to the end of the clicked line.
        click(c.clickColumn, c.clickLine);
        box->pScrollEvent(c.scrollLine, true);
        box->pScrollEvent(c.scrollColumn, false);
        for (int code : c.keys)
            key(code);
        const EditorBoxFields& f = box->fields();
        EXPECT_EQ(f.ViewLineStart, c.top);
        EXPECT_EQ(f.ViewColStart, c.left);
        EXPECT_GE(f.CaretPosLine, f.ViewLineStart);
        // (400 - 2) / 16 gives 24 whole rows from the top line.
        EXPECT_LT(f.CaretPosLine, f.ViewLineStart + (400 - 2) / kCellHeight);
        EXPECT_GE(f.CaretColumn, f.ViewColStart);
        // With 99 columns the caret may sit at most 97 past the left column; three letters after
        // column 97 reach column 100, so left becomes 3.
        EXPECT_LE(f.CaretColumn, f.ViewColStart + f.ColsInView - 2);
    }
}

} // namespace
