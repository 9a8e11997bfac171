// The board connection in the run subsystem as the program composes it, with a pseudo-terminal
// as the board named through $QVCODER_SERIAL_PORTS: a CircuitPython Run reopens [Com] ComLast
// and the board's reply reaches the terminal; the terminal's "Connect" opens the connection
// window; bytes that arrive while the terminal is closed never show up later; a closing main
// window closes the port.
#include "run/ui/RunSubsystem.h"

#include "common/AppSettings.h"
#include "common/QtTextMeasure.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeRunHost.h"
#include "fakes/PtyBoard.h"
#include "fakes/RecordingSectionSaver.h"
#include "controls/ui/ctlButtonGroup.h"
#include "run/ui/TerminalStatusBar.h"
#include "run/ui/TerminalTestArt.h"
#include "run/ui/frmComm.h"
#include "run/ui/frmSerialTerm.h"
#include "run/ui/frmTerminal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <poll.h>

namespace {

class MainWindowStandIn final : public QWidget, public NullRunMainWindow {
public:
    RunServices* run = nullptr;
    int jokeBoxes = 0;
    void pShowMessage(const QString&, bool) override { ++jokeBoxes; }
    void pTerminalShow() override { run->showTerminal(frameGeometry().right() + 1, y()); }
};

// The board comes first: the run subsystem reads its port number at construction.
struct BoardFirst {
    PtyBoard board;
    BoardFirst() { qputenv("QVCODER_SERIAL_PORTS", board.entry(5).toLocal8Bit()); }
    ~BoardFirst() { qunsetenv("QVCODER_SERIAL_PORTS"); }
};

class RunBoardTest : public testing::Test, protected BoardFirst {
protected:
    RunBoardTest()
    {
        settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
        settings.CircuitPython.Enabled = true;
        settings.CircuitPython.Drive = drive.path();
        settings.Com.ComLast = 5;
        mainWindow.run = &run;
        mainWindow.setGeometry(50, 50, 500, 400);
        mainWindow.show();
        run.attachArt(art);
        run.attachMainWindow(runWindowParts(&mainWindow));
        run.attachDocument(&document);
    }
    ~RunBoardTest() override { run.attachMainWindow({}); }

    // Ticks the connection until done() holds (at most maxTicks), waiting for the board's bytes
    // between ticks instead of sleeping.
    bool tickUntil(const std::function<bool()>& done, int maxTicks = 300)
    {
        for (int i = 0; i < maxTicks && !done(); ++i) {
            if (const int fd = run.board().board().port().pPortHandle(); fd != 0) {
                pollfd ready{fd, POLLIN, 0};
                ::poll(&ready, 1, 5);
            }
            clock.advance(10);
            run.board().board().tmrFast_Timer();
        }
        return done();
    }
    CommConnection::PortState state() { return run.board().connection().mlngPortState(); }
    bool reading() { return state() == CommConnection::PortState::Reading; }
    std::string terminalText() { return run.terminal()->core().text().pCopyAllText(); }
    bool terminalHolds(const char* text) { return terminalText().find(text) != std::string::npos; }
    // The Run: code.py onto the drive, the terminal shown, the port opened and read once.
    void runOnTheBoard()
    {
        run.pEditor_Run();
        ASSERT_TRUE(tickUntil([this] { return reading(); }));
        tickUntil([] { return false; }, 1);
    }

    QTemporaryDir home;
    QTemporaryDir drive;
    art::ArtRegistry art = terminalArt();
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    FakeClipboard clipboard;
    FakeRunDocument document;
    FakeHealthEvents health;
    MainWindowStandIn mainWindow;
    RunSubsystem run{{settings, saver, clock, clipboard, home.path(), health}};
};

TEST_F(RunBoardTest, ABoardRunReopensTheLastPortAndTheBoardsReplyReachesTheTerminal)
{
    document.text = "print(1/0)\r\n";
    runOnTheBoard();
    QFile code(drive.path() + QStringLiteral("/code.py"));
    ASSERT_TRUE(code.open(QIODevice::ReadOnly));
    EXPECT_EQ(code.readAll(), QByteArray("print(1/0)\r\n"));
    EXPECT_TRUE(run.terminal()->isVisible());
    board.send("\r\ncode.py output:\r\nTraceback (most recent call last):\r\n"
               "ZeroDivisionError: division by zero\r\n");
    ASSERT_TRUE(tickUntil([this] { return terminalHolds("ZeroDivisionError"); })) << terminalText();
    EXPECT_EQ(terminalText(), "\r\ncode.py output:\r\nTraceback (most recent call last):\r\n"
                              "ZeroDivisionError: division by zero\r\n")
        << "the first line after the run cleared what was there";
    EXPECT_EQ(mainWindow.jokeBoxes, 1);
    const auto lines = run.terminal()->core().text().pVisibleLines();
    EXPECT_EQ(lines.back().colour, Color(0x0000FF));
    EXPECT_EQ(run.terminal()->core().pStatusBarLine(400, 1, 115200).texts[0].text,
              QStringLiteral("Port: Com5 Open"));
    EXPECT_EQ(run.terminal()->core().pStatusBarLine(400, 1, 115200).texts[1].text,
              QStringLiteral("Baud:9600"))
        << "the rate the port runs at, not the setting";
    EXPECT_EQ(settings.Com.ComLast, 5);
    // At the default width the port state is wider than the 42 pixels before "Baud:": the texts
    // after it move right instead of running into it, and a counter gives way so that the mode
    // stays whole left of the P, + and - buttons.
    const TerminalStatusBar* status = run.terminal()->statusBar();
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Port: Com5 Open Baud:9600 ")))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(QStringLiteral(" Mode:Circuit Py")));
    const std::vector<int> at = status->textPositions();
    ASSERT_GE(at.size(), 3u);
    EXPECT_GT(at[1], 50 + 20);
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GT(at[i], at[i - 1]);
    const int modeWidth = QtTextMeasure()
                              .lineExtent(QStringLiteral("Mode:Circuit Py"),
                                          QStringLiteral("Arial Narrow"),
                                          TerminalCore::kStatusFontHeight, false)
                              .width;
    EXPECT_LE(at.back() + modeWidth, 400 - TerminalCore::kStatusButtonsWidth - 3
                                          - TerminalCore::kStatusGap);
}

TEST_F(RunBoardTest, TheTerminalsConnectButtonOpensTheConnectionWindow)
{
    run.showTerminal(0, 0);
    frmTerminal* terminal = run.terminal();
    ASSERT_EQ(terminal->clearRow()->model().button(1).Caption, QStringLiteral("Connect"));
    terminal->clearRow()->BtnClick(1);
    frmComm* window = run.board().window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Serial Connection"));
    EXPECT_EQ(window->parentWidget(), &mainWindow) << "it stays when the terminal closes";
    terminal->close();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RunBoardTest, BytesThatArriveWhileTheTerminalIsClosedNeverShowLater)
{
    runOnTheBoard();
    run.terminal()->close();
    board.send("missed\r\n");
    tickUntil([] { return false; }, 20);
    run.showTerminal(0, 0);
    board.send("seen\r\n");
    ASSERT_TRUE(tickUntil([this] { return terminalHolds("seen"); }));
    EXPECT_EQ(terminalText(), "seen\r\n");
}

// CircuitPython mode switched off in the preferences: the terminal shows the Python buttons and
// the board's port is let go, so its lines stay out of the Python run that follows.
TEST_F(RunBoardTest, LeavingCircuitPythonModeClosesTheBoardsPort)
{
    runOnTheBoard();
    settings.CircuitPython.Enabled = false;
    settings.BoardMode = BoardMode::bmPYTHON;
    run.pUpdateMode(0);
    EXPECT_EQ(run.terminal()->clearRow()->model().buttonCount(), 1);
    tickUntil([] { return false; }, 1);
    EXPECT_EQ(state(), CommConnection::PortState::Closed);
    EXPECT_EQ(run.board().board().port().pPortHandle(), 0);
    board.send("from the board\r\n");
    tickUntil([] { return false; }, 20);
    EXPECT_FALSE(terminalHolds("from the board"));
}

TEST_F(RunBoardTest, TheClosingMainWindowClosesThePortAndTheNextSessionStartsClosed)
{
    runOnTheBoard();
    run.pCommClose();
    EXPECT_EQ(run.board().board().port().pPortHandle(), 0);
    run.attachMainWindow({});
    EXPECT_EQ(state(), CommConnection::PortState::Closed);
    run.attachMainWindow(runWindowParts(&mainWindow));
    run.pEditor_Run();
    EXPECT_TRUE(tickUntil([this] { return reading(); })) << "the new session opens the board again";
}

TEST_F(RunBoardTest, TheSerialMonitorSendsALineToTheBoardAndShowsItsBytesInHex)
{
    run.showSerialMonitor();
    frmSerialTerm* monitor = run.board().monitor();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->isVisible());
    monitor->cboValue(1)->setCurrentIndex(2);
    monitor->cboValue(1)->activated(2);
    run.board().connection().pComConnect(true, 5);
    ASSERT_TRUE(tickUntil([this] { return reading(); }));
    tickUntil([] { return false; }, 1);
    monitor->entry()->setText(QStringLiteral("hello"));
    monitor->sendRow()->BtnClick(0);
    EXPECT_EQ(board.receive(8), "hello \r\n");
    board.send("AB\r\n");
    ASSERT_TRUE(tickUntil([monitor] { return monitor->rx().shownBytes() >= 4; }));
    monitor->syncPanes();
    EXPECT_EQ(monitor->rxPane()->toPlainText(), QStringLiteral("41 42 0D 0A\n"));
    // Closing the monitor closes the board connection.
    monitor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tickUntil([] { return false; }, 1);
    EXPECT_EQ(state(), CommConnection::PortState::Closed);
}

} // namespace
