// The child run through the real process wrapper with real children (python3, /bin/sh). The
// tests wait for a child only through an event loop or the wrapper's own wait, with a deadline,
// never by sleeping.
#include "run/PosixChildProcess.h"
#include "run/modShell.h"

#include "fakes/EventLoopWait.h"
#include "fakes/FakeRunHost.h"
#include "platform/Clock.h"
#include "run/system/modSysEnumProcesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kShell = QStringLiteral("/bin/sh");

// Hands out real children and keeps the last one, so a test can watch it without reading it.
class WatchedChildFactory final : public ChildProcessFactory {
public:
    std::unique_ptr<ChildProcess> create() override
    {
        std::unique_ptr<ChildProcess> child = m_real.create();
        last = child.get();
        return child;
    }
    ChildProcess* last = nullptr; // owned by whoever asked for it

private:
    PosixChildProcessFactory m_real;
};

class RealChildTest : public testing::Test {
protected:
    PosixChildProcessFactory factory;
    FakeRunTerminal terminal;
    FakeRunMainWindow mainWindow;
    FakeHealthEvents health;
    SystemClock clock;
    modShell shell{factory, terminal, mainWindow, health, clock};

    // Runs the event loop with the poll on its timer until done() or the wait for a child ends.
    bool pollUntil(const std::function<bool()>& done)
    {
        return runEventLoopUntil(done, [this] { shell.pShellPoll(); }, modShell::kPollIntervalMs);
    }
    bool pollUntilEnded()
    {
        return pollUntil([this] { return !shell.pShellRunning(); });
    }
    // The process id a shell child printed first, once it has arrived.
    int printedPid()
    {
        pollUntil([this] {
            return terminal.textOfType(TerminalUpdate::OutputGreen).find('\n') != std::string::npos;
        });
        return std::stoi(terminal.textOfType(TerminalUpdate::OutputGreen));
    }
    static bool processGone(int pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }
    // The process group of pid; 0 when it cannot be read.
    static qint64 groupOf(int pid)
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = file.readAll();
        const std::optional<ProcessStat> stat =
            parseProcStat(std::string_view(text.constData(), std::size_t(text.size())));
        return stat ? stat->group : 0;
    }
    // The processes of group that have not ended (an ended one waiting to be reaped is not
    // counted: it runs no more).
    static int livingMembers(qint64 group)
    {
        int living = 0;
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile file(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = file.readAll();
            const std::optional<ProcessStat> stat =
                parseProcStat(std::string_view(text.constData(), std::size_t(text.size())));
            if (stat && stat->group == group && stat->state != 'Z')
                ++living;
        }
        return living;
    }
    // Reads stream of child into out until done() holds, waiting for it at most as long as for
    // any child.
    static bool readUntil(PosixChildProcess& child, std::string& out,
                          const std::function<bool()>& done,
                          ChildProcess::Stream stream = ChildProcess::Stream::Output)
    {
        QDeadlineTimer deadline(kChildWaitMs);
        while (!done() && !deadline.hasExpired()) {
            child.waitForActivity(100);
            child.read(stream, out, modShell::kReadLimitPerPoll);
        }
        return done();
    }
    static bool hasLine(const std::string& out) { return out.find('\n') != std::string::npos; }
};

// What a program the child started prints after the child itself has ended still arrives, and
// the input still reaches it: the streams end only when no process holds them any more.
TEST_F(RealChildTest, AProgramTheChildStartedIsReadAfterTheChildHasEnded)
{
    PosixChildProcess child;
    ASSERT_TRUE(child.start(kPython,
                            {"-u", "-c",
                             "import subprocess, sys\n"
                             "subprocess.Popen([sys.executable, '-u', '-c',\n"
                             "    'import sys; print(\"late\", sys.stdin.readline().strip())'])\n"
                             "print('early')"},
                            QString(), QProcessEnvironment()));
    std::string out;
    ASSERT_TRUE(readUntil(child, out, [&] { return !child.isRunning(); }));
    EXPECT_FALSE(child.hasEnded());
    EXPECT_TRUE(child.write("now\n"));
    ASSERT_TRUE(readUntil(child, out, [&] { return child.hasEnded(); }));
    EXPECT_EQ(out, "early\nlate now\n");
    EXPECT_EQ(child.read(ChildProcess::Stream::Output, out, 100), 0u);
}

TEST_F(RealChildTest, StopEndsTheChildsWholeGroup)
{
    const struct {
        const char* name;
        const char* script;
        bool waitForTheChildToEnd;
    } cases[] = {
        {"the child still runs", "sleep 987 & echo $!; wait", false},
        {"only what it started is left", "sleep 987 & echo $!", true},
        {"what it started ignores the request", "trap '' TERM; sleep 987 & echo $!; wait", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PosixChildProcess child;
        ASSERT_TRUE(child.start(kShell, {"-c", c.script}, QString(), QProcessEnvironment()));
        const pid_t group = child.processId();
        std::string out;
        ASSERT_TRUE(readUntil(child, out, [&] {
            return hasLine(out) && (!c.waitForTheChildToEnd || !child.isRunning());
        }));
        const int sleeper = std::stoi(out);
        ASSERT_EQ(groupOf(sleeper), group);
        EXPECT_FALSE(child.hasEnded());
        child.stop();
        EXPECT_FALSE(child.isRunning());
        EXPECT_TRUE(runEventLoopUntil([&] { return livingMembers(group) == 0; }));
        if (livingMembers(group) != 0)
            ::kill(-group, SIGKILL);
    }
}

TEST_F(RealChildTest, TheChildStartsInTheFolderAndEnvironmentItIsGiven)
{
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QVC_PROBE", "given");
    PosixChildProcess child;
    ASSERT_TRUE(child.start(kShell, {"-c", "pwd; echo \"$QVC_PROBE\""}, folder.path(),
                            environment));
    std::string out;
    ASSERT_TRUE(readUntil(child, out, [&] { return child.hasEnded(); }));
    EXPECT_EQ(out, folder.path().toStdString() + "\ngiven\n");

    PosixChildProcess missing;
    EXPECT_FALSE(missing.start(kShell, {"-c", "exit 0"}, folder.path() + "/gone",
                               QProcessEnvironment()));
    EXPECT_EQ(missing.errorText(),
              "chdir: " + folder.path() + "/gone: No such file or directory");
}

// Started without standard descriptors of our own (closed, not /dev/null), the new pipes would
// get their numbers: the child must still read and write its own pipes.
TEST_F(RealChildTest, TheChildsStreamsAreItsOwnWhenThisProgramHasNoStandardInput)
{
    // The test itself may already run without one; then there is nothing to put back.
    const int savedInput = ::dup(STDIN_FILENO);
    ASSERT_TRUE(savedInput >= 0 || errno == EBADF);
    ::close(STDIN_FILENO);
    PosixChildProcess child;
    const bool started = child.start(kShell, {"-c", "read line; echo \"got $line\""}, QString(),
                                     QProcessEnvironment());
    if (savedInput >= 0) {
        ::dup2(savedInput, STDIN_FILENO);
        ::close(savedInput);
    }
    ASSERT_TRUE(started);
    EXPECT_TRUE(child.write("typed\n"));
    std::string out;
    ASSERT_TRUE(readUntil(child, out, [&] { return child.hasEnded(); }));
    EXPECT_EQ(out, "got typed\n");
}

// Input for a program that no longer reads it is refused; the broken pipe never ends this
// program.
TEST_F(RealChildTest, InputNobodyReadsIsRefused)
{
    PosixChildProcess child;
    ASSERT_TRUE(child.start(kShell, {"-c", "exec 0<&-; echo closed; exec sleep 600"}, QString(),
                            QProcessEnvironment()));
    std::string out;
    ASSERT_TRUE(readUntil(child, out, [&] { return hasLine(out); }));
    EXPECT_FALSE(child.write("anyone?\n"));
    EXPECT_FALSE(child.write("\n"));
    EXPECT_TRUE(child.isRunning());
    child.stop();
    EXPECT_FALSE(child.isRunning());
}

TEST_F(RealChildTest, OutputAndErrorAreKeptApart)
{
    ASSERT_EQ(shell.pShellRun(kPython, {"-u", "-c",
                                        "import sys\n"
                                        "print('to out')\n"
                                        "print('to err', file=sys.stderr)\n"
                                        "print('out again')"}),
              0);
    ASSERT_TRUE(pollUntilEnded());
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "to out\nout again\n");
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::ErrorRed), "to err\n");
    EXPECT_EQ(terminal.timerSettings.back(), 0);
}

TEST_F(RealChildTest, TypedInputReachesTheProgramAsAPlainLine)
{
    ASSERT_EQ(shell.pShellRun(kPython, {"-u", "-c", "s = input()\nprint('got', repr(s))"}), 0);
    EXPECT_EQ(shell.pShellWrite("yes"), 4);
    ASSERT_TRUE(pollUntilEnded());
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "got 'yes'\n");
}

TEST_F(RealChildTest, AnEmptyLineAndTextBeyondAsciiReachTheProgramAndComeBack)
{
    ASSERT_EQ(shell.pShellRun(kPython, {"-u", "-c",
                                        "s = input('Press Enter to continue')\n"
                                        "t = input()\n"
                                        "print(len(s), len(t), t)"}),
              0);
    EXPECT_EQ(shell.pShellWrite(""), 1);
    EXPECT_EQ(shell.pShellWrite(QString::fromUtf8("caf\xc3\xa9")), 6);
    ASSERT_TRUE(pollUntilEnded());
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen),
              "Press Enter to continue0 4 caf?\n");
}

TEST_F(RealChildTest, AnErrorRaisedByTheProgramLowersTheHealthAndOpensTheJokeBox)
{
    // Python writes the error's last line in pieces ("ValueError", ": ", ...), and a mark cut
    // between two reads is not seen. The shell reads here only once the program has ended, so
    // the whole traceback is one read whatever the machine's pace.
    WatchedChildFactory watched;
    modShell ownShell{watched, terminal, mainWindow, health, clock};
    ASSERT_EQ(ownShell.pShellRun(kPython, {"-u", "-c", "raise ValueError('bad value')"}), 0);
    ASSERT_TRUE(runEventLoopUntil([&] { return !watched.last->isRunning(); }));
    ASSERT_TRUE(runEventLoopUntil([&] {
        ownShell.pShellPoll();
        return !ownShell.pShellRunning();
    }));
    EXPECT_NE(terminal.textOfType(TerminalUpdate::ErrorRed).find("ValueError: bad value"),
              std::string::npos);
    EXPECT_EQ(health.count(HealthEvent::heError), 1);
    EXPECT_EQ(mainWindow.jokeBoxes, 1);
}

TEST_F(RealChildTest, AMissingInterpreterIsAFailedStartWithTheSystemText)
{
    EXPECT_EQ(shell.pShellRun("/nonexistent/folder/python3", {"-u", "run.py"}), -1);
    EXPECT_TRUE(shell.pShellErrorText().contains("No such file or directory"))
        << shell.pShellErrorText().toStdString();
    EXPECT_FALSE(shell.pShellRunning());
}

TEST_F(RealChildTest, ClosingTheMainWindowEndsAProgramThatWouldRunForever)
{
    ASSERT_EQ(shell.pShellRun(kShell, {"-c", "echo $$; exec sleep 600"}), 0);
    const int pid = printedPid();
    shell.pShellStopFlagSet();
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_TRUE(processGone(pid));
}

TEST_F(RealChildTest, ASecondRunEndsTheFirstProgramBeforeStartingItsOwn)
{
    ASSERT_EQ(shell.pShellRun(kShell, {"-c", "echo $$; exec sleep 600"}), 0);
    const int first = printedPid();
    terminal.updates.clear();
    ASSERT_EQ(shell.pShellRun(kShell, {"-c", "echo $$; exec sleep 600"}), 0);
    EXPECT_TRUE(processGone(first));
    const int second = printedPid();
    EXPECT_NE(first, second);
    shell.pShellStopFlagSet();
    EXPECT_TRUE(processGone(second));
}

TEST_F(RealChildTest, EndingARunEndsEveryProgramTheStudentsProgramStarted)
{
    // The program starts another one and waits for it, as subprocess.Popen(["sleep", ...]) does.
    const QStringList program = {"-c", "sleep 987 & echo $!; wait"};
    const struct {
        const char* road;
        std::function<void(std::unique_ptr<modShell>&)> end;
    } roads[] = {
        {"a new Run", [](auto& shell) { shell->pShellRun(kShell, {"-c", "exit 0"}); }},
        {"closing the main window", [](auto& shell) { shell->pShellStopFlagSet(); }},
        {"closing the terminal", [](auto& shell) { shell->endRun(); }},
        {"closing the launcher", [](auto& shell) { shell.reset(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        FakeRunTerminal output;
        auto ownShell = std::make_unique<modShell>(factory, output, mainWindow, health, clock);
        ASSERT_EQ(ownShell->pShellRun(kShell, program), 0);
        runEventLoopUntil([&] {
            ownShell->pShellPoll();
            return output.textOfType(TerminalUpdate::OutputGreen).find('\n') != std::string::npos;
        });
        const int sleeper = std::stoi(output.textOfType(TerminalUpdate::OutputGreen));
        const qint64 group = groupOf(sleeper);
        const bool groupOfItsOwn = group > 0 && group != groupOf(::getpid());
        EXPECT_TRUE(groupOfItsOwn);
        road.end(ownShell);
        if (!groupOfItsOwn) {
            ::kill(sleeper, SIGKILL); // never the group: it would be this test's own
            continue;
        }
        EXPECT_TRUE(runEventLoopUntil([&] { return livingMembers(group) == 0; }));
        if (livingMembers(group) != 0)
            ::kill(-pid_t(group), SIGKILL);
    }
}

TEST_F(RealChildTest, AProgramThatEndsAtOnceStillHasAllItsOutputRead)
{
    ASSERT_EQ(shell.pShellRun(kShell, {"-c", "seq 1 20000"}), 0);
    ASSERT_TRUE(pollUntilEnded());
    const std::string out = terminal.textOfType(TerminalUpdate::OutputGreen);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 20000);
    EXPECT_EQ(out.substr(out.size() - 6), "20000\n");
}

TEST_F(RealChildTest, CaptureKeepsTheFirstTenLines)
{
    EXPECT_EQ(shell.pShellCapture(kShell, {"-c", "seq 1 12"}), 10);
    EXPECT_EQ(shell.pShellCaptureLine(0), "1");
    EXPECT_EQ(shell.pShellCaptureLine(9), "10");
    EXPECT_EQ(shell.pShellCaptureLine(10), "");
}

TEST_F(RealChildTest, CaptureReadsWhileTheCommandRunsSoALongOutputNeverStallsIt)
{
    // Far more than a pipe holds: a capture that read only at the end would never see the end.
    EXPECT_EQ(shell.pShellCapture(kShell, {"-c", "seq 1 300000; echo done"}), 10);
    EXPECT_EQ(shell.pShellCaptureLine(9), "10");
}

TEST_F(RealChildTest, CaptureEndsACommandThatOutlivesItsTimeLimit)
{
    const std::int64_t before = clock.nowMs();
    EXPECT_EQ(shell.pShellCapture(kShell, {"-c", "echo first; exec sleep 600"}, 1500), 1);
    EXPECT_LT(clock.nowMs() - before, 5000);
    EXPECT_EQ(shell.pShellCaptureLine(0), "first");
}

TEST_F(RealChildTest, AFailedCaptureForgetsTheEarlierLines)
{
    ASSERT_EQ(shell.pShellCapture(kShell, {"-c", "echo kept"}), 1);
    EXPECT_EQ(shell.pShellCapture("/nonexistent/which", {}), -1);
    EXPECT_EQ(shell.pShellCaptureLine(0), "");
}

} // namespace
