// The tool windows' position tracking.
#include "tools/WindowPositionTracker.h"

bool WindowPositionTracker::tick(const QRect& window, bool& changed)
{
    changed = window != m_stored;
    if (changed) {
        m_stored = window;
        m_countdown = 1;
    }
    if (m_countdown > 0 && ++m_countdown > 3) {
        m_countdown = 0;
        return true;
    }
    return false;
}
