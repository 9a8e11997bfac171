// Waiting for a real child process the way the program does: the event loop runs, with a
// deadline, and nothing sleeps.
#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// How long a test waits for a real child process before it takes it for hung. Only a fault
// should ever reach it: on a loaded machine even starting an interpreter can take ten seconds
// (python3 on PATH may be a pyenv shim, a chain of shell scripts), so it is far beyond that.
constexpr int kChildWaitMs = 60000;

// Runs the event loop, calling step() every intervalMs, until done() holds or timeoutMs have
// passed; the last answer of done().
inline bool runEventLoopUntil(const std::function<bool()>& done,
                              const std::function<void()>& step = {}, int intervalMs = 15,
                              int timeoutMs = kChildWaitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (step)
            step();
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    timer.start(intervalMs);
    if (!done())
        loop.exec();
    return done();
}
