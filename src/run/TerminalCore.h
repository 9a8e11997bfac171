// The terminal window without its widgets: the text entry of the run path, the counters, zoom,
// docking and load placement, the status line's contents and the scroll strips' ranges. The
// window keeps one, feeds it events and paints what it says.
#pragma once

#include "controls/WindowGeometry.h"
#include "platform/Color.h"
#include "run/RunHost.h"
#include "run/TerminalEscapes.h"
#include "run/Utf8TerminalText.h"
#include "run/clsTermText.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QTime;

class TextMeasure;

class TerminalCore {
public:
    static constexpr int kZoomStepMin = -3;
    static constexpr int kZoomStepMax = 7;
    static constexpr int kBaseFontHeight = 13;
    static constexpr int kLayoutReset =
        10; // the scroll layout's event type that resets both values
    // The wheel moves three lines (or columns) a notch of 120; finer wheels move in steps of 40.
    static constexpr int kWheelUnitsPerLine = 40;

    explicit TerminalCore(clsTermText::Measure measure);

    clsTermText& text() { return m_text; }
    const clsTermText& text() const { return m_text; }

    // The run path's text: 0 a white notice and an empty line, 1 the same in yellow, 2 error
    // text (red), 3 output (green), anything else in the colour before. Counts one line per call.
    // The program's control sequences are dropped from its two streams, each on its own.
    void pUpdate(std::string_view text, TerminalUpdate updateType);
    // Clear (the button and the context menu): the text and the three counters.
    void pClear();
    // The start of a run. In CircuitPython mode the result is the port to reopen (0 none) and the
    // next received line clears the terminal; in Python mode it is 0.
    int pRunStart(bool clearOnRun, int boardMode, int comLast);
    bool pClearOnNextLine() const { return m_clearOnNextLine; }
    int pColourState() const { return m_colourState; }

    // The board's bytes (frmTerminal.pAddRxData): dataCnt bytes of the ring from ioBfrPtrOut on,
    // wrapping at bfrSize, gathered into lines that only LF ends; ioBfrPtrOut is left behind the
    // last byte taken. The answer is the number of "Traceback" lines among them: each opens the
    // joke message box.
    int pAddRxData(const std::uint8_t* dataBfr, int bfrSize, int& ioBfrPtrOut, int dataCnt);
    // The 18-byte line prefix "ccc hh:mm:ss.mmm  ", the counter clamped to 0..999.
    static std::string pStampTimeOfDay(int counter, const QTime& time);

    int pLines() const { return m_lines; }
    int pRxBytes() const { return m_rxBytes; }
    int pRxLines() const { return m_rxLines; }

    // Zoom: Reset restores the base; otherwise Step 1 in, -1 out, 0 back to 100 %. The new font
    // height is given to the text store.
    void pZoomStep(int step, bool reset);
    int pZoomStepValue() const { return m_zoomStep; }
    static int fontHeightOfStep(int step);

    void pUpdateComStatus(const QString& portStatus, Color colour, int baud);

    // The order in which the status line's items give way when the room left of the P, + and -
    // buttons is short, lowest first. The icon repeats the mode and goes first, then the
    // counters; the mode and the port state never go, and stay whole.
    enum class GiveWay : int { Never = 0, Icon = 1, RxBytes = 2, Lines = 3, Baud = 4 };

    // The status line along the bottom: texts in their fonts and places, and the mode icon.
    struct StatusText {
        QString text;
        int x = 0;
        QString fontFace;
        bool bold = false;
        Color colour;
        GiveWay giveWay = GiveWay::Never;
        // Drawn on a dark box: the colour alone is too close to the strip's green to read (the
        // port's red error states).
        bool backed = false;
    };
    struct StatusLine {
        QRect area; // within the status bar picture box
        Color background;
        std::vector<StatusText> texts; // all 12 pixels high, at y 0
        QRect iconSource;              // within the status-bar icon strip; empty for no icon
        QPoint iconTarget;
    };
    // With a measure, the items keep apart and clear of the P, + and - buttons that lie over the
    // status bar's right end (the 90 pixels of the window's right edge), a gap before them; where
    // the room is short, items give way in their order and are left out of the line. baud is
    // shown until the port tells the rate it runs at.
    StatusLine pStatusBarLine(int windowWidth, int boardMode, int baud,
                              const TextMeasure* measure = nullptr) const;

    static constexpr int kStatusButtonsWidth = 90; // the P, + and - buttons at the right end
    static constexpr int kStatusFontHeight = 12;
    static constexpr int kStatusGap = 6;
    static constexpr int kStatusLineHeight = 17; // the status bar along the window's bottom
    // Places the items within rightLimit, leaving out what gives way first until the rest fits;
    // when even the mode and the port state do not fit, they drop their labels ("Port: ",
    // "Mode:") and keep their states whole.
    static void keepStatusItemsApart(StatusLine& line, const TextMeasure& measure, int rightLimit);

    // The two scroll strips and the status bar laid out for a window of width x height.
    struct ScrollBar {
        QRect place;
        int maximum = 0;
        int value = 0;
        float viewRatio = 1.0f;
    };
    struct ScrollLayout {
        ScrollBar vertical;
        ScrollBar horizontal;
        QRect statusBar;
    };
    // The strips' ranges are the text's: every line stored, and the longest line against the
    // columns drawn. Event types 3 and 4 change nothing (no layout); 10 shows the first line and
    // column.
    std::optional<ScrollLayout> pViewScrollsLayout(int width, int height, int eventType);
    // A press on a strip's part (1 first arrow, 2 track before the thumb, 3 thumb, 4 track after
    // it, 5 second arrow), told before the strip acts on it.
    void pScrollStripPress(bool vertical, int part);
    // The strip acted: stripValue is where its thumb now stands, thumbDrag while the thumb is
    // dragged. An arrow steps one line (or column) from the view's place, the track and the
    // thumb go where the strip says, other moves of the pointer change nothing. The answer is
    // the view's place afterwards, for the strip to show.
    int pScrollStripMoved(bool vertical, int stripValue, bool thumbDrag);
    // The wheel: delta 120 a notch, positive away from the reader (towards the first line or
    // column). True when the view moved.
    bool pMouseScrollWheel(int delta, bool horizontal = false);
    int pFirstColumn() const { return m_text.pFirstColumn(); }
    int pVerticalValue() const { return m_text.pFirstVisibleLine(); }

    // Placement. The window's size and place at load from the settings, clamped to the desktop.
    static QRect pLoadGeometry(int posX, int posY, int width, int height, const QRect& desktop);
    // Where the terminal of the given size goes when shown beside owner, kept whole on the
    // screens' free areas: 0 the settings place, 1 docked at the owner's right edge, 2 under it.
    // A docked terminal that has no room at that edge docks at the opposite one; where neither
    // has room, the owner moves the least that makes room, if the two fit side by side.
    DockedPlaces pShowPosition(int docking, const QRect& owner, QPoint settingsPlace, QSize size,
                               std::span<const QRect> areas);
    // The 100 ms follow: a new place when the owner's top-left corner moved, by the same rule,
    // but the owner is where the student put it and stays there.
    std::optional<QPoint> pFollowOwner(int docking, const QRect& owner, QSize size,
                                       std::span<const QRect> areas);

private:
    static constexpr int kRxLineMax = 2048; // the line buffer; a longer line goes out in pieces

    // One received line (the buffer's first count bytes) into the store; true for "Traceback".
    // Without lineEnd it is the first piece of a longer line.
    bool pRxLineProcess(int count, bool lineEnd);

    clsTermText m_text;
    std::array<std::uint8_t, kRxLineMax> m_rxLine{}; // the received line so far, without CR
    int m_rxLineCount = 0;
    TerminalEscapes m_boardEscapes;
    Utf8TerminalText m_boardText; // the board's UTF-8, one "?" for each character beyond ASCII
    std::string m_rxFiltered;     // a line without its sequences, reused
    std::array<TerminalEscapes, 2> m_streamEscapes; // the program's error and output streams
    std::string m_streamText;                       // a chunk without its sequences, reused
    int m_lines = 0;   // pUpdate calls since the last clear
    int m_rxBytes = 0; // received from the board
    int m_rxLines = 0;
    bool m_clearOnNextLine = false;
    int m_colourState = 0; // colour of the board's lines
    int m_zoomStep = 0;
    QString m_portStatus;
    Color m_portColour;
    int m_baud = 0; // the rate the board's port runs at, 0 until it was told
    std::array<int, 2> m_pressedPart{}; // the part of each strip (vertical first) just pressed
    std::array<int, 2> m_wheelRest{};   // wheel units not yet a whole line (vertical first)
    QPoint m_ownerCorner; // the owner's top-left corner at the last show or follow
};
