// The real clock: a monotonic millisecond count and the local wall-clock time.
#include "platform/Clock.h"

#include <chrono>

std::int64_t SystemClock::nowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QDateTime SystemClock::localNow() const { return QDateTime::currentDateTime(); }
