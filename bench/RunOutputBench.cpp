// How long a program that prints 200,000 lines takes until its last line is in the terminal
// store, read through the process wrapper on the 15 ms poll, against the same program with its
// output sent to /dev/null. Also the longest poll and the longest gap between polls, which bound
// how long the window could take to answer a key.
#include "effects/HealthEvent.h"
#include "platform/Clock.h"
#include "run/QtChildProcess.h"
#include "run/RunHost.h"
#include "run/TerminalCore.h"
#include "run/modShell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 200000;
constexpr int kRounds = 5;
const QString kPython = QStringLiteral("/usr/bin/python3");
const QStringList kProgram = {"-u", "-c", "for i in range(200000): print(i)"};

class StoreTerminal final : public RunTerminal {
public:
    TerminalCore core{[](int height) { return clsTermText::CharSize{7, height}; }};
    bool terminalOpen() const override { return true; }
    void pUpdate(std::string_view text, int type) override { core.pUpdate(text, type); }
    void pRunStart() override {}
    void pTaskTimerSet(int) override {}
};

class NoWindow final : public RunMainWindow {
public:
    void pShowMessage(const QString&, bool) override {}
    void pShowStandardMessage(int, const QString&) override {}
    void pShowMessageForUpload(const QString&) override {}
    void pTerminalShow() override {}
    void pEditor_CaptionSet(const QString&, bool) override {}
    void pEditor_EffectStop(bool) override {}
    void pEditor_EffectIdleTick(bool) override {}
};

class NoHealth final : public HealthEvents {
public:
    void pHealthEvent(HealthEvent) override {}
};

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
    QtChildProcessFactory factory;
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
        result.longestGapMs = std::max(result.longestGapMs, double(sincePoll.nsecsElapsed()) / 1e6);
        QElapsedTimer one;
        one.start();
        shell.pShellPoll();
        result.longestPollMs = std::max(result.longestPollMs, double(one.nsecsElapsed()) / 1e6);
        sincePoll.restart();
        if (terminal.core.text().pLineCount() >= kLines || total.elapsed() > 60000)
            loop.quit();
    });
    total.start();
    shell.pShellRun(kPython, kProgram);
    sincePoll.start();
    poll.start(modShell::kPollIntervalMs);
    loop.exec();
    result.totalMs = double(total.nsecsElapsed()) / 1e6;
    if (terminal.core.text().pLineCount() != kLines)
        std::printf("warning: %d lines arrived\n", terminal.core.text().pLineCount());
    shell.pShellStopFlagSet();
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> devNull;
    std::vector<double> terminal;
    double longestPoll = 0;
    double longestGap = 0;
    for (int round = 0; round < kRounds; ++round) {
        devNull.push_back(toDevNullMs());
        const TerminalRun run = toTerminal();
        terminal.push_back(run.totalMs);
        longestPoll = std::max(longestPoll, run.longestPollMs);
        longestGap = std::max(longestGap, run.longestGapMs);
    }
    const double base = median(devNull);
    const double ours = median(terminal);
    std::printf("program printing %d lines, median of %d rounds\n", kLines, kRounds);
    std::printf("  output to /dev/null:        %8.1f ms\n", base);
    std::printf("  last line in the terminal:  %8.1f ms  (%.2fx)\n", ours, ours / base);
    std::printf("  longest single poll:        %8.1f ms\n", longestPoll);
    std::printf("  longest gap between polls:  %8.1f ms\n", longestGap);
    return 0;
}
