// When the timed save of [Auto Save] TimedSave is due, on the monotonic clock of the main
// window's housekeeping tick.
#pragma once

#include <cstdint>

class TimedSaveSchedule {
public:
    static constexpr std::int64_t kMinuteMs = 60000;

    // The period of a TimedSave choice: 1, 2 and 3 are 5, 10 and 15 minutes; 0 and anything
    // else is never (0).
    std::int64_t periodMs(int choice) const;
    // Whether the save is due at nowMs. A period starts when a choice is first seen, when it
    // changes (so a new choice counts from the moment it was made, without a restart) and after
    // each save that fell due.
    bool due(int choice, std::int64_t nowMs);
    // Test probe: the milliseconds that count as one minute, so that a test of the real program
    // need not wait five; 0 and less keep the real minute.
    void setMinuteMs(std::int64_t ms) { m_minuteMs = ms > 0 ? ms : kMinuteMs; }
    // Forgets the period under way: the next call starts one.
    void reset() { m_started = false; }

private:
    std::int64_t m_minuteMs = kMinuteMs;
    bool m_started = false;
    int m_choice = 0;
    std::int64_t m_periodStartMs = 0;
};
