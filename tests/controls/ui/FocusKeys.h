// Keys typed the way the keyboard delivers them: to whichever widget holds the focus, so window
// tests see where the keyboard is, not only what a widget does with a key.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace keys {

// One key pressed and released where the focus is, with text when it types any; false when no
// widget has the focus.
inline bool keyInFocus(int key, const QString& text = QString())
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focus, &release);
    return true;
}

// Each character as its key with its text; CR is Return. Nothing is typed while no widget has
// the focus.
inline void typeIntoFocus(const QString& text)
{
    for (const QChar c : text) {
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.toUpper().unicode());
        if (!keyInFocus(key, QString(c)))
            return;
    }
}

// One key without text (F5, an arrow), pressed and released where the focus is.
inline void pressInFocus(Qt::Key key) { keyInFocus(key); }

} // namespace keys
