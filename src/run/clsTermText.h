// The terminal's text: every byte the terminal shows, kept as lines with the
// colour code of each, and the arithmetic of which lines the window draws
// where. The window measures the font and paints; this class never draws.
#pragma once

#include "platform/Color.h"

#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class clsTermText {
public:
    // Colour codes stored with each line.
    static constexpr int kKeepColour = 0; // the colour of the line drawn before
    static constexpr int kWhite = 1;
    static constexpr int kYellow = 2;
    static constexpr int kGreen = 3;
    static constexpr int kRed = 4;

    // The store keeps at most this much; beyond it the oldest lines go, a quarter
    // at a time, so a program that prints without end can never exhaust memory.
    static constexpr std::size_t kMaxBytes = std::size_t(8) << 20;
    static constexpr std::size_t kMaxLines = 500000;
    // Characters of a line that are drawn from the first column on; the rest of a
    // longer line shows when the view is shifted sideways.
    static constexpr int kDrawnLineMax = 128;
    static constexpr int kDefaultFontHeight = 13;
    // The input line's top stands this far above the window's bottom; the text shown ends above
    // it.
    static constexpr int kInputLineRise = 57;
    static constexpr const char* kFontFace = "Consolas";
    // The vertical scroll strip stands this far left of the window's right edge, over the text
    // area's right end: a character is seen only left of it.
    static constexpr int kVerticalStripInset = 20;

    struct CharSize {
        double width = 0; // a character's advance, which is seldom a whole number of pixels
        int height = 0;
    };
    // The pixel extent of "0" in the terminal font of a given height (the window
    // measures it).
    using Measure = std::function<CharSize(int fontHeight)>;

    // One line as the window draws it: up to 128 characters at (x, y), top-left
    // aligned.
    struct DrawnLine {
        std::string_view text;
        Color colour;
        int x = 0;
        int y = 0;
    };

    explicit clsTermText(Measure measure);

    // Appends text of one colour code: CR LF and a lone LF end a line like CR;
    // bytes above 127 and control bytes other than TAB are dropped. The used
    // length afterwards, or 0 when the text added nothing. With scroll the view
    // follows to the last lines, unless the reader has scrolled away from the end.
    std::size_t pAddText(std::string_view text, int colorCode, bool scroll);
    void pClear();
    // The whole text with CR LF line ends, for the clipboard; empty when nothing
    // is stored (the clipboard is then left as it is).
    std::string pCopyAllText() const;
    void pFormResize(int width, int height);
    void pSetFontHeight(int fontHeight);
    // The columns seen whole between the text's left edge and the vertical strip, and the lines
    // seen whole above the input line.
    void pGetViewColsAndLines(int& columns, int& lines) const;
    void pGetColAndLineCnts(int& columnCount, int& lineCount) const;
    // Vertical: the first visible line becomes the nearest whole number (halves
    // to even) within the scroll range; at the range's end the view follows new
    // text again, anywhere else it stays. Horizontal: the first column shown.
    void pScrollEvent(double value, bool vertical);
    // A scroll range: everything there is, the part in view, and the largest
    // first line (or column) that still fills the view.
    struct ScrollRange {
        int total = 0;
        int view = 0;
        int maximum = 0;
    };
    // Vertical: the lines stored (a last line without its end included). Horizontal: the
    // longest line, against the columns drawn.
    ScrollRange pScrollRange(bool vertical) const;
    bool pFollowsEnd() const { return m_follow; }

    // The lines to draw now, first visible first. Also tracks the longest line
    // met.
    std::vector<DrawnLine> pVisibleLines();
    // True once after every change that needs a repaint: the window repaints at
    // most once a tick.
    bool pTakeRepaint();

    // Where the text area is and how it looks.
    QRect pTextArea() const;
    int pFontHeight() const { return m_fontHeight; }
    static Color pBackground() { return Color::fromRgb(15, 15, 15); }
    static Color pDefaultColour() { return Color::fromRgb(0, 205, 0); }
    static Color pColourOfCode(int code, Color current);

    // Facts for the status line and for tests.
    int pLineCount() const { return int(m_lineEnds.size()); }
    int pFirstVisibleLine() const { return m_firstVisible; }
    int pFirstColumn() const { return m_firstColumn; }
    int pLongestLine() const { return m_longestLine; }
    std::size_t pUsedLength() const { return m_text.size(); }

private:
    void appendCleaned(std::string_view text, int colorCode);
    void recomputeMetrics();
    void dropOldest();
    void measureLongest(std::size_t from);
    void followEnd();
    void clampView();
    int storedLines() const;
    std::string_view lineText(std::size_t index) const;

    Measure m_measure;
    std::string m_text;                     // the bytes, CR ends a line, no LF or NUL
    std::deque<std::uint64_t> m_lineEnds;   // position of each line's CR, counted from the first
                                            // byte ever stored (dropped bytes included)
    std::deque<std::uint8_t> m_lineColours; // the colour code at each CR
    std::uint64_t m_dropped = 0;            // bytes dropped from the front since the last clear
    int m_firstVisible = 0;
    int m_firstColumn = 0;  // the first character of each line that is drawn
    bool m_follow = true;   // the view shows the end and follows new text
    int m_longestLine = 0;  // characters of the longest line stored
    int m_fontHeight = kDefaultFontHeight;
    CharSize m_char;
    int m_width = 0; // the window's outer size
    int m_height = 0;
    int m_viewColumns = 0;
    int m_viewLines = 0;
    bool m_repaint = true;
};
