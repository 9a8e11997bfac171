// What running a student's program needs of a child process: a start from an argument list,
// bounded reads of its two output streams, writes to its input that never block, and an end.
#pragma once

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

    // Starts program with arguments (never through a shell) in workingFolder, or in our own
    // current folder when it is empty. False with errorText() when the program could not start.
    virtual bool start(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) = 0;
    // Why the last start failed, in the system's words.
    virtual QString errorText() const = 0;

    // Appends at most maxBytes of what the child wrote on stream to out; the number appended.
    // Never waits.
    virtual std::size_t read(Stream stream, std::string& out, std::size_t maxBytes) = 0;
    // Bytes of stream received and not read yet.
    virtual std::size_t pending(Stream stream) const = 0;

    // Queues bytes for the child's standard input and returns at once. False when the child has
    // no input open (never started, or ended).
    virtual bool write(std::string_view bytes) = 0;

    // True while the child process exists.
    virtual bool isRunning() const = 0;
    // True once the child has ended and everything it wrote has been read.
    virtual bool hasEnded() const = 0;

    // Waits at most timeoutMs for the child to write something or to end; true when it did.
    // Only for short, bounded waits (a command whose output is captured, tests).
    virtual bool waitForActivity(int timeoutMs) = 0;

    // Ends a running child: asked first, then forced when it has not ended after a short grace.
    // Returns once the child is gone; the wait is bounded.
    virtual void stop() = 0;
};

// Makes a fresh child process for each run, so a test can hand out fakes.
class ChildProcessFactory {
public:
    virtual ~ChildProcessFactory() = default;
    virtual std::unique_ptr<ChildProcess> create() = 0;
};
