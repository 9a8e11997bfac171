// How long a program that prints 200,000 lines takes until its last line is in the terminal
// store, read through the process wrapper on the 15 ms poll, against the same program with its
// output sent to /dev/null. Also the longest poll and the longest gap between polls, which bound
// how long the window could take to answer a key. Then the same through the program's whole run
// path, window included: Run, the launch on the housekeeping tick, the poll and the terminal
// window shown and painting (offscreen), with a 5 ms timer standing for the user's keys.
#include "RunBenchStandIns.h"
#include "common/AppSettings.h"
#include "platform/Clock.h"
#include "platform/ui/QtClipboard.h"
#include "run/PosixChildProcess.h"
#include "run/RunHost.h"
#include "run/TerminalCore.h"
#include "run/modShell.h"
#include "run/ui/RunSubsystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 200000;
constexpr int kRounds = 5;
const QString kPython = QStringLiteral("/usr/bin/python3");
// The same program as the document a student runs: "run.py" with CR LF line ends.
const char* kSource = "for i in range(200000): print(i)\r\n";
// The interpreter is started with -u so its output is unbuffered. The code string must print
// kLines lines, because both loops stop on that count.
const QStringList kProgram = {"-u", "-c", "for i in range(200000): print(i)"};
constexpr int kKeyIntervalMs = 5;

class StoreTerminal final : public RunTerminal {
public:
    // The character width is fixed at 7 for whatever height is asked for.
    TerminalCore core{[](int height) { return clsTermText::CharSize{7, height}; }};
    bool terminalOpen() const override { return true; }
    // Output goes straight into the store. Run start and the task timer do nothing, so only the
    // store's own work is added to the run.
    void pUpdate(std::string_view text, TerminalUpdate type) override { core.pUpdate(text, type); }
    void pRunStart() override {}
    void pTaskTimerSet(int) override {}
};

using NoWindow = NullRunMainWindow;

// This is the baseline: the same program with its output discarded, waiting up to 60 s. It
// includes interpreter start-up, as the terminal runs do.
double toDevNullMs()
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(kPython, kProgram);
    process.waitForFinished(60000);
    return double(timer.nsecsElapsed()) / 1e6;
}

struct TerminalRun {
    double totalMs = 0;
    double longestPollMs = 0;
    double longestGapMs = 0;
};

TerminalRun toTerminal()
{
    PosixChildProcessFactory factory;
    StoreTerminal terminal;
    NoWindow window;
    NoHealth health;
    SystemClock clock;
    modShell shell(factory, terminal, window, health, clock);
    TerminalRun result;
    QElapsedTimer total;
    QElapsedTimer sincePoll;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The gap runs from the end of the last poll to the start of this one. It therefore counts
        // event-loop delay, not the poll's own work.
        result.longestGapMs = std::max(result.longestGapMs, double(sincePoll.nsecsElapsed()) / 1e6);
        QElapsedTimer one;
        one.start();
        shell.pShellPoll();
        result.longestPollMs = std::max(result.longestPollMs, double(one.nsecsElapsed()) / 1e6);
        sincePoll.restart();
        // The loop stops once the store holds every line, or after 60 s so that a stalled run
        // still ends.
        if (terminal.core.text().pLineCount() >= kLines || total.elapsed() > 60000)
            loop.quit();
    });
    // The total starts before pShellRun, so the process launch is part of the time.
    total.start();
    shell.pShellRun(kPython, kProgram);
    // This is started just before the timer, so the first gap covers one poll interval.
    sincePoll.start();
    poll.start(modShell::kPollIntervalMs);
    loop.exec();
    result.totalMs = double(total.nsecsElapsed()) / 1e6;
    // A count other than kLines, for example after the 60 s limit, is reported but still timed.
    if (terminal.core.text().pLineCount() != kLines)
        std::printf("warning: %d lines arrived\n", terminal.core.text().pLineCount());
    shell.pShellStopFlagSet();
    return result;
}

class Document final : public RunDocument {
public:
    // The run saves this text as the document, the same program that kProgram passes with -c.
    std::string pSaveText() const override { return kSource; }
    void pTakeFilePath(const QString&) override {}
};

struct WindowRun {
    double totalMs = 0;
    double longestKeyWaitMs = 0;
};

WindowRun throughTheWindow(const art::ArtRegistry& art)
{
    QTemporaryDir home;
    AppSettings settings;
    // The window run uses the same interpreter as the other two measurements.
    settings.General.PythonPath = kPython;
    NoSave saver;
    SystemClock clock;
    QtClipboard clipboard;
    Document document;
    NoHealth health;
    BenchMainWindow owner;
    owner.setGeometry(0, 0, 600, 500);
    owner.show();
    RunSubsystem run({settings, saver, clock, clipboard, home.path(), health});
    run.attachArt(art);
    owner.run = &run;
    run.attachMainWindow(runWindowParts(&owner));
    run.attachDocument(&document);

    WindowRun result;
    QElapsedTimer total;
    QElapsedTimer sinceKey;
    QEventLoop loop;
    QTimer key;
    QObject::connect(&key, &QTimer::timeout, &loop, [&] {
        // The timer is due every 5 ms, so a wait much longer than that means the event loop was
        // busy for that long before it could answer a key.
        result.longestKeyWaitMs =
            std::max(result.longestKeyWaitMs, double(sinceKey.nsecsElapsed()) / 1e6);
        sinceKey.restart();
        // This is null until the run has shown the terminal, hence the check before reading its
        // store.
        frmTerminal* terminal = run.terminal();
        // The command line and the empty line after it come before the program's lines.
        if ((terminal && terminal->core().text().pLineCount() >= kLines + 2)
            || total.elapsed() > 60000)
            loop.quit();
    });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] { run.pEditor_EvalTick(); });
    total.start();
    run.pEditor_Run();
    // These two ticks are called directly, so the launch does not wait for the 100 ms timer's
    // first timeout.
    run.pEditor_EvalTick();
    run.pEditor_EvalTick();
    tick.start(100);
    sinceKey.start();
    key.start(kKeyIntervalMs);
    loop.exec();
    result.totalMs = double(total.nsecsElapsed()) / 1e6;
    run.pShellStopFlagSet();
    // The main window is detached with empty parts before the locals are destroyed.
    run.attachMainWindow({});
    return result;
}

// This takes the upper middle of a sorted copy; with kRounds = 5 that is element 2, the true
// middle.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // This sets the offscreen platform unless one was chosen, creates the application and loads
    // the picture sheets that throughTheWindow draws from.
    BenchApplication bench(argc, argv);
    const art::ArtRegistry& art = bench.art;
    std::vector<double> devNull;
    std::vector<double> terminal;
    std::vector<double> window;
    double longestPoll = 0;
    double longestGap = 0;
    double longestKeyWait = 0;
    // Each round runs all three measurements in turn, so they see similar machine load.
    for (int round = 0; round < kRounds; ++round) {
        devNull.push_back(toDevNullMs());
        const TerminalRun run = toTerminal();
        terminal.push_back(run.totalMs);
        longestPoll = std::max(longestPoll, run.longestPollMs);
        longestGap = std::max(longestGap, run.longestGapMs);
        const WindowRun shown = throughTheWindow(art);
        window.push_back(shown.totalMs);
        longestKeyWait = std::max(longestKeyWait, shown.longestKeyWaitMs);
        std::printf("  round %d: terminal %.1f ms (poll gap %.1f ms), window %.1f ms "
                    "(longest wait %.1f ms)\n",
                    round + 1, run.totalMs, run.longestGapMs, shown.totalMs,
                    shown.longestKeyWaitMs);
    }
    // The ratios below divide by this baseline; for example, 300 ms against 200 ms prints 1.50x.
    const double base = median(devNull);
    const double ours = median(terminal);
    const double whole = median(window);
    std::printf("program printing %d lines, median of %d rounds\n", kLines, kRounds);
    std::printf("  output to /dev/null:           %8.1f ms\n", base);
    std::printf("  last line in the terminal:     %8.1f ms  (%.2fx)\n", ours, ours / base);
    std::printf("  longest single poll:           %8.1f ms\n", longestPoll);
    std::printf("  longest gap between polls:     %8.1f ms\n", longestGap);
    std::printf("  through Run and the window:    %8.1f ms  (%.2fx)\n", whole, whole / base);
    std::printf("  longest wait of a 5 ms timer:  %8.1f ms\n", longestKeyWait);
    return 0;
}
