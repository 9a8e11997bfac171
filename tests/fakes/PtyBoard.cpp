// The pseudo-terminal board.
#include "fakes/PtyBoard.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

// The link path is built from the temporary folder, which is declared before it and so is
// constructed first; the constructor then plugs in at once, so the link is ready when construction
// returns.
PtyBoard::PtyBoard() : m_link(m_dir.path() + QStringLiteral("/ttyQV")) { plugIn(); }

PtyBoard::~PtyBoard() { unplug(); }

void PtyBoard::plugIn()
{
    // Closing any earlier pair first means calling plugIn again, to plug back in, does not leak
    // the old descriptors.
    unplug();
    // Raw mode passes every byte unchanged, with no echo, line editing or newline translation, so
    // received bytes equal the sent bytes.
    termios raw {};
    ::cfmakeraw(&raw);
    if (::openpty(&m_master, &m_slave, nullptr, &raw, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    // A link left from an earlier pair is removed first, because symlink fails if the name already
    // exists.
    const QByteArray link = QFile::encodeName(m_link);
    ::unlink(link.constData());
    if (::symlink(::ttyname(m_slave), link.constData()) != 0)
        throw std::runtime_error("symlink failed");
}

void PtyBoard::unplug()
{
    // The checks and the resets to -1 let unplug run any number of times, including from the
    // destructor after an explicit unplug.
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

void PtyBoard::send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // A write may take only part of the rest; the loop resumes at the offset sent.
        const ssize_t n = ::write(m_master, bytes.data() + sent, bytes.size() - sent);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            throw std::runtime_error("write to the pseudo-terminal failed");
        if (n > 0)
            sent += std::size_t(n);
    }
}

std::string PtyBoard::receive(std::size_t want, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so the whole call waits at most about timeoutMs however many
    // reads it takes.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string got;
    char buffer[4096];
    while (got.size() < want) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready{m_master, POLLIN, 0};
        // On a poll timeout or interruption the loop goes round again and the deadline check ends
        // it.
        if (::poll(&ready, 1, int(left.count())) <= 0)
            continue;
        // A read can return more than asked for, so the result may exceed want; on a timeout it
        // may be shorter.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, std::size_t(n));
    }
    return got;
}
