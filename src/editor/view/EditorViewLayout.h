// The editor view's regions inside the main window's client area: ruler, gutter, text area,
// view scroll bars and status strip, derived from the client size, the zoom and the fonts.
#pragma once

class TextMeasure;

// One view scroll bar's place in the client area.
struct ViewScrollBarRect {
    bool Visible = false;
    int X = 0;
    int Y = 0;
    int Length = 0;
};

// One view scroll bar's numbers from the active document: the first line (column) in view, the
// line count (the longest line's length), and the lines (columns) the view shows.
struct ScrollValues {
    int start = 0;
    int count = 0;
    int inView = 0;
};

// How far a document's text reaches: its line count and its longest line's length.
struct ContentExtents {
    int lineCnt = 0;
    int lineLenMax = 0;
};

// Where a document's caret and view are, in lines from 0 and columns.
struct CaretStatus {
    int caretColumn = 0;
    int caretLine = 0;
    int lineCnt = 0;
    int linesInView = 0;
    int viewLineStart = 0;   // the first line in view
    int lineVertSpacing = 0; // pixels from one line's top to the next
};

// The active document's values that the status strip and the gutter show.
struct ViewStatus {
    int caretColumn = 0;
    int caretLine = 0;
    int topLine = 0;
    int lineCnt = 0;
    int rowsPerPage = 0;
    int charCnt = 0;
};

struct EditorViewLayout {
    static constexpr int kBaseFontHeight = 14;
    static constexpr int kRulerTop = 40;
    static constexpr int kRulerHeight = 8;
    static constexpr int kTextTop = 48;
    static constexpr int kGutterLeft = 3;
    static constexpr int kScrollBarSize = 17;
    static constexpr int kStatusHeight = 20; // the strip and its margins below the text

    int clientWidth = 0;
    int clientHeight = 0;
    int zoomedFontHeight = kBaseFontHeight;
    int charWidth = 8;   // the cell of "0" in the zoomed editor font
    int charHeight = 12;
    int gutterFontSize = 11;
    int gutterTextOffset = 6; // half the gutter font size: the numbers' right margin
    int gutterWidth = 0;
    int gutterHeight = 0;
    int textLeft = 0;
    int textTop = kTextTop;
    int textWidth = 0;
    int textHeight = 0;
    bool horzBarNeeded = false;

    friend bool operator==(const EditorViewLayout&, const EditorViewLayout&) = default;
    ViewScrollBarRect horizontalBar() const;
    ViewScrollBarRect verticalBar() const;
};

// The layout of a client area of width × height at a zoom level. The horizontal scroll bar is
// shown when the active document's longest line is not shorter than the columns in view; it
// takes 17 pixels from the text area's height. A cell that measures 0 is taken as 8 × 12.
// The gutter holds the numbers of a document of lineCnt lines, at least four digits.
EditorViewLayout computeViewLayout(const TextMeasure& measure, int width, int height, int zoomIdx,
                                   bool horzBarNeeded, int lineCnt = 0);
