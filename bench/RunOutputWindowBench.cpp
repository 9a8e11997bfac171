// The run path as the program has it, window included: Run, the launch on the housekeeping tick,
// the 15 ms poll and the terminal window shown and painting (offscreen), for a program that
// prints 200,000 lines, against the same program with its output sent to /dev/null. A 5 ms
// timer stands for the user's keys: the longest wait between its ticks is the longest the
// window could take to answer one.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "platform/Clock.h"
#include "platform/ui/QtClipboard.h"
#include "run/RunHost.h"
#include "run/ui/RunSubsystem.h"
#include "run/ui/frmTerminal.h"
#include "shell/AppSettings.h"
#include "shell/IniSectionSaver.h"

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

// The window run ends when the terminal holds kLines + 2 lines, so this count must match the range
// written in kSource.
constexpr int kLines = 200000;
// With five rounds, median() picks index 2 of the sorted times, the third fastest.
constexpr int kRounds = 5;
constexpr int kKeyIntervalMs = 5;
const QString kPython = QStringLiteral("/usr/bin/python3");
// One string serves both runs: Python gets it through -c, and the Document gives it to Run as the
// editor's saved text.
const char* kSource = "for i in range(200000): print(i)\r\n";

// Claims success with 0 and writes nothing, so the run subsystem's saves leave no ini file behind.
class NoSave final : public IniSectionSaver {
public:
    int pIniFile_SaveSections(std::int32_t) override { return 0; }
};

// Run gets kSource as the document's text, and any file path it reports back is dropped.
class Document final : public RunDocument {
public:
    std::string pSaveText() const override { return kSource; }
    void pTakeFilePath(const QString&) override {}
};

// Every message and editor hook does nothing, except that showing the terminal is passed on to
// `run`, so `run` must be set before Run can ask for the window.
class MainWindow final : public QWidget, public RunMainWindow {
public:
    RunServices* run = nullptr;
    void pShowMessage(const QString&, bool) override {}
    void pShowStandardMessage(int, const QString&) override {}
    void pShowMessageForUpload(const QString&) override {}
    void pTerminalShow() override { run->showTerminal(0, 0); }
    void pEditor_CaptionSet(const QString&, bool) override {}
    void pEditor_EffectStop(bool) override {}
    void pEditor_EffectIdleTick(bool) override {}
};

// The time covers starting the interpreter as well as the printing. The wait gives up after 60 s,
// so a hung program shows up as roughly 60,000 ms.
double toDevNullMs()
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(kPython, {"-u", "-c", QString::fromLatin1(kSource)});
    process.waitForFinished(60000);
    return double(timer.nsecsElapsed()) / 1e6;
}

struct WindowRun {
    double totalMs = 0;
    double longestKeyWaitMs = 0;
};

WindowRun throughTheWindow(const art::ArtRegistry& art)
{
    QTemporaryDir home;
    AppSettings settings;
    settings.General.PythonPath = kPython;
    NoSave saver;
    SystemClock clock;
    QtClipboard clipboard;
    Document document;
    MainWindow owner;
    owner.setGeometry(0, 0, 600, 500);
    owner.show();
    RunSubsystem run({settings, saver, clock, clipboard, home.path()});
    run.attachArt(art);
    // This is set before attachMainWindow and before Run, because pTerminalShow dereferences it.
    owner.run = &run;
    run.attachMainWindow(&owner);
    run.attachDocument(&document);

    WindowRun result;
    QElapsedTimer total;
    QElapsedTimer sinceKey;
    QEventLoop loop;
    QTimer key;
    // Each tick records the gap since the previous one and then checks whether the last line has
    // arrived. It gives up after 60 s, so a run that never finishes still ends the loop.
    QObject::connect(&key, &QTimer::timeout, &loop, [&] {
        result.longestKeyWaitMs =
            std::max(result.longestKeyWaitMs, double(sinceKey.nsecsElapsed()) / 1e6);
        sinceKey.restart();
        frmTerminal* terminal = run.terminal();
        // The command line and the empty line after it come before the program's lines.
        if ((terminal && terminal->core().text().pLineCount() >= kLines + 2)
            || total.elapsed() > 60000)
            loop.quit();
    });
    QTimer tick;
    // The 100 ms timer drives the subsystem's housekeeping tick, which the launch and the poll
    // depend on.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] { run.pEditor_EvalTick(); });
    total.start();
    run.pEditor_Run();
    // Two ticks run right after Run, so the launch does not wait 100 ms for the timer's first
    // tick.
    run.pEditor_EvalTick();
    run.pEditor_EvalTick();
    tick.start(100);
    // sinceKey starts only after the launch ticks, so their cost is not counted as a key wait.
    sinceKey.start();
    key.start(kKeyIntervalMs);
    loop.exec();
    // The total is read on the key tick that saw the last line, so it can run up to about one 5 ms
    // interval past the true finish.
    result.totalMs = double(total.nsecsElapsed()) / 1e6;
    // The run is stopped and loses its window before the locals are destroyed, run first and owner
    // after it.
    run.pShellStopFlagSet();
    run.attachMainWindow(nullptr);
    return result;
}

// The vector is sorted as a copy. With an even count this takes the upper of the two middle
// values, for example index 2 of 4.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    art::ArtRegistry art;
    art::addControlSheets(art);
    art::addFrameSheets(art);
    std::vector<double> devNull;
    std::vector<double> window;
    double longestKeyWait = 0;
    // In each round the /dev/null run comes first, then the window run, so both see similar
    // machine conditions.
    for (int round = 0; round < kRounds; ++round) {
        devNull.push_back(toDevNullMs());
        const WindowRun run = throughTheWindow(art);
        window.push_back(run.totalMs);
        // The wait is reported as the worst over all rounds, not as a median.
        longestKeyWait = std::max(longestKeyWait, run.longestKeyWaitMs);
        std::printf("  round %d: %.1f ms, longest wait %.1f ms\n", round + 1, run.totalMs,
                    run.longestKeyWaitMs);
    }
    const double base = median(devNull);
    const double ours = median(window);
    std::printf("program printing %d lines through Run and the terminal window, median of %d\n",
                kLines, kRounds);
    std::printf("  output to /dev/null:          %8.1f ms\n", base);
    // The ratio is window time over baseline; 900 ms against 300 ms prints 3.00x.
    std::printf("  last line in the terminal:    %8.1f ms  (%.2fx)\n", ours, ours / base);
    std::printf("  longest wait of a 5 ms timer: %8.1f ms\n", longestKeyWait);
    return 0;
}
