// The run subsystem as the program composes it, with real children through the real process
// wrapper: Run, the housekeeping ticks, the poll, the terminal window and the health events.
#include "run/ui/RunSubsystem.h"

#include "common/AppSettings.h"
#include "controls/ui/FocusKeys.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "fakes/EventLoopWait.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDesktopLauncher.h"
#include "fakes/FakeRunHost.h"
#include "fakes/RecordingSectionSaver.h"
#include "run/ui/frmCompilerSearch.h"
#include "run/ui/frmSystem.h"
#include "run/ui/TerminalTestArt.h"
#include "run/ui/frmTerminal.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QWindow>
#include <QTemporaryDir>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// The main window as the run sees it: it records what it was asked and shows the terminal the
// way the real one does.
class MainWindowStandIn final : public QWidget,
                                public RunMainWindow,
                                public TerminalMenuHost {
public:
    RunServices* run = nullptr;
    PopUpMenuReturn* terminalMenuTarget = nullptr;
    int terminalMenus = 0;
    int jokeBoxes = 0;
    std::vector<int> standardMessages;
    std::vector<QString> alertTitles;

    void pShowMessage(const QString&, bool) override { ++jokeBoxes; }
    void pShowStandardMessage(int msgType, const QString&) override
    {
        standardMessages.push_back(msgType);
    }
    void showAlert(const QString& title, const QString&) override { alertTitles.push_back(title); }
    void pShowMessageForUpload(const QString&) override {}
    void pTerminalShow() override { run->showTerminal(frameGeometry().right() + 1, y()); }
    void pEditor_CaptionSet(const QString&, bool) override {}
    void pEditor_EffectStop(bool) override {}
    void pEditor_EffectIdleTick(bool) override {}
    void attachTerminalMenu(PopUpMenuReturn* terminal) override { terminalMenuTarget = terminal; }
    void showTerminalMenu() override { ++terminalMenus; }
};

class RunSubsystemTest : public testing::Test {
protected:
    RunSubsystemTest()
    {
        settings.General.PythonPath = QStringLiteral("/bin/sh");
        mainWindow.run = &run;
        mainWindow.setGeometry(50, 50, 500, 400);
        mainWindow.show();
        run.attachArt(art);
        run.attachMainWindow(runWindowParts(&mainWindow));
        run.attachDocument(&document);
    }
    ~RunSubsystemTest() override { run.attachMainWindow({}); }

    // F5, then the housekeeping ticks until the launch, then the poll until the program ended.
    void runToTheEnd()
    {
        run.pEditor_Run();
        for (int tick = 0; tick < 2; ++tick) {
            clock.advance(100);
            run.pEditor_EvalTick();
        }
        waitFor([this] { return !run.shell().pShellRunning(); });
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        return runEventLoopUntil(done, {}, 5);
    }
    std::string terminalText() { return run.terminal()->core().text().pCopyAllText(); }
    // The lines shown, with their colours.
    std::vector<std::pair<std::string, Color>> shownLines()
    {
        std::vector<std::pair<std::string, Color>> shown;
        for (const auto& line : run.terminal()->core().text().pVisibleLines())
            shown.emplace_back(std::string(line.text), line.colour);
        return shown;
    }

    QTemporaryDir home;
    art::ArtRegistry art = terminalArt();
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    FakeClipboard clipboard;
    FakeRunDocument document;
    FakeHealthEvents health;
    MainWindowStandIn mainWindow;
    FakeDesktopLauncher desktop;
    RunSubsystem run{{settings, saver, clock, clipboard, home.path(), health, &desktop}};
};

} // namespace

TEST_F(RunSubsystemTest, RunShowsTheProgramsOutputGreenAndItsErrorRedBesideTheMainWindow)
{
    // "run.py" has CR LF line ends; a comment at each line's end keeps the CR from the shell.
    document.text = "echo hello #\r\necho 'NameError: x' >&2 #\r\n";
    runToTheEnd();
    frmTerminal* terminal = run.terminal();
    ASSERT_NE(terminal, nullptr);
    EXPECT_TRUE(terminal->isVisible());
    EXPECT_EQ(terminal->pos(), QPoint(mainWindow.frameGeometry().right() + 1, mainWindow.y()));
    const auto lines = shownLines();
    ASSERT_EQ(lines.size(), 3u); // the empty line after the command line draws nothing
    EXPECT_EQ(lines[0].first, "\"/bin/sh\" -u \"" + home.path().toStdString() + "/run.py\"");
    EXPECT_EQ(lines[0].second, Color(0xFFFFFF));
    EXPECT_EQ(lines[1], std::make_pair(std::string("hello"), Color(0x00FF00)));
    EXPECT_EQ(lines[2], std::make_pair(std::string("NameError: x"), Color(0x0000FF)));
    // The run raises the health value, the error lowers it, and the joke box shows.
    EXPECT_EQ(health.count(HealthEvent::heRun), 1);
    EXPECT_EQ(health.count(HealthEvent::heError), 1);
    EXPECT_EQ(mainWindow.jokeBoxes, 1);
}

// F5 in Python mode: what the student types next is the program's answer, not an edit of its
// source, without a click in the terminal first.
TEST_F(RunSubsystemTest, APythonRunGivesTheTerminalsInputLineTheKeyboardAndF5ThereRunsAgain)
{
    mainWindow.activateWindow();
    mainWindow.setFocus();
    ASSERT_TRUE(waitFor([] { return QApplication::focusWidget() != nullptr; }));
    document.text = "read answer #\r\necho \"got:[$answer]\" #\r\n";
    run.pEditor_Run();
    ASSERT_TRUE(
        waitFor([this] { return QApplication::focusWidget() == run.terminal()->inputLine(); }));
    EXPECT_EQ(QApplication::activeWindow(), run.terminal());
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        run.pEditor_EvalTick();
    }
    keys::typeIntoFocus(QStringLiteral("Bob\r"));
    ASSERT_TRUE(waitFor([this] { return !run.shell().pShellRunning(); }));
    EXPECT_EQ(shownLines().back().first, "got:[Bob]");

    // The keyboard is still in the input line: F5 there runs the document again, as in the editor.
    keys::pressInFocus(Qt::Key_F5);
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        run.pEditor_EvalTick();
    }
    ASSERT_TRUE(waitFor([this] { return run.shell().pShellRunning(); }));
    keys::typeIntoFocus(QStringLiteral("Ann\r"));
    ASSERT_TRUE(waitFor([this] { return !run.shell().pShellRunning(); }));
    EXPECT_EQ(shownLines().back().first, "got:[Ann]");
}

// A board reads nothing from the terminal: its Run shows the terminal without handing it the
// keyboard.
TEST_F(RunSubsystemTest, ABoardRunDoesNotGiveTheInputLineTheKeyboard)
{
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    settings.CircuitPython.Drive = home.path();
    mainWindow.activateWindow();
    mainWindow.setFocus();
    ASSERT_TRUE(waitFor([this] { return QApplication::focusWidget() == &mainWindow; }));
    run.pEditor_Run();
    frmTerminal* terminal = run.terminal();
    ASSERT_NE(terminal, nullptr);
    ASSERT_TRUE(waitFor([terminal] {
        return terminal->windowHandle() && terminal->windowHandle()->isExposed();
    }));
    EXPECT_FALSE(terminal->inputLine()->hasFocus());
    EXPECT_NE(QApplication::focusWidget(), terminal->inputLine());
}

TEST_F(RunSubsystemTest, AnInterpreterThatCannotStartIsReportedInTheTerminal)
{
    settings.General.PythonPath = QStringLiteral("/no/such/python3");
    runToTheEnd();
    const std::string text = terminalText();
    EXPECT_NE(text.find("Compiler/Interpreter Path Error\r\n Path=/no/such/python3\r\n WinAPI: "),
              std::string::npos)
        << text;
    EXPECT_FALSE(run.shell().pShellRunning());
}

TEST_F(RunSubsystemTest, ClosingTheMainWindowEndsAProgramThatWouldRunForever)
{
    document.text = "echo $$ #\r\nwhile :; do sleep 1; done #\r\n";
    run.pEditor_Run();
    clock.advance(100);
    run.pEditor_EvalTick();
    clock.advance(100);
    run.pEditor_EvalTick();
    // The command line, the empty line after it, then the process id.
    ASSERT_TRUE(waitFor([this] { return run.terminal()->core().text().pLineCount() >= 3; }));
    const std::string text = terminalText();
    const std::size_t line = text.rfind("\r\n", text.size() - 3);
    const std::string pidText = text.substr(line + 2);
    ASSERT_TRUE(!pidText.empty() && std::isdigit(static_cast<unsigned char>(pidText[0])))
        << text;
    const int pid = std::stoi(pidText);
    ASSERT_EQ(::kill(pid, 0), 0);
    run.pShellStopFlagSet();
    EXPECT_FALSE(run.shell().pShellRunning());
    EXPECT_TRUE(waitFor([pid] { return ::kill(pid, 0) != 0 && errno == ESRCH; }));
}

// The student closes the terminal to stop a runaway program: the program and what it started
// end with it, and the next Run starts afresh.
TEST_F(RunSubsystemTest, ClosingTheTerminalEndsTheProgramAndWhatItStarted)
{
    document.text = "sleep 987 & echo $! #\r\nwhile :; do sleep 1; done #\r\n";
    run.pEditor_Run();
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        run.pEditor_EvalTick();
    }
    ASSERT_TRUE(waitFor([this] { return run.terminal()->core().text().pLineCount() >= 3; }));
    const std::string text = terminalText();
    const std::size_t line = text.rfind("\r\n", text.size() - 3);
    const int sleeper = std::stoi(text.substr(line + 2));
    ASSERT_EQ(::kill(sleeper, 0), 0);
    run.terminal()->close();
    EXPECT_FALSE(run.shell().pShellRunning());
    // The sleeper is no child of ours: once ended it waits, as a zombie, for whoever adopted it.
    const auto ended = [sleeper] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(sleeper));
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    };
    EXPECT_TRUE(waitFor(ended));
    if (!ended())
        ::kill(sleeper, SIGKILL);
}

TEST_F(RunSubsystemTest, OutputIsDrainedButDroppedWhileTheTerminalIsClosed)
{
    run.showTerminal(0, 0);
    run.terminal()->close(); // closing unloads it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(waitFor([this] { return run.terminal() == nullptr; }));
    document.text = "echo unseen #\r\n";
    settings.Terminal.ClearOnRun = false;
    run.pEditor_Run(); // shows the terminal again, as every Run does
    run.terminal()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(waitFor([this] { return run.terminal() == nullptr; }));
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        run.pEditor_EvalTick();
    }
    EXPECT_TRUE(waitFor([this] { return !run.shell().pShellRunning(); }));
    EXPECT_EQ(terminalText().find("unseen"), std::string::npos);
}

TEST_F(RunSubsystemTest, TheTerminalsMenuComesFromTheMainWindowAndAnswersTheTerminal)
{
    run.showTerminal(0, 0);
    frmTerminal* terminal = run.terminal();
    mouse::release(terminal, QPoint(100, 100), Qt::RightButton);
    EXPECT_EQ(mainWindow.terminalMenus, 1);
    ASSERT_EQ(mainWindow.terminalMenuTarget, terminal);
    run.terminals().pUpdate("ab\n", TerminalUpdate::OutputGreen);
    mainWindow.terminalMenuTarget->pPopUpMenuReturn(PopUpMenuKind::Terminal,
                                                    PopUpItemId::TerminalCopyAll, 0);
    EXPECT_EQ(clipboard.rawText(), "ab\r\n");
    terminal->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(mainWindow.terminalMenuTarget, nullptr);
}

TEST_F(RunSubsystemTest, AModeChangeRebuildsTheOpenTerminalsButtonsOnly)
{
    run.pUpdateMode(1); // no terminal yet: nothing is loaded for it
    EXPECT_EQ(run.terminal(), nullptr);
    run.showTerminal(0, 0);
    settings.BoardMode = BoardMode::bmCIRCUIT_PYTHON;
    run.pUpdateMode(1);
    EXPECT_EQ(run.terminal()->clearRow()->model().buttonCount(), 2);
    EXPECT_EQ(run.terminal()->clearRow()->model().button(1).Caption, "Connect");
}

TEST_F(RunSubsystemTest, TheSearchAndTheListsOpenBesideTheMainWindow)
{
    run.showCompilerSearch(100, 50);
    frmCompilerSearch* search = run.toolWindows().compilerSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->parentWidget(), &mainWindow);
    EXPECT_EQ(search->pos(), mainWindow.frameGeometry().topLeft() + QPoint(100, 50));
    search->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(run.toolWindows().compilerSearch(), nullptr);

    run.showSystemList(true);
    frmSystem* lists = run.toolWindows().systemList();
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(lists->windowTitle(), "System - Processes");
    run.showSystemList(false);
    EXPECT_EQ(run.toolWindows().systemList(), lists);
    EXPECT_EQ(lists->windowTitle(), "System - Top Level Windows");
}

TEST_F(RunSubsystemTest, TheCommandWindowOpensInTheProgramHomeOrTheMessageBoxSaysWhyNot)
{
    run.openCommandWindow();
    EXPECT_EQ(desktop.requests, QStringList{"terminal " + home.path()});
    EXPECT_TRUE(mainWindow.alertTitles.empty());
    desktop.answer = false;
    run.openCommandWindow();
    EXPECT_EQ(mainWindow.alertTitles, std::vector<QString>{"Alert: No Terminal Window"});
}
