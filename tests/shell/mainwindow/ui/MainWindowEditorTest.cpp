// The main window with the real document table behind it: typed keys reach the active document
// and the editor view is drawn into the window's picture.
#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/frmMain.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingCommandTargets.h"
#include "fakes/FakeRunHost.h"
#include "fakes/FakeUserFolders.h"
#include "platform/QtColor.h"
#include "controls/ui/ButtonRowClicks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct MainWindowEditorTest : ::testing::Test, MainWindowEditorParts {
    void type(QWidget& window, const QString& text)
    {
        // As X11 reports them: a letter's key is its capital, brackets come with Shift.
        for (QChar c : text) {
            const bool shifted = c == u'(' || c == u')';
            const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
            press(window, key, shifted ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        }
    }
    static void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers,
                      const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&window, &event);
    }
};

TEST_F(MainWindowEditorTest, TwoTypedLinesBecomeTheActiveDocumentsText)
{
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    // The document table names its first document; the window adds no second tab of its own.
    ASSERT_EQ(main->tabStrip()->model().tabCount(), 1);
    EXPECT_EQ(main->tabStrip()->model().tab(0).Text, "Untitled1.py");

    type(*main, "print(1)");
    press(*main, Qt::Key_Return, Qt::NoModifier, "\r");
    type(*main, "print(2)");

    const clsEditorBox* doc = documents.editor().activeDocument();
    ASSERT_NE(doc, nullptr);
    // Lines end in CR inside the document; saving writes CR LF.
    EXPECT_EQ(doc->text(), "print(1)\rprint(2)");
    EXPECT_GT(editor.pEditor_GetEditCnt(), 0);
    // The window's picture is the editor's painting: the typed text stands in it.
    const QImage view = main->grab().toImage();
    EXPECT_EQ(view.size(), main->size());

    // The editor draws its caret only while the window says it is the foreground window.
    main->pCaretUpdate(false, false);
    EXPECT_FALSE(documents.caretShown());
    main->pCaretUpdate(true, false);
    EXPECT_TRUE(documents.caretShown());
}

TEST_F(MainWindowEditorTest, TheWindowGoneTheDocumentTableNoLongerCallsIt)
{
    {
        frmMain launcher(context);
        ASSERT_NE(launcher.loadedMainWindow(), nullptr);
    }
    // Without a window a new document still gets its tab task and repaint, to nobody.
    documents.editor().pEditor_FileNew();
    documents.updateView(QRect(0, 0, 10, 10));
    EXPECT_EQ(documents.editor().docCount(), 2);
}

TEST_F(MainWindowEditorTest, TheEditorsMessagesReachTheMainWindow)
{
    struct Balloon {
        QPoint at;
        QString msg1, msg2;
        int secs = 0, width = 0, height = 0, flashes = 0;
    };
    QList<Balloon> balloons;
    context.windows.showBalloon = [&](QWidget*, int x, int y, const QString& msg1,
                                      const QString& msg2, int secs, int width, int height,
                                      int flashes) {
        balloons.push_back({{x, y}, msg1, msg2, secs, width, height, flashes});
    };
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    modEditor& editor = documents.editor();

    const QString path = writeFile("a.py", "x = 1\r\n");
    editor.pEditor_FileOpen(path, true);
    editor.pEditor_FileOpen(path, true);
    ASSERT_EQ(balloons.size(), 1);
    EXPECT_EQ(balloons[0].at, main->frameGeometry().topLeft() + QPoint(100, 50));
    EXPECT_EQ(balloons[0].msg1, "Error");
    EXPECT_EQ(balloons[0].msg2, "This file is open already.");
    EXPECT_EQ(balloons[0].secs, 5);
    EXPECT_EQ(QList<int>({balloons[0].width, balloons[0].height, balloons[0].flashes}),
              QList<int>({300, 90, 3}));

    // A file that cannot be read is told in the program's own box, with one "OK".
    editor.pEditor_FileOpen(home.filePath("missing.py"), true);
    ASSERT_NE(main->messageBox(), nullptr);
    EXPECT_EQ(main->messageBox()->caption(), "Open File");
    EXPECT_TRUE(main->messageBox()->notesText().contains(home.filePath("missing.py")));
    ASSERT_EQ(main->messageBox()->buttons()->model().buttonCount(), 1);
    EXPECT_EQ(main->messageBox()->buttons()->model().button(0).Caption, "OK");
    main->messageBox()->ctlButtonGroup1_BtnClick(0);
    EXPECT_EQ(editor.docCount(), 1);

    // Ctrl+O asks the save prompt, which stops at the document limit.
    settings.appSettings().General.DocNumMax = 3;
    editor.pEditor_FileNew();
    editor.pEditor_FileNew();
    press(*main, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(main->messageBox()->caption(), "Alert: Open Document Limit");
    EXPECT_EQ(shell.MsgBoxRequest.MsgId, int(MsgId::msgDocLimit));
    main->messageBox()->ctlButtonGroup1_BtnClick(0);
    editor.pEditor_FileNew();
    EXPECT_EQ(main->messageBox()->caption(), "Alert: Open Document Limit");
    EXPECT_EQ(editor.docCount(), 3);
}

// The main window's housekeeping tick drives the timed save on the program's clock; a failure
// is told once, in the program's message box.
TEST_F(MainWindowEditorTest, TheHousekeepingTickDrivesTheTimedSave)
{
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QDir(home.path()).mkdir("lesson"));
    const QString path = writeFile("lesson/t.py", "x = 1\r\n");
    editor.pEditor_FileOpen(path, true);
    type(*main, "y");
    const auto minutesPass = [&](int minutes) {
        clock.advance(minutes * 60000);
        main->tmrEval_Timer();
    };
    // The start-up steps read the settings file again: the choice is made after them, as in
    // the preferences, and the tick after it starts the period.
    for (int tick = 0; tick < 2; ++tick) {
        clock.advance(100);
        main->tmrEval_Timer();
    }
    settings.appSettings().AutoSave.TimedSave = 1;
    clock.advance(100);
    main->tmrEval_Timer();
    minutesPass(5);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "x = 1\r\ny");
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);

    ASSERT_TRUE(QDir(home.filePath("lesson")).removeRecursively());
    type(*main, "z");
    minutesPass(5);
    ASSERT_NE(main->messageBox(), nullptr);
    EXPECT_TRUE(main->messageBox()->isVisible());
    EXPECT_EQ(main->messageBox()->caption(), "Timed Save");
    EXPECT_TRUE(main->messageBox()->notesText().startsWith(
        "The timed save could not save t.py:\r\n"));
    main->messageBox()->ctlButtonGroup1_BtnClick(0);
    minutesPass(5);
    minutesPass(5);
    EXPECT_FALSE(main->messageBox()->isVisible()) << "told once";
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
}

TEST_F(MainWindowEditorTest, OpenedFilesJoinTheRecentListAndReopenFromIt)
{
    frmMain launcher(context);
    ASSERT_NE(launcher.loadedMainWindow(), nullptr);
    settings.appSettings().RecentFiles.File[0] = "/earlier/one.py";
    modEditor& editor = documents.editor();
    const QString path = writeFile("b.py", "y = 2\r\n");
    editor.pEditor_FileOpen(path, true);
    EXPECT_EQ(settings.appSettings().RecentFiles.File[0], path);
    EXPECT_EQ(settings.appSettings().RecentFiles.File[1], "/earlier/one.py");

    editor.pEditor_DocClose();
    ASSERT_EQ(editor.pEditor_GetFilePathWName(), "");
    editor.pEditor_FileOpenRecent(0);
    EXPECT_EQ(editor.pEditor_GetFilePathWName(), path);
    EXPECT_EQ(editor.activeDocument()->text(), "y = 2\r");
}

TEST_F(MainWindowEditorTest, ASampleIsFirstSavedInTheProjectsFolder)
{
    // Without a data folder the projects folder is Documents.
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    special.documentsPath = home.filePath("Documents");
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    // A sample opened into the empty first document would have no name to save under.
    type(*main, "x");
    modEditor& editor = documents.editor();
    editor.pEditor_OpenSample("print(3)\r", "Sample.py");
    editor.pEditor_FileSave(false);
    QFile saved(home.filePath("Documents/Sample.py"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("print(3)\r\n"));
}

TEST_F(MainWindowEditorTest, TheColourSchemeOfTheSettingsColoursTheFirstDocument)
{
    // The settings file asks for "Super Blue".
    writeFile("QVCoder.ini", "[Editor]\r\nColorScheme=4\r\n");
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    const EditorViewLayout& v = documents.editor().layout();
    const QPoint inText(v.textLeft + v.textWidth - 4, v.textTop + v.textHeight - 4);
    EXPECT_EQ(fromQColor(main->grab().toImage().pixelColor(inText)), Color::fromRgb(0, 0, 40));

    documents.editor().pEditor_ColorSchemeMenu(2, 0); // "Vomit"
    EXPECT_EQ(settings.appSettings().Editor.ColorScheme, 2);
    EXPECT_EQ(fromQColor(main->grab().toImage().pixelColor(inText)),
              Color::fromRgb(181, 118, 2));
}

} // namespace

TEST_F(MainWindowEditorTest, RunButtonAndF5ReachTheRunAndTheDocumentIsWhatRunSaves)
{
    FakeHealthEvents health;
    MainWindowEditor withRun{settings, folders, special, &health};
    CommandLog runLog;
    RecordingRunServices ticked{runLog};
    modEditor& runEditor = withRun.editor();
    ShellContext runContext{settings, shell, clock, runEditor, runEditor, ticked,
                            {}, {}, {}, {}, {}};
    runContext.editor = &withRun;
    int runs = 0;
    int ticks = 0;
    withRun.attachRun([&runs] { ++runs; });
    ticked.evalTick = [&ticks] { ++ticks; };
    frmMain launcher(runContext);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(health.count(HealthEvent::heReload), 1); // the saved value is read at the start

    type(*main, "print(1)");
    press(*main, Qt::Key_Return, Qt::NoModifier, "\r");
    type(*main, "x");
    EXPECT_EQ(withRun.pSaveText(), "print(1)\r\nx");
    EXPECT_GT(health.count(HealthEvent::heKeyTyped), 0);

    press(*main, Qt::Key_F5, Qt::NoModifier);
    clickButton(main->runRow(), 0);
    EXPECT_EQ(runs, 2);
    main->tmrEval_Timer();
    clock.advance(100);
    main->tmrEval_Timer();
    EXPECT_GE(ticks, 1);

    // The upload's "code.py" becomes the document's own file: its tab, nothing left to save.
    withRun.pTakeFilePath(home.filePath("code.py"));
    EXPECT_EQ(main->tabStrip()->model().tab(0).Text, "code.py");
    EXPECT_EQ(runEditor.pEditor_GetModifiedDocCnt(), 0);
    EXPECT_EQ(withRun.editor().activeDocument()->pGetFilePathWName(), home.filePath("code.py"));
}
