// Key to screen in the real main window: the time from a typed key reaching the window to the end
// of the first repaint after it (painted and handed to the display), in a 100,000-line Python
// file. Run it on a display, for example:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/KeyToScreenBench
// It types 50 keys at 10 a second (a letter, then Backspace, so the line keeps its length) and
// prints the median, the 90th percentile and the largest time, and the shares of the key's own
// handling and of the paint handler.
#include "PythonText.h"
#include "platform/Clock.h"
#include "platform/UserFolders.h"
#include "run/RunServices.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"
#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 100000;
constexpr int kKeys = 50;
constexpr int kKeyIntervalMs = 100;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Stamps the moment a key reaches the main window, the moment its handling returns, and the end
// of the first window update after it: Qt paints and flushes a top-level window's dirty region
// to the display while it handles the window's UpdateRequest.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* window = nullptr;
    std::vector<double> keyToScreen; // ms from the key to the end of the first update
    std::vector<double> keyOnly;     // ms the key's own handling took
    std::vector<double> paintOnly;   // ms the window's paint handler took, after a key

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (receiver != window || !window)
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::KeyPress) {
            m_keyAt = Clock::now();
            m_waiting = true;
            const bool handled = QApplication::notify(receiver, event);
            keyOnly.push_back(msSince(m_keyAt));
            return handled;
        }
        if (event->type() == QEvent::Paint && m_waiting) {
            const Clock::time_point start = Clock::now();
            const bool handled = QApplication::notify(receiver, event);
            paintOnly.push_back(msSince(start));
            return handled;
        }
        if (event->type() == QEvent::UpdateRequest && m_waiting) {
            const bool handled = QApplication::notify(receiver, event);
            keyToScreen.push_back(msSince(m_keyAt));
            m_waiting = false;
            return handled;
        }
        return QApplication::notify(receiver, event);
    }

private:
    Clock::time_point m_keyAt;
    bool m_waiting = false;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

} // namespace

int main(int argc, char** argv)
{
    TimedApplication app(argc, argv);
    QTemporaryDir home;
    const QString path = home.filePath("long.py");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QByteArray::fromStdString(pythonText(kLines, "\r\n")));
    }
    SystemClock clock;
    modIniFileQV settings(home.path());
    SysFolders folders;
    StandardUserFolders special;
    MainWindowEditor documents(settings, folders, special);
    RunServices run;
    ShellState shell;
    modEditor& editor = documents.editor();
    ShellContext context{settings, shell, clock, editor, editor, run, {}, {}, {}, {}, {}};
    context.editor = &documents;
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    main->resize(900, 700);
    main->show();
    main->activateWindow();
    editor.pEditor_FileOpen(path, true);
    // Typing goes into the middle of the file, the view scrolled there.
    editor.pEditor_OutlineGoToLine(QString::number(kLines / 2) + " x");
    app.window = main;

    int sent = 0;
    QTimer keys;
    keys.setInterval(kKeyIntervalMs);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (sent == kKeys) {
            keys.stop();
            // exit, not quit: quit asks the windows to close, and the main window asks first.
            QTimer::singleShot(300, &app, [] { QCoreApplication::exit(0); });
            return;
        }
        const bool letter = sent % 2 == 0;
        auto* key = new QKeyEvent(QEvent::KeyPress, letter ? Qt::Key_X : Qt::Key_Backspace,
                                  Qt::NoModifier, letter ? QStringLiteral("x") : QString());
        QCoreApplication::postEvent(main, key);
        ++sent;
    });
    // A second for the window to be shown and painted before the first key.
    QTimer::singleShot(1000, &keys, [&keys] { keys.start(); });
    app.exec();

    std::printf("keys %d, repaints measured %zu\n", sent, app.keyToScreen.size());
    std::printf("key to screen: median %.2f ms, 90th percentile %.2f ms, largest %.2f ms\n",
                percentile(app.keyToScreen, 0.5), percentile(app.keyToScreen, 0.9),
                percentile(app.keyToScreen, 1.0));
    std::printf("the key alone: median %.2f ms, 90th percentile %.2f ms\n",
                percentile(app.keyOnly, 0.5), percentile(app.keyOnly, 0.9));
    std::printf("the paint alone: median %.2f ms, 90th percentile %.2f ms\n",
                percentile(app.paintOnly, 0.5), percentile(app.paintOnly, 0.9));
    return 0;
}
