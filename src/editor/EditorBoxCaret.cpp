// The caret's column, line and pixel place, positions to pointers, mouse selection, scrolling and
// the view metrics.
#include "editor/EditorBox.h"

#include "common/AppSettings.h"
#include "common/modTextSize.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint8_t kCr = 13;
constexpr int kFallbackCharWidth = 8;
constexpr int kFallbackLineSpacing = 12;
constexpr int kCaretBelowCellTop = 2;

// Line counting over one stretch of text without zeros: c is the column, l the line and m the
// longest line that a CR ended. The start of line `want` is noted in wantStart when it is met.
void countLines(const std::uint8_t* from, const std::uint8_t* to, int& c, int& l, int& m,
                int want, const std::uint8_t*& wantStart)
{
    while (from < to) {
        const auto* cr =
            static_cast<const std::uint8_t*>(std::memchr(from, kCr, std::size_t(to - from)));
        if (!cr) {
            c += int(to - from);
            return;
        }
        c += int(cr - from);
        m = std::max(m, c);
        ++l;
        c = 0;
        from = cr + 1;
        if (l == want)
            wantStart = from;
    }
}

} // namespace

// One pass over the text gives the caret's column and line (taken where the walk reaches
// CaretPtr), the line count and the longest line. It never scrolls.
void clsEditorBox::CaretUpdate()
{
    const std::uint8_t* data = m_bfr.TextBfr.data();
    const int caret = std::clamp(f.CaretPtr, 0, m_bfr.BfrSize);
    int c = 0, l = 0, m = 0;
    int caretColumn = 0, caretLine = 0;
    bool caretSeen = false;
    const int want = f.ViewLineStart;
    const std::uint8_t* wantStart = want == 0 ? data : nullptr;
    const int stretches[2][2] = {{0, m_bfr.GapPtr}, {m_bfr.PstGapPtr, m_bfr.BfrSize}};
    for (const auto& stretch : stretches) {
        const int from = stretch[0], to = stretch[1];
        if (!caretSeen && caret < from) {
            caretColumn = c, caretLine = l, caretSeen = true;
        }
        if (!caretSeen && caret >= from && caret < to) {
            countLines(data + from, data + caret, c, l, m, want, wantStart);
            caretColumn = c, caretLine = l, caretSeen = true;
            countLines(data + caret, data + to, c, l, m, want, wantStart);
        } else {
            countLines(data + from, data + to, c, l, m, want, wantStart);
        }
    }
    if (!caretSeen)
        caretColumn = c, caretLine = l;
    f.TextColMax = m;
    f.TextLineCnt = l + 1;
    if (wantStart)
        m_viewStart = {want, int(wantStart - data), want, textSignature()};
    f.CaretColumn = caretColumn;
    f.CaretPosLine = caretLine;
    placeCaretPixels();
}

// Scrolls the view the least that shows the caret's cell whole: its row among the rows that are
// not cut at the bottom, its column with the right arrow's margin of one cell. The caret is
// placed again and the scroll bars told when the view moved.
bool clsEditorBox::followCaret()
{
    const int wholeRows = f.LineVertSpacing > 0
                              ? std::max((f.Height - f.TextMarginY) / f.LineVertSpacing, 1)
                              : f.LinesInView;
    const int top = std::clamp(f.ViewLineStart, f.CaretPosLine - wholeRows + 1, f.CaretPosLine);
    const int left = std::clamp(f.ViewColStart, std::min(f.CaretColumn - f.ColsInView + 2, f.CaretColumn),
                                f.CaretColumn);
    if (top == f.ViewLineStart && left == f.ViewColStart)
        return false;
    f.ViewLineStart = std::max(top, 0);
    f.ViewColStart = std::max(left, 0);
    placeCaretPixels();
    m_services.notices->pEditor_ViewChanged(false);
    return true;
}

void clsEditorBox::placeCaretPixels()
{
    caretPixelsFromCell();
    m_services.notices->setCaretPos(f.CaretX, f.CaretY);
}

void clsEditorBox::caretPixelsFromCell()
{
    f.CaretX = (f.CaretColumn - f.ViewColStart) * f.CharWidth + f.Left + f.TextMarginX;
    f.CaretY = (f.CaretPosLine - f.ViewLineStart) * f.LineVertSpacing + f.Top + f.TextMarginY +
               kCaretBelowCellTop;
}

// The pointer of a column and line (or of a pixel position): a column beyond the line's end gives
// the line's end, a line beyond the text gives the text's end. Rows above the first and columns
// left of the first are taken as the first, so a drag out of the text's top or left edge stops
// there. A stop just behind the gap gives GapPtr.
// The first visible line's start comes from the last caret update's walk while the text is as it
// was then; another line, or a changed text, is walked to once and kept.
int clsEditorBox::lineStartPtr(int line, int& reached) const
{
    const TextSignature now = textSignature();
    if (m_viewStart.line != line || !(m_viewStart.signature == now)) {
        int at = 0;
        const int ptr = lineStartBefore(line, at);
        m_viewStart = {line, ptr, at, now};
    }
    reached = m_viewStart.reached;
    return m_viewStart.ptr;
}

// Skips whole lines a CR at a time: the start of the row, or of the last line when the text has
// fewer lines; line is set to the line reached.
int clsEditorBox::lineStartBefore(int row, int& line) const
{
    const std::uint8_t* data = m_bfr.TextBfr.data();
    const int size = m_bfr.BfrSize;
    int i = 0, lineStart = 0;
    line = 0;
    while (line < row && i < size) {
        if (i == m_bfr.GapPtr) {
            i = m_bfr.PstGapPtr;
            continue;
        }
        const int stretchEnd = i < m_bfr.GapPtr ? m_bfr.GapPtr : size;
        const auto* cr = static_cast<const std::uint8_t*>(
            std::memchr(data + i, kCr, std::size_t(stretchEnd - i)));
        if (!cr) {
            i = stretchEnd;
            continue;
        }
        i = int(cr - data) + 1;
        lineStart = i;
        ++line;
    }
    return lineStart;
}

int clsEditorBox::PointToPtr(int X, int Y, bool IsPixels)
{
    int column = X, row = Y;
    if (IsPixels) {
        if (f.CharWidth == 0)
            f.CharWidth = kFallbackCharWidth;
        if (f.LineVertSpacing == 0)
            f.LineVertSpacing = kFallbackLineSpacing;
        column = (X - f.Left - f.TextMarginX + 4) / f.CharWidth + f.ViewColStart;
        row = (Y - f.Top - f.TextMarginY) / f.LineVertSpacing + f.ViewLineStart;
    }
    column = std::max(column, 0);
    row = std::max(row, 0);
    const std::uint8_t* data = m_bfr.TextBfr.data();
    const int size = m_bfr.BfrSize;
    int line = 0;
    const int lineStart = lineStartBefore(row, line);
    int col = 0, zeros = 0, i = lineStart;
    while (i < size) {
        if (i == m_bfr.GapPtr) {
            zeros = m_bfr.gapSize();
            i = m_bfr.PstGapPtr;
            continue;
        }
        const std::uint8_t b = data[i];
        if (line == row && (col == column || b == kCr))
            break;
        if (b == kCr)
            ++line, col = 0;
        else
            ++col;
        zeros = 0;
        ++i;
    }
    f.CaretColumn = col;
    f.CaretPosLine = line;
    placeCaretPixels();
    return i - zeros;
}

void clsEditorBox::pMouseDown(int Button, int Shift, double x, double y)
{
    f.LastMotion = 1;
    if (Button == kButtonRight)
        return;
    f.MouseSelecting = 1;
    const int ptr = PointToPtr(roundHalfEven(x), roundHalfEven(y), true);
    EditCmd(EditCommand::MouseDown, Shift, ptr);
    f.CaretPtr = ptr;
    StatusUpdate(false);
    repaint();
}

void clsEditorBox::pMouseMove(int Button, int Shift, double x, double y)
{
    if (f.MouseSelecting != 1)
        return;
    const int ptr = PointToPtr(roundHalfEven(x), roundHalfEven(y), true);
    f.CaretPtr = ptr;
    EditCmd(EditCommand::MouseMove, Shift, ptr);
    StatusUpdate(false);
    if (f.CaretPtr != f.LastMousePtr) {
        f.LastMousePtr = f.CaretPtr;
        repaint();
    }
}

void clsEditorBox::pMouseUp(int Button, int Shift, double x, double y)
{
    if (f.MouseSelecting == 1) {
        EditCmd(EditCommand::MouseUp, Shift, PointToPtr(roundHalfEven(x), roundHalfEven(y), true));
    } else if (Button == kButtonRight) {
        bool libInfoWanted = false;
        if (m_settings.AutoComplete.RightClickInfo && LibWordAtCaret() > 0) {
            m_services.autoComplete->pSetCaretPos(roundHalfEven(x), roundHalfEven(y));
            libInfoWanted = true;
        }
        m_services.notices->showEditorContextMenu(libInfoWanted);
    }
    f.MouseSelecting = 0;
}

void clsEditorBox::pMouseDblClick(int, int, double, double)
{
    EditCmd(EditCommand::SelectWord, 0, 0);
    repaint();
}

void clsEditorBox::pMouseTripleClick()
{
    EditCmd(EditCommand::SelectLine, 0, 0);
    repaint();
}

void clsEditorBox::pScrollEvent(double Value, bool Vert)
{
    (Vert ? f.ViewLineStart : f.ViewColStart) = roundHalfEven(Value);
    CaretUpdate();
    StatusUpdate(false);
}

ScrollValues clsEditorBox::pGetScrollVertValues() const
{
    return {f.ViewLineStart, f.TextLineCnt, f.LinesInView};
}

ScrollValues clsEditorBox::pGetScrollHorzValues() const
{
    return {f.ViewColStart, f.TextColMax, f.ColsInView};
}

ContentExtents clsEditorBox::pGetContentExtents() const { return {f.TextLineCnt, f.TextColMax}; }

CaretStatus clsEditorBox::pGetStatus() const
{
    return {f.CaretColumn, f.CaretPosLine,  f.TextLineCnt,
            f.LinesInView, f.ViewLineStart, f.LineVertSpacing};
}

void clsEditorBox::pActivate()
{
    StatusUpdate(false);
    m_services.notices->pEditor_ViewChanged(true);
    m_services.notices->pEditor_OutlineUpdate(f.FileName);
}

// Puts the caret at the end of the line (before its CR) and the line third from the top. A
// selection left from before the jump would make the next key or paste act on text far from
// the caret, so the jump ends it.
void clsEditorBox::pHighlightLine(int LineNum)
{
    const int line = std::max(LineNum - 1, 0);
    int length = 0;
    int ptr = BufferText::BfrLineToPtr(bytes(), line, length);
    if (ptr == -1)
        return;
    if (ptr > m_bfr.GapPtr && ptr <= m_bfr.PstGapPtr)
        ptr = m_bfr.GapPtr;
    f.CaretPtr = ptr;
    clearSelection();
    if (f.TextLineCnt > f.LinesInView)
        f.ViewLineStart = std::clamp(line - 2, 0, f.TextLineCnt);
    m_services.notices->pEditor_ViewChanged(false);
    CaretUpdate();
    // The status strip shows the caret's new line, so it is told after the caret moved.
    StatusUpdate(false);
    repaint();
}

void clsEditorBox::pRefreshCaretPos() { m_services.notices->setCaretPos(f.CaretX, f.CaretY); }

void clsEditorBox::pSetPosAndSize(int Left, int Top, int Width, int Height)
{
    f.Left = Left;
    f.Top = Top;
    f.Width = Width;
    f.Height = Height;
    FontMetricsUpdate();
}

// The cell is the extent of "0"; the last row may be cut.
void clsEditorBox::FontMetricsUpdate()
{
    int w = 0, h = 0;
    if (m_services.measure)
        modTextSize(*m_services.measure).pGetTextSize(QStringLiteral("0"), f.FontName,
                                                      f.FontHeight, false, w, h);
    f.CharWidth = w;
    f.LineVertSpacing = h;
    f.ColsInView = std::max(f.Width / std::max(w, 2) - 1, 1);
    f.LinesInView = std::max((f.Height - 3) / std::max(h, 4) + 1, 1);
    // The caret's pixels follow its cell; the owner shows the active document's caret there.
    caretPixelsFromCell();
}
