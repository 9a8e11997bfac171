// The child run's rules against a scripted child: which stream goes where, the error mark, the
// poll timer, input line ends, and that an old program is ended before a new one starts.
#include "run/modShell.h"

#include "fakes/FakeChildProcess.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDesktopLauncher.h"
#include "fakes/FakeRunHost.h"

#include <gtest/gtest.h>

namespace {

// Each test gets fresh fakes for the child factory, terminal, main window, health events and
// clock; tests script a child's streams and running state, then call pShellPoll.
class ShellTest : public testing::Test {
protected:
    FakeChildProcessFactory factory;
    FakeRunTerminal terminal;
    FakeRunMainWindow mainWindow;
    FakeHealthEvents health;
    FakeClock clock;
    // Declared after the fakes it takes, so they are built before it and destroyed after it.
    modShell shell{factory, terminal, mainWindow, health, clock};

    // Runs a Python command expecting 0 and returns the child the factory made last.
    FakeChild& startChild()
    {
        EXPECT_EQ(shell.pShellRun("/usr/bin/python3", {"-u", "/home/run.py"}), 0);
        return factory.last();
    }
};

// One poll with both streams filled delivers output before error; 3 and 2 are the TerminalUpdate
// types of the green and red text.
TEST_F(ShellTest, OutputIsGreenErrorIsRedOutputFirst)
{
    FakeChild& child = startChild();
    child.output = "hello\n";
    child.error = "oops\n";
    shell.pShellPoll();
    const std::vector<FakeRunTerminal::Update> expected = {{"hello\n", 3}, {"oops\n", 2}};
    EXPECT_EQ(terminal.updates, expected);
}

// pShellRun sets the timer to kPollIntervalMs; the poll that finds the child ended still delivers
// its last output, then sets the timer to 0.
TEST_F(ShellTest, StartsThePollAndStopsItWhenTheChildHasEndedAndAllIsRead)
{
    FakeChild& child = startChild();
    EXPECT_EQ(terminal.timerSettings, std::vector<int>{modShell::kPollIntervalMs});
    child.output = "last words";
    child.running = false;
    shell.pShellPoll();
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "last words");
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_EQ(terminal.timerSettings, (std::vector<int>{modShell::kPollIntervalMs, 0}));
}

TEST_F(ShellTest, AFailedStartKeepsTheSystemTextAndStartsNoPoll)
{
    factory.nextStartSucceeds = false;
    EXPECT_EQ(shell.pShellRun("/missing/python3", {}), -1);
    EXPECT_EQ(shell.pShellErrorText(), "execvp: No such file or directory");
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_TRUE(terminal.timerSettings.empty());
}

// Each case builds its own shell with fresh health and window fakes, so counts do not add across
// cases. "error: one" and "ERROR: two" count once, since the mark counts once per chunk in any
// case; "Error" with no colon counts nothing.
TEST_F(ShellTest, ErrorMarkInTheErrorStreamCountsOncePerChunkInAnyCase)
{
    struct Case {
        std::string error;
        int events;
    };
    const Case cases[] = {{"Traceback\nValueError: bad\n", 1},
                          {"error: one\nERROR: two\n", 1},
                          {"no mark here\n", 0},
                          {"Error", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        FakeHealthEvents fresh;
        FakeRunMainWindow window;
        modShell local(factory, terminal, window, fresh, clock);
        local.pShellRun("/usr/bin/python3", {});
        factory.last().error = c.error;
        local.pShellPoll();
        EXPECT_EQ(fresh.count(HealthEvent::heError), c.events);
        EXPECT_EQ(window.jokeBoxes, c.events);
    }
}

TEST_F(ShellTest, ErrorMarkInTheOutputStreamCountsNothing)
{
    startChild().output = "ValueError: printed, not raised\n";
    shell.pShellPoll();
    EXPECT_TRUE(health.events.empty());
}

// The child's output is still read, leaving it empty, but nothing reaches the closed terminal; the
// error mark still counts.
TEST_F(ShellTest, WhileTheTerminalIsClosedOutputIsDrainedAndDroppedButErrorsStillCount)
{
    FakeChild& child = startChild();
    terminal.open = false;
    child.output = "unseen\n";
    child.error = "NameError: x\n";
    shell.pShellPoll();
    EXPECT_TRUE(terminal.updates.empty());
    EXPECT_TRUE(child.output.empty());
    EXPECT_EQ(health.count(HealthEvent::heError), 1);
}

// A flood of 2 * kReadLimitPerPoll + 10 bytes takes three polls: the limit, the limit, then 10.
TEST_F(ShellTest, EachPollMovesABoundedAmountSoAFloodNeverHoldsTheWindow)
{
    FakeChild& child = startChild();
    child.output.assign(modShell::kReadLimitPerPoll * 2 + 10, 'x');
    shell.pShellPoll();
    ASSERT_EQ(terminal.updates.size(), 1u);
    EXPECT_EQ(terminal.updates[0].text.size(), modShell::kReadLimitPerPoll);
    shell.pShellPoll();
    shell.pShellPoll();
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen).size(),
              modShell::kReadLimitPerPoll * 2 + 10);
}

// kBacklogLimit + 106 unread bytes shrink to kBacklogLimit - kReadLimitPerPoll in one poll, and
// the newest bytes stay.
TEST_F(ShellTest, UnreadOutputBeyondTheBacklogLimitIsDroppedOldestFirst)
{
    FakeChild& child = startChild();
    child.output.assign(modShell::kBacklogLimit + 100, 'o');
    child.output.append("newest");
    shell.pShellPoll();
    EXPECT_EQ(child.output.size(), modShell::kBacklogLimit - modShell::kReadLimitPerPoll);
    EXPECT_EQ(child.output.substr(child.output.size() - 6), "newest");
}

TEST_F(ShellTest, TypedInputEndsWithLineFeed)
{
    const std::pair<QString, std::string> cases[] = {
        {"abc", "abc\n"},
        {"abc\r\n", "abc\n"},
        {"abc\r", "abc\n"},
        {"a\r\nb", "a\nb\n"},
        {"", "\n"}, // Enter on an empty line answers input("Press Enter to continue")
        {QString::fromUtf8("caf\xc3\xa9 \xe2\x86\x92"), "caf\xc3\xa9 \xe2\x86\x92\n"}};
    // CR LF and a lone CR become LF, one LF closes the text, UTF-8 passes unchanged, and the
    // result is the byte count sent; each case starts a new child, which ends the last one.
    for (const auto& [typed, sent] : cases) {
        SCOPED_TRACE(typed.toStdString());
        FakeChild& child = startChild();
        EXPECT_EQ(shell.pShellWrite(typed), int(sent.size()));
        EXPECT_EQ(child.input, sent);
    }
}

// With no child, or one that has ended and holds no streams, a write gives -1 and sends nothing.
TEST_F(ShellTest, InputWithoutARunningChildIsMinusOne)
{
    EXPECT_EQ(shell.pShellWrite("abc"), -1);
    EXPECT_EQ(shell.pShellWrite(""), -1);
    FakeChild& child = startChild();
    child.running = false;
    EXPECT_EQ(shell.pShellWrite("late"), -1);
    EXPECT_TRUE(child.input.empty());
}

// A character cut between two polls waits for the next and is shown as one "?"; the error stream
// decodes on its own, so its stray 0xFF is one "?".
TEST_F(ShellTest, OutputBeyondAsciiShowsOneQuestionMarkPerCharacterEvenWhenAReadCutsIt)
{
    FakeChild& child = startChild();
    child.output = "caf\xc3"; // the read ends inside the second byte of "é"
    shell.pShellPoll();
    child.output = "\xa9 \xf0\x9f\x90\x8d ok\n";
    child.error = "bad \xff byte\n";
    shell.pShellPoll();
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "caf? ? ok\n");
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::ErrorRed), "bad ? byte\n");
}

// When the child ends, a character still cut is shown as one "?".
TEST_F(ShellTest, ACharacterStillCutWhenTheProgramEndsIsMarked)
{
    FakeChild& child = startChild();
    child.output = "end\xe2\x86";
    child.running = false;
    shell.pShellPoll();
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "end?");
}

// Starting a second run stops the first child once and releases it.
TEST_F(ShellTest, ANewRunEndsTheProgramStillRunningFromTheLastOne)
{
    FakeChild& first = startChild();
    FakeChild& second = startChild();
    EXPECT_EQ(first.stopCount, 1);
    EXPECT_TRUE(first.released);
    EXPECT_TRUE(second.running);
    EXPECT_EQ(factory.children.size(), 2u);
}

// A program the child started (subprocess.Popen of another script) writes into the same streams
// and may go on after the child has ended: the run lasts until both streams have ended.
TEST_F(ShellTest, TheRunLastsWhileAProgramTheChildStartedStillHoldsItsStreams)
{
    FakeChild& child = startChild();
    child.output = "parent done\n";
    child.running = false;
    // The child has ended but its streams are still held: the run goes on, input is still taken,
    // the error mark counts and the timer keeps its interval.
    child.streamsHeld = true;
    shell.pShellPoll();
    EXPECT_TRUE(shell.pShellRunning());
    EXPECT_EQ(shell.pShellWrite("go"), 3); // the program it started may read the input line
    child.output = "from the helper\n";
    child.error = "helper: Error: late\n";
    shell.pShellPoll();
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::OutputGreen), "parent done\nfrom the helper\n");
    EXPECT_EQ(terminal.textOfType(TerminalUpdate::ErrorRed), "helper: Error: late\n");
    EXPECT_EQ(health.count(HealthEvent::heError), 1);
    EXPECT_EQ(terminal.timerSettings.back(), modShell::kPollIntervalMs);

    // Once the streams end the run is over, the timer goes to 0, and the child is not stopped.
    child.streamsHeld = false;
    shell.pShellPoll();
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_EQ(terminal.timerSettings.back(), 0);
    EXPECT_EQ(child.stopCount, 0); // a run that is over is not stopped: nothing is left to end
}

// Without a run no timer is set. With a run, even one left only with held streams, endRun stops
// and releases the child, clears the stop flag, sets the timer to 0 and makes writes fail.
TEST_F(ShellTest, EndingTheRunStopsTheProgramAndItsPollAsANewRunDoes)
{
    shell.endRun(); // without a run: nothing
    EXPECT_TRUE(terminal.timerSettings.empty());
    FakeChild& child = startChild();
    child.running = false;
    child.streamsHeld = true; // only a program it started is left
    shell.endRun();
    EXPECT_EQ(child.stopCount, 1);
    EXPECT_TRUE(child.released);
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_FALSE(shell.pShellStopFlag());
    EXPECT_EQ(terminal.timerSettings.back(), 0);
    EXPECT_EQ(shell.pShellWrite("late"), -1);
}

// pShellStopFlagSet sets the flag and ends the running child at once, timer included.
TEST_F(ShellTest, ClosingTheMainWindowEndsARunningProgram)
{
    FakeChild& child = startChild();
    shell.pShellStopFlagSet();
    EXPECT_TRUE(shell.pShellStopFlag());
    EXPECT_EQ(child.stopCount, 1);
    EXPECT_FALSE(shell.pShellRunning());
    EXPECT_EQ(terminal.timerSettings.back(), 0);
}

// The launcher is asked for a terminal in the given folder; if it fails the result is -1 and the
// main window shows an alert.
TEST_F(ShellTest, TheCommandWindowOpensInTheProgramHomeOrSaysWhyNot)
{
    FakeDesktopLauncher desktop;
    EXPECT_EQ(shell.pCmdWindowOpen(desktop, "/home/ann/.config/QVCoder"), 0);
    EXPECT_EQ(desktop.requests, QStringList{"terminal /home/ann/.config/QVCoder"});
    EXPECT_TRUE(mainWindow.alertTitles.empty());

    desktop.answer = false; // no terminal emulator installed
    EXPECT_EQ(shell.pCmdWindowOpen(desktop, "/home/ann/.config/QVCoder"), -1);
    EXPECT_EQ(mainWindow.alertTitles, std::vector<QString>{"Alert: No Terminal Window"});
}

} // namespace
