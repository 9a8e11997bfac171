// Keys typed the way the keyboard delivers them: to whichever widget holds the focus, so window
// tests see where the keyboard is, not only what a widget does with a key.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace keys {

// Each character as its key with its text; CR is Return. Nothing is typed while no widget has
// the focus.
inline void typeIntoFocus(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            return;
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(focus, &release);
    }
}

// One key without text (F5, an arrow), pressed and released where the focus is.
inline void pressInFocus(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &release);
}

} // namespace keys
