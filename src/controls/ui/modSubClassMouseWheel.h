// The main window's mouse wheel: every vertical wheel step counts up or down, the count shows in
// the status strip as "MW:<n>", and the step scrolls the editor. Qt's wheel events stand in for
// hooking the window's messages; the events go on to the window as before.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// What the main window does with a wheel step.
class MouseWheelTarget {
public:
    virtual ~MouseWheelTarget() = default;
    virtual void pUpdateStatus(const QString& text) = 0;
    // Direction: the wheel's delta, multiples of 120, positive away from the user.
    virtual void pMouseScrollWheel(int Direction) = 0;
};

class modSubClassMouseWheel final : public QObject {
public:
    // Watches `window` for wheel events and passes them to `target`; true when it could.
    bool pSubClassMouseWheel_Hook(QWidget* window, MouseWheelTarget& target);

    // One vertical wheel step of `delta`: a delta of 0 or more counts up, less counts down.
    void wheelStep(int delta);

    int counter() const { return m_counter; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    MouseWheelTarget* m_target = nullptr;
    int m_counter = 0; // never reset while the program runs
};
