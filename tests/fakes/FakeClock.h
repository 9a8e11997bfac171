// A clock that tests set and advance by hand; nothing in a test ever sleeps.
#pragma once

#include "platform/Clock.h"

class FakeClock final : public Clock {
public:
    std::int64_t nowMs() const override { return m_ms; }
    QDateTime localNow() const override { return m_local.addMSecs(m_ms); }

    void setMs(std::int64_t ms) { m_ms = ms; }
    void advance(std::int64_t ms) { m_ms += ms; }
    // The wall-clock time that nowMs() == 0 stands for.
    void setLocalStart(const QDateTime& start) { m_local = start; }

private:
    std::int64_t m_ms = 0;
    QDateTime m_local = QDateTime(QDate(2026, 1, 15), QTime(9, 30, 0));
};
