// Mouse routing and drawing of a view scroll bar's picture.
#include "controls/ui/ctlViewScrollBar.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"

#include <QCursor>
#include <QMouseEvent>

ctlViewScrollBar::ctlViewScrollBar(const art::ArtRegistry& art, QWidget* parent)
    : DrawnControl(parent), m_art(art)
{
}

ViewScrollCanvas ctlViewScrollBar::canvas()
{
    ViewScrollCanvas canvas;
    // The picture is the control's own surface, with black as its colour.
    canvas.picture = &surface(QColor(Qt::black));
    canvas.sheet = [this](int skin, bool vertical) {
        // Each call loads the sheet into m_sheet and returns its address, so the pointer stays
        // valid only until the next call.
        m_sheet = m_art.sheet(art::sheet::scrollBar(skin, vertical), artStyle());
        return &m_sheet;
    };
    // The bar's screen rectangle lets the leave test compare it with a screen pointer position.
    canvas.screenRect = QRect(mapToGlobal(QPoint(0, 0)), size());
    return canvas;
}

void ctlViewScrollBar::pViewScrollDraw(bool FromThumb)
{
    // The bar record takes the control's size before every draw, so it never draws at a stale
    // size.
    m_bar.Width = width();
    m_bar.Height = height();
    const ViewScrollCanvas target = canvas();
    modViewScroll::pViewScrollDraw(&target, m_bar, FromThumb);
    update();
}

void ctlViewScrollBar::resizeEvent(QResizeEvent* event)
{
    DrawnControl::resizeEvent(event);
    pViewScrollDraw(false);
}

void ctlViewScrollBar::act(int action, QPoint pos)
{
    const ViewScrollCanvas target = canvas();
    // The picture is repainted and Scroll emitted only when the routed action reports a change;
    // Scroll carries the bar's new value.
    if (!modViewScroll::pViewScrollMouse(&target, m_bar, action, pos.x(), pos.y()))
        return;
    update();
    emit Scroll(m_bar.Value);
}

void ctlViewScrollBar::mousePressEvent(QMouseEvent* event)
{
    act(modViewScroll::Press, event->position().toPoint());
}

void ctlViewScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    // PointerOver goes out on every move, before the move is routed.
    emit PointerOver();
    act(modViewScroll::Move, event->position().toPoint());
}

void ctlViewScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    act(modViewScroll::Release, event->position().toPoint());
}

void ctlViewScrollBar::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double click is routed as a Repeat action at (0, 0), not at the pointer.
    act(modViewScroll::Repeat, QPoint(0, 0));
}

bool ctlViewScrollBar::pViewScrollLeaveTest() { return leaveTestAt(QCursor::pos()); }

bool ctlViewScrollBar::leaveTestAt(QPoint globalCursor)
{
    // When the bar shows no hover there is nothing to undo, and the test answers false without
    // building a canvas.
    if (!m_bar.Hover)
        return false;
    const ViewScrollCanvas target = canvas();
    if (!modViewScroll::pViewScrollLeaveTest(&target, m_bar, globalCursor))
        return false;
    update();
    return true;
}
