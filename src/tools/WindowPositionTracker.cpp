// The tool windows' position tracking.
#include "tools/WindowPositionTracker.h"

bool WindowPositionTracker::tick(const QRect& window, bool& changed)
{
    changed = window != m_stored;
    if (changed) {
        m_stored = window;
        m_countdown = 1;
    }
    // Example: a change sets 1 and this increment makes 2; the next two unchanged ticks make 3,
    // then 4, which saves. A new change restarts at 1.
    if (m_countdown > 0 && ++m_countdown > 3) {
        m_countdown = 0;
        return true;
    }
    return false;
}

// The four settings are written only on a tick that sees a change; the return value says when to
// save.
bool WindowPositionTracker::track(const QRect& window, int& posX, int& posY, int& width,
                                  int& height)
{
    bool changed = false;
    const bool save = tick(window, changed);
    if (changed) {
        posX = window.x();
        posY = window.y();
        width = window.width();
        height = window.height();
    }
    return save;
}
