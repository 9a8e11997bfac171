// The whole receive road without a widget: a program's output read from its pipes and a board's
// bytes read from its port, through the receive ring, end in RunTerminals as the lines the
// terminal shows. No escape sequence ever shows as text, wherever a read or a chunk cuts it; the
// board's UTF-8 shows one "?" a character; the serial monitor still shows the bytes as they came.
#include "run/RunTerminals.h"

#include "fakes/FakeChildProcess.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeRunHost.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/FakeSerialPortLister.h"
#include "fakes/RecordingSectionSaver.h"
#include "common/AppSettings.h"
#include "run/modShell.h"
#include "run/monitor/SerialMonitorOptions.h"
#include "run/serial/CommConnection.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modComm.h"
#include "run/serial/modSerialComm.h"

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// What a window does with the notices: counts them.
struct CountingView final : RunTerminals::MonitorView {
    int changes = 0;
    void changed() override { ++changes; }
    void pUpdateCommState(bool, bool) override {}
};

// The run path's terminal as the program composes it: the road's end, loaded and shown.
struct RoadRunTerminal final : RunTerminal {
    explicit RoadRunTerminal(RunTerminals& terminals) : m_terminals(terminals) {}
    bool terminalOpen() const override { return m_terminals.terminalOpen(); }
    void pUpdate(std::string_view text, TerminalUpdate type) override
    {
        m_terminals.pUpdate(text, type);
    }
    void pRunStart() override { m_terminals.pRunStart(false, 0, 0); }
    void pTaskTimerSet(int) override {}

private:
    RunTerminals& m_terminals;
};

class ReceiveRoadTest : public testing::Test {
protected:
    ReceiveRoadTest()
    {
        terminals.loadTerminal(view).text().pFormResize(400, 600);
        terminals.setTerminalShown(true);
        resolver.setEntries({{5, QStringLiteral("/fake5")}});
        connection.pComConnect(true, 5);
        tick(3); // open, settle, and the first read that drops what it finds
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(CommConnection::kTickMs);
            connection.tick(clock.nowMs());
        }
    }
public:
    // The board sends the chunks, one read each.
    void boardSends(const std::vector<std::string>& chunks)
    {
        for (const std::string& chunk : chunks) {
            device.answers.push_back({chunk});
            tick();
        }
    }
    // A program prints the chunks, one poll each, and ends.
    void programPrints(const std::vector<std::string>& chunks)
    {
        ASSERT_EQ(shell.pShellRun(QStringLiteral("python3"), {}), 0);
        FakeChild& child = *children.children.back();
        for (const std::string& chunk : chunks) {
            child.output += chunk;
            shell.pShellPoll();
        }
        child.running = false;
        shell.pShellPoll();
    }
protected:
    std::string shown() { return terminals.terminal()->text().pCopyAllText(); }
    void clear() { terminals.terminal()->pClear(); }

    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    FakeRunMainWindow mainWindow;
    CountingView view;
    RunTerminals terminals{[](int height) { return clsTermText::CharSize{7, height}; }, clock,
                           mainWindow};
    PortResolver resolver;
    FakeSerialDevice device;
    modSerialComm port{device, resolver, settings};
    modComm comm{port, terminals.boardTerminal()};
    FakeSerialPortLister host;
    CommConnection connection{
        {port, comm, terminals.boardTerminal(), settings, saver, clock, host}};
    FakeChildProcessFactory children;
    RoadRunTerminal runTerminal{terminals};
    FakeHealthEvents health;
    modShell shell{children, runTerminal, mainWindow, health, clock};
};

struct RoadCase {
    const char* name;
    std::string bytes;
    std::string shown; // the terminal's text, as Copy All gives it
};

const std::vector<RoadCase>& roadCases()
{
    static const std::vector<RoadCase> cases = {
        {"colour", "\x1b[31mred\x1b[0m\n", "red\r\n"},
        {"colours and erase", "x\x1b[1;32;40my\x1b[Kz\n", "xyz\r\n"},
        {"board title with a snake, ended by ST",
         "\x1b]0;\xf0\x9f\x90\x8d" "code.py | 8.2.0\x1b\\Auto-reload is on.\n",
         "Auto-reload is on.\r\n"},
        {"title ended by BEL", "a\x1b]0;title\x07" "b\n", "ab\r\n"},
        {"character set and cursor save", "\x1b(Bplain\x1b" "7\n", "plain\r\n"},
        {"a CSI broken by a line end", "a\x1b[12\nb\n", "a\r\nb\r\n"},
        {"a title that lost its end", "t\x1b]0;lost\nnext\n", "t\r\nnext\r\n"},
        {"UTF-8 one mark a character", "caf\xc3\xa9 \xe2\x82\xac!\n", "caf? ?!\r\n"},
    };
    return cases;
}

// Every case, whole and cut in two at every byte, read by the board's port or by the program's
// polls: the text after a sequence stays on its line.
TEST_F(ReceiveRoadTest, SequencesNeverShowWhereverAReadOrAPollCutsThem)
{
    using Feed = void (ReceiveRoadTest::*)(const std::vector<std::string>&);
    for (const Feed feed : {&ReceiveRoadTest::boardSends, &ReceiveRoadTest::programPrints}) {
        SCOPED_TRACE(feed == &ReceiveRoadTest::boardSends ? "board" : "program");
        for (const RoadCase& c : roadCases()) {
            for (std::size_t cut = 0; cut < c.bytes.size(); ++cut) {
                SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
                clear();
                if (cut == 0)
                    (this->*feed)({c.bytes});
                else
                    (this->*feed)({c.bytes.substr(0, cut), c.bytes.substr(cut)});
                EXPECT_EQ(shown(), c.shown);
            }
        }
    }
}

TEST_F(ReceiveRoadTest, TheProgramsStreamsKeepTheirSequencesApart)
{
    ASSERT_EQ(shell.pShellRun(QStringLiteral("python3"), {}), 0);
    FakeChild& child = *children.children.back();
    child.output = "out \x1b[3";
    child.error = "err\n";
    shell.pShellPoll();
    child.output = "2mgreen\n";
    child.running = false;
    shell.pShellPoll();
    EXPECT_EQ(shown(), "out err\r\ngreen\r\n");
}

// The board's window titles are hidden, yet they still colour its lines: "code.py |" green, another
// bar white, and a Traceback red with its joke message box.
TEST_F(ReceiveRoadTest, HiddenBoardTitlesStillColourTheLines)
{
    const Color green = clsTermText::pColourOfCode(clsTermText::kGreen, Color());
    const Color red = clsTermText::pColourOfCode(clsTermText::kRed, Color());
    const Color white = clsTermText::pColourOfCode(clsTermText::kWhite, Color());
    boardSends({"Traceback (most recent call last):\r\n",
                "\x1b]0;\xf0\x9f\x90\x8d" "code.py | 8.2.0\x1b\\Hello\r\n",
                "\x1b]0;\xf0\x9f\x90\x8d" "Done | 8.2.0\x1b\\\r\nCode done running.\r\n"});
    const auto lines = terminals.terminal()->text().pVisibleLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].colour, red);
    EXPECT_EQ(lines[1].text, "Hello");
    EXPECT_EQ(lines[1].colour, green);
    EXPECT_EQ(lines[2].text, "Code done running.");
    EXPECT_EQ(lines[2].colour, white);
    EXPECT_EQ(mainWindow.jokeBoxes, 1);
    EXPECT_GT(view.changes, 0);
}

TEST_F(ReceiveRoadTest, TheSerialMonitorShowsTheBytesAsTheyCame)
{
    SerialMonitorOptions options;
    options.DataFormat = 1; // ASCII, other bytes as hex
    CountingView monitorView;
    terminals.loadMonitor(options, monitorView);
    comm.attachMonitor(&terminals.monitorLink());
    boardSends({"\x1b[31mr\xc3\xa9\n"});
    EXPECT_EQ(terminals.monitor()->pane().bytes(), "<1B>[31mr<C3><A9><0A>\r\n");
    EXPECT_EQ(shown(), "r?\r\n");
    EXPECT_GT(monitorView.changes, 0);
    comm.attachMonitor(nullptr);
    terminals.unloadMonitor();
    EXPECT_FALSE(terminals.monitorLink().mblnSerialTermLoaded());
}

// A board the system refuses the student: a Run's open leaves a yellow notice in the terminal's
// text, below what the board printed, and the port's state in its status line.
TEST_F(ReceiveRoadTest, APortRefusedForPermissionLeavesANoticeInTheTerminal)
{
    boardSends({"before\n"});
    connection.disconnectClicked();
    tick();
    host.facts = {true, true, true, false, QStringLiteral("dialout"), 0660};
    device.failStep = "Create: ";
    device.failCode = EACCES;
    connection.pComConnect(true, 5); // Run
    tick();
    EXPECT_EQ(shown(), "before\r\nPort Error: COM5  /fake5\r\n Permission denied\r\n"
                       " You are not in group dialout.\r\n"
                       " To join it: sudo usermod -aG dialout $USER,\r\n"
                       " then log out and in.\r\n\r\n");
    const std::vector<clsTermText::DrawnLine> lines = terminals.terminal()->text().pVisibleLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].colour, clsTermText::pColourOfCode(clsTermText::kYellow, Color()));
    const TerminalCore::StatusLine status = terminals.terminal()->pStatusBarLine(400, 1, 0);
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts[0].text, QStringLiteral("Port: Com5 Permission denied"));
}

TEST_F(ReceiveRoadTest, AClosedTerminalTakesNothingAndAnUnloadedOneHoldsNothing)
{
    terminals.setTerminalShown(false);
    boardSends({"unseen\n"});
    programPrints({"unseen too\n"});
    EXPECT_EQ(shown(), "");
    terminals.unloadTerminal();
    EXPECT_EQ(terminals.terminal(), nullptr);
    EXPECT_FALSE(terminals.terminalOpen());
    terminals.pUpdate("nowhere\n", TerminalUpdate::OutputGreen);
    EXPECT_EQ(terminals.pRunStart(true, 1, 5), 0);
}

} // namespace
