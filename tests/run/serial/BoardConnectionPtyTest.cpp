// The whole board connection over a pseudo-terminal standing in for the board: the machine's
// ticks carry the board's bytes into the terminal as lines, a Traceback turns them red, a board
// unplugged and plugged in again behind the same name is found again (or the program holding it
// named), leaving CircuitPython mode lets go of the board, and a board the user may not open is
// told in the terminal with the fix.
#include "run/serial/BoardConnection.h"

#include "fakes/FakeClock.h"
#include "fakes/PortHolder.h"
#include "fakes/PtyBoard.h"
#include "fakes/RecordingCommTerminal.h"
#include "fakes/RecordingSectionSaver.h"
#include "fakes/Unprivileged.h"
#include "platform/SerialPortList.h"
#include "common/AppSettings.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <grp.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No host ports: the test's board is the only one.
struct NoPorts final : SerialPortLister {
    std::vector<SerialPortRecord> ports() const override { return {}; }
    SerialNodeFacts node(const QString&) const override { return {}; }
    bool userInGroup(const QString&) const override { return true; }
    bool superUser() const override { return false; }
    bool processRunning(const QString&) const override { return false; }
};

class BoardPtyTest : public testing::Test {
protected:
    BoardPtyTest()
    {
        settings.Com.DTREnable = true;
        connection.connection().pComConnect(true, 5);
    }

    // Ticks until done() holds, at most maxTicks; between ticks it waits (bounded) for the board's
    // bytes instead of sleeping.
    bool tickUntil(const std::function<bool()>& done, int maxTicks = 500)
    {
        for (int i = 0; i < maxTicks; ++i) {
            if (done())
                return true;
            if (const int fd = connection.port().pPortHandle(); fd != 0) {
                pollfd ready{fd, POLLIN, 0};
                ::poll(&ready, 1, 5);
            }
            clock.advance(CommConnection::kTickMs);
            connection.tmrFast_Timer();
        }
        return done();
    }
    // Opens the port and makes the first read, which drops whatever it finds.
    bool openAndRead()
    {
        const bool open = tickUntil([this] { return reading(); });
        clock.advance(CommConnection::kTickMs);
        connection.tmrFast_Timer();
        return open;
    }
    bool reading() { return connection.connection().mlngPortState() == CommConnection::PortState::Reading; }
    // Pulls the board out and waits until the connection has seen it go.
    bool unplugged()
    {
        board.unplug();
        return tickUntil([this] {
            return connection.connection().mlngCommStatus() == CommConnection::CommStatus::Lost;
        });
    }
    // The board prints line until the terminal has received it (what came before is forgotten).
    bool lineArrives(const std::string& line)
    {
        terminal.received.clear();
        return tickUntil([this, &line] {
            board.send(line + "\r\n");
            return terminal.received.find(line) != std::string::npos;
        });
    }

    PtyBoard board;
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    RecordingCommTerminal terminal;
    BoardConnection connection{{settings, saver, clock, terminal, board.entry(5)}, nullptr,
                               std::make_unique<NoPorts>()};
};

TEST_F(BoardPtyTest, TheBoardsBytesReachTheTerminalAsColouredLines)
{
    ASSERT_TRUE(openAndRead()) << connection.connection().pLogText().toStdString();
    terminal.core.pRunStart(false, 1, 5);
    board.send("soft reboot\r\n");
    ASSERT_TRUE(tickUntil([this] { return !terminal.received.empty(); }));
    board.send("code.py output:\r\nhello\r\nTraceback (most recent call last):\r\n"
               "  File \"code.py\", line 2\r\n");
    ASSERT_TRUE(tickUntil([this] { return terminal.text().find("line 2") != std::string::npos; }))
        << terminal.text();
    const std::vector<clsTermText::DrawnLine> lines = terminal.core.text().pVisibleLines();
    ASSERT_GE(lines.size(), 4u);
    const Color red = clsTermText::pColourOfCode(clsTermText::kRed, Color());
    EXPECT_EQ(lines[lines.size() - 1].colour, red);
    EXPECT_EQ(lines[lines.size() - 2].colour, red);
    EXPECT_NE(lines[lines.size() - 3].colour, red);
    EXPECT_EQ(terminal.jokeBoxes, 1);
    EXPECT_NE(terminal.text().find("hello\r\n"), std::string::npos);
}

TEST_F(BoardPtyTest, AnUnpluggedBoardIsLostAndANewOneBehindTheSameNameIsReopened)
{
    ASSERT_TRUE(openAndRead());
    board.send("first\r\n");
    ASSERT_TRUE(tickUntil([this] { return !terminal.received.empty(); }));
    ASSERT_TRUE(unplugged());
    EXPECT_TRUE(connection.connection().pLogText().contains(QStringLiteral("Hardware Lost on COM5")));
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Lost"));
    board.plugIn();
    ASSERT_TRUE(tickUntil([this] { return reading(); }, 300));
    EXPECT_TRUE(connection.connection().pLogText().contains(QStringLiteral("Serial Port COM5 Reopened")));
    ASSERT_TRUE(lineArrives("again"));
}

// Plugged in again while another program holds the board: that program is named once, in the
// log and the terminal's status line; a Run while the connection waits tries at once and says
// what came of it; once the program has gone the board's lines come through again.
TEST_F(BoardPtyTest, AReplugOntoAPortAnotherProgramHoldsNamesItAndARunTriesAtOnce)
{
    ASSERT_TRUE(openAndRead());
    ASSERT_TRUE(unplugged());
    board.plugIn();
    PortHolder holder(board.path());
    ASSERT_GT(holder.pid(), 0);
    const QString named = QStringLiteral("sleep (PID %1)").arg(holder.pid());
    const QString refused = QStringLiteral("Serial Port COM5 Open Failed\r\n             Err:Create: "
                                           "16 %1 is in use by %2")
                                .arg(board.path(), named);
    const auto told = [this, &refused] { return connection.connection().pLogText().count(refused); };
    ASSERT_TRUE(tickUntil([&] { return told() > 0; }, 2 * CommConnection::kReopenInterval + 2));
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 in use by ") + named);
    const int attempts = connection.connection().openCount();
    tickUntil([] { return false; }, 3 * (CommConnection::kReopenInterval + 1));
    EXPECT_EQ(connection.connection().openCount(), attempts + 3);
    EXPECT_EQ(told(), 1) << "named once";

    connection.connection().pComConnect(true, 5); // Run
    tickUntil([] { return false; }, 1);
    EXPECT_EQ(connection.connection().openCount(), attempts + 4) << "tried at once";
    EXPECT_EQ(told(), 2) << "and the result told";

    holder.exit();
    connection.connection().pComConnect(true, 5); // Run
    tickUntil([] { return false; }, 1);
    const QString newest = connection.connection().pLogText().section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_TRUE(newest.endsWith(QStringLiteral("Serial Port COM5 Baud:9600 Opened OK")))
        << newest.toStdString();
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Open"));
    ASSERT_TRUE(tickUntil([this] { return reading(); }));
    ASSERT_TRUE(lineArrives("back"));
}

// Leaving CircuitPython mode closes the port before it is read again: the board goes on printing,
// a Traceback having turned its lines red, but none of it reaches the Python run's output, where
// it would read as the program's errors. A Run in CircuitPython mode opens the port again.
TEST_F(BoardPtyTest, LeavingCircuitPythonModeKeepsTheBoardsLinesOutOfAPythonRun)
{
    ASSERT_TRUE(openAndRead());
    terminal.core.pRunStart(false, 1, settings.Com.ComLast);
    board.send("Traceback (most recent call last):\r\n");
    ASSERT_TRUE(tickUntil([this] { return terminal.received.find("Traceback") != std::string::npos; }));

    connection.connection().pBoardModeChanged(0);
    tickUntil([] { return false; }, 1);
    EXPECT_EQ(connection.connection().mlngPortState(), CommConnection::PortState::Closed);
    EXPECT_EQ(connection.port().pPortHandle(), 0);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Closed"));
    board.send("  File \"code.py\", line 2\r\n");
    EXPECT_EQ(terminal.core.pRunStart(false, 0, settings.Com.ComLast), 0);
    terminal.core.pUpdate("hello from Python\n", TerminalUpdate::OutputGreen);
    tickUntil([] { return false; }, 50);
    EXPECT_EQ(terminal.received.find("line 2"), std::string::npos);
    const std::vector<clsTermText::DrawnLine> lines = terminal.core.text().pVisibleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "hello from Python");
    EXPECT_EQ(lines.back().colour, clsTermText::pColourOfCode(clsTermText::kGreen, Color()));

    const int port = terminal.core.pRunStart(false, 1, settings.Com.ComLast);
    ASSERT_EQ(port, 5);
    connection.connection().pComConnect(true, port);
    ASSERT_TRUE(tickUntil([this] { return reading(); }));
    ASSERT_TRUE(lineArrives("again"));
}

TEST_F(BoardPtyTest, AMissingPortFailsWithItsErrorText)
{
    board.unplug();
    QFile::remove(board.path());
    connection.connection().pComConnect(true, 5);
    tickUntil([] { return false; }, 3);
    EXPECT_TRUE(connection.connection().pLogText().contains(
        QStringLiteral("Serial Port COM5 Open Failed\r\n             Err:Create: 2 No such file "
                       "or directory")));
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Error"));
}

// A student not yet in group dialout runs: the board's port is refused, and the terminal says
// which port, why and how to be let in, once; the attempts that follow do not repeat it, a Run
// asks anew. The board's device is made as udev makes it (root's, group dialout, mode 0660) and
// the connection ticks as user nobody, since root opens every port; as anyone else the test takes
// the device's permissions away from its owner, the user running it.
TEST(BoardPermissionTest, ABoardTheUserMayNotOpenIsToldInTheTerminalWithTheFix)
{
    PtyBoard board;
    const QByteArray device = QFile::encodeName(QFileInfo(board.path()).symLinkTarget());
    const bool root = ::geteuid() == 0;
    if (root) {
        const group* dialout = ::getgrnam("dialout");
        if (!dialout)
            GTEST_SKIP() << "this system has no group dialout";
        ASSERT_EQ(::chown(device.constData(), 0, dialout->gr_gid), 0);
        ASSERT_EQ(::chmod(device.constData(), 0660), 0);
        openToOthers(QFileInfo(board.path()).absolutePath());
    } else {
        ASSERT_EQ(::chmod(device.constData(), 0), 0);
    }
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    RecordingCommTerminal terminal;
    BoardConnection connection{{settings, saver, clock, terminal, board.entry(5)}};
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(CommConnection::kTickMs);
            connection.tmrFast_Timer();
        }
    };
    const std::string answer = runUnprivileged([&] {
        connection.connection().pComConnect(true, 5); // Run
        ticks(3 * (CommConnection::kReopenInterval + 1));
        const std::size_t first = terminal.notices.size();
        connection.connection().pComConnect(true, 5); // Run again
        ticks(1);
        return std::to_string(first) + " " + std::to_string(terminal.notices.size()) + "|"
               + terminal.statuses.back().text.toStdString() + "|"
               + (terminal.notices.empty() ? std::string() : terminal.notices[0].toStdString());
    });
    const std::string told = "Port Error: COM5  " + board.path().toStdString()
                             + "\r\n Permission denied\r\n"
                             + (root ? " You are not in group dialout.\r\n"
                                       " To join it: sudo usermod -aG dialout $USER,\r\n"
                                       " then log out and in."
                                     : " Device: group ");
    EXPECT_EQ(answer.substr(0, answer.find('|') + 1), "1 2|") << answer;
    EXPECT_NE(answer.find("|Com5 Permission denied|" + told), std::string::npos) << answer;
}

} // namespace
