// A local run from the Run command to the terminal store with a real interpreter: the command
// line as a white notice, the program's output in green, its error in red, a missing
// interpreter reported in yellow, the folder the program works in, and the output of programs
// it started.
#include "run/PosixChildProcess.h"
#include "run/RunCommand.h"
#include "run/TerminalCore.h"
#include "run/modShell.h"

#include "common/AppSettings.h"
#include "fakes/EventLoopWait.h"
#include "fakes/FakeRunHost.h"
#include "platform/Clock.h"
#include "run/BoardDrive.h"
#include "run/RunFiles.h"

#include <QDir>
#include <QFile>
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
    PosixChildProcessFactory children;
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
        pollUntil([this] { return !shell.pShellRunning(); });
    }
    bool pollUntil(const std::function<bool()>& done)
    {
        return runEventLoopUntil(done, [this] { shell.pShellPoll(); }, modShell::kPollIntervalMs);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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

namespace {

// The student's folder: game.py beside the words it reads and the module it imports; the scores
// it writes land there too, as with "python3 game.py" in that folder.
TEST_F(RunThroughTest, ASavedDocumentsProgramWorksAmongTheFilesBesideIt)
{
    QTemporaryDir work;
    const QString folder = work.path() + "/game";
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/words.txt", "apple\npear\n");
    writeFile(folder + "/helpers.py", "def shout(word):\n    return word.upper()\n");
    const QString ownFolderScores = QDir::currentPath() + "/scores.txt";
    ASSERT_FALSE(QFile::exists(ownFolderScores));
    settings.General.PythonPath = "/usr/bin/python3";
    document.filePath = folder + "/game.py";
    document.text = "import helpers\r\n"
                    "words = open('words.txt').read().split()\r\n"
                    "print(helpers.shout(words[1]))\r\n"
                    "open('scores.txt', 'w').write('10')\r\n";
    runToTheEnd();
    const auto lines = terminal.lines();
    ASSERT_EQ(lines.size(), 2u) << lines.back().first;
    EXPECT_EQ(lines[1].first, "PEAR");
    EXPECT_EQ(readFile(folder + "/scores.txt"), "10");
    EXPECT_FALSE(QFile::exists(ownFolderScores));
    EXPECT_FALSE(QFile::exists(home.path() + "/scores.txt"));
}

// An untitled document has no folder of its own: its program starts where run.py is, never in
// the folder this program was started from, and its traceback names run.py.
TEST_F(RunThroughTest, AnUntitledDocumentsProgramStartsInTheProgramFolder)
{
    settings.General.PythonPath = "/usr/bin/python3";
    document.text = "import os\r\nprint(os.getcwd())\r\nraise ValueError('bad')\r\n";
    runToTheEnd();
    const auto lines = terminal.lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1].first, QDir(home.path()).canonicalPath().toStdString());
    EXPECT_EQ(lines[2].first, "Traceback (most recent call last):");
    EXPECT_EQ(lines[3].first,
              "  File \"" + home.path().toStdString() + "/run.py\", line 3, in <module>");
}

// A program that starts another one and ends at once (subprocess.Popen of a helper script): what
// the helper prints afterwards, here the answer to a line typed for it, still reaches the
// terminal, and the run ends when the helper does.
TEST_F(RunThroughTest, WhatAProgramStartedPrintsAfterTheProgramEndedReachesTheTerminal)
{
    settings.General.PythonPath = "/usr/bin/python3";
    document.text = "import subprocess, sys\r\n"
                    "subprocess.Popen([sys.executable, '-c',\r\n"
                    "    'import sys; print(\"helper got\", sys.stdin.readline().strip())'])\r\n"
                    "print('parent done')\r\n";
    run.pEditor_Run();
    run.pEditor_EvalTick(10000);
    run.pEditor_EvalTick(10100);
    ASSERT_TRUE(pollUntil([this] { return terminal.lines().size() >= 2; }));
    EXPECT_GT(shell.pShellWrite("go"), 0);
    ASSERT_TRUE(pollUntil([this] { return !shell.pShellRunning(); }));
    const auto lines = terminal.lines();
    ASSERT_EQ(lines.size(), 3u) << lines.back().first;
    EXPECT_EQ(lines[1].first, "parent done");
    EXPECT_EQ(lines[2].first, "helper got go");
    EXPECT_EQ(lines[2].second, Color(0x00FF00));
}

} // namespace
