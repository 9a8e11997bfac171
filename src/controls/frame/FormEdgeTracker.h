// Moving a window by its title bar and resizing it by its edges: the drag states, the edge bands,
// the clamped deltas and the paced application of the tracked rectangle. Plain geometry in screen
// pixels; the caller feeds cursor positions and ticks and applies what comes back.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

// What a press started: 0 nothing, 1 a move, 2 to 6 a resize by one edge or the corner.
enum class DragState { None = 0, Move = 1, Left = 2, Right = 3, Top = 4, Bottom = 5, Corner = 6 };

// The sizing pointers, with the values the frame has always used for them.
enum class FramePointer { Default = 0, NorthSouth = 7, Diagonal = 8, WestEast = 9 };

struct SizeLimits {
    int widthMin = 520;
    int widthMax = 1400;
    int heightMin = 200;
    int heightMax = 750;
};

// Below the minimum gives the minimum, then above the maximum gives the maximum (so a range whose
// minimum lies above its maximum gives the maximum).
int clampToRange(int value, int minimum, int maximum);

class FormEdgeTracker {
public:
    static constexpr int EdgeBand = 5;     // width of the edge hit band
    static constexpr int CornerSize = 15;  // lower part of the right band that sizes both ways
    static constexpr int ExtentMargin = 6; // kept beyond the host's object extents

    // Settings from the frame's properties.
    SizeLimits limits;
    bool leftEdgeDisabled = false;
    bool formDrag = false;

    DragState state() const { return m_state; }
    bool mouseHeld() const { return m_mouseHeld; }
    bool isResizing() const { return m_state >= DragState::Left; }

    // The host's object extents (right and bottom count); zero means none. Reset at every press.
    void setObjectExtents(int right, int bottom);

    // A left press at `cursor` on a host at `host`: true when it hit an edge band (the caller then
    // raises ResizeStart).
    bool beginResize(QPoint cursor, const QRect& host);
    // A left press on the title bar away from the edges: a move starts.
    void beginMove(QPoint cursor, const QRect& host);
    // The host's new top-left during a move, or nothing when no move is on.
    std::optional<QPoint> moveTo(QPoint cursor) const;
    // The left button is no longer down: the move ends.
    void endMove() { m_titleDrag = false; }
    bool moving() const { return m_titleDrag && m_state == DragState::Move; }

    // Edge tracking. Hovering: the pointer to show, or nothing off the bands (and then nothing
    // changes). Held: the new rectangle is computed and nothing is shown. A cursor that has not
    // moved since the last call changes nothing.
    struct Tracking {
        bool onEdge = false;             // hovering over a band
        FramePointer pointer = FramePointer::Default;
        bool startTimer = false;
    };
    Tracking track(QPoint cursor, bool buttonHeld, const QRect& host);

    // One pacing tick. While resizing: the rectangle to apply when it changed since the last
    // applied one. Otherwise: whether the cursor left the band lines (stop the timer).
    struct Tick {
        std::optional<QRect> apply;
        bool stopTimer = false;
    };
    Tick tick(QPoint cursor, const QRect& host);

    // The rectangle last applied; the frame's current rectangle.
    QRect current() const { return m_current; }
    void setCurrent(const QRect& rect) { m_current = rect; }
    QRect pending() const { return m_new; }
    void setPending(const QRect& rect) { m_new = rect; }

    // The release: the end of any drag. During a resize, a tracked rectangle that no tick has
    // applied yet is returned to be applied before ResizeDone, so the last movement is never lost.
    struct Release {
        bool wasResizing = false;
        std::optional<QRect> apply;
    };
    Release release();

    // Whether the cursor is in a band of the host (the main window tells a press on its frame
    // from one on its content by it).
    bool borderHit(QPoint cursor, const QRect& host) const;

private:
    void trackHeld(QPoint cursor);

    DragState m_state = DragState::None;
    bool m_mouseHeld = false;
    bool m_titleDrag = false;
    QPoint m_lastCursor{-100000, -100000};
    QPoint m_startCursor;
    QRect m_start;
    int m_dxMin = 0, m_dxMax = 0, m_dyMin = 0, m_dyMax = 0;
    int m_extentRight = 0;
    int m_extentBottom = 0;
    QRect m_new{0, 0, 704, 400};
    QRect m_current{0, 0, 704, 400};
};
