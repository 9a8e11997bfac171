// Key presses for tests that run without an application. A key event built without a device
// takes Qt's default keyboard, which Qt makes on first use, parents to the application and so
// never deletes when there is none; the events here come from a keyboard the test owns.
#pragma once

#include <QInputDevice>
#include <QKeyEvent>
#include <QString>

class TestKeyboard {
public:
    QKeyEvent press(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                    quint32 scanCode = 0) const
    {
        return QKeyEvent(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text, false, 1,
                         &m_device);
    }

private:
    QInputDevice m_device{QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard};
};
