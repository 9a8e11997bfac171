// The outline window: the active document's classes and defs, the jump to a clicked entry, the
// settings it raises, and the position tracking's save.
#include "tools/ui/ToolsFixture.h"

#include "controls/ui/ButtonRowClicks.h"
#include "tools/QStringPrinter.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// Uses ToolsFixture as it stands.
class OutlineWindowTest : public ToolsFixture {};

TEST_F(OutlineWindowTest, ListsClassesThenDefsAndAClickMovesTheCaret)
{
    // Entries show the 1-based line in four digits, with "Class" padded to the width of
    // "Function". The import line and the plain call give no entry.
    open("import math\rclass Ball:\r    def move(self, dt):\r        pass\r\rdef main():\r"
         "    Ball()\r",
         "balls.py");
    tools.showOutline();
    frmEditorOutline* outline = tools.outlineWindow();
    ASSERT_TRUE(outline && outline->isVisible());
    EXPECT_EQ(outline->header()->text(), "balls.py");
    ASSERT_EQ(outline->list()->count(), 3);
    EXPECT_EQ(outline->list()->item(0)->text(), "0002  Class    Ball");
    EXPECT_EQ(outline->list()->item(1)->text(), "0003  Function move(self, dt)");
    EXPECT_EQ(outline->list()->item(2)->text(), "0006  Function main()");

    outline->lstFunctions_Click(outline->list()->item(2));
    EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, 5);
    EXPECT_EQ(editor.statusCaretText(), "Col:11  Line:006");

    // Editing does not refresh the list; Refresh does, and a click goes to the stored line.
    editor.pEditor_OutlineGoToLine(QStringLiteral("0001  x"));
    editor.pEditor_InsertText("\r\r");
    outline->lstFunctions_Click(outline->list()->item(0));
    EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, 1);
    clickButton(outline->refreshButton(), 0);
    EXPECT_EQ(outline->list()->item(0)->text(), "0004  Class    Ball");
}

TEST_F(OutlineWindowTest, KeysThatMoveTheSelectionMoveTheCaretToo)
{
    open("class Ball:\r    def move(self):\r        pass\rdef main():\r", "balls.py");
    tools.showOutline();
    QListWidget* list = tools.outlineWindow()->list();
    ASSERT_EQ(list->count(), 3);
    list->setCurrentRow(0);
    const struct {
        int key;
        int line; // the caret's line, counted from 0
    } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 3}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
        EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, step.line);
    }
    // Home on the row that is already current changes no selection, so the caret stays on line
    // index 2.
    editor.pEditor_OutlineGoToLine(QStringLiteral("0003  x"));
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &home);
    EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, 2) << "no move, no jump";
}

TEST_F(OutlineWindowTest, FollowsTheActiveDocumentOnlyWhileOpen)
{
    open("def a():\r", "first.py");
    editor.pEditor_OpenSample("x = 1\r", "second.py");
    // The window is not created by opening or activating documents, only by showOutline.
    EXPECT_FALSE(tools.outlineWindow()) << "activating documents does not load it";
    tools.showOutline();
    frmEditorOutline* outline = tools.outlineWindow();
    EXPECT_EQ(outline->header()->text(), "second.py");
    EXPECT_EQ(outline->list()->count(), 0);
    editor.pEditor_FileTabClick(0);
    EXPECT_EQ(outline->header()->text(), "first.py");
    EXPECT_EQ(outline->list()->count(), 1);
    // Once the active document closes, the header and list are emptied.
    editor.pEditor_DocClose();
    EXPECT_EQ(outline->header()->text(), "");
    EXPECT_EQ(outline->list()->count(), 0);
}

TEST_F(OutlineWindowTest, ANewDocumentTakesTheListOverOnceItsTextIsIn)
{
    // A list left from the document before would send a click to a line of another text.
    open("def old():\r", "old.py");
    tools.showOutline();
    frmEditorOutline* outline = tools.outlineWindow();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opened.py"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file uses CR LF line ends, with the class on its second line.
    file.write("x = 1\r\nclass Opened:\r\n");
    file.close();

    editor.pEditor_FileOpen(path, false);
    EXPECT_EQ(outline->header()->text(), "opened.py");
    ASSERT_EQ(outline->list()->count(), 1);
    EXPECT_EQ(outline->list()->item(0)->text(), "0002  Class    Opened");

    editor.pEditor_OpenSample("\rdef sample():\r", "sample.py");
    EXPECT_EQ(outline->header()->text(), "sample.py");
    ASSERT_EQ(outline->list()->count(), 1);
    EXPECT_EQ(outline->list()->item(0)->text(), "0002  Function sample()");

    editor.pEditor_FileNew();
    // A new document shows whatever name the editor gave it, with no entries.
    EXPECT_EQ(outline->header()->text(), editor.pEditor_GetFileName());
    EXPECT_EQ(outline->list()->count(), 0);
}

// A place saved on a larger screen lies past this one's edges: the window opens whole on it.
TEST_F(OutlineWindowTest, ASettingsPlacePastTheScreenOpensTheWindowWholeOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    settings.Outline.Width = 300;
    settings.Outline.Height = 250;
    // The saved place is 400 past the screen's right edge and 100 above its bottom. The 300 x 250
    // window is pulled back to the right edge minus 300 and the bottom minus 250.
    settings.Outline.PosX = area.x() + area.width() + 400;
    settings.Outline.PosY = area.y() + area.height() - 100;
    tools.showOutline();
    const QRect frame = tools.outlineWindow()->frameGeometry();
    EXPECT_EQ(frame.topLeft(),
              QPoint(area.x() + area.width() - 300, area.y() + area.height() - 250));
    EXPECT_EQ(frame.size(), QSize(300, 250));
}

TEST_F(OutlineWindowTest, SettingsAreRaisedAndTheRectangleSavedOnceItStaysPut)
{
    // Values under the minimums are raised: 150 x 120 becomes 200 x 200 and font size 5 becomes 7.
    // The raised values are written back into the settings.
    settings.Outline.Width = 150;
    settings.Outline.Height = 120;
    settings.Outline.Fontsize = 5;
    settings.Outline.PosX = 40;
    settings.Outline.PosY = 30;
    tools.showOutline();
    frmEditorOutline* outline = tools.outlineWindow();
    EXPECT_EQ(outline->size(), QSize(200, 200));
    EXPECT_EQ(settings.Outline.Width, 200);
    EXPECT_EQ(settings.Outline.Fontsize, 7);
    EXPECT_EQ(outline->list()->font().pointSize(), 7);

    // The first tick takes the loaded rectangle as a change, and two quiet ticks follow before the
    // save, so only the third tick saves.
    outline->tmrPropsUpdate_Timer();
    outline->tmrPropsUpdate_Timer();
    EXPECT_TRUE(saver.masks.empty());
    outline->tmrPropsUpdate_Timer();
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>({isecOUTLINE}));
    // A move is taken into the settings on the very next tick. The save waits for two quiet ticks
    // after it, which gives the second mask.
    outline->move(outline->pos() + QPoint(25, 5));
    outline->tmrPropsUpdate_Timer();
    EXPECT_EQ(settings.Outline.PosX, outline->frameGeometry().x());
    outline->tmrPropsUpdate_Timer();
    EXPECT_EQ(saver.masks.size(), 1u) << "nothing is written while it moves";
    outline->tmrPropsUpdate_Timer();
    EXPECT_EQ(saver.masks.size(), 2u);
}

} // namespace
