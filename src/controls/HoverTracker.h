// The hover state of a drawn row of items (buttons, tabs): the item under the pointer, the one
// last drawn as hovered, and whether the 250 ms leave timer should run.
#pragma once

class HoverTracker {
public:
    // A mouse move over the control; item is one-based, 0 for none. True when the look changed.
    bool moved(int item)
    {
        m_hover = item;
        if (item > 0)
            m_timerRunning = true;
        return changed();
    }
    // A timer tick; the timer stops once the pointer is over no item.
    bool ticked(int item)
    {
        m_hover = item;
        if (item == 0)
            m_timerRunning = false;
        return changed();
    }
    void reset() { *this = HoverTracker{}; }

    int hover() const { return m_hover; }
    bool timerRunning() const { return m_timerRunning; }

private:
    bool changed()
    {
        if (m_hover == m_lastDrawn)
            return false;
        m_lastDrawn = m_hover;
        return true;
    }

    int m_hover = 0;
    int m_lastDrawn = 0;
    bool m_timerRunning = false;
};
