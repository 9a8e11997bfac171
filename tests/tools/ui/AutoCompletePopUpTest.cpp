// The auto-complete pop-ups over the real editor: the delay after "." behind a library name, the
// list and its info, insertion, closing, following the owner and dragging.
#include "tools/ui/ToolsFixture.h"

#include "controls/ui/MouseEvents.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

class AutoCompletePopUpTest : public ToolsFixture {
protected:
    // Each test starts with the tools loaded through pLoadAtStartup, before anything is typed or
    // shown.
    AutoCompletePopUpTest() { tools.pLoadAtStartup(); }
    // Types lower-case letters, digits and the full stop as the keys that make them.
    void type(const std::string& keys)
    {
        for (char c : keys) {
            // Letters are sent as their upper-case key codes, the full stop as 190, and digits and
            // blanks as their own character codes. So "math." sends 77, 65, 84, 72, 190.
            const int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c == '.' ? 190 : c;
            editor.pEditor_KeyDown(VirtualKey(code), false, 0);
        }
    }
    // Null whenever no list pop-up is open, which is how the tests see that one has closed.
    frmAutoComplete* list() const { return tools.autoCompleteList(); }
    static void key(QWidget* target, int key)
    {
        // sendEvent delivers at once, so the pop-up's key handling has finished when key returns.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
};

TEST_F(AutoCompletePopUpTest, FullStopBehindALibraryOpensTheListAfterTheDelay)
{
    settings.AutoComplete.Delay = 3;
    open("x = \r");
    // Puts the caret on the first line, so the typed text lands after "x = ", as the expected text
    // shows.
    editor.pEditor_OutlineGoToLine(QStringLiteral("0001  x"));
    type("math.");
    // mainWindow.timer records each interval set, with 0 for a stop. With Delay 3 the full stop
    // arms 600.
    EXPECT_EQ(mainWindow.timer.back(), 600) << "each letter stopped it, the full stop started it";
    EXPECT_FALSE(list()) << "nothing opens before the delay ends";
    // The timer event is called directly instead of waiting for the real timer.
    tools.autoCompleteTimerEvent();
    ASSERT_TRUE(list() && list()->isVisible());
    EXPECT_EQ(mainWindow.timer.back(), 0) << "the timer fires once";
    EXPECT_EQ(list()->header()->text(), "import math");
    EXPECT_EQ(list()->list()->count(), 21);
    EXPECT_EQ(list()->list()->currentRow(), 0);
    ASSERT_TRUE(list()->infoPopUp());
    EXPECT_EQ(list()->infoPopUp()->header()->text(), ".sin(x)     sine of x (radians)");
    EXPECT_EQ(list()->infoPopUp()->infoBox()->toPlainText(),
              "Aliens from other planets would know radians.\n"
              "Degrees were developed by Babylonian astronomers.");
    // frameGeometry().right() is the list's last pixel column, so + 1 puts the info pop-up flush
    // against it, with the same top.
    EXPECT_EQ(list()->infoPopUp()->frameGeometry().topLeft(),
              QPoint(list()->frameGeometry().right() + 1, list()->frameGeometry().top()));

    list()->list()->setCurrentRow(14);
    EXPECT_EQ(list()->infoPopUp()->header()->text(), ".sqrt(x)    square root of x");
    key(list()->list(), Qt::Key_Return);
    // Closing goes through deferred deletion, so the posted DeferredDelete events must run before
    // list() can report null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list()) << "an insertion closes both pop-ups";
    // The accepted function is written with its opening parenthesis after the typed "math.".
    EXPECT_EQ(text(), "x = math.sqrt(\r");
}

TEST_F(AutoCompletePopUpTest, AcceptedConstantsAreWrittenWithoutParentheses)
{
    // "math.pi()" fails when run: pi and e are numbers, not functions.
    const struct {
        int row;
        const char* shown;
        const char* written;
    } cases[] = {
        {7, ".pi         returns PI (3.14159265359...)", "x = math.pi\r"},
        {13, ".e          returns Euler's number (2.718281828459...)", "x = math.e\r"},
    };
    // Each case opens a fresh "x = " document and closes it at the end, so the next case starts
    // from the same text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        open("x = \r");
        editor.pEditor_OutlineGoToLine(QStringLiteral("0001  x"));
        type("math.");
        tools.autoCompleteTimerEvent();
        ASSERT_TRUE(list() && list()->isVisible());
        list()->list()->setCurrentRow(c.row);
        EXPECT_EQ(list()->list()->currentItem()->text(), c.shown);
        EXPECT_EQ(list()->infoPopUp()->header()->text(), c.shown);
        key(list()->list(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(text(), c.written);
        editor.pEditor_DocClose();
    }
}

TEST_F(AutoCompletePopUpTest, LettersStopTheDelayAndOtherWordsArmNothing)
{
    settings.AutoComplete.Delay = 0;
    type("math.s");
    // With Delay 0 the interval is 50. Each of m, a, t, h stops the timer (0), the full stop arms
    // it (50), and the trailing "s" stops it again.
    EXPECT_EQ(mainWindow.timer, std::vector<int>({0, 0, 0, 0, 50, 0})) << "a letter stops it";
    type(" numpy.");
    EXPECT_EQ(mainWindow.timer.back(), 0) << "the library is called np";
    type(" 2math.");
    // Only "math", the letters right before the full stop, are checked, so the leading digit does
    // not keep the timer from arming.
    EXPECT_EQ(mainWindow.timer.back(), 50) << "only the letters before the full stop count";
    // With auto-complete disabled, not even a stop reaches the timer, so the recorded list stays
    // empty.
    settings.AutoComplete.Enabled = false;
    mainWindow.timer.clear();
    type(" np.");
    EXPECT_TRUE(mainWindow.timer.empty());
}

TEST_F(AutoCompletePopUpTest, EscAndEditorKeysCloseBothPopUps)
{
    open("x = 1\r\r");
    editor.pEditor_OutlineGoToLine(QStringLiteral("0001  x"));
    type(" random");
    editor.pEditor_KeyDown(VirtualKey('I'), false, clsEditorBox::kCtrlBit);
    ASSERT_TRUE(list()) << "Ctrl+I on a library name opens the list at once";
    EXPECT_EQ(list()->header()->text(), "import random");
    key(list()->list(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list());

    editor.pEditor_KeyDown(VirtualKey('I'), false, clsEditorBox::kCtrlBit);
    ASSERT_TRUE(list());
    // Control alone is not an editing key and leaves the list open. The letter A closes it.
    editor.pEditor_KeyDown(VirtualKey::Control, false, 0);
    EXPECT_TRUE(list() && list()->isVisible());
    editor.pEditor_KeyDown(VirtualKey('A'), false, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list());
}

TEST_F(AutoCompletePopUpTest, ListFollowsItsOwnerAndKeepsADraggedOffset)
{
    tools.autoComplete().pShowLibrary(40, 50, 1);
    frmAutoComplete* popUp = list();
    ASSERT_TRUE(popUp);
    const QPoint start = mainWindow.frameGeometry().topLeft();
    // The list opens 10 pixels below the given y: (40, 50) becomes an offset of (40, 60) from the
    // owner's frame corner.
    EXPECT_EQ(popUp->pos(), start + QPoint(40, 60));
    const QPoint infoAt = popUp->infoPopUp()->pos();

    mainWindow.move(mainWindow.pos() + QPoint(30, 20));
    // The move timer is called directly. It places the list at the owner's corner plus the kept
    // offset, while the info pop-up keeps its own place.
    popUp->tmrFormMove_Timer();
    EXPECT_EQ(popUp->pos(), mainWindow.frameGeometry().topLeft() + QPoint(40, 60));
    EXPECT_EQ(popUp->infoPopUp()->pos(), infoAt) << "the info pop-up stays";

    const QPoint cursor(500, 500);
    // A drag of (15, -5) turns the offset (40, 60) into (55, 55), and later owner moves keep that
    // offset.
    popUp->pDragMouse(AutoCompletePopUp::Press, Qt::LeftButton, cursor);
    popUp->pDragMouse(AutoCompletePopUp::Move, Qt::LeftButton, cursor + QPoint(15, -5));
    popUp->pDragMouse(AutoCompletePopUp::Release, Qt::NoButton, cursor + QPoint(15, -5));
    EXPECT_EQ(popUp->offset(), QPoint(55, 55));
    mainWindow.move(mainWindow.pos() + QPoint(-10, 0));
    popUp->tmrFormMove_Timer();
    EXPECT_EQ(popUp->pos(), mainWindow.frameGeometry().topLeft() + QPoint(55, 55));
}

TEST_F(AutoCompletePopUpTest, NearTheScreensBottomTheListOpensAboveTheCaretLine)
{
    // A caret low on the screen, as in a maximized window, would put the entries out of sight.
    mainWindow.show();
    const QRect screen = mainWindow.screen()->availableGeometry();
    const QPoint corner = mainWindow.frameGeometry().topLeft();
    const int caretY = screen.bottom() - corner.y() - 100;
    tools.autoComplete().pShowLibrary(40, caretY, 1);
    frmAutoComplete* popUp = list();
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(screen.contains(popUp->frameGeometry())) << "every entry can be seen";
    // bottom() + 1 is the first row under the list, so the list ends exactly where the caret
    // line's top is.
    EXPECT_EQ(popUp->frameGeometry().bottom() + 1, corner.y() + caretY)
        << "it ends where the caret line begins";
    ASSERT_TRUE(popUp->infoPopUp());
    EXPECT_EQ(popUp->infoPopUp()->frameGeometry().top(), popUp->frameGeometry().top());

    // The offset is taken after placement, so following the owner keeps the list above the line
    // instead of placing it below the caret again.
    const QPoint above = popUp->pos() - corner;
    mainWindow.move(mainWindow.pos() + QPoint(-20, -30));
    popUp->tmrFormMove_Timer();
    EXPECT_EQ(popUp->pos(), mainWindow.frameGeometry().topLeft() + above)
        << "it follows the main window from where it opened";
}

TEST_F(AutoCompletePopUpTest, AStaleLibraryShowsAnEmptyListAndInfo)
{
    // Library 9 has no entries: the list and the info pop-up are still created, with empty headers
    // and no rows.
    tools.autoComplete().pShowLibrary(0, 0, 9);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->header()->text(), "");
    EXPECT_EQ(list()->list()->count(), 0);
    ASSERT_TRUE(list()->infoPopUp());
    EXPECT_EQ(list()->infoPopUp()->header()->text(), "");
    // The info pop-up is deleted after the flush, but the list survives it.
    list()->infoPopUp()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list()->infoPopUp());
    EXPECT_TRUE(list()->isVisible()) << "the info's own close button closes only the info";
}

} // namespace
