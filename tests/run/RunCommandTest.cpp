// The Run command and the run request: what is saved where, when the interpreter starts and with
// which command line, what a failure shows, the upload to the board and the health pulse.
#include "run/RunCommand.h"

#include "common/AppSettings.h"
#include "fakes/FakeChildProcess.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeRunHost.h"
#include "fakes/FakeSmallDevice.h"
#include "fakes/SmallTmpfs.h"
#include "run/BoardDrive.h"
#include "run/RunFiles.h"
#include "run/modShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

AppSettings pythonAt(const QString& interpreter)
{
    AppSettings settings;
    settings.General.PythonPath = interpreter;
    return settings;
}

class RunCommandTest : public testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir board;
    AppSettings settings = pythonAt("/usr/bin/python3");
    std::vector<BoardDrive::MountedVolume> volumes;
    FakeRunDocument document;
    FakeRunTerminal terminal;
    FakeRunMainWindow mainWindow;
    FakeHealthEvents health;
    FakeClock clock;
    FakeChildProcessFactory children;
    modShell shell{children, terminal, mainWindow, health, clock};
    DiskRunFiles files;
    BoardDrive boardDrive{[this] { return volumes; }};
    RunCommand run{
        settings, home.path(),
        RunCommand::Parts{document, terminal, mainWindow, health, shell, files, boardDrive}};
    std::int64_t now = 100000;

    void tick()
    {
        now += 100;
        run.pEditor_EvalTick(now);
    }
    QString runPy() const { return home.path() + "/run.py"; }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(RunCommandTest, ALocalRunSavesRunPyAndLaunchesOnTheSecondTick)
{
    run.pEditor_Run();
    EXPECT_EQ(contents(runPy()), "print(\"hello\")\r\n");
    EXPECT_EQ(run.mlngRunState(), RunCommand::RunState::Armed);
    EXPECT_EQ(health.count(HealthEvent::heRun), 1);
    EXPECT_EQ(mainWindow.terminalShows, 1);
    EXPECT_EQ(mainWindow.effectStops, 1);

    tick();
    EXPECT_TRUE(children.children.empty());
    tick();
    ASSERT_EQ(children.children.size(), 1u);
    EXPECT_EQ(run.mlngRunState(), RunCommand::RunState::Idle);
    EXPECT_EQ(children.last().program, "/usr/bin/python3");
    EXPECT_EQ(children.last().arguments, (QStringList{"-u", runPy()}));

    const std::string line = "\"/usr/bin/python3\" -u \"" + runPy().toStdString() + "\"";
    EXPECT_EQ(terminal.runStarts, 1);
    ASSERT_EQ(terminal.updates.size(), 1u);
    EXPECT_EQ(terminal.updates[0], (FakeRunTerminal::Update{line, 0}));
    EXPECT_EQ(run.pEditor_GetLastCmdLine(), QString::fromStdString("Cmd: " + line + "\r\n"));
}

TEST_F(RunCommandTest, OptionsShorterThanTwoCharactersBecomeUnbuffered)
{
    struct Case {
        QString options;
        QString shown;
        QStringList arguments;
    };
    const Case cases[] = {
        {"", "-u", {"-u"}},
        {" x ", "-u", {"-u"}},
        {"-u", "-u", {"-u"}},
        {"  -X dev ", "-X dev", {"-X", "dev"}},
        {"-W \"ignore::Warning\"", "-W \"ignore::Warning\"", {"-W", "ignore::Warning"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        settings.General.OptionsOveride = c.options;
        run.pEditor_Run();
        tick();
        tick();
        EXPECT_EQ(run.mstrRunCmdLine(), "\"/usr/bin/python3\" " + c.shown + " \"" + runPy() + "\"");
        EXPECT_EQ(children.last().arguments, c.arguments + QStringList{runPy()});
    }
}

TEST_F(RunCommandTest, RunPressedAgainBeforeTheLaunchSavesAgainAndLaunchesOnce)
{
    run.pEditor_Run();
    tick();
    document.text = "print('second')\r\n";
    run.pEditor_Run();
    EXPECT_EQ(contents(runPy()), "print('second')\r\n");
    tick();
    EXPECT_TRUE(children.children.empty()) << "re-armed: launched two ticks after the last Run";
    tick();
    tick();
    tick();
    EXPECT_EQ(children.children.size(), 1u);
}

TEST_F(RunCommandTest, ARunWhileTheProgramStillRunsEndsItBeforeTheNewOneStarts)
{
    run.pEditor_Run();
    tick();
    tick();
    run.pEditor_Run();
    tick();
    tick();
    ASSERT_EQ(children.children.size(), 2u);
    EXPECT_EQ(children.children[0]->stopCount, 1);
    EXPECT_TRUE(children.children[0]->released);
    EXPECT_TRUE(children.children[1]->running);
}

// A saved document's program starts in the document's folder and imports from it, as
// "python3 game.py" there would; run.py stays in the program folder and the command line names
// it. An untitled document, or one whose folder is gone, starts in the program folder.
TEST_F(RunCommandTest, TheProgramStartsInItsDocumentsFolderWhichItImportsFrom)
{
    QTemporaryDir work;
    const QString game = work.path() + "/game";
    const QString colon = work.path() + "/a:b";
    ASSERT_TRUE(QDir().mkpath(game) && QDir().mkpath(colon));
    const QByteArray userPath = "/opt/lib:/home/ann/lib";
    const struct {
        const char* name;
        QString document;
        QByteArray inheritedPath; // the user's PYTHONPATH; empty: not set
        QString folder;
        QString searchPath; // PYTHONPATH given to the program; empty: ours, unchanged
    } cases[] = {
        {"untitled", "", userPath, home.path(), ""},
        {"saved", game + "/game.py", "", game, game},
        {"saved, the user's path kept", game + "/game.py", userPath, game, game + ":" + userPath},
        {"its folder is gone", work.path() + "/gone/game.py", userPath, home.path(), ""},
        {"a colon in its folder", colon + "/game.py", "", colon, "."},
    };
    const QByteArray before = qgetenv("PYTHONPATH");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inheritedPath.isEmpty())
            qunsetenv("PYTHONPATH");
        else
            qputenv("PYTHONPATH", c.inheritedPath);
        document.filePath = c.document;
        run.pEditor_Run();
        tick();
        tick();
        const FakeChild& child = children.last();
        EXPECT_EQ(child.workingFolder, c.folder);
        EXPECT_EQ(child.arguments, (QStringList{"-u", runPy()}));
        if (c.searchPath.isEmpty()) {
            EXPECT_TRUE(child.environment.isEmpty());
        } else {
            EXPECT_EQ(child.environment.value("PYTHONPATH"), c.searchPath);
            EXPECT_EQ(child.environment.value("PATH"), qEnvironmentVariable("PATH"));
        }
        EXPECT_EQ(run.mstrRunCmdLine(), "\"/usr/bin/python3\" -u \"" + runPy() + "\"");
        EXPECT_EQ(contents(runPy()), "print(\"hello\")\r\n");
    }
    if (before.isNull())
        qunsetenv("PYTHONPATH");
    else
        qputenv("PYTHONPATH", before);
}

TEST_F(RunCommandTest, TheProgramStartsBesideTheDocumentRunCopiedWhateverTabIsActiveAtItsLaunch)
{
    QTemporaryDir work;
    document.filePath = work.path() + "/game.py";
    run.pEditor_Run();
    document.filePath.clear(); // the student clicks an untitled tab before the launch
    tick();
    tick();
    ASSERT_EQ(children.children.size(), 1U);
    EXPECT_EQ(children.last().workingFolder, work.path());
}

TEST_F(RunCommandTest, ARunPyThatCouldNotBeWrittenIsNeverLaunched)
{
    const auto failedSave = [this] {
        run.pEditor_Run();
        for (int i = 0; i < 4; ++i)
            tick();
    };
    document.text.clear();
    failedSave();
    EXPECT_TRUE(children.children.empty()) << "an empty document leaves an old run.py";
    EXPECT_EQ(terminal.updates.front(), (FakeRunTerminal::Update{"Error: run.py Save", 1}));
    EXPECT_EQ(health.count(HealthEvent::heRun), 1);

    // Armed by a good save, then withdrawn by a failed one before the launch.
    document.text = "print(1)\r\n";
    run.pEditor_Run();
    tick();
    document.text.clear();
    failedSave();
    EXPECT_TRUE(children.children.empty());
}

TEST_F(RunCommandTest, AnUnwritableProgramHomeIsAFailedSave)
{
    RunCommand elsewhere{
        settings, home.path() + "/missing/folder",
        RunCommand::Parts{document, terminal, mainWindow, health, shell, files, boardDrive}};
    elsewhere.pEditor_Run();
    EXPECT_EQ(elsewhere.mlngRunState(), RunCommand::RunState::Idle);
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::NoticeYellow), "Error: run.py Save");
}

TEST_F(RunCommandTest, AnEmptyInterpreterPathAsksForItAndTheLaunchReportsThePathError)
{
    settings.General.PythonPath.clear();
    children.nextStartSucceeds = false;
    run.pEditor_Run();
    EXPECT_EQ(mainWindow.standardMessages, std::vector<int>{4});
    tick();
    tick();
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::NoticeYellow),
              "Compiler/Interpreter Path Error\r\n Path=\r\n WinAPI: "
              "execvp: No such file or directory");
    EXPECT_FALSE(shell.pShellRunning());
}

// What the student types after a Run answers the program only when a program will run: a board
// reads nothing from the terminal, and a run that cannot launch leaves the keyboard where it was.
TEST_F(RunCommandTest, OnlyAPythonRunThatWillLaunchGivesTheTerminalTheKeyboard)
{
    struct Case {
        const char* what;
        BoardMode mode;
        QString python;
        std::string text;
        int takes;
    };
    const Case cases[] = {
        {"a Python run", BoardMode::bmPYTHON, "/usr/bin/python3", "x = input()\r\n", 1},
        {"a board run", BoardMode::bmCIRCUIT_PYTHON, "/usr/bin/python3", "x = 1\r\n", 0},
        {"no interpreter path", BoardMode::bmPYTHON, "", "x = input()\r\n", 0},
        {"an empty document", BoardMode::bmPYTHON, "/usr/bin/python3", "", 0},
    };
    settings.CircuitPython.Drive = board.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.BoardMode = c.mode;
        settings.General.PythonPath = c.python;
        document.text = c.text;
        terminal.keyboardTakes = 0;
        run.pEditor_Run();
        EXPECT_EQ(terminal.keyboardTakes, c.takes);
        tick();
        tick();
    }
}

TEST_F(RunCommandTest, TheHealthPulseComesOnceASecondAcrossTheWrapOfTheTickCount)
{
    const std::int64_t wrap = std::int64_t(1) << 32;
    const std::pair<std::int64_t, int> ticks[] = {{5000, 1},       {6000, 1},       {6001, 2},
                                                  {wrap - 500, 3}, {wrap + 400, 3}, {wrap + 501, 4},
                                                  {wrap + 1502, 5}};
    for (auto [at, pulses] : ticks) {
        SCOPED_TRACE(at);
        run.pEditor_EvalTick(at);
        EXPECT_EQ(health.count(HealthEvent::heSecondTick), pulses);
    }
    EXPECT_EQ(mainWindow.effectIdleTicks, 7);
}

TEST_F(RunCommandTest, CircuitPythonModeWritesCodePyToTheBoardFolder)
{
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    settings.CircuitPython.Drive = "  " + board.path() + "  ";
    run.pEditor_Run();
    const QString codePy = board.path() + "/code.py";
    EXPECT_EQ(contents(codePy), "print(\"hello\")\r\n");
    EXPECT_EQ(mainWindow.captions, std::vector<QString>{codePy + "  Upload OK"});
    EXPECT_EQ(document.takenPaths, std::vector<QString>{codePy});
    EXPECT_EQ(terminal.runStarts, 1);
    EXPECT_EQ(mainWindow.terminalShows, 1);
    EXPECT_EQ(mainWindow.uploadBalloons, 0);
    EXPECT_TRUE(health.events.empty());
    tick();
    tick();
    EXPECT_TRUE(children.children.empty());
    EXPECT_EQ(run.mstrRunCmdLine(), "");
}

TEST_F(RunCommandTest, ADriveLetterMeansTheVolumeLabelledCircuitpy)
{
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    volumes = {{"BOOT", "/boot/efi"}, {"CIRCUITPY", board.path()}};
    run.pEditor_Run();
    EXPECT_EQ(contents(board.path() + "/code.py"), "print(\"hello\")\r\n");
}

TEST_F(RunCommandTest, AnUploadWithoutABoardOrTextIsAnUploadError)
{
    struct Case {
        QString drive;
        std::string text;
        QString caption;
        std::string reason;
    };
    const Case cases[] = {
        {"D", "x\r\n", "CIRCUITPY/code.py  **Upload Error**", "no volume labelled CIRCUITPY"},
        {"", "x\r\n", "CIRCUITPY/code.py  **Upload Error**", "no volume labelled CIRCUITPY"},
        {board.path() + "/missing", "x\r\n", board.path() + "/missing/code.py  **Upload Error**",
         "No such file or directory"},
        {board.path(), "", board.path() + "/code.py  **Upload Error**", "The program is empty"}};
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive.toStdString());
        settings.CircuitPython.Drive = c.drive;
        FakeRunMainWindow window;
        RunCommand upload{
            settings, home.path(),
            RunCommand::Parts{document, terminal, window, health, shell, files, boardDrive}};
        document.text = c.text;
        terminal.updates.clear();
        upload.pEditor_Run();
        EXPECT_EQ(window.captions, std::vector<QString>{c.caption});
        EXPECT_EQ(window.uploadBalloons, 1);
        EXPECT_EQ(window.terminalShows, 1);
        EXPECT_TRUE(document.takenPaths.empty());
        ASSERT_EQ(terminal.updates.size(), 1u);
        EXPECT_NE(terminal.updates[0].text.find(c.reason), std::string::npos)
            << terminal.updates[0].text;
    }
    EXPECT_EQ(terminal.runStarts, 0) << "nothing was uploaded: the terminal is left as it was";
    EXPECT_FALSE(QFile::exists(board.path() + "/code.py"));
}

// A board drive too full for the new program: the upload fails and the board keeps the program
// it had, whether the lack of room shows before the write or only part way through it.
TEST_F(RunCommandTest, AFailedUploadLeavesTheBoardsProgramWhole)
{
    enum class Board { FullTmpfs, FullDevice, DeviceThatFillsUpWhileWriting };
    const QByteArray program = "while True:\r\n    print('blink')\r\n";
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    document.text = std::string(5170, '#');
    for (Board kind : {Board::FullTmpfs, Board::FullDevice, Board::DeviceThatFillsUpWhileWriting}) {
        SCOPED_TRACE(int(kind));
        SmallTmpfs tmpfs(12);
        if (kind == Board::FullTmpfs && !tmpfs.mounted())
            continue; // the fake devices stand in where no tmpfs can be mounted
        const QString root = kind == Board::FullTmpfs ? tmpfs.path() : board.path();
        const QString codePy = root + "/code.py";
        QFile file(codePy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(program);
        file.close();
        if (kind == Board::FullTmpfs)
            tmpfs.fill();
        FakeSmallDevice device(kind == Board::FullDevice ? 0 : 1000);
        if (kind == Board::DeviceThatFillsUpWhileWriting)
            device.claimFree(1 << 20);
        DiskRunFiles boardFiles(kind == Board::FullTmpfs ? nullptr : &device);
        FakeRunMainWindow window;
        settings.CircuitPython.Drive = root;
        RunCommand upload{
            settings, home.path(),
            RunCommand::Parts{document, terminal, window, health, shell, boardFiles, boardDrive}};
        upload.pEditor_Run();
        EXPECT_EQ(window.captions, std::vector<QString>{codePy + "  **Upload Error**"});
        EXPECT_EQ(window.uploadBalloons, 1);
        EXPECT_EQ(contents(codePy), program);
        EXPECT_TRUE(document.takenPaths.empty());
    }
}

// The student's case: 6,300 bytes onto a drive with 4,096 bytes free. The terminal is not
// cleared, and the reason below what it shows says how much room was needed and was there.
TEST_F(RunCommandTest, AFullDriveSaysWhyAndLeavesTheTerminalAsItWas)
{
    const QByteArray program = "print('old')\r\n";
    const QString codePy = board.path() + "/code.py";
    QFile file(codePy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(program);
    file.close();
    FakeSmallDevice device(4096 - program.size());
    DiskRunFiles boardFiles(&device);
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    settings.CircuitPython.Drive = board.path();
    document.text = std::string(6300, '#');
    RunCommand upload{
        settings, home.path(),
        RunCommand::Parts{document, terminal, mainWindow, health, shell, boardFiles, boardDrive}};
    upload.pEditor_Run();
    EXPECT_EQ(terminal.runStarts, 0);
    ASSERT_EQ(terminal.updates.size(), 1u);
    EXPECT_EQ(terminal.updates[0].type, int(TerminalUpdate::NoticeYellow));
    EXPECT_EQ(terminal.updates[0].text,
              "Upload Error: " + codePy.toStdString()
                  + "\r\n No space left on device\r\n 6300 bytes are needed, 4096 are free.");
    EXPECT_EQ(mainWindow.terminalShows, 1);
    EXPECT_EQ(mainWindow.uploadBalloons, 1);
    EXPECT_EQ(contents(codePy), program);
}

// A student fixed run.py (the file the tracebacks name) in its own tab and saved it. A Run of
// another document writes its copy over that file, as an upload writes over the board's code.py
// that an earlier upload's tab holds: the tab of that file keeps its text and turns unsaved.
// Nothing is marked when nothing was written.
TEST_F(RunCommandTest, AnotherDocumentOfTheFileARunWritesTurnsUnsaved)
{
    struct Case {
        const char* what;
        BoardMode mode;
        QString drive;
        std::string text;
        bool runPyTab;  // the tab of run.py turns unsaved
        bool codePyTab; // the tab of the board's code.py turns unsaved
    };
    const QString codePy = board.path() + "/code.py";
    const Case cases[] = {
        {"a Python run", BoardMode::bmPYTHON, {}, "print(2)\r\n", true, false},
        {"a Python run that writes nothing", BoardMode::bmPYTHON, {}, "", false, false},
        {"an upload", BoardMode::bmCIRCUIT_PYTHON, board.path(), "print(2)\r\n", false, true},
        {"an upload without a board", BoardMode::bmCIRCUIT_PYTHON, board.path() + "/missing",
         "print(2)\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings.BoardMode = c.mode;
        settings.CircuitPython.Drive = c.drive;
        document = FakeRunDocument{};
        document.text = c.text;
        document.others = {{home.path() + "/fixed.py"}, {runPy()}, {codePy}};
        run.pEditor_Run();
        EXPECT_FALSE(document.others[0].unsaved) << "a file the run never wrote";
        EXPECT_EQ(document.others[1].unsaved, c.runPyTab);
        EXPECT_EQ(document.others[2].unsaved, c.codePyTab);
        tick();
        tick();
    }
}

// [Auto Save] SaveOnRun: a Python run first saves the active document over its own file when it
// has one and unsaved edits. An untitled document has no file to save to and runs from its copy
// with no question; the board's upload writes the document itself.
TEST_F(RunCommandTest, UponRunSavesTheEditedDocumentInPlaceBeforeAPythonRun)
{
    struct Case {
        const char* what;
        bool saveOnRun;
        BoardMode mode;
        bool hasFile;
        bool unsaved;
        bool saved;
    };
    const Case cases[] = {
        {"an edited file", true, BoardMode::bmPYTHON, true, true, true},
        {"a file without edits", true, BoardMode::bmPYTHON, true, false, false},
        {"an edited untitled document", true, BoardMode::bmPYTHON, false, true, false},
        {"Upon Run not ticked", false, BoardMode::bmPYTHON, true, true, false},
        {"an upload", true, BoardMode::bmCIRCUIT_PYTHON, true, true, false},
    };
    settings.CircuitPython.Drive = board.path();
    const QString own = home.path() + "/hello.py";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(own);
        QFile::remove(runPy());
        settings.AutoSave.SaveOnRun = c.saveOnRun;
        settings.BoardMode = c.mode;
        document = FakeRunDocument{};
        document.text = "print('edited')\r\n";
        document.filePath = c.hasFile ? own : QString();
        document.unsaved = c.unsaved;
        const std::size_t launched = children.children.size();
        run.pEditor_Run();
        EXPECT_EQ(document.inPlaceSaves, c.saved ? 1 : 0);
        EXPECT_EQ(QFile::exists(own), c.saved);
        EXPECT_EQ(document.unsaved, c.unsaved && !c.saved && c.mode == BoardMode::bmPYTHON);
        EXPECT_TRUE(mainWindow.alertTitles.empty());
        tick();
        tick();
        if (c.mode == BoardMode::bmPYTHON) {
            EXPECT_EQ(contents(runPy()), "print('edited')\r\n");
            EXPECT_EQ(children.children.size(), launched + 1);
        }
        EXPECT_EQ(terminal.textOfType(TerminalUpdate::NoticeYellow), "");
    }
}

// A save in place that fails is told in yellow below the command line, since the launch may clear
// the terminal, and the program runs from its copy all the same. With no copy either, both
// notices show at once, as no launch follows.
TEST_F(RunCommandTest, AFailedAutoSaveIsToldAndTheRunGoesOnFromTheCopy)
{
    const QString own = home.path() + "/locked/hello.py";
    const std::string notice = "Save Error: " + own.toStdString()
                               + "\r\n Permission denied\r\n The file is not saved; the run uses a "
                                 "copy.";
    document.filePath = own;
    document.unsaved = true;
    document.saveFailure = "Permission denied";
    run.pEditor_Run();
    EXPECT_TRUE(terminal.updates.empty()) << "nothing before the launch clears the terminal";
    tick();
    tick();
    ASSERT_EQ(children.children.size(), 1u);
    EXPECT_EQ(contents(runPy()), "print(\"hello\")\r\n");
    EXPECT_EQ(terminal.runStarts, 1);
    ASSERT_EQ(terminal.updates.size(), 2u);
    EXPECT_EQ(terminal.updates[0].type, int(TerminalUpdate::NoticeWhite)); // the command line
    EXPECT_EQ(terminal.updates[1], (FakeRunTerminal::Update{notice, 1}));
    EXPECT_TRUE(document.unsaved);
    tick();
    tick();
    EXPECT_EQ(terminal.updates.size(), 2u) << "told once";

    terminal.updates.clear();
    RunCommand homeless{
        settings, home.path() + "/missing",
        RunCommand::Parts{document, terminal, mainWindow, health, shell, files, boardDrive}};
    homeless.pEditor_Run();
    EXPECT_EQ(terminal.updates, (std::vector<FakeRunTerminal::Update>{
                                    {notice, 1}, {"Error: run.py Save", 1}}));
}

} // namespace
