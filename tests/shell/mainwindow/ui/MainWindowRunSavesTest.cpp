// The main window with the real document table and run behind it: what a Run or an upload does to
// the documents whose files it writes, and the save of "Auto Save: Upon Run".
#include "shell/mainwindow/ui/MainWindowRunParts.h"
#include "shell/ui/frmMain.h"

#include "controls/ui/ctlTabGroup.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct MainWindowRunSavesTest : ::testing::Test, MainWindowRunParts {
    // The main window, loaded with the settings it reads at its start; then the interpreter
    // path, though nothing is launched: the tests never tick the run request.
    frmWireDiagram* loadMain(frmMain& launcher)
    {
        frmWireDiagram* main = launcher.loadedMainWindow();
        settings.appSettings().General.PythonPath = QStringLiteral("/bin/true");
        return main;
    }

    static void press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&window, &event);
    }
    bool tabUnsaved(frmWireDiagram& main, int tab) const
    {
        return main.tabStrip()->model().tab(tab).needToSave;
    }
    // CircuitPython mode with the board's drive in board; the path of the board's code.py.
    QString boardMode(const QTemporaryDir& board)
    {
        settings.appSettings().BoardMode = BoardMode::bmCIRCUIT_PYTHON;
        settings.appSettings().CircuitPython.Drive = board.path();
        return board.path() + "/code.py";
    }
    // Types text into the active document and uploads it with F5.
    void upload(frmWireDiagram& main, const char* text)
    {
        editor.pEditor_InsertText(text);
        press(main, Qt::Key_F5);
    }

    modEditor& editor = withRun.editor();
};

// The traceback named run.py; the student opened it from the program folder, fixed it and saved.
// F5 on another document writes run.py again: the run.py tab keeps the fix and turns unsaved,
// closing it would ask, and Ctrl+S writes the fix back.
TEST_F(MainWindowRunSavesTest, AFixSavedIntoRunPySurvivesTheRunOfAnotherDocument)
{
    frmMain launcher(runContext);
    frmWireDiagram* main = loadMain(launcher);
    ASSERT_NE(main, nullptr);
    const QString runPy = run.command().pRunFilePath();
    editor.pEditor_FileOpen(writeFile("run.py", "nme = 1\r\n"), true);
    editor.pEditor_InsertText("print(nme)\r");
    press(*main, Qt::Key_S, Qt::ControlModifier);
    const QByteArray fixed = "nme = 1\r\nprint(nme)\r\n";
    ASSERT_EQ(readFile(runPy), fixed);
    ASSERT_FALSE(tabUnsaved(*main, 0));
    editor.pEditor_FileOpen(writeFile("hello.py", "print('hello')\r\n"), true);
    ASSERT_EQ(editor.activeSlot(), 1);

    press(*main, Qt::Key_F5);
    EXPECT_EQ(readFile(runPy), "print('hello')\r\n");
    EXPECT_TRUE(tabUnsaved(*main, 0));
    EXPECT_FALSE(tabUnsaved(*main, 1)) << "the document that ran matches its own file";
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);

    editor.pEditor_FileTabClick(0);
    EXPECT_GT(editor.pEditor_GetEditCnt(), 0) << "closing the tab asks first";
    press(*main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(runPy), fixed);
    EXPECT_FALSE(tabUnsaved(*main, 0));
}

// Two uploads leave two tabs of the board's code.py. An edit saved in the first tab is written
// over by the second tab's upload: the first tab turns unsaved and keeps the edit.
TEST_F(MainWindowRunSavesTest, TheEarlierTabOfTheBoardsCodePyTurnsUnsavedAtTheNextUpload)
{
    QTemporaryDir board;
    frmMain launcher(runContext);
    frmWireDiagram* main = loadMain(launcher);
    ASSERT_NE(main, nullptr);
    const QString codePy = boardMode(board);
    upload(*main, "first = 1\r");
    ASSERT_EQ(editor.document(0)->pGetFilePathWName(), codePy) << "Ctrl+S would ask where to save";
    editor.pEditor_InsertText("edit = 1\r");
    press(*main, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(readFile(codePy), "first = 1\r\nedit = 1\r\n");
    editor.pEditor_FileNew();
    upload(*main, "second = 2\r");

    EXPECT_EQ(readFile(codePy), "second = 2\r\n");
    EXPECT_EQ(main->tabStrip()->model().tab(0).Text, "code.py");
    EXPECT_EQ(main->tabStrip()->model().tab(1).Text, "code.py");
    EXPECT_TRUE(tabUnsaved(*main, 0));
    EXPECT_FALSE(tabUnsaved(*main, 1));
    EXPECT_EQ(editor.document(0)->text(), "first = 1\redit = 1\r");
}

// The two tabs of the board's code.py that two uploads leave: Ctrl+S in the first one writes
// over the program the second one uploaded, so the second tab turns unsaved, keeps its text, and
// Close Document asks before it goes.
TEST_F(MainWindowRunSavesTest, ASaveInOneTabOfCodePyTurnsTheOtherUnsavedAndItsCloseAsks)
{
    QTemporaryDir board;
    frmMain launcher(runContext);
    frmWireDiagram* main = loadMain(launcher);
    ASSERT_NE(main, nullptr);
    const QString codePy = boardMode(board);
    upload(*main, "first = 1\r");
    editor.pEditor_FileNew();
    upload(*main, "second = 2\r");
    ASSERT_EQ(readFile(codePy), "second = 2\r\n");
    ASSERT_TRUE(tabUnsaved(*main, 0));
    ASSERT_FALSE(tabUnsaved(*main, 1));

    editor.pEditor_FileTabClick(0);
    press(*main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(codePy), "first = 1\r\n");
    EXPECT_FALSE(tabUnsaved(*main, 0));
    EXPECT_TRUE(tabUnsaved(*main, 1));
    EXPECT_EQ(editor.document(1)->text(), "second = 2\r");

    editor.pEditor_FileTabClick(1);
    main->pPromptToSave(int(SaveTask::CloseDocument));
    ASSERT_NE(main->messageBox(), nullptr);
    EXPECT_TRUE(main->messageBox()->isVisible());
    EXPECT_EQ(main->messageBox()->caption(), "Alert: Save Document?");
    EXPECT_EQ(editor.docCount(), 2);
}

// A tab holds run.py, and F5 on another document writes over it: the timed save leaves that
// tab to the student's own Ctrl+S rather than put its text back over the program about to run.
// Run on the run.py tab itself, with "Auto Save: Upon Run", leaves it saved: its own copy is no
// other document's write.
TEST_F(MainWindowRunSavesTest, TheRunPyTabIsLeftToTheStudentsSave)
{
    frmMain launcher(runContext);
    frmWireDiagram* main = loadMain(launcher);
    ASSERT_NE(main, nullptr);
    settings.appSettings().AutoSave.TimedSave = 1;
    const QString runPy = run.command().pRunFilePath();
    editor.pEditor_FileOpen(writeFile("run.py", "nme = 1\r\n"), true);
    editor.pEditor_InsertText("fix = 1\r");
    editor.pEditor_FileOpen(writeFile("hello.py", "print('hello')\r\n"), true);
    press(*main, Qt::Key_F5);
    ASSERT_EQ(readFile(runPy), "print('hello')\r\n");
    ASSERT_TRUE(tabUnsaved(*main, 0));
    // The timed save driven on its own: a tick of the main window would launch the run.
    editor.pEditor_TimedSaveTick(0, {});
    editor.pEditor_TimedSaveTick(5 * 60000, {});
    EXPECT_EQ(readFile(runPy), "print('hello')\r\n");
    EXPECT_TRUE(tabUnsaved(*main, 0));

    settings.appSettings().AutoSave.SaveOnRun = true;
    editor.pEditor_FileTabClick(0);
    press(*main, Qt::Key_F5);
    EXPECT_EQ(readFile(runPy), "nme = 1\r\nfix = 1\r\n");
    EXPECT_FALSE(tabUnsaved(*main, 0));
    EXPECT_FALSE(tabUnsaved(*main, 1));
}

// "Auto Save: Upon Run" ticked: F5 saves the edited document over its file first, and its tab
// loses the unsaved mark; unticked, the file keeps what it had.
TEST_F(MainWindowRunSavesTest, UponRunSavesTheEditedFileFirstOnlyWhenTicked)
{
    frmMain launcher(runContext);
    frmWireDiagram* main = loadMain(launcher);
    ASSERT_NE(main, nullptr);
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        settings.appSettings().AutoSave.SaveOnRun = ticked;
        const QString path = writeFile(ticked ? "ticked.py" : "unticked.py", "x = 1\r\n");
        editor.pEditor_FileOpen(path, true);
        editor.pEditor_InsertText("y = 2\r");
        const int slot = editor.activeSlot();
        press(*main, Qt::Key_F5);
        EXPECT_EQ(readFile(path), ticked ? "x = 1\r\ny = 2\r\n" : "x = 1\r\n");
        EXPECT_EQ(tabUnsaved(*main, slot), !ticked);
        EXPECT_EQ(readFile(run.command().pRunFilePath()), "x = 1\r\ny = 2\r\n");
    }
}

} // namespace
