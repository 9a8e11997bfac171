// A local run from the Run command to the terminal store with a real interpreter: the command
// line as a white notice, the program's output in green, its error in red, and a missing
// interpreter reported in yellow.
#include "run/QtChildProcess.h"
#include "run/RunCommand.h"
#include "run/TerminalCore.h"
#include "run/modShell.h"

#include "common/AppSettings.h"
#include "fakes/EventLoopWait.h"
#include "fakes/FakeRunHost.h"
#include "platform/Clock.h"
#include "run/BoardDrive.h"
#include "run/RunFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The terminal as the window will be: the run's entries go into a real terminal core.
class StoreTerminal final : public RunTerminal {
public:
    TerminalCore core{[](int height) { return clsTermText::CharSize{7, height}; }};
    StoreTerminal() { core.text().pFormResize(400, 600); }
    bool terminalOpen() const override { return true; }
    void pUpdate(std::string_view text, TerminalUpdate type) override { core.pUpdate(text, type); }
    void pRunStart() override { core.pRunStart(true, 0, 0); }
    void pTaskTimerSet(int) override {}

    std::vector<std::pair<std::string, Color>> lines()
    {
        std::vector<std::pair<std::string, Color>> shown;
        for (const auto& line : core.text().pVisibleLines())
            shown.emplace_back(std::string(line.text), line.colour);
        return shown;
    }
};

class RunThroughTest : public testing::Test {
protected:
    QTemporaryDir home;
    AppSettings settings;
    FakeRunDocument document;
    StoreTerminal terminal;
    FakeRunMainWindow mainWindow;
    FakeHealthEvents health;
    SystemClock clock;
    QtChildProcessFactory children;
    modShell shell{children, terminal, mainWindow, health, clock};
    DiskRunFiles files;
    BoardDrive boardDrive{[] { return std::vector<BoardDrive::MountedVolume>{}; }};
    RunCommand run{
        settings, home.path(),
        RunCommand::Parts{document, terminal, mainWindow, health, shell, files, boardDrive}};

    // Run, then the housekeeping ticks and the poll until the program has ended.
    void runToTheEnd()
    {
        run.pEditor_Run();
        run.pEditor_EvalTick(10000);
        run.pEditor_EvalTick(10100);
        runEventLoopUntil([this] { return !shell.pShellRunning(); },
                          [this] { shell.pShellPoll(); }, modShell::kPollIntervalMs);
    }
};

TEST_F(RunThroughTest, TheProgramsOutputIsGreenAndItsErrorRedBelowTheCommandLine)
{
    settings.General.PythonPath = "/usr/bin/python3";
    document.text = "import sys\r\nprint('hello')\r\nprint('oops', file=sys.stderr)\r\n";
    runToTheEnd();
    const std::string command =
        "\"/usr/bin/python3\" -u \"" + home.path().toStdString() + "/run.py\"";
    const std::vector<std::pair<std::string, Color>> expected = {
        {command, Color(0xFFFFFF)}, {"hello", Color(0x00FF00)}, {"oops", Color(0x0000FF)}};
    EXPECT_EQ(terminal.lines(), expected);
}

TEST_F(RunThroughTest, AMissingInterpreterIsReportedInYellow)
{
    settings.General.PythonPath = home.path() + "/no/python3";
    runToTheEnd();
    const auto lines = terminal.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].first, "Compiler/Interpreter Path Error");
    EXPECT_EQ(lines[2].first, " Path=" + settings.General.PythonPath.toStdString());
    EXPECT_EQ(lines[3].first, " WinAPI: execvp: No such file or directory");
    EXPECT_EQ(lines[3].second, Color(0x00FFFF));
}

} // namespace
