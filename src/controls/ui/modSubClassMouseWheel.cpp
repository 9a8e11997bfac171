// Wheel events of the main window as a counter in the status strip and a scroll of the editor.
#include "controls/ui/modSubClassMouseWheel.h"

#include <QWheelEvent>
#include <QWidget>

bool modSubClassMouseWheel::pSubClassMouseWheel_Hook(QWidget* window, MouseWheelTarget& target)
{
    if (!window)
        return false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_target = &target;
    window->installEventFilter(this);
    return true;
}

void modSubClassMouseWheel::wheelStep(int delta)
{
    m_counter += delta >= 0 ? 1 : -1;
    if (!m_target)
        return;
    m_target->pUpdateStatus(QStringLiteral("MW:") + QString::number(m_counter));
    m_target->pMouseScrollWheel(delta);
}

bool modSubClassMouseWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Wheel)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint angle = wheel->angleDelta();
    // A sideways wheel does nothing here; nor do a touchpad's begin and end markers, which
    // carry no movement at all.
    if (angle.y() == 0 && (angle.x() != 0 || wheel->phase() != Qt::NoScrollPhase))
        return false;
    wheelStep(angle.y());
    return false;
}
