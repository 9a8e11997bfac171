// The find window over the real editor: the selection becomes the search, the options reach the
// next step, the history lists newest first, and the buttons step through the matches.
#include "tools/ui/ToolsFixture.h"

#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace {

// A click in the middle of button index of the vertical stack, found by the row's own hit test.
void clickStacked(ctlButtonGroup* row, int index)
{
    // Scans down the middle column from the second to the second-last row. hitTest returns 1-based
    // button numbers, hence index + 1.
    const int x = row->width() / 2;
    for (int y = 1; y < row->height() - 1; ++y) {
        if (row->model().hitTest(x, y, true) == index + 1) {
            // The click lands 4 rows past the first row that hits, inside the button rather than
            // on its edge.
            mouse::click(row, QPoint(x, y + 4));
            return;
        }
    }
    ADD_FAILURE() << "no button " << index;
}

class FindWindowTest : public ToolsFixture {
protected:
    frmFind* showFind()
    {
        // The window opens with its right edge 30 inside the owner's right edge and 30 below its
        // top, as the geometry checks show.
        tools.showFind(-30, 30, true, false);
        return tools.findWindow();
    }
    void typeSearch(frmFind* find, const QString& text)
    {
        // Setting the edit text starts a search at once, with no button press.
        find->searchBox()->setEditText(text);
    }
};

TEST_F(FindWindowTest, SelectionBecomesTheSearchAndItsFirstMatchIsSelected)
{
    open("x = math.pi\rprint(math.e)\r");
    editor.findState().SearchText = QStringLiteral("print");
    frmFind* find = showFind();
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(find->searchBox()->currentText(), "") << "no selection: the box stays empty";
    EXPECT_EQ(editor.findState().SearchText, "print") << "and the stored text is kept";
    const QRect owner = mainWindow.frameGeometry();
    // right() + 1 is one past the last column, so both sides compare outer edges.
    EXPECT_EQ(find->frameGeometry().right() + 1, owner.right() + 1 - 30);
    EXPECT_EQ(find->frameGeometry().top(), owner.top() + 30);

    typeSearch(find, QStringLiteral("math"));
    // "math" first starts at offset 4 in "x = math.pi".
    EXPECT_EQ(find->statusBox()->text(), "Ptr=4 Line=0 of 2 matches");
    EXPECT_EQ(editor.pEditor_GetSelectedText(), "math");
    clickStacked(find->buttons(), 0);
    EXPECT_EQ(find->statusBox()->text(), "Ptr=18 Line=1 of 1 matches");
    EXPECT_EQ(editor.statusCaretText(), "Col:10  Line:002");
    clickStacked(find->buttons(), 0);
    EXPECT_EQ(find->statusBox()->text(), "Ptr=4 Line=0 of 1 matches") << "round to the first";
    clickStacked(find->buttons(), 1);
    EXPECT_EQ(find->statusBox()->text(), "Ptr=18 Line=1 of 1 matches")
        << "Find Previous right after Find Next goes on to the match before, round to the last";

    typeSearch(find, QStringLiteral("   "));
    EXPECT_EQ(editor.findState().SearchText, "math") << "blanks only are ignored";

    // A selection with blanks around it is trimmed and searched for at once.
    editor.pEditor_OpenSample(" e)\rdone e\r", "two.py");
    // The window is closed first, so showing it again builds it from the new document's selection.
    find->close();
    editor.findState().SearchText = QStringLiteral("e)");
    editor.pEditor_Find(0);
    find = showFind();
    EXPECT_EQ(find->searchBox()->currentText(), "e)");
    EXPECT_EQ(find->statusBox()->text(), "Ptr=1 Line=0 of 1 matches");
}

// The find window stands inside its owner's right edge; with the main window dragged partly past
// the screen's right edge it would open out of sight, so it opens against that edge instead.
TEST_F(FindWindowTest, BesideAMainWindowPastTheScreensEdgeItOpensWholeOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Only 200 pixels of the main window stay on the screen.
    mainWindow.move(area.x() + area.width() - 200, area.y() + 50);
    const frmFind* find = showFind();
    EXPECT_EQ(find->frameGeometry().topLeft(),
              QPoint(area.x() + area.width() - find->width(), mainWindow.frameGeometry().y() + 30));
}

TEST_F(FindWindowTest, OptionsReachTheNextStepWithoutANewSearch)
{
    open("Print print PRINT printer\r");
    frmFind* find = showFind();
    typeSearch(find, QStringLiteral("print"));
    EXPECT_EQ(find->statusBox()->text(), "Ptr=0 Line=0 of 4 matches");
    // The status text's length shows whether a search ran, since changing the options leaves it
    // untouched.
    const int reports = int(find->statusBox()->text().size());
    find->optionBox(0)->setChecked(true);
    find->optionBox(1)->setChecked(true);
    find->mismatchList()->setCurrentIndex(2);
    EXPECT_TRUE(editor.findState().MatchCase);
    EXPECT_TRUE(editor.findState().WholeWord);
    EXPECT_EQ(editor.findState().Mismatches, 2);
    EXPECT_EQ(int(find->statusBox()->text().size()), reports) << "no search ran";
    // Mismatches go back to 0 before stepping. With case and whole word on, only "print" at offset
    // 6 matches.
    find->mismatchList()->setCurrentIndex(0);
    clickStacked(find->buttons(), 0);
    EXPECT_EQ(find->statusBox()->text(), "Ptr=6 Line=0 of 1 matches")
        << "only the whole word in the same case";
}

TEST_F(FindWindowTest, ShowingAgainRefillsTheListsOnceAndTheHistoryNewestFirst)
{
    open("a b c\r");
    frmFind* find = showFind();
    for (const char* word : {"a", "b", "c"}) {
        typeSearch(find, QString::fromLatin1(word));
        // Each word reaches the history only on the first step after it was typed.
        clickStacked(find->buttons(), 0); // the first step after a new search records it
    }
    find->mismatchList()->setCurrentIndex(3);
    find = showFind();
    // Showing twice must not add the mismatch entries again: there are 4 and not 8, and the chosen
    // index 3 is kept.
    find = showFind();
    EXPECT_EQ(find->mismatchList()->count(), 4);
    EXPECT_EQ(find->mismatchList()->currentIndex(), 3);
    QStringList history;
    for (int i = 0; i < find->searchBox()->count(); ++i)
        history << find->searchBox()->itemText(i);
    EXPECT_EQ(history, QStringList({"c", "b", "a"}));
    find->searchBox()->setCurrentIndex(1);
    EXPECT_EQ(editor.findState().SearchText, "b") << "a chosen history word is searched at once";
}

TEST_F(FindWindowTest, HelpButtonShowsTheFindHelp)
{
    frmFind* find = showFind();
    // Button index 2 of the stack is Help.
    clickStacked(find->buttons(), 2);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].caption, "Help:  Find");
    EXPECT_EQ(helps[0].lines, 37);
    EXPECT_TRUE(helps[0].text.startsWith(
        " QV Coder utilizes an advanced AI search engine, which sometimes hallucinates.\r\n"));
    for (const char* heading : {"Wildcard '?':", "Match case:", "Whole word only:",
                                "Maximum character mismatches:", "Find history:", "Wraparound:"})
        EXPECT_TRUE(helps[0].text.contains(QStringLiteral("\r\n ") + QLatin1String(heading)))
            << heading;
}

TEST_F(FindWindowTest, CtrlFAndTheContextMenuOpenIt)
{
    open("abc\r");
    editor.pEditor_KeyDown(VirtualKey('F'), false, clsEditorBox::kCtrlBit);
    ASSERT_TRUE(tools.findWindow());
    EXPECT_TRUE(tools.findWindow()->isVisible());
    tools.findWindow()->close();
    // The closed window is deleted on the DeferredDelete flush, and the context menu then makes a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tools.findWindow());
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Find);
    EXPECT_TRUE(tools.findWindow() && tools.findWindow()->isVisible());
}

} // namespace
