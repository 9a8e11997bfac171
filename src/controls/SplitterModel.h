// The splitter bar without its window: limits, the drag that reports a new left edge, the grip.
#pragma once

#include <optional>

class SplitterModel {
public:
    static constexpr int BarWidth = 6;
    static constexpr int GripHeight = 32;

    // The least widths left and right of the bar; each at least 5 pixels.
    void pSetLimits(int limitLeft, int limitRight);
    int limitLeft() const { return m_limitLeft; }
    int limitRight() const { return m_limitRight; }

    // A left press: the holding window's width, the bar's left edge in that window and the
    // cursor's screen x.
    void press(int holdingWidth, int barLeft, int cursorX);
    // The new left edge for a move with the left button held, or nothing when no drag is under way.
    std::optional<int> dragTo(int cursorX) const;
    void release() { m_dragging = false; }
    bool dragging() const { return m_dragging; }

    // Where the grip goes on a bar of this height, or nothing when the bar is too short for one.
    static std::optional<int> gripY(int barHeight);

private:
    int m_limitLeft = 20;
    int m_limitRight = 20;
    bool m_dragging = false;
    int m_pressCursorX = 0;
    int m_pressLeft = 0;
    int m_holdingWidth = 0;
};
