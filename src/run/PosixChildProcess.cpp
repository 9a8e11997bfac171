// The run's child process on pipes of our own. QProcess would tell us the run is over when the
// child itself exits and close the pipes then, so a program the child started (a subprocess that
// prints after its parent is done) would write into a closed pipe. Here the pipes stay ours: they
// are read, without ever waiting, until no process holds their write ends any more.
#include "run/PosixChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Time the program gets to end after it was asked to, before its whole group is forced.
constexpr int kGraceMs = 200;
// Upper bound of the wait for a forced child to be gone.
constexpr int kEndWaitMs = 2000;
// What one read() call takes at most; a read of the interface may make several.
constexpr std::size_t kReadStep = std::size_t(64) << 10;
// A larger pipe lets a program print a burst without waiting for the next poll.
constexpr int kOutputPipeSize = 1 << 20;
// Typed input the program has not read yet is kept up to this much; more is refused.
constexpr std::size_t kInputQueueLimit = std::size_t(1) << 20;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A pipe whose two ends are above the standard descriptors and closed on exec: they cannot be
// taken for the child's 0, 1 or 2 by mistake (our own may be closed when we start without
// them), and no other program we start inherits them.
bool makePipe(int (&ends)[2])
{
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return false;
    for (int& end : ends) {
        if (end > 2)
            continue;
        const int moved = ::fcntl(end, F_DUPFD_CLOEXEC, 3);
        ::close(end);
        end = moved;
    }
    if (ends[0] >= 0 && ends[1] >= 0)
        return true;
    const int error = errno;
    for (int end : ends) {
        if (end >= 0)
            ::close(end);
    }
    errno = error;
    return false;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// write() that reports a pipe nobody reads as EPIPE instead of ending this program by SIGPIPE.
ssize_t writeWithoutSigpipe(int fd, const char* data, std::size_t size)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t oldMask;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &oldMask);
    sigset_t pendingBefore;
    sigpending(&pendingBefore);
    const ssize_t written = ::write(fd, data, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !sigismember(&pendingBefore, SIGPIPE)) {
        // The signal our write raised is taken back, unless one was waiting already.
        const timespec noWait{};
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    errno = error;
    return written;
}

// Strings that stay alive while posix_spawn reads them, ended by a null pointer.
class CStrings {
public:
    void add(const QByteArray& text) { m_texts.push_back(text); }
    char** pointers()
    {
        m_pointers.clear();
        for (QByteArray& text : m_texts)
            m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<char*> m_pointers;
};

// The spawn's attributes: a process group of its own (stop() signals the whole group), no
// blocked signals, and SIGPIPE as a fresh program expects it.
struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes()
    {
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK
                                                  | POSIX_SPAWN_SETSIGDEF);
        posix_spawnattr_setpgroup(&attributes, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
};

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
};

// 0 when folder is empty (our own stays) or is a folder; else why the child could not start there.
int folderError(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// Starts program in its own process group with the given standard descriptors; 0, or the
// system's error code.
int spawn(pid_t& pid, const QString& program, const QStringList& arguments,
          const QString& workingFolder, const QProcessEnvironment& environment,
          std::array<int, 3> standard)
{
    SpawnActions actions;
    for (int target = 0; target < 3; ++target)
        posix_spawn_file_actions_adddup2(&actions.actions, standard[std::size_t(target)], target);
    if (!workingFolder.isEmpty()) {
        posix_spawn_file_actions_addchdir_np(&actions.actions,
                                             QFile::encodeName(workingFolder).constData());
    }
    // A program named by a relative path is the one our folder holds, wherever the child starts.
    const QByteArray file = QFile::encodeName(
        program.contains(QLatin1Char('/')) ? QFileInfo(program).absoluteFilePath() : program);
    CStrings argv;
    argv.add(file);
    for (const QString& argument : arguments)
        argv.add(argument.toLocal8Bit());
    CStrings envp;
    for (const QString& entry : environment.toStringList())
        envp.add(entry.toLocal8Bit());
    SpawnAttributes attributes;
    return posix_spawnp(&pid, file.constData(), &actions.actions, &attributes.attributes,
                        argv.pointers(), environment.isEmpty() ? environ : envp.pointers());
}

} // namespace

PosixChildProcess::~PosixChildProcess()
{
    stop();
    closeAll();
}

bool PosixChildProcess::start(const QString& program, const QStringList& arguments,
                              const QString& workingFolder,
                              const QProcessEnvironment& environment)
{
    stop();
    closeAll();
    m_errorText.clear();
    m_exited = false;
    m_gone = false;
    // Told before the start, so that a missing folder is not taken for a missing program.
    if (const int error = folderError(workingFolder); error != 0) {
        m_errorText = QStringLiteral("chdir: ") + workingFolder + QStringLiteral(": ")
                      + systemText(error);
        return false;
    }
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    if (!makePipe(input) || !makePipe(output) || !makePipe(error)) {
        m_errorText = QStringLiteral("pipe: ") + systemText(errno);
        for (int* fd : {&input[0], &input[1], &output[0], &output[1], &error[0], &error[1]})
            closeFd(*fd);
        return false;
    }
    ::fcntl(output[0], F_SETPIPE_SZ, kOutputPipeSize); // best effort: the default still works
    ::fcntl(error[0], F_SETPIPE_SZ, kOutputPipeSize);
    pid_t pid = 0;
    const int failure = spawn(pid, program, arguments, workingFolder, environment,
                              {input[0], output[1], error[1]});
    // The child's ends are the child's alone: the pipes end when it and its own children close
    // them.
    closeFd(input[0]);
    closeFd(output[1]);
    closeFd(error[1]);
    if (failure != 0) {
        m_errorText = QStringLiteral("execvp: ") + systemText(failure);
        closeFd(input[1]);
        closeFd(output[0]);
        closeFd(error[0]);
        return false;
    }
    m_pid = pid;
    m_pidFd = int(::syscall(SYS_pidfd_open, pid, 0)); // -1 on older systems: waits then poll
    m_inputFd = input[1];
    m_outputFds = {output[0], error[0]};
    for (int fd : {m_inputFd, m_outputFds[0], m_outputFds[1]})
        setNonBlocking(fd);
    return true;
}

QString PosixChildProcess::errorText() const { return m_errorText; }

std::size_t PosixChildProcess::read(Stream stream, std::string& out, std::size_t maxBytes)
{
    flushInput();
    int& fd = m_outputFds[std::size_t(stream)];
    std::size_t got = 0;
    while (fd >= 0 && got < maxBytes) {
        const std::size_t want = std::min(maxBytes - got, kReadStep);
        const std::size_t before = out.size();
        out.resize(before + want);
        const ssize_t count = ::read(fd, out.data() + before, want);
        out.resize(before + std::size_t(std::max<ssize_t>(count, 0)));
        if (count > 0) {
            got += std::size_t(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && errno == EAGAIN) {
            break;
        } else {
            // The end of the stream: every process that could write it has closed it or ended.
            closeFd(fd);
        }
    }
    return got;
}

std::size_t PosixChildProcess::pending(Stream stream) const
{
    const int fd = m_outputFds[std::size_t(stream)];
    int count = 0;
    if (fd < 0 || ::ioctl(fd, FIONREAD, &count) != 0)
        return 0;
    return std::size_t(std::max(count, 0));
}

bool PosixChildProcess::write(std::string_view bytes)
{
    if (m_inputFd < 0 || m_input.size() + bytes.size() > kInputQueueLimit)
        return false;
    m_input.append(bytes);
    flushInput();
    return m_inputFd >= 0;
}

void PosixChildProcess::flushInput()
{
    while (m_inputFd >= 0 && !m_input.empty()) {
        const ssize_t count = writeWithoutSigpipe(m_inputFd, m_input.data(), m_input.size());
        if (count > 0)
            m_input.erase(0, std::size_t(count));
        else if (count < 0 && errno == EINTR)
            continue;
        else if (count < 0 && errno == EAGAIN)
            break;
        else
            closeInput(); // nobody reads it any more
    }
}

void PosixChildProcess::closeInput()
{
    closeFd(m_inputFd);
    m_input.clear();
}

bool PosixChildProcess::isRunning() const
{
    if (m_pid <= 0 || m_exited)
        return false;
    siginfo_t info{};
    if (::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        m_exited = true;
        m_gone = true;
    } else if (info.si_pid != 0) {
        m_exited = true;
    }
    return !m_exited;
}

bool PosixChildProcess::streamEnded(Stream stream) const
{
    const int fd = m_outputFds[std::size_t(stream)];
    if (fd < 0)
        return true;
    pollfd probe{fd, POLLIN, 0};
    return ::poll(&probe, 1, 0) == 1 && (probe.revents & POLLHUP) != 0 && pending(stream) == 0;
}

bool PosixChildProcess::hasEnded() const
{
    // The child itself must have ended too: one that closed both its outputs and runs on is
    // still the run's, and its input line still reaches it.
    return !isRunning() && streamEnded(Stream::Output) && streamEnded(Stream::Error);
}

bool PosixChildProcess::waitForActivity(int timeoutMs)
{
    flushInput();
    std::array<pollfd, 2> probes{};
    nfds_t count = 0;
    for (int fd : m_outputFds) {
        if (fd >= 0)
            probes[count++] = {fd, POLLIN, 0};
    }
    if (count == 0)
        return waitForEnd(timeoutMs, false);
    return ::poll(probes.data(), count, std::max(timeoutMs, 0)) > 0;
}

bool PosixChildProcess::waitForEnd(int timeoutMs, bool outputsToo) const
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // With no events asked for, poll() tells only of a pipe whose writers are all gone.
        std::array<pollfd, 3> probes{};
        nfds_t count = 0;
        for (int fd : m_outputFds) {
            pollfd probe{fd, 0, 0};
            const bool hungUp = fd < 0 || (::poll(&probe, 1, 0) == 1 && probe.revents != 0);
            if (outputsToo && !hungUp)
                probes[count++] = probe;
        }
        const bool running = isRunning();
        if (!running && count == 0)
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        int waitMs = int(left.count());
        if (running && m_pidFd >= 0)
            probes[count++] = {m_pidFd, POLLIN, 0};
        else if (running)
            waitMs = std::min(waitMs, 5); // no process descriptor: look again soon
        ::poll(probes.data(), count, waitMs);
    }
}

void PosixChildProcess::stop()
{
    closeInput();
    if (m_pid <= 0)
        return;
    const bool over = hasEnded();
    if (!over && !m_gone) {
        // The whole group is asked, then forced: the programs the student's program started go
        // with it, even those that ignore the request. The child is not reaped yet, so the
        // group's id cannot have passed to anyone else.
        ::kill(-m_pid, SIGTERM);
        waitForEnd(kGraceMs, true);
        ::kill(-m_pid, SIGKILL);
        waitForEnd(kEndWaitMs, false);
    }
    reap();
}

void PosixChildProcess::reap()
{
    if (m_pid > 0 && !m_gone && !isRunning()) {
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // A child that would not end even when forced is left; nothing signals its id again.
    m_pid = 0;
    closeFd(m_pidFd);
}

void PosixChildProcess::closeAll()
{
    closeInput();
    for (int& fd : m_outputFds)
        closeFd(fd);
    closeFd(m_pidFd);
}

std::unique_ptr<ChildProcess> PosixChildProcessFactory::create()
{
    return std::make_unique<PosixChildProcess>();
}
