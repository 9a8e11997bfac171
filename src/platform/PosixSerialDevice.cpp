// Linux serial device through termios, poll and flock.
#include "platform/PosixSerialDevice.h"

#include "platform/DeviceHolders.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct BaudSpeed {
    int baud;
    speed_t speed;
};

// The rates termios names. 14400 and 28800 have no constant; an open at those rates fails at
// the line settings, as a driver that refuses a rate would.
constexpr std::array<BaudSpeed, 22> kSpeeds = {{{50, B50},         {75, B75},
                                                {110, B110},       {134, B134},
                                                {150, B150},       {200, B200},
                                                {300, B300},       {600, B600},
                                                {1200, B1200},     {1800, B1800},
                                                {2400, B2400},     {4800, B4800},
                                                {9600, B9600},     {19200, B19200},
                                                {38400, B38400},   {57600, B57600},
                                                {115200, B115200}, {230400, B230400},
                                                {460800, B460800}, {500000, B500000},
                                                {576000, B576000}, {921600, B921600}}};

// A device that has no modem lines (a pseudo-terminal, some virtual ports) answers these.
bool lineNotSupported(int code) { return code == ENOTTY || code == EINVAL; }

// Polls for room to write; the time spent, measured, so that the caller's budget stays true.
int pollForRoom(int fd, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    pollfd room{fd, POLLOUT, 0};
    ::poll(&room, 1, timeoutMs);
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

} // namespace

std::string systemErrorText(int code)
{
    std::array<char, 200> buffer{};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = strerror_r(code, buffer.data(), buffer.size());
    return text ? std::string(text) : std::string("Unknown error ") + std::to_string(code);
}

PosixSerialDevice::PosixSerialDevice(RoomWait roomWait)
    : m_roomWait(roomWait ? std::move(roomWait) : RoomWait(pollForRoom))
{
}

PosixSerialDevice::~PosixSerialDevice() { close(); }

bool PosixSerialDevice::speedOfBaud(int baud, unsigned& speed)
{
    for (const BaudSpeed& entry : kSpeeds) {
        if (entry.baud == baud) {
            speed = entry.speed;
            return true;
        }
    }
    return false;
}

bool PosixSerialDevice::fail(SerialFailure& failure, const char* step, int code)
{
    failure.step = step;
    failure.code = code;
    closeDescriptor();
    return false;
}

bool PosixSerialDevice::open(const std::string& path, const SerialOpenOptions& options,
                             SerialFailure& failure)
{
    close();
    m_notes.clear();
    // Only a character device is opened at all: a path from the settings or the entry box must
    // not reach a disk or a file. The check is repeated on the open descriptor, since the path
    // may change in between.
    struct stat node {};
    if (::stat(path.c_str(), &node) != 0)
        return fail(failure, "Create: ", errno);
    if (!S_ISCHR(node.st_mode))
        return failNotAPort(failure);
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0 && errno == EBUSY)
        return failInUse(failure, findDeviceHolder(path)); // another took it for itself
    if (m_fd < 0)
        return fail(failure, "Create: ", errno);
    struct stat opened {};
    if (::fstat(m_fd, &opened) != 0 || !S_ISCHR(opened.st_mode) || opened.st_rdev != node.st_rdev
        || !::isatty(m_fd))
        return failNotAPort(failure);
    if (!takeExclusively(path, failure))
        return false;
    if (!configureLine(options.baud))
        return fail(failure, "DCB: ", errno);
    int code = 0;
    if (!setModemLines(options.dtr, code))
        return fail(failure, "EscComm: ", code);
    return true;
}

bool PosixSerialDevice::failNotAPort(SerialFailure& failure)
{
    // "Inappropriate ioctl for device" would not tell a student that the file is the wrong one.
    failure.reason = "not a serial port";
    return fail(failure, "Create: ", ENOTTY);
}

bool PosixSerialDevice::failInUse(SerialFailure& failure, const DeviceHolder& holder)
{
    if (holder.pid != 0)
        failure.holder = holder.name + " (PID " + std::to_string(holder.pid) + ")";
    return fail(failure, "Create: ", EBUSY);
}

bool PosixSerialDevice::takeExclusively(const std::string& path, SerialFailure& failure)
{
    // TIOCEXCL makes every later open fail but root's; the lock keeps out another copy of this
    // program, root's too. A reader that opened the device before us without either would still
    // split the board's bytes with us, so one that is seen refuses the open.
    // The flag belongs to the terminal, not to the descriptor: it stays after our close while
    // anyone else has the device open, and would then lock out that program's next open. So it
    // is taken only when nobody had it, and given back at every close.
    int exclusive = 0; // stays 0 where the kernel cannot tell
    ::ioctl(m_fd, TIOCGEXCL, &exclusive);
    m_madeExclusive = exclusive == 0 && ::ioctl(m_fd, TIOCEXCL) == 0;
    const bool locked = ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK)
        return fail(failure, "Create: ", errno);
    const DeviceHolder holder = findDeviceHolder(path);
    return (locked && holder.pid == 0) || failInUse(failure, holder);
}

bool PosixSerialDevice::configureLine(int baud)
{
    speed_t speed = B9600;
    if (!speedOfBaud(baud, speed)) {
        errno = EINVAL;
        return false;
    }
    termios line {};
    if (::tcgetattr(m_fd, &line) != 0)
        return false;
    ::cfmakeraw(&line);
    line.c_cflag &= ~tcflag_t(PARENB | CSTOPB | CSIZE | CRTSCTS);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    line.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    // VMIN 1 with O_NONBLOCK: an empty read fails with EAGAIN, so a read of 0 bytes means hang-up.
    // (With VMIN 0 both would read 0 bytes.)
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
    if (::cfsetispeed(&line, speed) != 0 || ::cfsetospeed(&line, speed) != 0)
        return false;
    return ::tcsetattr(m_fd, TCSANOW, &line) == 0;
}

bool PosixSerialDevice::setModemLines(bool dtr, int& code)
{
    // RTS stays low, as on a port without RTS control; a device without the line is fine.
    int rts = TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIC, &rts);
    int dtrLine = TIOCM_DTR;
    if (::ioctl(m_fd, dtr ? TIOCMBIS : TIOCMBIC, &dtrLine) == 0)
        return true;
    code = errno;
    if (lineNotSupported(code) || !dtr) {
        m_notes = "DTR not supported by the device";
        return true;
    }
    return false;
}

int PosixSerialDevice::read(std::uint8_t* buffer, int max)
{
    if (m_fd < 0 || max <= 0)
        return 0;
    const ssize_t n = ::read(m_fd, buffer, std::size_t(max));
    if (n > 0)
        return int(n);
    // A terminal set up as above reads 0 bytes only at hang-up: the device is gone.
    if (n == 0)
        return -1;
    if (errno == EAGAIN || errno == EINTR) {
        pollfd probe{m_fd, POLLIN, 0};
        if (::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLHUP | POLLERR | POLLNVAL)))
            return -1;
        return 0;
    }
    return -1;
}

int PosixSerialDevice::write(const std::uint8_t* data, int count, int waitMs)
{
    if (m_fd < 0)
        return -1;
    // One budget for the whole write: a board that stops reading holds the caller at most waitMs.
    int budgetMs = waitMs;
    int written = 0;
    while (written < count) {
        const ssize_t n = ::write(m_fd, data + written, std::size_t(count - written));
        if (n > 0) {
            written += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return -1;
        if (budgetMs <= 0)
            break;
        budgetMs -= std::max(1, m_roomWait(m_fd, budgetMs));
    }
    return written;
}

bool PosixSerialDevice::close()
{
    if (m_fd < 0)
        return true;
    ::tcflush(m_fd, TCIOFLUSH);
    return closeDescriptor() == 0;
}

int PosixSerialDevice::closeDescriptor()
{
    if (m_fd < 0)
        return 0;
    if (m_madeExclusive)
        ::ioctl(m_fd, TIOCNXCL);
    m_madeExclusive = false;
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
}
