// The main window with the real run subsystem behind it: where the keyboard goes after F5 runs a
// program that asks for input, and after a click back in the editor.
#include "shell/mainwindow/ui/MainWindowRunParts.h"
#include "shell/ui/frmMain.h"

#include "controls/ui/FocusKeys.h"
#include "controls/ui/MouseEvents.h"
#include "fakes/EventLoopWait.h"
#include "run/ui/frmTerminal.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct MainWindowRunKeyboardTest : ::testing::Test, MainWindowRunParts {
    static void pressIntoFocus(Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        return runEventLoopUntil(done, {}, 5);
    }
};

} // namespace

TEST_F(MainWindowRunKeyboardTest, AnswersGoToTheProgramAndAClickInTheEditorTakesTheKeyboardBack)
{
    frmMain launcher(runContext);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    main->show();
    main->activateWindow();
    main->setFocus();
    ASSERT_TRUE(waitFor([main] { return QApplication::focusWidget() == main; }));
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    ASSERT_FALSE(python.isEmpty());
    settings.appSettings().General.PythonPath = python;
    const QByteArray source =
        "answer = input(\"Guess: \")\r\nprint(\"got:[\" + answer + \"]\")\r\n";
    QFile file(home.filePath("guess.py"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(source);
    file.close();
    modEditor& editor = withRun.editor();
    editor.pEditor_FileOpen(file.fileName(), true);
    const std::string text = editor.activeDocument()->text();

    pressIntoFocus(Qt::Key_F5);
    frmTerminal* terminal = run.terminal();
    ASSERT_NE(terminal, nullptr);
    ASSERT_TRUE(
        waitFor([terminal] { return QApplication::focusWidget() == terminal->inputLine(); }));
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        main->tmrEval_Timer();
    }
    keys::typeIntoFocus(QStringLiteral("Bob\r"));
    ASSERT_TRUE(waitFor([this] { return !run.shell().pShellRunning(); }));
    EXPECT_EQ(terminal->core().text().pVisibleLines().back().text, "Guess: got:[Bob]")
        << "the prompt stays on its line: nothing typed is echoed";
    EXPECT_EQ(editor.activeDocument()->text(), text) << "the answer is no edit of the source";
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);

    // A click in the editor: the window system activates the window it lands in (Qt's own xcb
    // code does so where no window manager runs), then the press reaches the editor.
    main->activateWindow();
    mouse::click(main, QPoint(200, 200));
    ASSERT_TRUE(waitFor([main] { return QApplication::focusWidget() == main; }));
    EXPECT_EQ(QApplication::activeWindow(), main);
    keys::typeIntoFocus(QStringLiteral("x"));
    EXPECT_EQ(editor.activeDocument()->text().size(), text.size() + 1);
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
}
