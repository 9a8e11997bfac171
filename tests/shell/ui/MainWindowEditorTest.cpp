// The main window with the real document table behind it: typed keys reach the active document
// and the editor view is drawn into the window's picture.
#include "shell/modIniFileQV.h"
#include "shell/ui/MainWindowEditor.h"
#include "shell/ui/frmMain.h"

#include "fakes/FakeClock.h"

#include <QApplication>
#include <QKeyEvent>
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct MainWindowEditorTest : ::testing::Test {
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

    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    MainWindowEditor documents{settings.appSettings()};
    RunServices run;
    ShellState shell;
    FakeClock clock;
    ShellContext context{settings, shell, clock, documents, documents, run, {}, {}, {}, {}, {}};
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
    EXPECT_GT(documents.pEditor_GetEditCnt(), 0);
    const QImage* view = documents.editorImage();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), main->size());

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
    documents.refresh();
    EXPECT_EQ(documents.editor().docCount(), 2);
}

} // namespace
