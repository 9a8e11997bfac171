// The child process of a run on POSIX pipes of our own: the program starts in a process group of
// its own with three pipes, and its output is read until both output pipes have ended, so what
// the programs it started print after it has gone still arrives. The environment is inherited
// unless one is given; nothing is shown (a console program has no window here).
#pragma once

#include "run/ChildProcess.h"

#include <sys/types.h>

#include <array>
#include <string>

class PosixChildProcess final : public ChildProcess {
public:
    PosixChildProcess() = default;
    ~PosixChildProcess() override;
    PosixChildProcess(const PosixChildProcess&) = delete;
    PosixChildProcess& operator=(const PosixChildProcess&) = delete;

    bool start(const QString& program, const QStringList& arguments,
               const QString& workingFolder, const QProcessEnvironment& environment) override;
    QString errorText() const override;
    std::size_t read(Stream stream, std::string& out, std::size_t maxBytes) override;
    std::size_t pending(Stream stream) const override;
    bool write(std::string_view bytes) override;
    bool isRunning() const override;
    bool hasEnded() const override;
    bool waitForActivity(int timeoutMs) override;
    void stop() override;

    // The child's process id, which is also its process group's; 0 before a start.
    pid_t processId() const { return m_pid; }

private:
    // Queued input goes into the pipe as far as it takes it, without waiting.
    void flushInput();
    void closeInput();
    // True once no process holds stream's pipe open for writing and all of it was read.
    bool streamEnded(Stream stream) const;
    // Waits at most timeoutMs for the child itself to end and, with outputsToo, for every process
    // that holds its output pipes to have closed them. Nothing is read or reaped.
    bool waitForEnd(int timeoutMs, bool outputsToo) const;
    // Collects the ended child; after this its id may belong to another process.
    void reap();
    void closeAll();

    pid_t m_pid = 0;                         // the child, kept unreaped until stop() so that its
                                             // id, and its group's, stay ours to signal
    int m_pidFd = -1;                        // readable once the child has ended; -1 unknown
    std::array<int, 2> m_outputFds{-1, -1};  // our read ends of standard output and error
    int m_inputFd = -1;                      // our write end of its standard input
    std::string m_input;                     // typed input the pipe has not taken yet
    mutable bool m_exited = false;           // the child itself has ended
    mutable bool m_gone = false;             // collected by someone else: its id is not ours
    QString m_errorText;
};

class PosixChildProcessFactory final : public ChildProcessFactory {
public:
    std::unique_ptr<ChildProcess> create() override;
};
