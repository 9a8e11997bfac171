// The time-line scroll bar without its window: value, thumb geometry, steps, auto-repeat, time text.
#pragma once

#include <QString>
#include <array>

class TimeLineModel {
public:
    static constexpr int ArrowWidth = 22;
    static constexpr int MinThumb = 12;
    static constexpr int RepeatFromTick = 5;

    // Parts from the left: 1 left arrow, 2 page left of the thumb, 3 thumb, 4 page right, 5 right
    // arrow; 0 none.
    enum Part { None = 0, LeftArrow = 1, LeftPage = 2, Thumb = 3, RightPage = 4, RightArrow = 5 };

    void setWidth(int width);
    // The stored value runs from the right end (0) to the left end (maximum), clamped.
    void uValue(int value);
    void uMax(int value);
    void uSpan(int value);
    void uTAppStart(int value) { m_appStart = value; }

    // One large step to the left (false) or right (true); true when the value changed.
    bool pScrollPan(bool right);

    // Mouse: each returns true when the value changed (the window raises Scroll with value()).
    bool press(int x);
    bool drag(int x);
    void hover(int x);
    void release();
    // One 100 ms tick of the auto-repeat clock.
    bool tick();

    int storedValue() const { return m_value; }
    // The value as seen outside: it grows from left to right.
    int value() const { return m_reversed ? m_max - m_value : m_value; }
    int max() const { return m_max; }
    int span() const { return m_span; }
    int smallStep() const { return m_smallStep; }
    int largeStep() const { return m_largeStep; }
    int track() const { return m_track; }
    int thumbLength() const { return m_thumbLen; }
    int travel() const { return m_travel; }
    // The thumb's left edge in the control.
    int thumbLeft() const;
    int partAt(int x) const;
    int partState(int part) const { return m_partState[size_t(part)]; }
    QString labelText() const { return timeText(value() + m_appStart); }

    // "hh:mm:ss.t" for tenths of a second; empty below 0 and from 3599991 on.
    static QString timeText(int tenths);

private:
    void recompute();
    bool setStored(int value);
    bool stepPart(int part);

    int m_width = 200;
    int m_value = 50;
    int m_max = 200;
    int m_span = 50;
    int m_appStart = 0;
    bool m_reversed = true;
    int m_track = 0;
    int m_thumbLen = MinThumb;
    int m_travel = 0;
    float m_ratio = 0.0f; // pixels per value unit
    int m_smallStep = 0;
    int m_largeStep = 0;
    int m_pressedPart = None;
    int m_ticksHeld = 0;
    int m_dragStartX = 0;
    int m_dragStartOffset = 0;
    std::array<int, 6> m_partState{};
};
