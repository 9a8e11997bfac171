// Drawing, drag and pointer handling of the splitter bar.
#include "controls/ui/ctlSplitter.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/modWinAPIProcedures.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int WestEastPointer = 9;
constexpr int DefaultPointer = 0;
} // namespace

ctlSplitter::ctlSplitter(const art::ArtRegistry& art, const modWinAPIProcedures& windows,
                         QWidget* parent)
    : DrawnControl(parent), m_art(art), m_windows(windows)
{
    // The pointer timer checks every 32 ms whether the pointer has left the bar.
    m_timer.setInterval(32);
    connect(&m_timer, &QTimer::timeout, this, &ctlSplitter::tmrMouseOver_Timer);
    // The bar starts BarWidth wide and 100 high until the window sizes it.
    resize(SplitterModel::BarWidth, 100);
}

void ctlSplitter::resizeEvent(QResizeEvent* event)
{
    DrawnControl::resizeEvent(event);
    pRefresh();
}

void ctlSplitter::pRefresh()
{
    QImage& image = surface(QColor(Qt::gray));
    const QImage sheet = m_art.sheet(art::sheet::Src6W, artStyle());
    QPainter p(&image);
    // The top 6-by-32 cell of the sheet is stretched over the whole bar; the grip cell below it,
    // from y 33, is drawn only where the model gives a grip position for this height.
    p.drawImage(image.rect(), sheet, QRect(0, 0, 6, 32));
    if (const auto grip = SplitterModel::gripY(image.height()))
        p.drawImage(QPoint(0, *grip), sheet, QRect(0, 33, 6, 32));
    update();
}

void ctlSplitter::mouseMoveEvent(QMouseEvent* event)
{
    // Before any drag, a move sets the sizing pointer on the holder and starts the timer that
    // takes it away again.
    if (!m_model.dragging()) {
        m_windows.pSetMousePointer(holder(), WestEastPointer);
        m_timer.start();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The bar does not move itself; it reports the left edge the model computes from the pointer's
    // screen x, when there is one, and the window moves it.
    if (const auto left = m_model.dragTo(int(event->globalPosition().x())))
        emit Moved(*left);
}

void ctlSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint barLeft = parentWidget() ? mapToParent(QPoint(0, 0)) : QPoint(0, 0);
    // The model gets the holder's width, the bar's left edge in its parent, or 0 with no parent,
    // and the pointer's screen x at the press.
    m_model.press(holder()->width(), barLeft.x(), int(event->globalPosition().x()));
}

void ctlSplitter::mouseReleaseEvent(QMouseEvent*) { m_model.release(); }

void ctlSplitter::tmrMouseOver_Timer() { mouseOverTickAt(QCursor::pos()); }

void ctlSplitter::mouseOverTickAt(QPoint globalCursor)
{
    const QRect bar(mapToGlobal(QPoint(0, 0)), size());
    // The test includes the pixel just past the right and bottom edges: a bar at screen x 100 and
    // 6 wide counts x 106 as inside and x 107 as outside.
    const bool inside = globalCursor.x() >= bar.left() && globalCursor.x() <= bar.left() + bar.width()
                        && globalCursor.y() >= bar.top() && globalCursor.y() <= bar.top() + bar.height();
    if (inside)
        return;
    // Once the pointer is outside, the default pointer returns and the timer stops until the next
    // move over the bar.
    m_windows.pSetMousePointer(holder(), DefaultPointer);
    m_timer.stop();
}
