// What running a student's program needs of a child process: a start from an argument list,
// bounded reads of its two output streams, writes to its input that never block, and an end.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class ChildProcess {
public:
    enum class Stream { Output, Error };

    virtual ~ChildProcess() = default;

    // Starts program with arguments (never through a shell) in workingFolder with environment;
    // an empty folder or environment means our own. False with errorText() when the program
    // could not start.
    virtual bool start(const QString& program, const QStringList& arguments,
                       const QString& workingFolder, const QProcessEnvironment& environment) = 0;
    // Why the last start failed, in the system's words.
    virtual QString errorText() const = 0;

    // Appends at most maxBytes of what the child wrote on stream to out; the number appended.
    // Never waits.
    virtual std::size_t read(Stream stream, std::string& out, std::size_t maxBytes) = 0;
    // Bytes of stream received and not read yet.
    virtual std::size_t pending(Stream stream) const = 0;

    // Queues bytes for the child's standard input and returns at once. False when its input is
    // not open (never started, stopped, or no process reads it any more).
    virtual bool write(std::string_view bytes) = 0;

    // True while the child process itself has not ended (programs it started may live on).
    virtual bool isRunning() const = 0;
    // True once the child has ended, both output streams have ended (every program that could
    // write them, the ones it started included, has closed them or ended) and all was read.
    virtual bool hasEnded() const = 0;

    // Waits at most timeoutMs for the child to write something or to end; true when it did.
    // Only for short, bounded waits (a command whose output is captured, tests).
    virtual bool waitForActivity(int timeoutMs) = 0;

    // Ends a child that has not ended: it and every program it started (its process group) are
    // asked first, then forced after a short grace. Returns once the child is gone; the wait is
    // bounded. A child whose run is over is only collected.
    virtual void stop() = 0;
};

// Makes a fresh child process for each run, so a test can hand out fakes.
class ChildProcessFactory {
public:
    virtual ~ChildProcessFactory() = default;
    virtual std::unique_ptr<ChildProcess> create() = 0;
};
