// Host services on a QWidget: geometry, the cursor, the work area and the window operations.
#include "controls/ui/frame/QtFormHost.h"

#include "controls/WindowGeometry.h"
#include "controls/ui/ScreenPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

QScreen* screenOf(const QWidget* widget)
{
    QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect QtFormHost::hostRect() const { return m_host ? windowPlace(*m_host) : QRect(); }

bool QtFormHost::hostVisible() const { return m_host && m_host->isVisible(); }

QPoint QtFormHost::cursorPos() const
{
    return m_cursorSource ? m_cursorSource() : QCursor::pos();
}

QRect QtFormHost::workArea() const
{
    QScreen* screen = screenOf(m_host);
    return screen ? screen->availableGeometry() : QRect();
}

QRect QtFormHost::desktopRect() const
{
    QScreen* screen = screenOf(m_host);
    return screen ? screen->geometry() : QRect();
}

void QtFormHost::moveHost(const QRect& rect, std::optional<QSize> maximumDuringMove)
{
    if (!m_host)
        return;
    if (!maximumDuringMove) {
        setWindowPlace(*m_host, rect);
        return;
    }
    // Raise the largest size for this move. It goes back afterwards only where the old limit
    // still holds the new size, since a smaller limit would shrink the window again at once.
    const QSize old = m_host->maximumSize();
    m_host->setMaximumSize(maximumDuringMove->expandedTo(old));
    setWindowPlace(*m_host, rect);
    if (old.expandedTo(m_host->size()) == old)
        m_host->setMaximumSize(old);
}

void QtFormHost::moveHostTo(QPoint topLeft)
{
    if (m_host)
        moveWindowTo(*m_host, topLeft);
}

void QtFormHost::setHostPointer(FramePointer pointer)
{
    if (!m_host || m_lastPointer == pointer)
        return;
    m_lastPointer = pointer;
    if (pointer == FramePointer::Default)
        m_host->unsetCursor();
    else
        m_host->setCursor(cursorShapeForPointer(int(pointer)));
}

void QtFormHost::minimizeHost()
{
    if (m_host)
        m_host->showMinimized();
}

void QtFormHost::hideHost()
{
    if (m_host)
        m_host->hide();
}

void QtFormHost::unloadHost()
{
    if (m_host)
        m_host->close();
}

void QtFormHost::clearHost()
{
    if (m_host)
        m_host->update();
}

void QtFormHost::setHostTopmost(bool topmost)
{
    if (!m_host || m_host->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // Changing a window flag hides the window; it is shown again at once.
    const bool visible = m_host->isVisible();
    m_host->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible)
        m_host->show();
}

void QtFormHost::setHostOpacity(int alpha)
{
    if (m_host)
        m_host->setWindowOpacity(alpha / 255.0);
}

void QtFormHost::setHostShape(const QRegion& shape)
{
    if (!m_host)
        return;
    if (shape.isEmpty())
        m_host->clearMask();
    else
        m_host->setMask(shape);
}
