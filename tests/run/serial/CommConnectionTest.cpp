// The connection state machine, driven tick by tick over a scripted serial device: requests,
// opening, reading and handing bytes on, losing and reopening the device, closing, its log, its
// status line and the terminal's port state.
#include "run/serial/CommConnection.h"

#include "fakes/ScriptedConnection.h"

#include <QRegularExpression>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using State = CommConnection::PortState;
using Status = CommConnection::CommStatus;

struct RecordingView final : CommView {
    std::vector<int> steps;
    int logs = 0;
    void startUpStep(int step) override { steps.push_back(step); }
    void logChanged() override { ++logs; }
    void statusChanged() override {}
    void openCountChanged() override {}
    void buttonsChanged() override {}
    void portSelected() override {}
    void portLabelChanged() override {}
};

struct RecordingMonitor final : SerialMonitorLink {
    bool loaded = true;
    int tics = 0;
    std::vector<std::pair<bool, bool>> states;
    bool mblnSerialTermLoaded() const override { return loaded; }
    void pUpdateCommState(bool open, bool close) override { states.emplace_back(open, close); }
    void pTimerTic() override { ++tics; }
    std::string received;
    void pAddRxData(const std::uint8_t* ring, int size, int& index, int count) override
    {
        for (int i = 0; i < count; ++i, index = (index + 1) % size)
            received += char(ring[index]);
    }
};

class ConnectionTest : public testing::Test, protected ScriptedConnection {
protected:
    ConnectionTest()
    {
        resolver.setEntries({{5, QStringLiteral("/fake5")}, {7, QStringLiteral("/fake7")}});
        connection.attachView(&view);
    }

    // The log's entries, oldest first, without counter and time.
    std::vector<std::string> log() const
    {
        std::vector<std::string> entries;
        const QStringList lines =
            connection.pLogText().split(QRegularExpression(QStringLiteral("\r\n(?=\\d\\d )")));
        for (const QString& line : lines) {
            if (!line.isEmpty())
                entries.insert(entries.begin(), line.mid(12).chopped(line.endsWith('\n') ? 2 : 0).toStdString());
        }
        return entries;
    }
    std::string lastLog() const { return log().back(); }
    // Opens port 5 and reads once (the discarding read), so bytes from now on reach the terminal.
    void openAndRead()
    {
        connection.pComConnect(true, 5);
        tick(3);
        ASSERT_EQ(connection.mlngPortState(), State::Reading);
    }

    RecordingView view;
};

TEST_F(ConnectionTest, ConnectRightAfterCreationOpensThePort)
{
    EXPECT_EQ(log(), std::vector<std::string>{"Program Startup"});
    EXPECT_TRUE(connection.pLogText().startsWith(QStringLiteral("01 09:30:00 Program Startup")));
    connection.pComConnect(true, 5);
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM5 Baud:9600 Opened OK");
    EXPECT_EQ(connection.mlngPortState(), State::Settling);
    EXPECT_EQ(device.opened, std::vector<std::string>{"/fake5"});
    EXPECT_EQ(device.options.back().baud, 9600);
    EXPECT_TRUE(device.options.back().dtr);
    EXPECT_EQ(settings.Com.ComLast, 5);
    EXPECT_EQ(settings.Com.LastHnd, 7);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecCOM});
    ASSERT_EQ(terminal.statuses.size(), 1u);
    EXPECT_EQ(terminal.statuses[0].text, QStringLiteral("Com5 Open"));
    EXPECT_EQ(terminal.statuses[0].colour, Color::fromRgb(0, 255, 0));
    EXPECT_EQ(connection.openCount(), 1);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Reading) << "settling lasts one tick";
}

TEST_F(ConnectionTest, DisconnectClosesAndTellsTheTerminal)
{
    openAndRead();
    connection.disconnectClicked();
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM5 Closed OK");
    EXPECT_EQ(connection.mlngPortState(), State::Closed);
    EXPECT_EQ(connection.mlngCommStatus(), Status::Closed);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Closed"));
    EXPECT_EQ(terminal.statuses.back().colour, Color::fromRgb(255, 255, 255));
    bool open = false;
    bool close = true;
    connection.pComGetBtnsState(open, close);
    EXPECT_TRUE(open);
    EXPECT_FALSE(close);
    const std::size_t lines = log().size();
    connection.disconnectClicked();
    tick();
    EXPECT_EQ(log().size(), lines) << "closing a closed port does nothing";
}

TEST_F(ConnectionTest, AnotherPortClosesAtOnceAndOpens64TicksLater)
{
    openAndRead();
    connection.pPortSelect(QStringLiteral("COM7\tUSB Serial: x (/fake7)"), 1);
    tick();
    connection.pComConnect(false, 0); // held until the reopen is done
    EXPECT_EQ(lastLog(), "Serial Port COM5 Closed OK") << "the close names the old port";
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com7 Closed"));
    tick(63);
    EXPECT_EQ(device.opened.size(), 1u);
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM7 Baud:9600 Opened OK");
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM7 Closed OK") << "the held request came next";
}

TEST_F(ConnectionTest, OneRequestATickOpenBeforeClose)
{
    connection.pComConnect(true, 5);
    connection.disconnectClicked();
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Settling);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Closed);
    connection.pComConnect(true, 0);
    tick(3);
    connection.pComConnect(true, 7);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Reading) << "an open while open is dropped";
    EXPECT_EQ(device.opened.size(), 2u);
}

TEST_F(ConnectionTest, AFailedOpenIsLoggedAndConnectTriesAgain)
{
    device.failStep = "Create: ";
    device.failCode = 2;
    connection.pComConnect(true, 5);
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM5 Open Failed\r\n             Err:Create: 2 No such file "
                         "or directory");
    EXPECT_EQ(connection.mlngCommStatus(), Status::OpenFailed);
    EXPECT_EQ(connection.mlngPortState(), State::Closed);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Error"));
    EXPECT_EQ(terminal.statuses.back().colour, Color::fromRgb(255, 0, 0));
    EXPECT_TRUE(saver.masks.empty());
    tick(20);
    EXPECT_EQ(connection.openCount(), 1) << "nothing retries by itself";
    device.failStep = "";
    connection.connectClicked();
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM5 Baud:9600 Opened OK");
    EXPECT_EQ(connection.openCount(), 2);
}

TEST_F(ConnectionTest, TheFirstReadAfterAnOpenIsDropped)
{
    device.answers = {{"stale half line\n", false}, {"hello\r\n", false}};
    connection.pComConnect(true, 5);
    tick(4);
    EXPECT_EQ(terminal.received, "hello\r\n");
    EXPECT_EQ(terminal.text(), "hello\r\n");
}

TEST_F(ConnectionTest, ALostDeviceIsNoticedAfter100FailedReadsAndReopened)
{
    openAndRead();
    device.unplugged = true;
    device.failStep = "Create: ";
    device.failCode = 2;
    const std::size_t lines = log().size();
    tick(99);
    EXPECT_EQ(log().size(), lines);
    EXPECT_EQ(connection.mlngPortState(), State::Reading);
    tick();
    const std::vector<std::string> entries = log();
    ASSERT_EQ(entries.size(), lines + 2);
    EXPECT_EQ(entries[lines], "Serial Port COM5 Read Failed");
    EXPECT_EQ(entries[lines + 1], "Hardware Lost on COM5");
    EXPECT_EQ(connection.mlngCommStatus(), Status::Lost);
    EXPECT_EQ(connection.mlngPortState(), State::ReopenWait);
    EXPECT_EQ(device.closes, 1);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Lost"));
    tick(101);
    EXPECT_EQ(connection.openCount(), 2) << "a failed attempt every 101st tick, without a line";
    EXPECT_EQ(log().size(), lines + 2);
    device.unplugged = false;
    device.failStep = "";
    tick(101);
    EXPECT_EQ(lastLog(), "Serial Port COM5 Reopened");
    EXPECT_EQ(connection.mlngPortState(), State::Reading);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Open"));
    device.answers = {{"dropped\n", false}, {"back\n", false}};
    tick(2);
    EXPECT_EQ(terminal.text(), "back\r\n") << "the reopen's first read is dropped too";
    // A second loss needs its own hundred failed reads.
    device.unplugged = true;
    tick(99);
    EXPECT_EQ(connection.mlngPortState(), State::Reading);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::ReopenWait);
}

// The status line follows the port: it never says "Port Closed" or "Device Comm Lost" while the
// port is open, and it says something for an open port and a failed open.
TEST_F(ConnectionTest, TheStatusLineTellsThePortsStateWithin100Ms)
{
    const auto shown = [this] {
        tick(CommConnection::kStatusIntervalMs / CommConnection::kTickMs);
        return connection.statusText().toStdString();
    };
    EXPECT_EQ(shown(), " Connection Port Closed");
    EXPECT_EQ(connection.statusColour(), Color::fromRgb(0, 0, 255));
    connection.pComConnect(true, 5);
    EXPECT_EQ(shown(), " Connection Port Open");
    device.unplugged = true;
    device.failStep = "Create: ";
    tick(100);
    EXPECT_EQ(shown(), " Device Comm Lost");
    device.unplugged = false;
    device.failStep = "";
    tick(101);
    ASSERT_EQ(connection.mlngPortState(), State::Reading);
    EXPECT_EQ(shown(), " Connection Port Open");
    connection.disconnectClicked();
    EXPECT_EQ(shown(), " Connection Port Closed");
    device.failStep = "Create: ";
    device.failCode = 2;
    connection.connectClicked();
    EXPECT_EQ(shown(), " Open Failed: No such file or directory");
}

// Another program reading the board's port would split its bytes with us: the open is refused,
// and the log, the status line and the terminal (also one opened later) name that program.
TEST_F(ConnectionTest, APortHeldByAnotherProgramIsRefusedWithItsName)
{
    device.failStep = "Create: ";
    device.failCode = 16;
    device.failHolder = "screen (PID 4242)";
    terminal.open = false;
    connection.pComConnect(true, 5);
    tick(CommConnection::kStatusIntervalMs / CommConnection::kTickMs);
    EXPECT_EQ(lastLog(), "Serial Port COM5 Open Failed\r\n             Err:Create: 16 /fake5 is in "
                         "use by screen (PID 4242)");
    EXPECT_EQ(connection.statusText(), " Open Failed: /fake5 is in use by screen (PID 4242)");
    EXPECT_TRUE(terminal.statuses.empty());
    terminal.open = true;
    connection.pTerminalStatusResend();
    ASSERT_EQ(terminal.statuses.size(), 1u);
    EXPECT_EQ(terminal.statuses[0].text, QStringLiteral("Com5 in use by screen (PID 4242)"));
    EXPECT_EQ(terminal.statuses[0].colour, Color::fromRgb(255, 0, 0));

    device.failStep = "";
    connection.connectClicked();
    tick(CommConnection::kStatusIntervalMs / CommConnection::kTickMs);
    EXPECT_EQ(connection.statusText(), " Connection Port Open") << "the holder has gone";
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Open"));
}

// The board's device file as udev makes it, which a student not yet in group dialout may not
// open; the notice the terminal gets for it.
const SerialNodeFacts kDialoutNode{true, true, true, false, QStringLiteral("dialout"), 0660};
const QString kDialoutNotice = QStringLiteral("Port Error: COM5  /fake5\r\n"
                                              " Permission denied\r\n"
                                              " You are not in group dialout.\r\n"
                                              " To join it: sudo usermod -aG dialout $USER,\r\n"
                                              " then log out and in.");

// A port the system refuses this user: the terminal's status line says so in red, and a yellow
// notice below the Run's text gives the port, the reason and the fix, once for each time it is
// asked for the port; nothing retries by itself. A terminal that is not shown gets no notice.
TEST_F(ConnectionTest, APortRefusedForPermissionIsToldInTheTerminalWithTheFix)
{
    host.facts = kDialoutNode;
    device.failStep = "Create: ";
    device.failCode = EACCES;
    connection.pComConnect(true, 5); // Run
    tick(CommConnection::kStatusIntervalMs / CommConnection::kTickMs);
    EXPECT_EQ(lastLog(), "Serial Port COM5 Open Failed\r\n             Err:Create: 13 Permission "
                         "denied");
    EXPECT_EQ(connection.statusText(), " Open Failed: Permission denied");
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Permission denied"));
    EXPECT_EQ(terminal.statuses.back().colour, Color::fromRgb(255, 0, 0));
    ASSERT_EQ(terminal.notices, std::vector<QString>{kDialoutNotice});
    const std::vector<clsTermText::DrawnLine> lines = terminal.core.text().pVisibleLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "Port Error: COM5  /fake5");
    EXPECT_EQ(lines[0].colour, clsTermText::pColourOfCode(clsTermText::kYellow, Color()));
    EXPECT_EQ(lines[3].text, " To join it: sudo usermod -aG dialout $USER,");

    tick(3 * (CommConnection::kReopenInterval + 1));
    EXPECT_EQ(connection.openCount(), 1);
    EXPECT_EQ(terminal.notices.size(), 1u);
    connection.pComConnect(true, 5); // Run again: asked anew, told anew
    tick();
    EXPECT_EQ(terminal.notices.size(), 2u);
    terminal.open = false;
    connection.connectClicked();
    tick();
    EXPECT_EQ(connection.openCount(), 3);
    EXPECT_EQ(terminal.notices.size(), 2u) << "the log tells a terminal that is not shown";

    terminal.open = true;
    device.failStep = "";
    connection.pComConnect(true, 5);
    tick();
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Open"));
    EXPECT_EQ(terminal.notices.size(), 2u);
}

// The notice names the device's own group, and gives the fix only where joining that group lets
// the user in; another refusal (the device missing) gets none.
TEST_F(ConnectionTest, ThePermissionNoticeNamesTheDevicesGroup)
{
    const struct {
        const char* name;
        SerialNodeFacts node;
        QStringList groups;
        bool root;
        int code;
        const char* after; // the notice's lines after the port and the reason; null: no notice
    } cases[] = {
        {"group uucp", {true, true, true, false, QStringLiteral("uucp"), 0660}, {}, false, EACCES,
         " You are not in group uucp.\r\n"
         " To join it: sudo usermod -aG uucp $USER,\r\n then log out and in."},
        {"a group that may not read", {true, true, true, false, QStringLiteral("tty"), 0620}, {},
         false, EACCES, " Device: group tty, mode 0620."},
        {"in the group already", kDialoutNode, {QStringLiteral("dialout")}, false, EACCES,
         " Device: group dialout, mode 0660."},
        {"root, whom no group keeps out", kDialoutNode, {}, true, EACCES,
         " Device: group dialout, mode 0660."},
        {"missing", {}, {}, false, ENOENT, nullptr},
    };
    device.failStep = "Create: ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.facts = c.node;
        host.groups = c.groups;
        host.root = c.root;
        device.failCode = c.code;
        terminal.notices.clear();
        connection.pComConnect(true, 5);
        tick();
        std::vector<QString> expected;
        if (c.after)
            expected.push_back(QStringLiteral("Port Error: COM5  /fake5\r\n Permission denied\r\n")
                               + QString::fromLatin1(c.after));
        EXPECT_EQ(terminal.notices, expected);
    }
}

// A board that comes back while the connection waits for it, but that the system refuses this
// user: the quiet attempts tell it once, as a first open would; a Run while waiting tells it
// again; after an open succeeded, a new refusal is told again.
TEST_F(ConnectionTest, AReopenRefusedForPermissionIsToldOnceUntilSomethingChanged)
{
    host.facts = kDialoutNode;
    const auto lose = [this] {
        device.unplugged = true;
        device.failStep = "Create: ";
        device.failCode = 2;
        tick(CommConnection::kReadFailureLimit + CommConnection::kReopenInterval + 1);
        ASSERT_EQ(connection.mlngPortState(), State::ReopenWait);
    };
    openAndRead();
    lose();
    EXPECT_TRUE(terminal.notices.empty()) << "a device that is not there is not told";
    device.failCode = EACCES; // back, and refused
    tick(CommConnection::kReopenInterval + 1);
    EXPECT_EQ(terminal.notices, std::vector<QString>{kDialoutNotice});
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Permission denied"));
    const int attempts = connection.openCount();
    tick(3 * (CommConnection::kReopenInterval + 1));
    EXPECT_EQ(connection.openCount(), attempts + 3) << "the attempts go on";
    EXPECT_EQ(terminal.notices.size(), 1u) << "but quietly";

    connection.pComConnect(true, 5); // Run
    tick();
    EXPECT_EQ(terminal.notices.size(), 2u);
    tick(3 * (CommConnection::kReopenInterval + 1));
    EXPECT_EQ(terminal.notices.size(), 2u);

    device.unplugged = false;
    device.failStep = "";
    tick(CommConnection::kReopenInterval + 1);
    ASSERT_EQ(connection.mlngPortState(), State::Reading);
    lose();
    device.failCode = EACCES;
    tick(CommConnection::kReopenInterval + 1);
    EXPECT_EQ(terminal.notices.size(), 3u);
}

// A board plugged in again while another program holds it: the quiet attempts of the wait name
// that program once, in the log and in both status lines, as a first open would. A Run while the
// connection waits tries at once and tells what came of it; a failure goes on waiting.
TEST_F(ConnectionTest, AReopenRefusedByAnotherProgramNamesItOnceAndARunTriesAtOnce)
{
    const auto statusShown = [this] {
        tick(CommConnection::kStatusIntervalMs / CommConnection::kTickMs);
        return connection.statusText().toStdString();
    };
    const std::string refused = "Serial Port COM5 Open Failed\r\n             Err:Create: 16 /fake5 "
                                "is in use by screen (PID 4242)";
    openAndRead();
    device.unplugged = true;
    device.failStep = "Create: ";
    device.failCode = 2;
    tick(CommConnection::kReadFailureLimit);
    ASSERT_EQ(connection.mlngPortState(), State::ReopenWait);
    tick(CommConnection::kReopenInterval + 1);
    const std::size_t lines = log().size();
    EXPECT_EQ(lastLog(), "Hardware Lost on COM5") << "a device that is not there is not told";

    device.failCode = 16;
    device.failHolder = "screen (PID 4242)";
    tick(CommConnection::kReopenInterval + 1);
    EXPECT_EQ(log().size(), lines + 1);
    EXPECT_EQ(lastLog(), refused);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 in use by screen (PID 4242)"));
    EXPECT_EQ(terminal.statuses.back().colour, Color::fromRgb(255, 0, 0));
    EXPECT_EQ(statusShown(), " Open Failed: /fake5 is in use by screen (PID 4242)");
    const int attempts = connection.openCount();
    const std::size_t statuses = terminal.statuses.size();
    tick(3 * (CommConnection::kReopenInterval + 1));
    EXPECT_EQ(connection.openCount(), attempts + 3) << "the attempts go on";
    EXPECT_EQ(log().size(), lines + 1) << "but the holder is told once";
    EXPECT_EQ(terminal.statuses.size(), statuses);

    connection.pComConnect(true, 5); // Run
    tick();
    EXPECT_EQ(connection.openCount(), attempts + 4) << "at once";
    EXPECT_EQ(log().size(), lines + 2);
    EXPECT_EQ(lastLog(), refused);
    EXPECT_EQ(connection.mlngPortState(), State::ReopenWait);

    // The holder goes, and with it the device: the wait is for the device again.
    device.failCode = 2;
    device.failHolder.clear();
    tick(CommConnection::kReopenInterval + 1);
    EXPECT_EQ(log().size(), lines + 2);
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Lost"));
    EXPECT_EQ(statusShown(), " Device Comm Lost");

    device.unplugged = false;
    device.failStep = "";
    connection.pComConnect(true, 5); // Run
    tick();
    EXPECT_EQ(lastLog(), "Serial Port COM5 Baud:9600 Opened OK");
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Open"));
    EXPECT_EQ(statusShown(), " Connection Port Open");
    EXPECT_EQ(connection.mlngPortState(), State::Reading);
}

// Leaving CircuitPython mode: the port closes on the next tick, before it is read again, and an
// open still pending is dropped; a later open request (a board Run) opens it again.
TEST_F(ConnectionTest, LeavingCircuitPythonModeClosesThePortBeforeTheNextRead)
{
    openAndRead();
    connection.pBoardModeChanged(1);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Reading) << "CircuitPython mode keeps it";
    device.answers = {{"board line\r\n", false}};
    connection.pComConnect(true, 5);
    connection.pBoardModeChanged(0);
    tick();
    EXPECT_EQ(connection.mlngPortState(), State::Closed);
    EXPECT_EQ(lastLog(), "Serial Port COM5 Closed OK");
    EXPECT_EQ(terminal.statuses.back().text, QStringLiteral("Com5 Closed"));
    tick(5);
    EXPECT_EQ(connection.mlngPortState(), State::Closed) << "the pending open was dropped";
    EXPECT_EQ(terminal.received, "");

    // A close then reopen under way (another port chosen) is dropped too.
    connection.pComConnect(true, 5);
    tick(2);
    connection.pPortSelect(QStringLiteral("7"), -1);
    tick();
    connection.pBoardModeChanged(0);
    tick(2 * CommConnection::kReopenDelayTicks);
    EXPECT_EQ(connection.mlngPortState(), State::Closed);
    EXPECT_EQ(device.opened, (std::vector<std::string>{"/fake5", "/fake5"}));

    // Told again with the port closed (a settings file read again, a start in Python mode):
    // nothing to close, nothing logged.
    const std::size_t lines = log().size();
    const std::size_t statuses = terminal.statuses.size();
    connection.pBoardModeChanged(0);
    tick(3);
    EXPECT_EQ(log().size(), lines);
    EXPECT_EQ(terminal.statuses.size(), statuses);
}

// A Run opens [Com] ComLast by number: the port, its device file and the rate it runs at are
// shown at once, also to a terminal that opens afterwards, and a new rate reopens the port.
TEST_F(ConnectionTest, APortOpenedByNumberShowsItsNameAndRate)
{
    terminal.open = false;
    connection.pComConnect(true, 5);
    tick();
    EXPECT_EQ(connection.portLabelText(), QStringLiteral(" COM5  /fake5"));
    int number = 0;
    QString text;
    int baud = 0;
    connection.pComGetPortStatus(number, text, baud);
    EXPECT_EQ(number, 5);
    EXPECT_EQ(text, QStringLiteral("COM5  /fake5"));
    EXPECT_EQ(baud, 9600);
    terminal.open = true;
    connection.pTerminalStatusResend();
    ASSERT_EQ(terminal.statuses.size(), 1u);
    EXPECT_EQ(terminal.statuses[0].text, QStringLiteral("Com5 Open"));
    EXPECT_EQ(terminal.statuses[0].baud, 9600);

    connection.pComBaudChange(115200);
    tick(1 + CommConnection::kReopenDelayTicks);
    EXPECT_EQ(device.options.back().baud, 115200);
    EXPECT_EQ(lastLog(), "Serial Port COM5 Baud:115200 Opened OK");
    connection.pComGetPortStatus(number, text, baud);
    EXPECT_EQ(baud, 115200);
    EXPECT_EQ(terminal.statuses.back().baud, 115200);
}

TEST_F(ConnectionTest, PortSelectionFromTheListOrTheEntryBox)
{
    const struct {
        int enumCnt;
        const char* text;
        int listIndex;
        int port;
        const char* label;
        const char* kept;
    } cases[] = {{0, "7", -1, 7, " COM7", "7"},
                 {0, "abc", -1, 0, " COMabc", "abc"},
                 {0, "COM5\tUSB Serial: x", 0, 5, " COM5  USB Serial: x", "COM5  USB Serial: x"},
                 {4, "Com3", 2, 3, " Com3", "Com3"},
                 {4, "7", -1, 7, " COM7", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        settings.Com.EnumCnt = c.enumCnt;
        connection.pPortSelect(QString::fromLatin1(c.text), c.listIndex);
        EXPECT_EQ(connection.selectedPort(), c.port);
        EXPECT_EQ(connection.portLabelText(), QString::fromLatin1(c.label));
        int number = 0;
        QString kept;
        int baud = -1;
        connection.pComGetPortStatus(number, kept, baud);
        EXPECT_EQ(kept, QString::fromLatin1(c.kept));
        EXPECT_EQ(baud, 9600) << "the rate the next open will use";
        tick();
        EXPECT_EQ(connection.mlngPortState(), c.port > 0 ? State::Settling : State::Closed)
            << "a selection without a number requests nothing";
        connection.disconnectClicked();
        tick();
    }
}

TEST_F(ConnectionTest, EveryShowingRestartsThePanelAndListSteps)
{
    tick(20);
    EXPECT_TRUE(view.steps.empty()) << "nothing before the first showing";
    connection.pShowStarted();
    tick(5);
    EXPECT_TRUE(view.steps.empty());
    tick();
    EXPECT_EQ(view.steps, std::vector<int>{0});
    connection.pShowStarted();
    tick(6);
    EXPECT_EQ(view.steps, (std::vector<int>{0, 0}));
    tick(6);
    EXPECT_EQ(view.steps, (std::vector<int>{0, 0, 1}));
    tick(30);
    EXPECT_EQ(view.steps.size(), 3u);
}

TEST_F(ConnectionTest, TheMonitorIsTickedOnceAfterEachBurstAndGetsTheButtonStates)
{
    RecordingMonitor monitor;
    comm.attachMonitor(&monitor);
    openAndRead();
    ASSERT_FALSE(monitor.states.empty());
    EXPECT_EQ(monitor.states.back(), std::make_pair(false, true));
    device.answers = {{"a", false}, {"b", false}};
    tick(2);
    EXPECT_EQ(monitor.tics, 0);
    tick(5);
    EXPECT_EQ(monitor.tics, 1);
    EXPECT_EQ(monitor.received, "ab") << "the monitor gets the bytes too";
    // With the terminal closed the monitor alone still gets its bytes and its tick.
    terminal.open = false;
    device.answers = {{"c", false}};
    tick(2);
    EXPECT_EQ(monitor.received, "abc");
    EXPECT_EQ(monitor.tics, 2);
    monitor.loaded = false;
    device.answers = {{"missed", false}};
    tick(2);
    monitor.loaded = true;
    device.answers = {{"d", false}};
    tick(2);
    EXPECT_EQ(monitor.received, "abcd") << "nothing missed while unloaded is replayed";
}

TEST_F(ConnectionTest, TheProgramsEndClosesThePortWithoutALogLine)
{
    openAndRead();
    const std::size_t lines = log().size();
    connection.pCommClose();
    EXPECT_EQ(device.closes, 1);
    EXPECT_EQ(log().size(), lines);
}

} // namespace
