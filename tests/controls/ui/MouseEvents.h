// Mouse events sent straight to a widget, so window tests do not depend on a window system.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace mouse {

// Builds the event with the widget's own mapToGlobal for the global position and delivers it
// synchronously through sendEvent, so the handler has run when this returns.
inline void send(QWidget* widget, QEvent::Type type, QPoint pos,
                 Qt::MouseButton button = Qt::LeftButton)
{
    // Only a press or a double click reports the button as held. A release reports none held, as
    // after a real release.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ? button
                                                                                : Qt::NoButton;
    const QPointF local(pos);
    // A move carries no button at all.
    QMouseEvent event(type, local, widget->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseMove ? Qt::MouseButtons(Qt::NoButton) : held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

inline void move(QWidget* w, QPoint pos) { send(w, QEvent::MouseMove, pos); }
inline void press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, pos, b);
}
inline void release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, pos, b);
}
inline void click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    // The move comes first, so the widget's hover state is set before the press arrives.
    move(w, pos);
    press(w, pos, b);
    release(w, pos, b);
}

} // namespace mouse
