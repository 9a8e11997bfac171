// Position tracking of the resizable tool windows: a 1000 ms tick compares the window's rectangle
// with the one it saw last; a change is copied into the window's settings at once, and the
// section is saved once the window has stayed put for two ticks, so dragging writes nothing.
#pragma once

#include <QRect>

class WindowPositionTracker {
public:
    static constexpr int kTickMs = 1000;

    // One tick with the window's outer rectangle now. Returns true when the section should be
    // saved on this tick. changed is set when the rectangle differs from the last one seen, so
    // the caller copies it into PosX, PosY, Width and Height.
    bool tick(const QRect& window, bool& changed);
    // tick, and a changed rectangle copied into a window's settings.
    bool track(const QRect& window, int& posX, int& posY, int& width, int& height);

private:
    // The rectangle seen on an earlier tick: all 0 at the start, so the first tick always counts
    // as a change and the section is written once about three seconds after the window loads.
    QRect m_stored{0, 0, 0, 0};
    int m_countdown = 0; // 0 idle; counts up after a change until the save
};
