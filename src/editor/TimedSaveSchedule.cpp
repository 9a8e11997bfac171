// The timed save's period and when it falls due.
#include "editor/TimedSaveSchedule.h"

std::int64_t TimedSaveSchedule::periodMs(int choice) const
{
    return choice >= 1 && choice <= 3 ? 5 * choice * m_minuteMs : 0;
}

bool TimedSaveSchedule::due(int choice, std::int64_t nowMs)
{
    if (!m_started || choice != m_choice) {
        m_started = true;
        m_choice = choice;
        m_periodStartMs = nowMs;
        return false;
    }
    const std::int64_t period = periodMs(choice);
    if (period == 0 || nowMs - m_periodStartMs < period)
        return false;
    // Counted from now, not from when it fell due: after a suspended machine wakes, one save
    // does, not one for every period missed.
    m_periodStartMs = nowMs;
    return true;
}
