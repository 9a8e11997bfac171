// Time as a parameter: timer bodies take the time from a Clock, so tests can set it.
#pragma once

#include <QDateTime>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic scale (the tick count); only differences mean anything.
    virtual std::int64_t nowMs() const = 0;
    // The local date and time, for the texts that show it.
    virtual QDateTime localNow() const = 0;
};

// The real clock of the running program.
class SystemClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    QDateTime localNow() const override;
};
