// Speed of the editor tools on a 100,000-line document: Find Next wherever the next match is
// (a step that has to go once around the whole buffer is the worst), opening the outline window
// until its list is filled and painted, and the auto-complete list from the end of its delay
// until it is painted. Windows are offscreen (QT_QPA_PLATFORM=offscreen unless set).
#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "common/QtTextMeasure.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "editor/EditorHost.h"
#include "editor/modEditor.h"
#include "platform/Clock.h"
#include "platform/ui/QtClipboard.h"
#include "platform/ui/QtFileDialogs.h"
#include "tools/ui/ToolsSubsystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 100000;
constexpr int kRounds = 7;

// A Python program of kLines lines, about 30 bytes each, with a def every ten lines; the lines
// in marked hold the search word instead.
std::string pythonText(std::initializer_list<int> marked)
{
    static const char* const kBlock[] = {
        "class Point(object):",     "    def __init__(self, x, y):",
        "        self.x = x  # abscissa", "        self.y = y * 2.5 + 10",
        "    def norm(self):",      "        return (self.x ** 2 + self.y ** 2) ** 0.5",
        "print('value:', Point(3, 4).norm())", "for i in range(10):",
        "    if i % 2 == 0: print(str(i))", "    total = i + 1",
    };
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        const bool mark = std::find(marked.begin(), marked.end(), i) != marked.end();
        text += mark ? "    needle = 1" : kBlock[i % 10];
        text += '\r';
    }
    return text;
}

class NoSaver final : public IniSectionSaver {
public:
    int pIniFile_SaveSections(std::int32_t) override { return 0; }
};

using BenchHost = NullEditorHost;

// The main window's part: tmrAutoComplete as the main window sets it up.
class BenchMainWindow final : public QWidget, public ToolsMainWindow {
public:
    BenchMainWindow() { timer.setTimerType(Qt::PreciseTimer); }
    QWidget* toolOwner() override { return this; }
    void pAutoCompleteTimerSet(int intervalMs) override
    {
        if (intervalMs < 1) {
            timer.stop();
            return;
        }
        timer.start(intervalMs);
        due.start();
        dueMs = intervalMs;
    }
    QTimer timer;
    QElapsedTimer due;
    int dueMs = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Bench {
    AppSettings settings;
    NoSaver saver;
    SystemClock clock;
    QtTextMeasure measure;
    QtClipboard clipboard;
    QtFileDialogs dialogs;
    BenchHost host;
    art::ArtRegistry art;
    ToolsSubsystem tools{{settings, saver, clock, dialogs}};
    modEditor editor{settings, measure, clipboard, host, nullptr, &tools.autoComplete()};
    BenchMainWindow window;

    Bench()
    {
        art::addFrameSheets(art);
        art::addControlSheets(art);
        editor.pEditor_FormResize(800, 600);
        tools.attachArt(art);
        tools.attachEditor(&editor);
        tools.attachMainWindow(&window);
        window.setGeometry(50, 50, 800, 600);
        window.show();
        tools.pLoadAtStartup();
    }
    ~Bench() { tools.attachMainWindow(nullptr); }
};

// Find Next steps between the matches of one search word: each step scans from the last match
// to the next one, wrapping at the end, so the steps cover every distance the cases set up.
void findNext(Bench& b)
{
    std::printf("Find Next, %d lines:\n", kLines);
    const struct {
        const char* name;
        std::initializer_list<int> marked;
    } cases[] = {{"matches on lines 1 and 101", {0, 100}},
                 {"matches on lines 1 and 50,001", {0, kLines / 2}},
                 {"one match: each step a whole turn", {kLines / 2}}};
    for (const auto& c : cases) {
        b.editor.pEditor_OpenSample(pythonText(c.marked), "find.py");
        b.editor.findState().SearchText = QStringLiteral("needle");
        b.editor.pEditor_Find(0);
        std::vector<double> ms;
        for (int i = 0; i < kRounds * 2; ++i) {
            QElapsedTimer t;
            t.start();
            b.editor.pEditor_Find(1);
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("  %-36s median %6.2f ms  worst %6.2f ms\n", c.name, median(ms),
                    *std::max_element(ms.begin(), ms.end()));
        b.editor.pEditor_DocClose();
    }
}

// From the command to a filled and painted list.
void outline(Bench& b)
{
    b.editor.pEditor_OpenSample(pythonText({}), "outline.py");
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer t;
        t.start();
        b.tools.showOutline();
        b.tools.outlineWindow()->repaint();
        ms.push_back(t.nsecsElapsed() / 1e6);
        delete b.tools.outlineWindow();
    }
    std::printf("Outline window opened on %d lines: median %.1f ms, worst %.1f ms\n", kLines,
                median(ms), *std::max_element(ms.begin(), ms.end()));
    b.editor.pEditor_DocClose();
}

// The delay timer's due time to the list painted on the screen.
void autoCompleteList(Bench& b)
{
    std::vector<double> late;
    for (int i = 0; i < kRounds; ++i) {
        QObject::disconnect(&b.window.timer, nullptr, nullptr, nullptr);
        QObject::connect(&b.window.timer, &QTimer::timeout, [&] {
            b.tools.autoCompleteTimerEvent();
            b.tools.autoCompleteList()->repaint();
            late.push_back(b.window.due.nsecsElapsed() / 1e6 - b.window.dueMs);
            QApplication::exit();
        });
        b.tools.autoComplete().pFindLibrary("math");
        b.tools.autoComplete().pTimerStart(100, 100);
        QApplication::exec();
        b.tools.closeAutoCompletePopUps();
        QApplication::processEvents();
    }
    std::printf("Auto-complete list (Delay 3, 600 ms): painted %.1f ms after the delay ended "
                "(median), worst %.1f ms; one frame is 16.7 ms\n",
                median(late), *std::max_element(late.begin(), late.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench bench;
    findNext(bench);
    outline(bench);
    autoCompleteList(bench);
    return 0;
}
