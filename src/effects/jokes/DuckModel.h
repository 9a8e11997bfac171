// The rubber duck: it sits on the desktop and now and then opens and closes its bill, frame by
// frame, after a random pause of 2 to 10 seconds.
#pragma once

class RandomSource;

class DuckModel final {
public:
    enum State { Waiting = 0, Opening = 1, Closing = 2 };
    static constexpr int kFirstPauseMs = 2000;
    static constexpr int kFrameMs = 30;
    static constexpr int kOpenFrame = 6;
    static constexpr int kPauseMinMs = 2000;
    static constexpr int kPauseSpanMs = 8000;

    explicit DuckModel(RandomSource& random) : m_random(random) {}

    // tmrAnimation: the next frame; returns the timer's next interval.
    int tmrAnimation_Timer();

    int billFrame() const { return m_frame; }
    State state() const { return m_state; }
    int interval() const { return m_interval; }

private:
    RandomSource& m_random;
    State m_state = Waiting;
    int m_frame = 0;              // 0 closed .. 6 wide open
    int m_interval = kFirstPauseMs;
};
