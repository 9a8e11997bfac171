// The port layer against a pseudo-terminal standing in for the board: open, raw reads, writes,
// loss, close, and the error texts of failed opens.
#include "run/serial/modSerialComm.h"

#include "fakes/PortHolder.h"
#include "fakes/PtyBoard.h"
#include "platform/PosixSerialDevice.h"
#include "run/serial/PortResolver.h"
#include "common/AppSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SerialPortTest : public testing::Test {
protected:
    SerialPortTest() { resolver.setEntries(PortResolver::parseEntries(board.entry(5))); }

    // Waits up to a second for the port to have bytes, then reads once.
    int readSome(std::array<std::uint8_t, modSerialComm::kReadMax>& buffer)
    {
        pollfd ready{port.pPortHandle(), POLLIN, 0};
        ::poll(&ready, 1, 1000);
        return port.ReadPort(buffer);
    }

    PtyBoard board;
    AppSettings settings;
    PortResolver resolver;
    PosixSerialDevice device;
    modSerialComm port{device, resolver, settings};
    std::array<std::uint8_t, modSerialComm::kReadMax> buffer{};
};

TEST_F(SerialPortTest, OpensWithDtrOnADeviceThatHasNoDtrAndReadsRawBytes)
{
    settings.Com.DTREnable = true;
    port.pDebugSet(true);
    EXPECT_EQ(port.ReadPort(buffer), 0) << "no port open";
    ASSERT_EQ(port.OpenPort(5, 0), 0) << port.pPortErrorText().toStdString();
    EXPECT_EQ(port.baud(), 9600);
    EXPECT_EQ(port.portName(), QStringLiteral("COM5"));
    EXPECT_NE(port.pPortHandle(), 0);
    EXPECT_TRUE(port.pDebugStage().contains(QStringLiteral("DTR not supported")));
    EXPECT_EQ(port.ReadPort(buffer), 0) << "nothing received yet";

    board.send("a\rb\n\x01\xff");
    const int n = readSome(buffer);
    ASSERT_EQ(n, 6);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + n), std::string("a\rb\n\x01\xff"))
        << "no line-end translation: the line is raw";
}

TEST_F(SerialPortTest, WritesReachTheBoard)
{
    ASSERT_EQ(port.OpenPort(5, 115200), 0);
    const std::string line = "print(1)\r\n";
    EXPECT_EQ(port.WritePort(reinterpret_cast<const std::uint8_t*>(line.data()), int(line.size())),
              int(line.size()));
    EXPECT_EQ(board.receive(line.size()), line);
}

TEST_F(SerialPortTest, ReadsFailOnceTheBoardIsGoneAndClosingTwiceIsHarmless)
{
    ASSERT_EQ(port.OpenPort(5, 0), 0);
    board.unplug();
    EXPECT_EQ(port.ReadPort(buffer), -1);
    EXPECT_EQ(port.ReadPort(buffer), -1);
    EXPECT_EQ(port.ClosePort(), 0);
    EXPECT_EQ(port.ClosePort(), 0);
    EXPECT_EQ(port.pPortHandle(), 0);
}

TEST_F(SerialPortTest, FailedOpensNameTheirStepAndTheSystemsReason)
{
    QTemporaryDir dir;
    QFile plain(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    resolver.setEntries({{5, board.path()},
                         {6, dir.path() + QStringLiteral("/missing")},
                         {7, plain.fileName()},
                         {8, QStringLiteral("/dev/null")}});
    const struct {
        int port;
        int baud;
        const char* text;
    } cases[] = {{6, 0, "Create: 2 No such file or directory"},
                 {7, 0, "Create: 25 %1 is not a serial port"},
                 {8, 0, "Create: 25 /dev/null is not a serial port"},
                 {3000, 0, "Create: 2 No such file or directory"},
                 {5, 14400, "DCB: 22 Invalid argument"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        EXPECT_EQ(port.OpenPort(c.port, c.baud), -1);
        EXPECT_EQ(port.pPortErrorText(),
                  QString::fromLatin1(c.text).replace(QStringLiteral("%1"), plain.fileName()));
        EXPECT_EQ(port.pPortHandle(), 0) << "a failed open leaves nothing open";
    }
    // The open that failed at the line settings let the device go: the next one succeeds.
    EXPECT_EQ(port.OpenPort(5, 9600), 0);
}

TEST_F(SerialPortTest, ASecondOpenOfTheSamePortIsRefusedUntilTheFirstCloses)
{
    ASSERT_EQ(port.OpenPort(5, 0), 0);
    PosixSerialDevice otherDevice;
    modSerialComm other(otherDevice, resolver, settings);
    EXPECT_EQ(other.OpenPort(5, 0), -1);
    EXPECT_EQ(other.pPortErrorText(), QStringLiteral("Create: 16 Device or resource busy"));
    port.ClosePort();
    EXPECT_EQ(other.OpenPort(5, 0), 0);
}

TEST_F(SerialPortTest, APortAnotherProgramHoldsIsRefusedWithItsNameUntilItLetsGo)
{
    PortHolder holder(board.path());
    ASSERT_GT(holder.pid(), 0);
    EXPECT_EQ(port.OpenPort(5, 0), -1);
    const QString named = board.path() + QStringLiteral(" is in use by sleep (PID ")
                          + QString::number(holder.pid()) + QStringLiteral(")");
    EXPECT_EQ(port.pPortErrorText(), QStringLiteral("Create: 16 ") + named);
    EXPECT_EQ(port.pPortHolder(),
              QStringLiteral("sleep (PID ") + QString::number(holder.pid()) + ')');
    EXPECT_EQ(port.pPortHandle(), 0) << "nothing stays open";
    holder.exit();
    ASSERT_EQ(port.OpenPort(5, 0), 0) << port.pPortErrorText().toStdString();
    // Our own descriptors are no other program's.
    EXPECT_EQ(port.ClosePort(), 0);
}

// The exclusive use an open takes belongs to the device, not to the descriptor: a refused open
// that kept it would lock the holding program out of its next open (a serial console that
// reconnects), and this program too once that program has gone, for anyone but root.
TEST_F(SerialPortTest, TheExclusiveUseEndsWithTheOpenThatTookIt)
{
    const int probe = ::open(QFile::encodeName(board.path()).constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(probe, 0);
    const auto exclusive = [probe] {
        int flag = -1;
        return ::ioctl(probe, TIOCGEXCL, &flag) == 0 ? flag : -1;
    };
    PortHolder holder(board.path());
    ASSERT_EQ(port.OpenPort(5, 0), -1);
    ASSERT_FALSE(port.pPortHolder().isEmpty());
    EXPECT_EQ(exclusive(), 0) << "a refused open gives it back";
    holder.exit();
    ASSERT_EQ(port.OpenPort(5, 0), 0) << port.pPortErrorText().toStdString();
    EXPECT_EQ(exclusive(), 1) << "the open port is ours alone";
    EXPECT_EQ(port.ClosePort(), 0);
    EXPECT_EQ(exclusive(), 0) << "and the close gives it back";
    ::close(probe);
}

// A board that stops reading: each Send waits once, at most the bounded time, and tells exactly
// how many bytes did not go; what the board reads later is all that went.
TEST(SerialPortWrites, ABoardThatDoesNotReadGetsWhatFitsAndEachWriteWaitsOnce)
{
    PtyBoard board;
    AppSettings settings;
    PortResolver resolver;
    resolver.setEntries(PortResolver::parseEntries(board.entry(5)));
    std::vector<int> waits; // asked of the wait, for the current write
    PosixSerialDevice device([&waits](int, int timeoutMs) {
        waits.push_back(timeoutMs);
        return timeoutMs; // as if the whole time passed without room
    });
    modSerialComm port(device, resolver, settings);
    ASSERT_EQ(port.OpenPort(5, 0), 0);
    const std::string line(400, 'x');
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    int notSent = 0;
    int shortSends = 0;
    for (int send = 0; send < 300; ++send) {
        waits.clear();
        const int missing = port.pPortWrite(bytes, int(line.size()));
        ASSERT_GE(missing, 0);
        ASSERT_LE(missing, int(line.size()));
        int waited = 0;
        for (int ms : waits)
            waited += ms;
        ASSERT_LE(waited, modSerialComm::kWriteWaitMs) << "send " << send;
        ASSERT_LE(waits.size(), 1u) << "send " << send;
        notSent += missing;
        shortSends += missing > 0 ? 1 : 0;
    }
    EXPECT_GT(shortSends, 200) << "the board's buffer holds only a few lines";
    std::string arrived;
    for (pollfd ready{board.masterFd(), POLLIN, 0}; ::poll(&ready, 1, 200) > 0;) {
        char chunk[4096];
        const ssize_t n = ::read(board.masterFd(), chunk, sizeof chunk);
        if (n <= 0)
            break;
        arrived.append(chunk, std::size_t(n));
    }
    EXPECT_EQ(int(arrived.size()), 300 * int(line.size()) - notSent);
}

TEST(SerialPortQueues, SizesAreDefaultedAndClamped)
{
    const struct {
        int in, out, wantIn, wantOut;
    } cases[] = {{0, 0, 4096, 1024}, {50, 50, 128, 128}, {100000, 70000, 65536, 65536},
                 {2000, 300, 2000, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const modSerialComm::QueueSizes sizes = modSerialComm::pQueueSizes(c.in, c.out);
        EXPECT_EQ(sizes.in, c.wantIn);
        EXPECT_EQ(sizes.out, c.wantOut);
    }
}

} // namespace
