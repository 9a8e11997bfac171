// The drag and resize state machine of the larger windows' frame.
#include "controls/frame/FormEdgeTracker.h"

#include <algorithm>

namespace {

// The host's edges as the frame reads them: right and bottom lie just past the last pixel.
struct Edges {
    // The right and bottom edges are x plus width and y plus height, so a host at (100, 50) that
    // is 700 by 400 gives l 100, t 50, r 800, b 450.
    int l, t, r, b;
    explicit Edges(const QRect& rect)
        : l(rect.x()), t(rect.y()), r(rect.x() + rect.width()), b(rect.y() + rect.height())
    {
    }
};

} // namespace

int clampToRange(int value, int minimum, int maximum)
{
    if (value < minimum)
        value = minimum;
    if (value > maximum)
        value = maximum;
    return value;
}

// These bounds only last until the next beginResize, which zeroes them, so they limit a drag only
// when set after the press. trackHeld then keeps the width at least ExtentMargin plus right, and
// the height at least ExtentMargin plus bottom.
void FormEdgeTracker::setObjectExtents(int right, int bottom)
{
    m_extentRight = right;
    m_extentBottom = bottom;
}

// The bands are tried left, right, top, bottom, so a press in a top or bottom corner near the left
// edge is a Left drag. Only the lower CornerSize pixels of the right band size both ways. With a
// host at x 100 that is 700 wide and the default limits, a Left drag allows dx from -100 (the edge
// reaches screen x 0) to 180 (width 520). A Right drag allows dx from -180 to 700.
bool FormEdgeTracker::beginResize(QPoint cursor, const QRect& host)
{
    const Edges e(host);
    const int width = e.r - e.l;
    const int height = e.b - e.t;
    m_startCursor = cursor;
    m_start = host;
    m_mouseHeld = true;
    m_extentRight = 0;
    m_extentBottom = 0;
    const int x = cursor.x();
    const int y = cursor.y();
    if (x < e.l + EdgeBand) {
        if (leftEdgeDisabled)
            return false;
        m_state = DragState::Left;
        m_dxMin = -e.l;
        m_dxMax = width - limits.widthMin;
    } else if (x > e.r - EdgeBand) {
        m_dxMin = limits.widthMin - width;
        m_dxMax = limits.widthMax - width;
        m_state = DragState::Right;
        if (y > e.b - CornerSize) {
            m_state = DragState::Corner;
            m_dyMin = limits.heightMin - height;
            m_dyMax = limits.heightMax - height;
        }
    } else if (y < e.t + EdgeBand) {
        m_state = DragState::Top;
        m_dyMin = -e.t;
        m_dyMax = height - limits.heightMin;
    } else if (y > e.b - EdgeBand) {
        m_state = DragState::Bottom;
        m_dyMin = limits.heightMin - height;
        m_dyMax = limits.heightMax - height;
    } else {
        // Inside every band the press either starts a Move, when formDrag is set, or nothing. Both
        // states are below Left, so the result is false. This Move leaves m_titleDrag alone, so
        // moving() stays false until beginMove runs.
        m_state = formDrag ? DragState::Move : DragState::None;
    }
    return isResizing();
}

void FormEdgeTracker::beginMove(QPoint cursor, const QRect& host)
{
    m_startCursor = cursor;
    m_start = host;
    m_state = DragState::Move;
    m_mouseHeld = true;
    m_titleDrag = true;
}

// The cursor's offset from the press is added to the start top-left. A start at (100, 50) pressed
// at (300, 60) and now at (320, 70) gives (120, 60).
std::optional<QPoint> FormEdgeTracker::moveTo(QPoint cursor) const
{
    if (!moving())
        return std::nullopt;
    return m_start.topLeft() + (cursor - m_startCursor);
}

void FormEdgeTracker::trackHeld(QPoint cursor)
{
    // Clamping to the ranges set at the press keeps the size within the limits for the edge being
    // dragged.
    const int dx = clampToRange(cursor.x() - m_startCursor.x(), m_dxMin, m_dxMax);
    const int dy = clampToRange(cursor.y() - m_startCursor.y(), m_dyMin, m_dyMax);
    const int startRight = m_start.x() + m_start.width();
    const int minWidth = m_extentRight > 0 ? ExtentMargin + m_extentRight : 0;
    const int minHeight = m_extentBottom > 0 ? ExtentMargin + m_extentBottom : 0;
    QRect rect = m_start;
    switch (m_state) {
    case DragState::Left:
        rect.setRect(m_start.x() + dx, m_start.y(), m_start.width() - dx, m_start.height());
        // The extents push back on the width, so the rectangle is rebuilt with its right edge
        // pinned where it started. With start x 100, width 600, extents right 550 (minWidth 556)
        // and dx 80, the width of 520 becomes x 144, width 556.
        if (rect.width() < minWidth)
            rect.setRect(startRight - minWidth, m_start.y(), minWidth, m_start.height());
        break;
    case DragState::Right:
        rect.setWidth(std::max(m_start.width() + dx, minWidth));
        break;
    case DragState::Top:
        rect.setRect(m_start.x(), m_start.y() + dy, m_start.width(), m_start.height() - dy);
        break;
    case DragState::Bottom:
        rect.setHeight(std::max(m_start.height() + dy, minHeight));
        break;
    case DragState::Corner:
        rect.setWidth(std::max(m_start.width() + dx, minWidth));
        rect.setHeight(std::max(m_start.height() + dy, minHeight));
        break;
    // None and Move leave the pending rectangle untouched, so no tick ever applies anything for
    // them.
    default:
        return;
    }
    m_new = rect;
}

FormEdgeTracker::Tracking FormEdgeTracker::track(QPoint cursor, bool buttonHeld, const QRect& host)
{
    // An unchanged cursor returns an empty Tracking: no pointer change and no timer request.
    if (cursor == m_lastCursor)
        return {};
    m_lastCursor = cursor;
    // With a button held, only a resize is tracked, and onEdge stays false so the pointer is left
    // as it is. A held move or an empty press returns nothing at all.
    if (buttonHeld) {
        if (!isResizing())
            return {};
        trackHeld(cursor);
        return {false, FramePointer::Default, true};
    }
    const Edges e(host);
    const int x = cursor.x();
    const int y = cursor.y();
    FramePointer pointer = FramePointer::Default;
    if (x < e.l + EdgeBand) {
        // A disabled left band swallows the hover entirely, even where the cursor also lies in the
        // top or bottom band.
        if (leftEdgeDisabled)
            return {};
        pointer = FramePointer::WestEast;
    } else if (x > e.r - EdgeBand) {
        pointer = y > e.b - CornerSize ? FramePointer::Diagonal : FramePointer::WestEast;
    } else if (y < e.t + EdgeBand || y > e.b - EdgeBand) {
        pointer = FramePointer::NorthSouth;
    } else {
        return {};
    }
    return {true, pointer, true};
}

FormEdgeTracker::Tick FormEdgeTracker::tick(QPoint cursor, const QRect& host)
{
    if (isResizing()) {
        // Only a change of size counts. A rectangle that moved but kept its size is not applied
        // here.
        if (m_new.size() == m_current.size())
            return {};
        m_current = m_new;
        return {m_current, false};
    }
    // The band lines run across the whole screen, with strict bounds.
    const Edges e(host);
    // Strict on both sides: a line at 100 is near for 96 to 104. Only one coordinate is tested, so
    // the lines stretch across the whole screen.
    const auto near = [](int value, int line) {
        return value > line - EdgeBand && value < line + EdgeBand;
    };
    const bool onLeft = near(cursor.x(), e.l);
    if (leftEdgeDisabled && onLeft)
        return {std::nullopt, true};
    const bool onBand = onLeft || near(cursor.x(), e.r) || near(cursor.y(), e.t)
                        || near(cursor.y(), e.b);
    // The timer stops once the cursor is off all four band lines. It also stops when the cursor is
    // on a disabled left line.
    return {std::nullopt, !onBand};
}

FormEdgeTracker::Release FormEdgeTracker::release()
{
    Release result;
    result.wasResizing = isResizing();
    if (result.wasResizing) {
        // The same size test as tick, so a rectangle already applied by a tick is not returned
        // twice.
        if (m_new.size() != m_current.size()) {
            m_current = m_new;
            result.apply = m_current;
        }
    }
    // The drag state is dropped whatever it was, but m_titleDrag stays set until endMove.
    m_state = DragState::None;
    m_mouseHeld = false;
    return result;
}

bool FormEdgeTracker::borderHit(QPoint cursor, const QRect& host) const
{
    const Edges e(host);
    // The left band decides alone, so with leftEdgeDisabled a cursor there is no border hit even
    // when it is also in the top or bottom band.
    if (cursor.x() < e.l + EdgeBand)
        return !leftEdgeDisabled;
    // The top band is the one just inside the top edge, like the other three.
    return cursor.x() > e.r - EdgeBand || cursor.y() < e.t + EdgeBand
           || cursor.y() > e.b - EdgeBand;
}
